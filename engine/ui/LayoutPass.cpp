/*
 * Walks a UI subtree twice, children before parents to fit sizes and then parents before children
 * to arrange them. The second walk starts only after the first ends, so the groups see fitted
 * sizes.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// An inactive child, or one whose transform is not a RectTransform, is skipped with everything
// below it.
template <class Visit> void ForActiveRectChildren(RectTransform& node, Visit visit) {
    for (Transform* child : node.children())
        if (auto* r = RectTransform::From(child); r && r->gameObject()->activeSelf())
            visit(*r);
}

void FitSizes(RectTransform& node) {
    ForActiveRectChildren(node, FitSizes);
    if (ContentSizeFitter* fitter = UiPartsOf(node).fitter; fitter && fitter->enabled())
        fitter->ApplyFit();
}

void ArrangeChildren(RectTransform& node) {
    if (LayoutGroup* group = UiPartsOf(node).layoutGroup; group && group->enabled())
        group->ApplyLayout();
    ForActiveRectChildren(node, ArrangeChildren);
}

} // namespace

void RunLayout(RectTransform& root) {
    if (!root.gameObject()->activeInHierarchy())
        return;
    FitSizes(root);
    ArrangeChildren(root);
}

} // namespace engine
