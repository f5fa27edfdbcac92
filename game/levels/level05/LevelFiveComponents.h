/*
 * Declares the call that registers level five's components.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterLevelFiveComponents(engine::ComponentRegistry& registry);
