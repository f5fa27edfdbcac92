#pragma once

#include "engine/ui/Rect.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;

// What the canvas groups and masks above an element (and its own group) do to its drawing and
// hit testing.
struct UiNodeState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;                                   // screen bounds left visible by the masks
    std::span<const RectTransform* const> masks; // the enclosing masks, outermost first
};

using UiVisitor = std::function<void(RectTransform&, const UiNodeState&)>;

// Visits every active element of the canvases in draw order (back to front): canvases as given,
// each depth first with parents before children and siblings in order.  Subtrees of inactive
// objects, of disabled nested canvases and of objects without a rect transform are skipped.
void VisitUi(const std::vector<Canvas*>& canvasesBottomToTop, const UiVisitor& visit);

} // namespace engine
