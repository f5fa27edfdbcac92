#pragma once

namespace engine {
class ComponentRegistry;
}

// Main and Game, the application flow on top of every other game library.
void RegisterFlowComponents(engine::ComponentRegistry& registry);
