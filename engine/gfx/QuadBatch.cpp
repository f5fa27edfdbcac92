/*
 * Draws a list of batch vertices as plain triangles through one vertex array and one buffer. The
 * constructor records the vertex layout once, and Draw then only replaces the buffer's contents
 * and issues the call. Shader, textures and blend state are left to the caller, who must set them
 * before Draw.
 */
#include "engine/gfx/QuadBatch.h"

#include <cstddef>

namespace engine::gfx {

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // The attribute pointers below capture this buffer by name, so refilling it later needs no new
    // layout setup.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(BatchVertex, colour)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
}

void QuadBatch::Draw(const BatchVertices& vertices) {
    if (vertices.empty()) {
        return;
    }
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Orphaning the old storage lets the driver keep drawing from it while we fill the new one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // There is no index buffer: every three vertices form a triangle, so a quad made of two
    // triangles takes six.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

} // namespace engine::gfx
