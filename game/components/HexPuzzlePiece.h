#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

// The colours of the hex rotator: a piece's colour, or a turntable's (middle for the middle one).
enum class HexPuzzleType { orange = 0, green = 1, blue = 2, middle = 3 };

// A coloured piece of the hex rotator, carried round by the turntables.
class HexPuzzlePiece : public engine::Behaviour {
public:
    HexPuzzleType type = HexPuzzleType::orange;
    engine::Vec3 startPosition{0};
    engine::Quat startRotation{1, 0, 0, 0};

    void Awake() override;
    // Back where the scene put it (in the parent it has then).
    void RestoreStart();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HexPuzzlePiece"; }
};
