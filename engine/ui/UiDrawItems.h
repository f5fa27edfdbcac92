#pragma once

#include "engine/draw/DrawList.h"

#include <vector>

namespace engine {

class Engine;

// Appends what the enabled canvases show, back to front: canvases by sort order, each in
// hierarchy order.  Colours carry the canvas groups' alpha; items under masks carry the clip
// rect.  Fits the canvases and runs the layouts first.
void AppendUiDrawItems(Engine& engine, std::vector<draw::UiItem>& out);
// Appends one item per enabled world-space canvas, its items in its own plane.
void AppendWorldCanvases(Engine& engine, std::vector<draw::WorldCanvasItem>& out);

} // namespace engine
