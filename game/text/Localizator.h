#pragma once
// Puts a language text on a UI text, in upper or lower case when asked, with the language's font.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/text/Language.h"

#include <string>

class Localizator : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text; // the first text on the object or its children when not set
    std::string textId;
    bool toUpperCase = false;
    bool toLowerCase = false; // only when not upper case

    const char* typeName() const override { return "Localizator"; }
    void Reflect(engine::FieldVisitor& v) override;
    void OnEnable() override;

    // Callers that change textId call this again.
    void SetText();

private:
    bool applied_ = false;
    LanguageListener listener_;
};
