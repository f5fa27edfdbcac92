#pragma once

#include "game/components/View.h"

// The chest, its lock on the front and, once open, the hammer inside.
class ChestView : public View {
public:
    const char* typeName() const override { return "ChestView"; }
};
