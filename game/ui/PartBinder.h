#pragma once

namespace engine {
class Component;
}

// Fills a component's reference fields from the descendants named like the fields ("mask",
// "soundButton"), the nearest first.  Prefabs of windows and boxes name their parts this way
// instead of holding references, because a reference path in a prefab is read from the root of
// whatever scene or prefab it ends up in.  A named part wins over what the scene set; fields
// whose name no descendant carries are left as they are.
void BindPartsByName(engine::Component& component);
