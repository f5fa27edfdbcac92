#pragma once

#include "game/components/Character.h"

// The barman who takes the autograph in exchange for a word, and always talks.
class Barman : public Character {
public:
    Barman() { itemToGive = "Autograph10"; }

    void Interact() override;

    const char* typeName() const override { return "Barman"; }
};
