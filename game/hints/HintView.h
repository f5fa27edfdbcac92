#pragma once

#include "game/components/View.h"

// Pop-up close-ups of the written hints the player carries; they behave as any view and exist
// so that levels can name them.
class HintView : public View {
public:
    const char* typeName() const override { return "HintView"; }
};

class HintNumbersView : public View {
public:
    const char* typeName() const override { return "HintNumbersView"; }
};
