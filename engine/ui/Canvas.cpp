/*
 * Turns a screen size into a canvas's scale, size and position. An enabled canvas registers with
 * CanvasRegistry and is fitted at once, and the registry calls FitScreen again on each refresh.
 * FitScreen gets its scale from ScaleFor, which picks the fixed factor or CanvasScaleFactor.
 * Nested and world-space canvases register too, but FitScreen returns early for them and leaves
 * their transform alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaleFactor(Vec2 screenSize, Vec2 referenceResolution, float matchWidthOrHeight) {
    const bool widthUsable = referenceResolution.x > 0 && screenSize.x > 0;
    const bool heightUsable = referenceResolution.y > 0 && screenSize.y > 0;
    // A reference of zero on one axis would divide by zero: that axis simply has no say.
    if (!widthUsable && !heightUsable)
        return 1;
    if (!heightUsable)
        return screenSize.x / referenceResolution.x;
    if (!widthUsable)
        return screenSize.y / referenceResolution.y;
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    // A 1600x600 screen against an 800x600 reference has logs 1 and 0; with match 0.5 that gives
    // 2^0.5, a scale of about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::Reflect(FieldVisitor& v) {
    v.Field("scaleMode", scaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
    v.Field("sortOrder", sortOrder);
    v.Field("renderMode", renderMode, {"ScreenSpaceOverlay", "WorldSpace"});
}

void Canvas::OnEnable() {
    Engine::current().Service<CanvasRegistry>().Add(this);
    // Placed at once, so positions read in the same frame are already in screen pixels.
    FitScreen(Vec2(Screen::width(), Screen::height()));
}

void Canvas::OnDisable() {
    Engine::current().Service<CanvasRegistry>().Remove(this);
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, so the canvas does not find itself.
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (const RectTransform* r = RectTransform::From(t); r && UiPartsOf(*r).canvas)
            return false;
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::From(transform());
}

float Canvas::ScaleFor(Vec2 screenSize) const {
    // A zero or negative factor becomes 1, since FitScreen divides the screen size by this result.
    if (scaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0 ? scaleFactor : 1;
    return CanvasScaleFactor(screenSize, referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::size() const {
    const RectTransform* r = rectTransform();
    return r ? r->size() : Vec2(0);
}

void Canvas::FitScreen(Vec2 screenSize) {
    RectTransform* r = rectTransform();
    if (!r || !isRootCanvas() || inWorld())
        return;
    const float scale = ScaleFor(screenSize);
    // An overlay canvas ignores whatever transform it hangs under.
    const Vec3 parentScale = r->parent() ? r->parent()->lossyScale() : Vec3(1);
    const Vec3 localScale(parentScale.x != 0 ? scale / parentScale.x : scale,
                          parentScale.y != 0 ? scale / parentScale.y : scale,
                          parentScale.z != 0 ? 1 / parentScale.z : 1);
    if (r->localScale() != localScale)
        r->SetLocalScale(localScale);
    if (r->rotation() != Quat(1, 0, 0, 0))
        r->SetRotation(Quat(1, 0, 0, 0));
    // With both anchors at one point the parent's size adds nothing, so the size delta below is
    // the whole size: 1600x1200 pixels at scale 2 give 800x600 units.
    r->SetAnchors(Vec2(0), Vec2(0));
    r->SetPivot(Vec2(0.5f));
    r->SetSizeDelta(screenSize / scale);
    // The position is set last because new anchors can move the element when it is laid out again.
    // The tolerance keeps rounding errors from moving the canvas on every refresh.
    const Vec3 centre(screenSize / 2.f, 0);
    if (glm::length(r->position() - centre) > 1e-3f)
        r->SetPosition(centre);
}

} // namespace engine
