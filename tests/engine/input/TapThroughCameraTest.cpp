/*
 * Follows a tap from a world position to a screen pixel and back through a camera ray to a
 * collider. PointerScript::TapWorld projects the point and queues the tap, the next frame applies
 * it, and a probe component casts from the main camera and notes what it hit. Both projections are
 * covered, as are points for which the tap is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "tests/support/PointerScript.h"

using namespace Engine;

namespace {

// Does what the board's selection does: on a press, casts from the main
// camera through the pointer.
class TapProbe : public Behaviour {
public:
    LayerMask mask = LayerMask::Everything();
    std::vector<std::string> hits;
    void Update() override {
        Input& input = World::Current().input();
        // Adds at most one entry per frame, so taps that should be told apart need a frame each.
        if (!input.PrimaryDownThisFrame()) return;
        RaycastHit hit;
        const Ray ray = Camera::main()->ScreenPointToRay(input.Position());
        // hit is read only when the cast succeeded; on a miss its collider is not touched.
        hits.push_back(World::Current().physics().Raycast(ray, 1000.0f, mask, &hit) ? hit.collider->gameObject().name()
                                                                                     : "nothing");
    }
};

// The camera stands 15 up and looks down at 65 degrees, so its centre line meets the ground near z
// = -6 + 15 / tan 65 = 1, amid the objects tapped. The tag is what makes it the main camera.
Camera* MakeMainCamera(bool orthographic) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 15, -6});
    o->transform().SetEulerAngles({65, 0, 0});
    auto* camera = o->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetOrthographicSize(10.0f);
    return camera;
}

}  // namespace

TEST(TapThroughCamera, ATapAtAColliderScreenPointIsSeenByARayFromTheMainCamera) {
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        World w;
        MakeMainCamera(orthographic);
        GameObject* button = GameObject::Create("button");
        button->transform().SetPosition({1.5f, 0.2f, 0.5f});
        button->transform().SetEulerAngles({0, 45, 0});
        button->AddComponent<BoxCollider>()->SetSize({0.6f, 0.2f, 0.6f});
        GameObject* candy = GameObject::Create("candy");
        candy->transform().SetPosition({-2, 0.5f, 3});
        candy->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* probe = GameObject::Create("probe")->AddComponent<TapProbe>();
        w.Frame(1.0f / 60);  // the probe starts

        PointerScript pointer(w.input());
        ASSERT_TRUE(pointer.TapWorld(button->transform().position()));
        w.Frame(1.0f / 60);
        ASSERT_TRUE(pointer.TapWorld(candy->transform().position()));
        w.Frame(1.0f / 60);
        // Empty ground that is still on the screen: the tap is accepted, and it is the ray that
        // finds nothing.
        ASSERT_TRUE(pointer.TapWorld({3, 0, 6}));
        w.Frame(1.0f / 60);
        EXPECT_EQ(probe->hits, (std::vector<std::string>{"button", "candy", "nothing"}));
    }
}

TEST(TapThroughCamera, WorldPointsThePlayerCannotTapAreRefused) {
    World w;
    PointerScript pointer(w.input());
    EXPECT_FALSE(pointer.TapWorld({0, 0, 0})) << "no main camera";
    MakeMainCamera(false);
    // Same height as the camera but 14 further back; the view direction points down and towards
    // positive z, so this lies behind it.
    EXPECT_FALSE(pointer.TapWorld({0, 15, -20})) << "behind the camera";
    EXPECT_FALSE(pointer.TapWorld({500, 0, 0})) << "off the screen";
    // The very point refused at the start, now accepted because a main camera exists.
    EXPECT_TRUE(pointer.TapWorld({0, 0, 0}));
    w.Frame(1.0f / 60);
    EXPECT_TRUE(w.input().PrimaryDownThisFrame());
    EXPECT_TRUE(w.input().PrimaryUpThisFrame());
}
