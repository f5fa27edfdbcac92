/*
 * Collects the draw items of the UI by walking canvases and letting each active graphic append its
 * own. Screen canvases share one flat list, while a world canvas gets its own item holding its
 * matrix and the contents of its plane. Both paths refresh the registry before asking it for
 * roots, and both use the same walk, told apart by whether a space matrix is given.
 */
#include "engine/ui/UiDrawItems.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

#include <cmath>

namespace engine {

namespace {

void AppendItems(const std::vector<Canvas*>& roots, const Mat4* space, std::vector<draw::UiItem>& out) {
    VisitUi(roots, [&](RectTransform& element, const UiNodeState& state) {
        const UiParts& parts = UiPartsOf(element);
        if (parts.graphics.empty())
            return;
        // Hides only the graphics on the mask's own element; the walk still goes on to its
        // children. The cast is needed because this slot may hold a RectMask2D instead.
        if (const auto* mask = dynamic_cast<const Mask*>(parts.mask);
            mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic)
            return;
        // Mask rects are screen rects; a world canvas's plane is not the screen, so it is not clipped.
        const UiDrawContext context{state.alpha, state.clipped && !space, state.clip, space};
        for (const Graphic* g : parts.graphics)
            if (g->isActiveAndEnabled())
                g->AppendDrawItems(out, context);
    });
}

} // namespace

void AppendUiDrawItems(Engine& engine, std::vector<draw::UiItem>& out) {
    CanvasRegistry& canvases = engine.Service<CanvasRegistry>();
    canvases.Refresh();
    AppendItems(canvases.SortedRoots(), nullptr, out);
}

void AppendWorldCanvases(Engine& engine, std::vector<draw::WorldCanvasItem>& out) {
    CanvasRegistry& canvases = engine.Service<CanvasRegistry>();
    canvases.Refresh();
    for (Canvas* canvas : canvases.WorldRoots()) {
        draw::WorldCanvasItem item;
        item.world = canvas->transform()->localToWorldMatrix();
        item.sortOrder = canvas->sortOrder;
        if (std::abs(glm::determinant(item.world)) < 1e-12f)
            continue; // scaled to nothing: shows nothing
        // Undoes the canvas's world transform, so that placements come out in its plane and
        // item.world is applied just once.
        const Mat4 space = glm::inverse(item.world);
        AppendItems({canvas}, &space, item.items);
        if (!item.items.empty())
            out.push_back(std::move(item));
    }
}

} // namespace engine
