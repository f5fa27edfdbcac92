/*
 * Keeps one framebuffer with a colour and a depth renderbuffer, allocated by Prepare and reused
 * for as long as the same size is asked for. The caller draws between Prepare and StretchOnto,
 * which reads from the size the last Prepare recorded. Both the destructor and a change of size go
 * through Release.
 */
#include "engine/gfx/OffscreenTarget.h"

namespace engine::gfx {

OffscreenTarget::~OffscreenTarget() {
    Release();
}

void OffscreenTarget::Release() {
    if (framebuffer_ != 0)
        glDeleteFramebuffers(1, &framebuffer_);
    if (colour_ != 0)
        glDeleteRenderbuffers(1, &colour_);
    if (depth_ != 0)
        glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a repeated Release do nothing and force the next Prepare to allocate.
    framebuffer_ = colour_ = depth_ = 0;
    size_ = {0, 0};
}

GLuint OffscreenTarget::Prepare(glm::ivec2 size) {
    if (framebuffer_ != 0 && size == size_)
        return framebuffer_;
    Release();
    size_ = size;
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The early return above leaves the current binding alone and this path resets it, so the
    // caller must bind the returned name itself.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return framebuffer_;
}

void OffscreenTarget::StretchOnto(GLuint framebuffer, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Only colour is copied, and equal sizes map pixel to pixel, so filtering is kept for a real
    // stretch.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == size_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

} // namespace engine::gfx
