#pragma once

#include "game/components/Character.h"

// The man who, given the nachos cup, puts his used one on the counter and frees the cups.
class Fatman : public Character {
public:
    engine::Ref<BaseComponent> cupsTouch;
    engine::Ref<engine::GameObject> nachosUsed;

    Fatman() { itemToGive = "NachosCup10"; }

    void Interact() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Fatman"; }
};
