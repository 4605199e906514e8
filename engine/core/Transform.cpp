/*
 * Keeps each object's placement and its links to parent and children. Setters write local values
 * and mark the subtree stale; readers work the world values out on demand, parents first, and keep
 * them. World setters convert through the parent and end in the local setters, so each change
 * takes the same path. The marking rests on one rule: a transform that is up to date has parents
 * that are up to date. Changes to the links also tell the world, whose cached component lists
 * depend on the order of the hierarchy.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, so the roll is applied before the pitch and the yaw last;
    // ToEuler relies on this order.
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of Ry * Rx * Rz; angles normalised to [0, 360). Near straight up
    // or down, yaw and roll come from tiny matrix entries, so this works in
    // double and folds the roll into the yaw only at a true gimbal lock.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(q)));
    // These two entries are cos x * sin z and cos x * cos z, so their length is the size of cos x.
    // It is never negative, which keeps the pitch within 90 degrees either way: FromEuler of (100,
    // 0, 0) reads back as about (80, 180, 180), the same rotation.
    const double cosX = std::hypot(m[0][1], m[1][1]);
    const double x = std::atan2(-m[2][1], cosX);
    double y;
    double z;
    if (cosX > 1e-9) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With cos x at zero, yaw and roll turn about the same axis and only their combination can
        // be told; roll is taken as 0 and yaw carries it all.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0;
    }
    glm::vec3 degrees = glm::vec3(glm::degrees(glm::dvec3(x, y, z)));
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
        // An angle just below zero would come out as nearly 360: -0.0001 becomes 359.9999 and is
        // put to 0 here. It also catches a sum that rounds to 360 itself.
        if (degrees[i] >= 359.9995f) degrees[i] = 0.0f;
    }
    return degrees;
}

namespace {
// Bit for bit, so that a store of the same value keeps what was worked out
// and any other store (even of -0 for 0) does not.
template <typename T>
bool Assign(T& stored, const T& value) {
    if (std::memcmp(&stored, &value, sizeof(T)) == 0) return false;
    stored = value;
    return true;
}
}  // namespace

void Transform::SetLocalPosition(const glm::vec3& p) {
    if (Assign(localPosition_, p)) Changed();
}

void Transform::SetLocalRotation(const glm::quat& r) {
    if (Assign(localRotation_, r)) Changed();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    if (Assign(localScale_, s)) Changed();
}

void Transform::Changed() {
    Invalidate();
    // Only an interface element's own placement feeds a layout.
    if (owner_.HasKind(ComponentKind::RectTransform)) owner_.world_.LayoutChanged();
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

void Transform::Invalidate() {
    // A stale transform's subtree is stale already: a child is worked out
    // only after its parent.
    if (stale_) return;
    // The version moves only on the step from fresh to stale, so several stores with no world
    // value worked out in between raise it once.
    stale_ = true;
    ++version_;
    for (Transform* child : children_) child->Invalidate();
}

void Transform::UpdateWorld() const {
    if (!stale_) return;
    // Scale acts first, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    if (parent_) {
        // The parent must be brought up to date before its values are used; this climbs until it
        // meets a fresh transform or the root.
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // A plain product per axis that leaves rotation out: under a parent scaled (2, 1, 1), a
        // child turned by 90 degrees still reports its own x doubled. The matrix holds the true
        // shape.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    stale_ = false;
}

glm::mat4 Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

glm::vec3 Transform::position() const {
    // An object's own rotation and scale cannot move its origin, so the parent's matrix is enough.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // The 1 in w lets the matrix's translation take part.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

// Uses the rotation alone, so scale and position have no effect and the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

// Looks at direct children only, in sibling order, and gives the first match.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

// A transform counts as a child of itself; SetParent relies on that to refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

std::size_t Transform::GetSiblingIndex() const {
    if (parent_) {
        const auto& list = parent_->children_;
        return static_cast<std::size_t>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    const Scene* scene = owner_.scene();
    if (!scene) return 0;
    const auto& roots = scene->GetRootGameObjects();
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &owner_) - roots.begin());
}

namespace {
template <typename T>
void MoveWithin(std::vector<T>& list, T item, std::size_t index) {
    // The index counts places after the item is taken out: moving A to 1 in A, B, C gives B, A, C.
    // An index past the end becomes the last place.
    list.erase(std::find(list.begin(), list.end(), item));
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), item);
}
}  // namespace

void Transform::SetSiblingIndex(std::size_t index) {
    owner_.world_.HierarchyChanged();
    if (parent_) {
        MoveWithin(parent_->children_, this, index);
    } else if (Scene* scene = owner_.scene()) {
        MoveWithin(scene->roots_, &owner_, index);
    }
}

// The cast gives the largest index there is, which MoveWithin cuts down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Nothing happens for the same parent, or for one inside this subtree, which would close the
    // parent chain into a loop.
    if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
    // The world placement and the scene are read while the old links still stand; afterwards they
    // would be worked out from the new parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Scene* scene = owner_.scene();

    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::find(list.begin(), list.end(), this));
    } else if (scene) {
        auto& roots = scene->roots_;
        roots.erase(std::find(roots.begin(), roots.end(), &owner_));
    }
    parent_ = parent;
    // Must follow the change of parent_: the subtree's kept values came from the old parent, and a
    // fresh child under a stale parent would miss later changes.
    Invalidate();
    owner_.world_.HierarchyChanged();
    owner_.UpdateActiveInHierarchy();
    if (parent_) {
        parent_->children_.push_back(this);
        // Only a root is listed by its scene and has scene_ set; a child is reached through its
        // parent.
        owner_.scene_ = nullptr;
    } else if (scene) {
        scene->roots_.push_back(&owner_);
        owner_.scene_ = scene;
    }

    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        glm::vec3 scale;
        // Undoes the parent's scale per axis: a world scale of 6 under a parent scale of 2 gives a
        // local 3. Where the parent's is 0 nothing can be divided, and the world value is stored
        // as it is.
        for (int i = 0; i < 3; ++i)
            scale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
        SetLocalScale(scale);
    }
    // Components in the subtree may now be on or off because of the new parent. The parent-changed
    // call comes last, when links and placement are settled.
    owner_.world_.RequestRefresh(owner_);
    owner_.world_.ForEachInSubtree(owner_, [](Component& c) { c.OnTransformParentChanged(); });
}

}  // namespace Engine
