#pragma once

#include "game/ui/BaseWindow.h"

// Asks whether to quit.  The no button is the window's back button.
class ExitWindow : public BaseWindow {
public:
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesText;
    engine::Ref<engine::Text> noText;
    engine::Ref<engine::Text> promptText;
    engine::Ref<engine::Text> exit; // the title

    void Init() override;
    void ApplyTexts() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "ExitWindow"; }
};
