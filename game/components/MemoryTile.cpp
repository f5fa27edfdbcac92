/*
 * Slides a memory tile out of its row and back by equal and opposite offsets, the row deciding the
 * sign.
 */
#include "game/components/MemoryTile.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void MemoryTile::Open() {
    isOpened = true;
    Slide(isTileUpper ? OPEN_OFFSET : -OPEN_OFFSET, OPEN_TIME, nullptr);
}

// isOpened stays true while the tile slides back; clearing it is left to the caller.
void MemoryTile::Close(std::function<void()> done) {
    Slide(isTileUpper ? -OPEN_OFFSET : OPEN_OFFSET, CLOSE_TIME, std::move(done));
}

void MemoryTile::Slide(float offset, float time, std::function<void()> done) {
    // The target counts from the present height: 1 opens to 1.0376 for an upper tile. A slide
    // begun halfway would therefore end off the row.
    auto slide = engine::Tween::MoveY(transform(), transform()->position().y + offset, time)
                     .SetEase(engine::Ease::InOutCubic);
    if (done)
        slide.OnComplete(std::move(done));
}

void MemoryTile::Reflect(engine::FieldVisitor& v) {
    Touchable::Reflect(v);
    v.Field("tileType", tileType,
            {"square", "rombus", "wedge", "hexagon", "triangle", "octagon", "pentagon", "hexagon_vertical"});
    v.Field("isOpened", isOpened);
    v.Field("isTileUpper", isTileUpper);
}
