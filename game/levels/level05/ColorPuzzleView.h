#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"
#include "game/puzzles/Permutations.h"

#include <vector>

class ColorField;

// The board behind the pushed-out painting: six joined fields, five coloured gears and a hole.
// A gear next to the hole slides into it; the board is solved when every gear stands on the
// field of its own number (the hole ends on the last field).
class ColorPuzzleView : public Puzzle {
public:
    static constexpr float MOVE_TIME = 0.4f;

    std::vector<engine::Ref<ColorField>> fields;
    std::vector<engine::Ref<engine::GameObject>> gears;
    std::vector<engine::Vec3> positions;
    int freeField = 5;

    void Init() override;
    void OnUpdate(IPuzzlePart* puzzlePart) override;
    void SkipPuzzle() override;

    // The gear numbers field by field.
    std::vector<int> Board() const;
    // The board's links, from every field's connections.
    const LinkedFields& links() const { return links_; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ColorPuzzleView"; }

private:
    void MoveGear(int gear, int toField, bool instant);
    void CheckPuzzle();

    LinkedFields links_;
};
