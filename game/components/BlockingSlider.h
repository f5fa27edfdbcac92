#pragma once

#include "game/components/Slider.h"

// A slider that puzzles tell apart by its type (a bolt that blocks another part); it behaves as
// any slider.
class BlockingSlider : public Slider {
public:
    const char* typeName() const override { return "BlockingSlider"; }
};
