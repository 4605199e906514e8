#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class Mask;
struct UiNode;

// What a canvas's draw list was filled from besides the layout: each visited
// object's graphics, canvas groups and masks (drawn or not, with their change
// counts and whether they were on), the local placement of the objects that
// have no RectTransform (those changes reach no layout count), and the
// materials the graphics were drawn with.
//
// The parts noted are only looked at again while the hierarchy is as it was
// when they were noted (World::layoutVersion unchanged): nothing noted has
// been destroyed then. The materials are looked at only while the graphics
// are unchanged too, so each is still held by the graphic that drew with it.
class DrawInputs {
public:
    void Clear();
    // Notes what filling reads of a visited object.
    void Note(const UiNode& node);
    void NoteMaterial(const Material* material);

    // Whether every graphic, group and mask noted is as it was.
    bool PartsSame() const;
    // Whether the placements and materials noted are as they were.
    bool PlacementsAndMaterialsSame() const;

private:
    template <typename T>
    struct Seen {
        const T* part;
        std::uint32_t look;
        bool enabled;
        bool Same() const { return part->lookVersion() == look && part->enabled() == enabled; }
    };
    struct Placed {
        const Transform* transform;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        bool Same() const;
    };
    struct Used {
        const Material* material;
        std::uint32_t version;
    };

    std::vector<Seen<Graphic>> graphics_;
    std::vector<Seen<CanvasGroup>> groups_;
    std::vector<Seen<Mask>> masks_;
    std::vector<Placed> placements_;
    std::vector<Used> materials_;
};

}  // namespace Engine::UI
