#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the sliders, rotators, draggables, drag areas, doors and number wheels known to scene
// files.
void RegisterDragComponents(engine::ComponentRegistry& registry);
