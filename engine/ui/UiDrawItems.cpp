/*
 * Collects the draw items of the UI by walking the canvases and letting the enabled graphics
 * append their own.
 */
#include "engine/ui/UiDrawItems.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

void AppendUiDrawItems(Engine& engine, std::vector<draw::UiItem>& out) {
    CanvasRegistry& canvases = engine.Service<CanvasRegistry>();
    // Must come before SortedRoots, so that the walk sees fitted canvases and finished layouts.
    canvases.Refresh();
    VisitUi(canvases.SortedRoots(), [&](RectTransform& element, const UiNodeState& state) {
        const UiParts& parts = UiPartsOf(element);
        if (parts.graphics.empty())
            return;
        // A hidden mask drops just this element's graphics; the traversal still clips and visits
        // its children.
        if (const auto* mask = dynamic_cast<const Mask*>(parts.mask);
            mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic)
            return;
        const UiDrawContext context{state.alpha, state.clipped, state.clip};
        for (const Graphic* g : parts.graphics)
            if (g->isActiveAndEnabled())
                g->AppendDrawItems(out, context);
    });
}

} // namespace engine
