#pragma once

#include "game/components/SceneServices.h"

// What the application controller needs of the touch-gesture recogniser besides what scene
// components, chapters and levels ask of it.
class IGestures : public IGestureState {
public:
    virtual void Init() = 0;
};
