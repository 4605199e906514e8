#include "tools/icons/AppIcon.h"

#include <array>
#include <stdexcept>

#include "authoring/CandyMeshes.h"
#include "authoring/LookMaterial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace {

constexpr float kTilt = 18.0f;     // degrees the group has turned
constexpr float kSpacing = 0.6f;  // half the node distance, in candy sizes

// Clockwise from the top left, as a rotate button moves them.
constexpr std::array<CandyObjectType, 4> kCandies = {CandyObjectType::RedCandy, CandyObjectType::YellowCandy,
                                                     CandyObjectType::GreenCandy, CandyObjectType::BlueCandy};
// In the picture's terms: x to the right, y up.
constexpr std::array<glm::vec2, 4> kCorners = {{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};

int IndexOf(CandyObjectType kind) {
    return static_cast<int>(kind) - static_cast<int>(CandyObjectType::RedCandy);
}

void AddCamera(float viewHalfHeight) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // Straight down on the board, as the game's camera nearly is.
    object->transform().SetPosition({0.0f, 10.0f, 0.0f});
    object->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(viewHalfHeight);
}

// The candies lie face up on the board's x-z plane, as in a level.
void AddCandies(const GameContent& content) {
    const BoardLook::CandyLook& look = content.boardLook.candy;
    const glm::quat tilt = glm::angleAxis(glm::radians(kTilt), glm::vec3(0.0f, 1.0f, 0.0f));
    for (std::size_t i = 0; i < kCandies.size(); ++i) {
        // Seen from above, +z is up the picture and +x to its right.
        const CandyObjectType kind = kCandies[i];
        Engine::GameObject* object = Engine::GameObject::Create("Candy");
        const glm::vec2 at = kCorners[i] * (kSpacing * look.size);
        object->transform().SetPosition(tilt * glm::vec3(at.x, 0.0f, at.y));
        object->transform().SetRotation(tilt);
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetMesh(CandyMeshes::StandardCandyMesh(kind, look));
        renderer->SetSharedMaterial(LookMaterial::Lit(look.palette[IndexOf(kind)]));
    }
}

Engine::Image Downsample(const Engine::Image& big, int factor) {
    Engine::Image small(big.width() / factor, big.height() / factor);
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            glm::vec4 sum(0.0f);
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) sum += big.At(x * factor + dx, y * factor + dy);
            const glm::vec4 mean = sum / static_cast<float>(factor * factor);
            for (int c = 0; c < 4; ++c)
                small.pixels()[(static_cast<std::size_t>(y) * small.width() + x) * 4 + c] =
                    static_cast<std::uint8_t>(mean[c] * 255.0f + 0.5f);
        }
    }
    return small;
}

}  // namespace

Engine::Image AppIcon::Render(const GameContent& content, const Options& options) {
    const int pixels = options.size * options.supersample;
    Engine::World world;
    AddCamera(options.viewHalfHeight);
    AddCandies(content);

    Engine::Screen::SetResolution(pixels, pixels);
    Engine::Renderer renderer;
    // One flat colour between the palette's first gradient's two: the
    // gradient's dithering would make the files several times larger.
    const BackgroundPalette::ColorBP& colors = content.palette.colors.front();
    renderer.lighting().clearColor = glm::mix(colors.TopColor, colors.BottomColor, 0.5f);
    Engine::OffscreenTarget target(pixels, pixels);
    if (!renderer.valid() || !target.valid()) throw std::runtime_error("the renderer could not start");
    target.Bind();
    renderer.RenderMain(pixels, pixels);
    const Engine::Image frame = target.ReadPixels();
    return options.supersample > 1 ? Downsample(frame, options.supersample) : frame;
}
