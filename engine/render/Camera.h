#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// A perspective camera.  Screen points are pixels from the bottom-left corner; their z is the
// distance in front of the camera in world units.  Viewport points run 0..1 across the view.
class Camera : public Behaviour {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Vec4 backgroundColor{0.1f, 0.12f, 0.16f, 1};
    int depth = 0;                 // cameras draw in ascending depth
    Vec4 viewportRect{0, 0, 1, 1}; // x, y, width, height as fractions of the screen

    // The enabled camera tagged "MainCamera" (the first such), else the first enabled camera.
    static Camera* main();

    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;
    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(FieldVisitor& v) override;
    const char* typeName() const override { return "Camera"; }
};

} // namespace engine
