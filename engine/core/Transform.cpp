/*
 * Keeps the parent and child links of the object tree and converts between local and world poses.
 * Local position, rotation and scale are the stored truth; the world matrix is rebuilt from the
 * parent chain on demand and cached behind dirty_. The world setters convert to local values and
 * end in the local setters, which call MarkDirty to invalidate the whole subtree. A transform with
 * a parent is listed in that parent's children_, while one without is listed among its scene's
 * roots, and SetParent moves it between the two.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Transform::~Transform() = default;

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        Scene* scene = gameObject() ? gameObject()->scene() : nullptr;
        if (!scene)
            return 0;
        // Roots have no parent list to search, so their order comes from the scene. An object
        // without a scene, or not listed there, counts as 0.
        const auto roots = scene->GetRootGameObjects();
        const auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    // Roots are left where they are, since their order is held by the scene.
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the upper bound is the last place: with three children, two
    // remain and an index of 5 becomes 2. SetAsLastSibling relies on this when it passes the full
    // child count.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parent_ ? parent_->childCount() : 0);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Takes one path part per level, so "A/B" looks for A here and then for B under it. The first
// child with a matching name is final: if two are called A and only the second holds B, the result
// is null. An empty path also gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A child is tested before its own descendants, and those before the next sibling. This transform
// itself is not a candidate.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject()->name() == name)
            return c;
        if (Transform* t = c->FindDeep(name))
            return t;
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse parenting to itself as well as to a descendant, either of which would close a loop.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other)
            return true;
    return false;
}

// Leaves the object in neither a child list nor the roots, so the caller has to attach it again or
// be disposing of it.
void Transform::DetachFromParent() {
    if (parent_) {
        auto& s = parent_->children_;
        s.erase(std::find(s.begin(), s.end(), this));
        parent_ = nullptr;
    } else if (gameObject() && gameObject()->scene()) {
        gameObject()->scene()->RemoveRoot(gameObject());
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || (newParent && newParent->IsChildOf(this)))
        return;
    // The world pose must be read before the links change, as it is derived from the old parent
    // chain.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    GameObject* go = gameObject();
    if (newParent) {
        newParent->children_.push_back(this);
        // Detaching came first, so a former root has already left the root list of its old scene.
        if (go && newParent->gameObject() && go->scene() != newParent->gameObject()->scene())
            go->SetSceneRecursive(newParent->gameObject()->scene());
    } else if (go && go->scene()) {
        go->scene()->AddRoot(go);
    }
    if (worldPositionStays) {
        if (newParent) {
            const Quat parentRot = newParent->rotation();
            const Vec3 parentScale = newParent->lossyScale();
            // Solves parent * local = world for the local rotation.
            localRotation_ = glm::normalize(glm::inverse(parentRot) * worldRot);
            localPosition_ = newParent->InverseTransformPoint(worldPos);
            // Divides per axis, so a world scale of 6 under a parent scale of 2 gives 3. A zero
            // parent axis gives 0 rather than a division by zero.
            localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                               parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                               parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        } else {
            localRotation_ = worldRot;
            localPosition_ = worldPos;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values were kept, because the cached matrix still holds the old
    // parent.
    MarkDirty();
    if (go)
        go->RefreshActivationRecursive();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}

// Scale applies first, then rotation, then translation: with scale 2 and position (1,0,0), the
// local point (1,0,0) lands on (3,0,0) in the parent. The recursion refreshes dirty ancestors on
// the way.
const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    return Vec3(localToWorldMatrix()[3]);
}

// Multiplies the local rotations up the chain instead of extracting one from the matrix, where
// scale is mixed in. It is computed anew on each call, as is lossyScale.
Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::Rotate(const Vec3& eulerDegrees, bool worldSpace) {
    const Quat delta = QuatFromEuler(eulerDegrees);
    // Multiplying on the left turns about world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(delta * rotation());
    else
        SetLocalRotation(localRotation_ * delta);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same amount so it keeps its
    // facing relative to the point. From (3,0,0), 180 degrees about Y around (1,0,0) leads to
    // (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::Translate(const Vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 dir = target - position();
    // At almost zero distance there is no direction to face, so the rotation stays.
    if (glm::length(dir) > 1e-7f)
        SetRotation(LookRotation(dir, worldUp));
}

uint64_t Transform::version() const {
    return version_;
}

// Descends even when already dirty, so version_ rises with each change, read or not. The hook runs
// before the children are marked, so their cached matrices may still be old at that moment.
void Transform::MarkDirty() {
    dirty_ = true;
    ++version_;
    OnTransformChanged();
    for (Transform* c : children_)
        c->MarkDirty();
}

} // namespace engine
