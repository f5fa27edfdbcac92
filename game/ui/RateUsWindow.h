#pragma once

#include "game/ui/BaseWindow.h"

// Asks the player to rate the game in the store.
class RateUsWindow : public BaseWindow {
public:
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::Text> promptText;
    engine::Ref<engine::Text> header;

    void Init() override;
    void ApplyTexts() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "RateUsWindow"; }
};
