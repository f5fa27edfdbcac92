/*
 * Adds up figures per pass: Begin selects a slot of the frame's array, CountDraw adds to it and
 * End closes it. While profiling, Begin and End also bracket the pass with a clock and, on desktop
 * GL, a samples query. One pass can be open at a time, since the slot, start time and query are
 * single members.
 */
#include "engine/gfx/PassProfiler.h"

namespace engine::gfx {

const char* PassName(Pass pass) {
    switch (pass) {
    case Pass::Shadow:
        return "shadow";
    case Pass::Opaque:
        return "opaque";
    case Pass::Transparent:
        return "transparent";
    case Pass::Ui:
        return "ui";
    case Pass::Blit:
        return "blit";
    }
    return "?";
}

PassProfiler::~PassProfiler() {
    if (query_ != 0) {
        glDeleteQueries(1, &query_);
    }
}

void PassProfiler::Begin(Pass pass) {
    current_ = static_cast<int>(pass);
    if (!profiling_) {
        return;
    }
    // Work queued earlier is finished first, so its time is not charged to this pass.
    glFinish();
    // GLES 3.0 can only tell whether any sample passed, not how many.
    if (flavour_ == GlFlavour::DesktopCore33) {
        if (query_ == 0) {
            glGenQueries(1, &query_);
        }
        glBeginQuery(GL_SAMPLES_PASSED, query_);
    }
    began_ = std::chrono::steady_clock::now();
}

void PassProfiler::End() {
    if (current_ < 0) {
        return;
    }
    PassStats& stats = frame_[static_cast<std::size_t>(current_)];
    // Closed before the profiling check, so draws counted between passes are ignored in either
    // mode.
    current_ = -1;
    if (!profiling_) {
        return;
    }
    glFinish();
    stats.milliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_).count();
    if (flavour_ != GlFlavour::DesktopCore33) {
        // Assigned rather than added, so a pass opened twice in a frame still reads -1.
        stats.pixels = -1;
        return;
    }
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint samples = 0;
    glGetQueryObjectuiv(query_, GL_QUERY_RESULT, &samples);
    stats.pixels += static_cast<long>(samples);
}

void PassProfiler::CountDraw(long triangles, long instances) {
    if (current_ < 0 || triangles <= 0 || instances <= 0) {
        return; // an empty draw is skipped before it reaches GL
    }
    PassStats& stats = frame_[static_cast<std::size_t>(current_)];
    ++stats.draws;
    // A 12-triangle mesh with 10 instances adds one draw and 120 triangles.
    stats.triangles += triangles * instances;
}

} // namespace engine::gfx
