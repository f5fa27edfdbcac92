#pragma once
// Puts a language text on the object's own UI text when first enabled and again whenever the
// language is switched; fonts stay as set.

#include "engine/core/Behaviour.h"
#include "game/text/Language.h"

#include <string>

class LocalizableText : public engine::Behaviour {
public:
    std::string id;
    bool allCaps = false;

    const char* typeName() const override { return "LocalizableText"; }
    void Reflect(engine::FieldVisitor& v) override;
    void OnEnable() override;

private:
    void Apply();
    bool applied_ = false;
    LanguageListener listener_;
};
