#pragma once
// Shows the German logo picture when the game runs in German.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

class LogoLocalizator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    std::string germanSprite; // picture path

    const char* typeName() const override { return "LogoLocalizator"; }
    void Reflect(engine::FieldVisitor& v) override;
    // Called by the screens that show the logo.
    void Init();
};
