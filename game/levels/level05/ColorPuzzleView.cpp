/*
 * Plays a sliding-gear board. The fields hold the gear numbers; a press copies them into a plain
 * vector, lets the linked-field rules try the move, then writes the two changed fields back and
 * slides the gear. Field ids serve as indexes into the board and the positions, so an id must
 * equal the field's place in the list.
 */
#include "game/levels/level05/ColorPuzzleView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/levels/level05/ColorField.h"

#include <algorithm>

void ColorPuzzleView::Init() {
    Puzzle::Init();
    positions.clear();
    links_.links.clear();
    for (auto& ref : fields) {
        ColorField* field = ref.get();
        // A missing field still gets an entry, which keeps positions in step with field numbers.
        // Gears are moved to these local positions, so they must share the fields' parent space.
        positions.push_back(field ? field->transform()->localPosition() : engine::Vec3{0});
        if (!field)
            continue;
        field->main = this;
        for (int other : field->Connections)
            links_.links.emplace_back(field->id, other);
    }
    // The hole is wherever the scene left it, so the board cannot disagree with its own fields.
    const std::vector<int> board = Board();
    // The hole carries the highest number: with six fields it is 5.
    for (size_t i = 0; i < board.size(); ++i)
        if (board[i] == static_cast<int>(board.size()) - 1)
            freeField = static_cast<int>(i);
}

std::vector<int> ColorPuzzleView::Board() const {
    std::vector<int> board;
    for (const auto& ref : fields)
        board.push_back(ref ? ref->gear : -1);
    return board;
}

void ColorPuzzleView::OnUpdate(IPuzzlePart* puzzlePart) {
    auto* pressed = dynamic_cast<ColorField*>(puzzlePart);
    if (!pressed || isComplete || freeField < 0 || freeField >= static_cast<int>(fields.size()))
        return;
    std::vector<int> board = Board();
    const int from = pressed->id;
    // SlideIntoHole changes freeField, so the old hole is kept here. When gear 4 slides from field
    // 2 into hole 5, field 5 gets 4 and field 2 gets 5.
    const int hole = freeField;
    if (!links_.SlideIntoHole(board, freeField, from))
        return;
    PlayGameSound("ClickDistinct", 0.5f, true);
    fields[static_cast<size_t>(hole)]->SetGear(board[static_cast<size_t>(hole)]);
    pressed->SetGear(board[static_cast<size_t>(from)]);
    MoveGear(board[static_cast<size_t>(hole)], hole, false);
    CheckPuzzle();
}

void ColorPuzzleView::MoveGear(int gear, int toField, bool instant) {
    if (gear < 0 || gear >= static_cast<int>(gears.size()) || toField < 0 ||
        toField >= static_cast<int>(positions.size()))
        return;
    engine::GameObject* piece = gears[static_cast<size_t>(gear)].get();
    if (!piece)
        return;
    // A gear pressed again within its 0.4 s slide would otherwise have two tweens pulling at it.
    engine::Tween::KillTweensOf(piece->transform());
    const engine::Vec3 to = positions[static_cast<size_t>(toField)];
    if (instant)
        piece->transform()->SetLocalPosition(to);
    else
        engine::Tween::MoveLocal(piece->transform(), to, MOVE_TIME);
}

void ColorPuzzleView::CheckPuzzle() {
    if (isComplete)
        return;
    for (const auto& ref : fields)
        if (!ref || ref->gear != ref->id)
            return;
    OnComplete();
}

void ColorPuzzleView::SkipPuzzle() {
    if (isComplete)
        return;
    for (auto& ref : fields)
        if (ColorField* field = ref.get()) {
            field->SetGear(field->id);
            // The last field gets the hole's number, which is past the end of the five gears, so
            // MoveGear ignores it.
            MoveGear(field->id, field->id, false);
        }
    freeField = static_cast<int>(fields.size()) - 1;
    CheckPuzzle();
}

void ColorPuzzleView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("fields", fields);
    v.Field("gears", gears);
    v.Field("freeField", freeField);
}
