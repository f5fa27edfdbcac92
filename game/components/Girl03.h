#pragma once

#include "game/components/Character.h"

// The girl who first wants the diary, then the hint card, and gives a hint item for it.
class Girl03 : public Character {
public:
    Girl03() { itemToGive = "Diary11"; }

    engine::Ref<BaseComponent> hint;

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Girl03"; }
};
