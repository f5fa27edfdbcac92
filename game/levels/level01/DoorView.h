#pragma once

#include "game/components/View.h"

// The close-up of the door; the level keeps the container's hotspot live from here.
class DoorView : public View {
public:
    const char* typeName() const override { return "DoorView"; }
};
