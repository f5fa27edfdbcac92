#pragma once

namespace engine {

// Lets scene files make UI objects: the "rect" object key gives an object a RectTransform, and
// the UI component types are registered by their type names.  Call once at start-up.
void RegisterUiComponents();

} // namespace engine
