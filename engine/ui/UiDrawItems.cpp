#include "engine/ui/UiDrawItems.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

void AppendUiDrawItems(Engine& engine, std::vector<draw::UiItem>& out) {
    CanvasRegistry& canvases = engine.Service<CanvasRegistry>();
    canvases.Refresh();
    VisitUi(canvases.SortedRoots(), [&](GameObject& go, RectTransform&, const UiNodeState& state) {
        if (const auto* mask = go.GetComponent<Mask>();
            mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic)
            return;
        const UiDrawContext context{state.alpha, state.clipped, state.clip};
        for (const auto& c : go.components())
            if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->isActiveAndEnabled())
                g->AppendDrawItems(out, context);
    });
}

} // namespace engine
