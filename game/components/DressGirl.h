#pragma once

#include "game/components/Character.h"

// The girl who swaps the pink phone for the vinyl record.
class DressGirl : public Character {
public:
    DressGirl() { itemToGive = "PhonePink10"; }

    engine::Ref<BaseComponent> vinyl;

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "DressGirl"; }
};
