#pragma once

#include "engine/draw/DrawList.h"

#include <vector>

namespace engine {

class Engine;

// Appends what the enabled canvases show, back to front: canvases by sort order, each in
// hierarchy order.  Colours carry the canvas groups' alpha; items under masks carry the clip
// rect.  Fits the canvases and runs the layouts first.
void AppendUiDrawItems(Engine& engine, std::vector<draw::UiItem>& out);

} // namespace engine
