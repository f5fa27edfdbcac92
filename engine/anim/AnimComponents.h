#pragma once

namespace engine {

class ComponentRegistry;

// Makes the animation components known to scene files ("Animator", "ChildOverrides").
void RegisterAnimComponents(ComponentRegistry& registry);

} // namespace engine
