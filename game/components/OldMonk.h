#pragma once

#include "game/components/MonkCharacter.h"

// The old monk who, once awake, takes the cup of tea and reveals a hint item.
class OldMonk : public MonkCharacter {
public:
    engine::Ref<BaseComponent> hint;

    OldMonk() { itemToGive = "CupTea08"; }

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "OldMonk"; }
};
