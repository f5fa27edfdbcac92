#pragma once

#include "game/components/Character.h"

// The fisherman who hands over the key for the item he wants.
class Fisherman : public Character {
public:
    engine::Ref<BaseComponent> key;

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Fisherman"; }
};
