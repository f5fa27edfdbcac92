#pragma once

#include "game/components/View.h"

// The locked roof door; its lock takes the lockpick.
class RoofDoorView : public View {
public:
    const char* typeName() const override { return "RoofDoorView"; }
};
