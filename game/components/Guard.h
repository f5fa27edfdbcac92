#pragma once

#include "game/components/Character.h"

// A guard who lets the player pass once given the item he wants.
class Guard : public Character {
public:
    void Interact() override;

    const char* typeName() const override { return "Guard"; }
};
