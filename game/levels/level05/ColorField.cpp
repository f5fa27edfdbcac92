/*
 * Passes a press on a board field to the puzzle set in main, unless the pointer is over the user
 * interface at that moment.
 */
#include "game/levels/level05/ColorField.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/PointerOverUi.h"
#include "game/components/Puzzle.h"

void ColorField::OnColliderDown() {
    if (IsPointerOverUi())
        return;
    if (Puzzle* board = main.get())
        board->OnUpdate(this);
}

void ColorField::Reflect(engine::FieldVisitor& v) {
    v.Field("gear", gear);
    v.Field("id", id);
    v.Field("Connections", Connections);
}
