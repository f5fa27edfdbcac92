#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the windows, the box effect and the dialogue box known to scene files.
void RegisterWindowComponents(engine::ComponentRegistry& registry);
