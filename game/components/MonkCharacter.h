#pragma once

#include "game/components/Character.h"

// A monk of the temple.  Whenever it becomes active it is awake exactly when its story has
// started (state above 0).
class MonkCharacter : public Character {
public:
    float animOffset = 0;
    bool isAwake = false;

    void OnEnable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "MonkCharacter"; }
};
