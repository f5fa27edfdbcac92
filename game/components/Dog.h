#pragma once

#include "game/components/Character.h"

// A dog that barks its thanks for the item it wants and then stays quiet.
class Dog : public Character {
public:
    void Interact() override;

    const char* typeName() const override { return "Dog"; }
};
