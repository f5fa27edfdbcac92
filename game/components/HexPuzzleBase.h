#pragma once

#include "game/components/HexPuzzlePiece.h"
#include "game/components/Touchable.h"

#include <functional>
#include <vector>

// A turntable of the hex rotator.  It carries three pieces round its centre; the middle one
// shares its pieces 0, 1 and 2 with the first pieces of the blue, orange and green turntables,
// so a turn of one passes pieces on to its neighbours.
class HexPuzzleBase : public Touchable {
public:
    static constexpr float THIRD = 120;
    static constexpr float TURN_TIME = 0.6f;

    HexPuzzleType type = HexPuzzleType::orange;
    std::vector<engine::Ref<HexPuzzlePiece>> allPieces;
    std::vector<engine::Ref<HexPuzzlePiece>> connectedPieces;
    // Outer: the middle turntable first.  Middle: blue, orange, green.
    std::vector<engine::Ref<HexPuzzleBase>> connectedBases;
    engine::Ref<HexPuzzleBase> baseBlue;
    engine::Ref<HexPuzzleBase> baseGreen;
    engine::Ref<HexPuzzleBase> baseOrange;
    bool isBusy = false;
    bool isMiddleBase = false;
    // Raised when a turn ends.
    std::function<void()> baseRotateEndEvent;

    // Records the start; the middle turntable takes its pieces from the outer ones' first.
    void Init() override;
    // A third of a turn carrying its pieces (ignored while turning); the piece lists change at
    // once, so a win is seen at the tap that makes it.
    void RotatePieces();
    // Every piece back under the turntable's parent.
    void ResetPiecesParent();
    // Start rotation, start pieces and each piece's start place.
    void ReserPiecesPos();
    // Every piece it carries has its colour.
    bool CarriesOnlyItsColour() const;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HexPuzzleBase"; }

private:
    void PassSharedPieces();
    engine::Ref<HexPuzzleBase>& OuterOf(HexPuzzleType colour);

    engine::Quat startRotation_{1, 0, 0, 0};
    std::vector<engine::Ref<HexPuzzlePiece>> startPieces_;
};
