#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A texture stretched over its element's rect; uvRect picks the part of it shown (x, y, width,
// height in 0..1), which is how slideshows scroll a picture.
class RawImage : public Graphic {
public:
    std::string texture;
    Vec4 uvRect{0, 0, 1, 1};

    const char* typeName() const override { return "RawImage"; }
    void Reflect(FieldVisitor& v) override;
    void AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const override;
};

} // namespace engine
