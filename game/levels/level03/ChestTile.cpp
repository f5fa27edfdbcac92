/*
 * Passes a tap to the lock, which links itself to the tile in its Init; before that a tap does
 * nothing.
 */
#include "game/levels/level03/ChestTile.h"

#include "engine/assets/FieldVisitor.h"
#include "game/levels/level03/ChestLockView.h"

void ChestTile::OnColliderDown() {
    if (ChestLockView* lock = puzzle.get())
        lock->TileTapped(this);
}

void ChestTile::Reflect(engine::FieldVisitor& v) {
    v.Field("kind", type);
    v.Field("gridPosition", gridPosition);
    v.Field("correctPosition", correctPosition);
}
