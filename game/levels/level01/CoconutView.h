#pragma once

#include "game/components/View.h"

// The close-up where the coconut lies.
class CoconutView : public View {
public:
    const char* typeName() const override { return "CoconutView"; }
};
