/*
 * Turns a picture element into at most one draw item. AppendDrawItems takes the element's
 * placement, narrows it with FittedRect to keep the picture's proportions, and for filled images
 * cuts it with FilledRect. The cut goes into the clip rect, while the item's rect stays whole.
 * Invisible, empty or fully clipped images add nothing.
 */
#include "engine/ui/Image.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void Image::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v.Field("sprite", sprite);
    v.Field("kind", type, {"Simple", "Sliced", "Filled"}); // "type" names the component in scene files
    v.Field("fillMethod", fillMethod, {"Horizontal", "Vertical"});
    v.Field("fillOrigin", fillOrigin, {"Start", "End"});
    v.Field("fillAmount", fillAmount);
    v.Field("preserveAspect", preserveAspect);
    v.Field("nativeSize", nativeSize);
    v.Field("spriteBorder", spriteBorder);
    v.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void Image::SetSprite(std::string path, Vec2 pictureSize) {
    sprite = std::move(path);
    // Leaving out the size resets it to zero, so SetNativeSize and preserveAspect have no effect
    // until a size is given.
    nativeSize = pictureSize;
}

void Image::SetNativeSize() {
    RectTransform* r = rectTransform();
    if (!r || nativeSize.x <= 0 || nativeSize.y <= 0)
        return;
    // Pulling the anchors together removes the share of the parent's size, so the size delta alone
    // decides the rect.
    r->SetAnchorMax(r->anchorMin());
    r->SetSizeDelta(nativeSize);
}

Rect Image::FittedRect(const Rect& placed) const {
    if (!preserveAspect || type == Type::Sliced || nativeSize.x <= 0 || nativeSize.y <= 0 ||
        placed.width <= 0 || placed.height <= 0)
        return placed;
    // Shrinks one side to the picture's proportions, keeping the pivot where it was.
    const Vec2 pivot = rectTransform()->pivot();
    // A 200x100 picture in a 100x100 rect has ratio 2 against 1, so the height becomes 50; with
    // pivot.y 0.5 the rect moves up by 25 and stays centred. The checks above rule out division by
    // zero.
    const float pictureRatio = nativeSize.x / nativeSize.y;
    Rect r = placed;
    if (pictureRatio > placed.width / placed.height) {
        r.height = placed.width / pictureRatio;
        r.y += (placed.height - r.height) * pivot.y;
    } else {
        r.width = placed.height * pictureRatio;
        r.x += (placed.width - r.width) * pivot.x;
    }
    return r;
}

Rect Image::FilledRect(const Rect& shown) const {
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    Rect r = shown;
    if (fillMethod == FillMethod::Horizontal) {
        r.width = shown.width * amount;
        // From the End side, a rect at x 10 with width 200 and amount 0.25 becomes 50 wide and
        // starts at 160.
        if (fillOrigin == FillOrigin::End)
            r.x = shown.x + shown.width - r.width;
    } else {
        r.height = shown.height * amount;
        if (fillOrigin == FillOrigin::End)
            r.y = shown.y + shown.height - r.height;
    }
    return r;
}

void Image::AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const {
    const RectTransform* r = rectTransform();
    if (!r)
        return;
    draw::UiImage item;
    item.texture = sprite;
    item.colour = DrawColor(context.alpha);
    if (item.colour.w <= 0)
        return;
    const RectTransform::ScreenPlacement placement = r->screenPlacement(context.space);
    const Rect shown = FittedRect(placement.rect);
    item.rect = ToScreenRect(shown);
    item.rotationDegrees = placement.rotationDegrees;
    item.pivot = placement.pivot;
    Rect clip = context.clip;
    bool clipped = context.clipped;
    if (type == Type::Sliced) {
        item.slice = spriteBorder;
        // A multiplier of zero or less counts as 1. At scale 2 a multiplier of 4 draws the borders
        // at half their pixel size.
        const float multiplier = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1;
        item.sliceScale = placement.scale.x / multiplier;
    } else if (type == Type::Filled) {
        // The unfilled part is cut away with the clip rect, which keeps the picture unstretched.
        const Rect filled = FilledRect(shown);
        if (filled.width <= 0 || filled.height <= 0)
            return;
        // Inside a mask the filled part is cut down to what the mask leaves visible; without one
        // it becomes the clip itself.
        clip = clipped ? clip.Intersect(filled) : filled;
        clipped = true;
    }
    // The clip rect counts only when clipped is set; an unmasked image may carry an empty one and
    // must still be drawn.
    if (clipped && (clip.width <= 0 || clip.height <= 0))
        return;
    item.clipped = clipped;
    item.clip = ToScreenRect(clip);
    out.emplace_back(std::move(item));
}

} // namespace engine
