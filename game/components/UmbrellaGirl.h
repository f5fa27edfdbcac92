#pragma once

#include "game/components/Character.h"

// The girl who, given the umbrella, opens it over herself and lets her hair stick fall.
class UmbrellaGirl : public Character {
public:
    engine::Ref<engine::GameObject> umbrella;
    engine::Ref<BaseComponent> hairStick;

    UmbrellaGirl() { itemToGive = "Umbrella04"; }

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "UmbrellaGirl"; }
};
