#pragma once

#include "game/ui/BaseWindow.h"

// The credits page; its body text comes from the scene.
class Credits : public BaseWindow {
public:
    engine::Ref<engine::Text> header;

    void Init() override;
    void ApplyTexts() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Credits"; }
};
