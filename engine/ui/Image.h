#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A picture (or a plain coloured rect when sprite is empty) filling its element's rect.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    // Filled images show the part fillAmount of the rect, growing from fillOrigin (cut along the
    // screen axes, so meant for unrotated bars).
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End }; // Start: left or bottom; End: right or top

    std::string sprite; // picture path in the assets, as the backend loads it
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1;
    bool preserveAspect = false;
    // The picture's size in pixels, once whoever loads it knows it; zero while unknown.
    Vec2 nativeSize{0, 0};
    // 9-slice borders in picture pixels (left, bottom, right, top), for Sliced.
    Vec4 spriteBorder{0, 0, 0, 0};
    float pixelsPerUnitMultiplier = 1;

    const char* typeName() const override { return "Image"; }
    void Reflect(FieldVisitor& v) override;

    void SetSprite(std::string path, Vec2 pictureSize = Vec2(0));
    // Makes the rect the picture's size (with the anchors pulled together); nothing while the
    // size is unknown.
    void SetNativeSize();

    void AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const override;

private:
    Rect FittedRect(const Rect& placed) const;
    Rect FilledRect(const Rect& placed) const;
};

} // namespace engine
