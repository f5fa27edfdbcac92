#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/text/Language.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// A button with a caption from the language file and a grey tint while disabled.
class CustomButton : public engine::Behaviour {
public:
    static constexpr engine::Vec4 disabledColor{0.4f, 0.4f, 0.4f, 0.6f};

    std::string textId;
    bool allCaps = true;
    bool isEnabled = true;
    bool allLowerCase = false;
    // False leaves the button as the scene made it.
    bool active = true;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> textBox;

    void Enable(bool flag);

    void OnEnable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "CustomButton"; }

private:
    void ShowCaption();
    LanguageListener languageListener_;
    bool firstEnableDone_ = false;
};
