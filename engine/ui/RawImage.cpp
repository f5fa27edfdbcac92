/*
 * Turns a textured element into one draw item carrying its placed rect, its uvRect and the mask's
 * clip, or into none when it cannot be seen.
 */
#include "engine/ui/RawImage.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v.Field("texture", texture);
    v.Field("uvRect", uvRect);
}

void RawImage::AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const {
    const RectTransform* r = rectTransform();
    if (!r)
        return;
    draw::UiRawImage item;
    item.colour = DrawColor(context.alpha);
    // An empty clip rect hides the image only when clipped is set, since an unmasked context
    // starts with a zero rect.
    if (item.colour.w <= 0 || (context.clipped && (context.clip.width <= 0 || context.clip.height <= 0)))
        return;
    item.texture = texture;
    item.rect = ToScreenRect(r->screenPlacement(context.space).rect);
    item.uvRect = uvRect;
    item.clipped = context.clipped;
    item.clip = ToScreenRect(context.clip);
    out.emplace_back(std::move(item));
}

} // namespace engine
