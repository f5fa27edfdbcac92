#pragma once

#include "game/components/Character.h"

// The DJ who, tapped while the mixer is still locked, stops playing, turns to the mixer and
// hands it over.
class Dj : public Character {
public:
    engine::Ref<BaseComponent> mixerTouch;
    engine::Ref<BaseComponent> leftScratcher;
    engine::Ref<BaseComponent> rightScratcher;

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Dj"; }
};
