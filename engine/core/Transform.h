#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

class GameObject;

// Placement of a GameObject: local position, rotation and scale relative to
// its parent, and the ordered list of its children.
//
// Euler angles are in degrees and applied Z first, then X, then Y
// (rotation = Ry * Rx * Rz), so a yaw about world up is the last rotation.
//
// The world matrix, rotation and scale are worked out when first asked for
// and kept until the local placement of this object or of one above it
// changes (or the parent does); they come out exactly as a walk up the
// parents would give them. placementVersion() tells callers that keep
// something derived from the world placement when to work it out again.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetEulerAngles(const glm::vec3& degrees);

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 forward() const { return TransformDirection({0, 0, 1}); }
    glm::vec3 up() const { return TransformDirection({0, 1, 0}); }
    glm::vec3 right() const { return TransformDirection({1, 0, 0}); }
    // Changes whenever the world placement may have changed since it was
    // last read.
    std::uint32_t placementVersion() const { return version_; }

    Transform* parent() const { return parent_; }
    // Re-parents; with keepWorld the world placement stays as it was (exact
    // for position and rotation, per axis for scale).
    void SetParent(Transform* parent, bool keepWorld = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // Makes room for this many children, so that taking them in allocates nothing.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }
    Transform* Find(std::string_view childName) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();

    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class World;

    // The local placement changed.
    void Changed();
    // Marks this transform's and its subtree's world placement as to be
    // worked out again.
    void Invalidate();
    // Works out the world placement if it is marked.
    void UpdateWorld() const;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world placement; while stale_, those of the whole subtree are too.
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool stale_ = true;
    std::uint32_t version_ = 0;
};

}  // namespace Engine
