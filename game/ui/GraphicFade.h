#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
}

// Fades a UI image's or text's alpha (colour kept) to `to`; the tween belongs to the graphic.
engine::TweenHandle FadeGraphic(engine::Graphic* graphic, float to, float duration);
