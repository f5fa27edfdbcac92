#pragma once

#include "engine/draw/DrawList.h"

namespace engine {

class Engine;

// Fills a frame's draw list with what the current engine shows through its main camera.
// UI items are appended by the UI module's own collector.
void CollectWorld(Engine& engine, draw::DrawList& list);

// Appends the full-screen overlays (fades) after the UI, back to front by depth.
void CollectOverlays(Engine& engine, draw::DrawList& list);

// Registers the render components with the scene loader, and the "mesh" object key:
// "mesh": {"shape": "roundedBox", "size": [x, y, z], "radius": r, "height": h, "material": "stone"}.
void RegisterRenderComponents();

} // namespace engine
