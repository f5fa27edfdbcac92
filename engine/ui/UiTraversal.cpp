/*
 * Walks the element trees depth first and works out, on the way down, the alpha, raycast blocking
 * and clip that apply to an element before handing it to the visitor.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

class Walker {
public:
    explicit Walker(const UiVisitor& visit) : visit_(visit) {}

    // The state is passed by value, so changes made for one subtree do not reach its siblings.
    void Visit(RectTransform& node, UiNodeState state) {
        const UiParts& parts = UiPartsOf(node);
        if (const Canvas* canvas = parts.canvas; canvas && !canvas->isActiveAndEnabled())
            return;
        if (const CanvasGroup* group = parts.group; group && group->isActiveAndEnabled()) {
            // Under a parent alpha of 0.5, a group alpha of 0.8 gives 0.4, or 0.8 when parent
            // groups are ignored.
            if (group->ignoreParentGroups)
                state.alpha = 1, state.blocksRaycasts = true;
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
        // Set again at each node because pushing to masks_ may move its storage. The span holds
        // good only during the visitor call.
        state.masks = masks_;
        visit_(node, state);

        const bool clips = parts.mask && parts.mask->isActiveAndEnabled();
        if (clips) {
            // Done after the visit, so a mask clips its children but not itself.
            const Rect bounds = node.worldRect();
            state.clip = state.clipped ? state.clip.Intersect(bounds) : bounds;
            state.clipped = true;
            masks_.push_back(&node);
        }
        for (Transform* c : node.children())
            if (RectTransform* child = RectTransform::From(c); child && child->gameObject()->activeSelf())
                Visit(*child, state);
        if (clips)
            masks_.pop_back();
    }

private:
    const UiVisitor& visit_;
    std::vector<const RectTransform*> masks_;
};

} // namespace

void VisitUi(const std::vector<Canvas*>& canvasesBottomToTop, const UiVisitor& visit) {
    Walker walker(visit);
    for (Canvas* canvas : canvasesBottomToTop)
        if (RectTransform* root = canvas->rectTransform(); root && canvas->isActiveAndEnabled())
            walker.Visit(*root, UiNodeState{});
}

} // namespace engine
