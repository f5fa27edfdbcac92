#pragma once

#include "game/components/Character.h"

// The boy who wants the telescope; he thanks the player with his next line.
class Boy : public Character {
public:
    Boy() { itemToGive = "Telescope02"; }

    void Interact() override;

    const char* typeName() const override { return "Boy"; }
};
