#pragma once

#include "engine/draw/DrawList.h"
#include "engine/gfx/GlApi.h"

namespace engine::gfx {

// Light-space matrix of an orthographic sun view that covers the camera's view out to the light's
// shadow distance.  It moves in whole shadow-map texels so shadow edges do not crawl as the camera moves.
glm::mat4 FitSunShadow(const draw::Camera& camera, const draw::DirectionalLight& sun, int mapSize);

// Depth texture the sun renders into, sampled with hardware comparison for PCF.
class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map for drawing into, cleared or keeping its depths.
    void BeginPass(bool clear) const;
    // Takes the depths of another map of the same size.
    void CopyFrom(const ShadowMap& other) const;
    int size() const { return size_; }
    GLuint texture() const { return texture_; }

private:
    int size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

} // namespace engine::gfx
