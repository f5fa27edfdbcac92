#pragma once
// Shows the German logo picture when the game runs in German.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <optional>
#include <string>

class LogoLocalizator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    std::string germanSprite; // picture path

    const char* typeName() const override { return "LogoLocalizator"; }
    void Reflect(engine::FieldVisitor& v) override;
    // Called by the screens that show the logo, and again after a language switch.
    void Init();

private:
    std::optional<std::string> designedSprite_; // the picture shown in every other language
};
