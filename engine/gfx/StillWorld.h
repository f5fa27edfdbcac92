#pragma once

#include "engine/draw/DrawList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::gfx {

// Tells, frame by frame, which meshes stood still long enough to be drawn once into a kept
// picture of the world, and when that picture has to be drawn again: a point-and-click game's
// camera is still most of the time, and then only what moves needs drawing.
//
// Meshes are known by their content (mesh, placement, material), so an item that moves, changes
// its material or is turned off is no longer the one in the picture.  The loose decorations
// (lines, sprites, particles, world canvases) count as one item.  The picture is dropped when
// the camera (beyond a drift too small to see), the lights, the fog or the size change.
class StillWorld {
public:
    enum class Mode {
        Full,    // draw everything: the camera or the light changed since the last frame
        Rebuild, // draw the still items into a new kept picture, then what moves over it
        Reuse,   // the kept picture holds; draw only what moves over it
    };
    struct Frame {
        Mode mode = Mode::Full;
        std::vector<bool> moving; // per mesh of the list (empty for Full)
        bool decorationsMoving = false;

        bool anythingMoving() const;
    };

    // Frames a moved item must stay put before the picture is drawn again with it.
    static constexpr int kSettleFrames = 20;

    Frame Update(const draw::DrawList& list, glm::ivec2 size);
    // The next frame is drawn in full and starts afresh.
    void Forget();

private:
    using Counts = std::unordered_map<std::uint64_t, int>;
    struct Seen {
        int count = 0;
        long since = 0; // frame it first appeared unchanged
    };

    bool SameView(const draw::DrawList& list, glm::ivec2 size, const draw::DrawList& other,
                  glm::ivec2 otherSize) const;
    void Remember(const draw::DrawList& list, glm::ivec2 size, const std::vector<std::uint64_t>& keys,
                  std::uint64_t decorations);

    long frame_ = 0;
    bool havePrevious_ = false;
    draw::DrawList previousView_; // camera and lights only (no items)
    glm::ivec2 previousSize_{0};
    std::unordered_map<std::uint64_t, Seen> previous_;
    std::uint64_t previousDecorations_ = 0;
    long decorationsSince_ = 0;

    bool keeping_ = false;
    draw::DrawList keptView_;
    glm::ivec2 keptSize_{0};
    Counts kept_;
    std::uint64_t keptDecorations_ = 0;
    bool decorationsKept_ = false;
};

// Content keys, equal for items that draw alike.
std::uint64_t KeyOf(const draw::MeshItem& item);
std::uint64_t DecorationsKey(const draw::DrawList& list);

} // namespace engine::gfx
