#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

#include <vector>

class StoneCircle;

// The stone circle: its rings turn only once the missing ring piece is set into it, and it is
// solved when every ring is home.  The player's helmet is taken off while the circle is shown.
class PuzzleCircleView : public Puzzle {
public:
    static constexpr const char* PIECE_TARGET_ID = "puzzleCircleTarget";

    engine::Ref<engine::GameObject> playerHelmet;
    engine::Ref<engine::GameObject> circlePiece;
    std::vector<engine::Ref<StoneCircle>> circles;
    // A ring or the piece is moving; presses wait.
    bool busy = false;
    // The piece is in place and the rings can turn.
    bool pieceSet = false;

    // Nothing to skip to until the piece is in: the rings cannot turn without it.
    PuzzleCircleView() { canSkip = false; }

    void Init() override;
    void Open() override;
    void Close() override;
    void Shown() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void OnUpdate(IPuzzlePart* puzzlePart) override;
    void SkipPuzzle() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PuzzleCircleView"; }

private:
    void SetPiece();
    bool helmetWasShown_ = false;
};
