#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderComponent.h"

namespace Engine {

// Draws a mesh at its owner's transform with a material.
//
// The shared material may be used by many renderers: changing it changes
// them all. material() gives this renderer a material of its own: the first
// call copies the shared one, later calls return that copy.
class MeshRenderer : public RenderComponent {
public:
    RenderKind renderKind() const override { return RenderKind::Mesh; }

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ++swaps_;
    }

    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Null while the renderer has no material at all.
    Material* material();
    // Takes material as this renderer's own; material() will not copy it.
    void SetMaterial(std::shared_ptr<Material> material);
    bool hasInstanceMaterial() const { return instanced_; }

    // What the piece a renderer signs for this one is made of: while these
    // stay the same, so does the piece.
    struct SignInputs {
        std::uint32_t placement = 0;  // the transform's placementVersion()
        std::uint32_t swaps = 0;      // mesh or material swapped for another
        std::uint32_t material = 0;
        std::uint32_t mesh = 0;
        bool operator==(const SignInputs&) const = default;
    };
    SignInputs signInputs() const;
    // The renderer's note of the piece it last signed for this one, and of
    // where on screen it lies for the view it was worked out in.
    struct SignMemo {
        bool valid = false;
        SignInputs inputs;
        std::uint64_t piece = 0;
        bool rectValid = false;
        std::uint64_t view = 0;
        glm::vec4 rect{0.0f};
    };
    SignMemo& signMemo() const { return memo_; }

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool instanced_ = false;
    std::uint32_t swaps_ = 0;
    mutable SignMemo memo_;
};

}  // namespace Engine
