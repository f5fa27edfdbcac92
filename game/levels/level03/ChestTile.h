#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/IPuzzlePart.h"

class ChestLockView;

// One tile of the chest's lock.  A tap hands it to the lock, which picks it up or swaps it.
class ChestTile : public engine::Behaviour, public IPuzzlePart {
public:
    // Its kind: 0 to 3, or -1 for a blank.
    int type = 0;
    // Where it lies and where it belongs: x is the row, y the column.
    engine::Vec2 gridPosition{0};
    engine::Vec2 correctPosition{0};
    engine::Ref<ChestLockView> puzzle;
    // It is moving; taps wait for it.
    bool busy = false;
    // Its size lying in its cell (a lifted tile grows a little).
    engine::Vec3 restScale{1};

    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ChestTile"; }
};
