#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the text behaviours nameable in scene files.
void RegisterTextComponents(engine::ComponentRegistry& registry);
