#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale in a parent hierarchy.  World values are derived from the parent
// chain and cached until something above changes.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (the local values are recomputed).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Direct child by name, or a path "A/B/C"; inactive children included.
    Transform* Find(std::string_view nameOrPath) const;
    // Any descendant by name, depth first.
    Transform* FindDeep(std::string_view name) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    // Rotates about the object's own axes (self space) or the world axes.
    void Rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void Translate(const Vec3& delta, bool worldSpace = false);
    void LookAt(const Vec3& target, const Vec3& worldUp = kUp);

    // Bumped whenever the world pose of this transform may have changed.
    uint64_t version() const;

protected:
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void MarkDirty();
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1};
    mutable bool dirty_ = true;
    uint64_t version_ = 0;
};

} // namespace engine
