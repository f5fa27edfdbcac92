#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/IPuzzlePart.h"

#include <vector>

class Puzzle;

// One field of the gear board: it holds the number of the gear standing on it (the empty field
// holds the hole's number) and names the fields it is joined to.  A press reports it to the board.
class ColorField : public engine::Behaviour, public IPuzzlePart {
public:
    int gear = 0;
    int id = 0;
    std::vector<int> Connections;
    engine::Ref<Puzzle> main;

    void SetGear(int number) { gear = number; }

    void OnColliderDown() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ColorField"; }
};
