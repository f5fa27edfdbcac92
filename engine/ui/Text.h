#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {

// A block of UTF-8 text laid out by the backend in its element's rect ('\n' breaks lines).
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    std::string font = "NotoSans";
    int fontSize = 14;   // canvas units: the size the text is drawn at when it fits its rect
    int minFontSize = 0; // how far it may shrink, words kept whole, to fit (0: the backend's default)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true; // break lines at spaces to fit the rect's width

    const char* typeName() const override { return "Text"; }
    void Reflect(FieldVisitor& v) override;
    void AppendDrawItems(std::vector<draw::UiItem>& out, const UiDrawContext& context) const override;
};

} // namespace engine
