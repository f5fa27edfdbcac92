#pragma once

#include "engine/gfx/BatchGeometry.h"
#include "engine/gfx/GlApi.h"

namespace engine::gfx {

// A streaming vertex buffer for BatchVertices, refilled on every draw.
class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Draw(const BatchVertices& vertices);

private:
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

} // namespace engine::gfx
