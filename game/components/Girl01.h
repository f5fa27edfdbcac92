#pragma once

#include "game/components/Character.h"

// The girl who trades the bunny for the key she holds.
class Girl01 : public Character {
public:
    Girl01() { itemToGive = "Bunny11"; }

    engine::Ref<BaseComponent> key;

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Girl01"; }
};
