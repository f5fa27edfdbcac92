#pragma once

#include "game/components/Character.h"

// The monk by the pool who puts on the robe and drops the blue crystal from it.
class PoolMonk : public Character {
public:
    engine::Ref<engine::GameObject> robe;
    engine::Ref<BaseComponent> blueCrystal;

    PoolMonk() { itemToGive = "MonkRobe07"; }

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PoolMonk"; }
};
