/*
 * Turns a text element into a single draw item for the backend and gives scene files access to its
 * fields. The item carries the string, its screen rect, the colour with the inherited alpha and
 * the clip rect; wrapping and shrinking to fit are left to the backend. An element without a rect
 * transform, text, font size, visible colour or open clip area appends nothing.
 */
#include "engine/ui/Text.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

namespace {

draw::TextStyle DrawStyle(Text::FontStyle style) {
    switch (style) {
    case Text::FontStyle::Bold:
        return draw::TextStyle::Bold;
    case Text::FontStyle::Italic:
        return draw::TextStyle::Italic;
    case Text::FontStyle::BoldAndItalic:
        return draw::TextStyle::BoldItalic;
    case Text::FontStyle::Normal:
        break;
    }
    return draw::TextStyle::Normal;
}

} // namespace

void Text::Reflect(FieldVisitor& v) {
    Graphic::Reflect(v);
    v.Field("text", text);
    v.Field("font", font);
    v.Field("fontSize", fontSize);
    v.Field("minFontSize", minFontSize);
    v.Field("fontStyle", fontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
    ReflectTextAnchor(v, "alignment", alignment);
    v.Field("lineSpacing", lineSpacing);
    v.Field("wrap", wrap);
}

void Text::AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const {
    const RectTransform* r = rectTransform();
    if (!r || text.empty() || fontSize <= 0)
        return;
    draw::UiText item;
    item.colour = DrawColor(context.alpha);
    if (item.colour.w <= 0 || (context.clipped && (context.clip.width <= 0 || context.clip.height <= 0)))
        return;
    item.text = text;
    item.font = font;
    const RectTransform::ScreenPlacement placement = r->screenPlacement(context.space);
    // Both sizes follow the vertical scale: fontSize 14 at scale 2 becomes 28 pixels. The minimum
    // is capped at fontSize so that it cannot exceed the normal size.
    item.sizePx = static_cast<float>(fontSize) * placement.scale.y;
    item.minSizePx = static_cast<float>(std::min(minFontSize, fontSize)) * placement.scale.y;
    item.style = DrawStyle(fontStyle);
    item.rect = ToScreenRect(placement.rect);
    static constexpr draw::HorizontalAlign kHorizontal[] = {
        draw::HorizontalAlign::Left, draw::HorizontalAlign::Centre, draw::HorizontalAlign::Right};
    static constexpr draw::VerticalAlign kVertical[] = {draw::VerticalAlign::Top, draw::VerticalAlign::Middle,
                                                        draw::VerticalAlign::Bottom};
    // TextAnchor runs row by row, three to a row, so the remainder picks the column and the
    // quotient the row: MiddleRight is 5, giving 2 (Right) and 1 (Middle). The enum and both
    // tables must keep this order.
    item.horizontal = kHorizontal[static_cast<int>(alignment) % 3];
    item.vertical = kVertical[static_cast<int>(alignment) / 3];
    item.wrap = wrap;
    item.lineSpacing = lineSpacing;
    item.clipped = context.clipped;
    item.clip = ToScreenRect(context.clip);
    out.emplace_back(std::move(item));
}

} // namespace engine
