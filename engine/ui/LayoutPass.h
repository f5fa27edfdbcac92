#pragma once

namespace engine {

class RectTransform;

// Applies the layout components of an active UI subtree: size fitters first, innermost first
// (a list's size follows its items), then layout groups from the top down (a child placed and
// sized by its parent lays out its own children in its new size).
void RunLayout(RectTransform& root);

} // namespace engine
