#pragma once

#include "game/components/Touchable.h"

// A digit button of the helicopter's code panel: the digit it enters.
class HeliNumberButton : public Touchable {
public:
    int number = 0;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HeliNumberButton"; }
};
