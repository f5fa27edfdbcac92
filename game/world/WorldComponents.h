#pragma once

namespace engine {
class ComponentRegistry;
}

// Makes the application controller, the chapters and the level base known to scene files.
void RegisterWorldComponents(engine::ComponentRegistry& registry);
