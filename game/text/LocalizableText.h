#pragma once
// Puts a language text on the object's own UI text once, when first enabled; fonts stay as set.

#include "engine/core/Behaviour.h"

#include <string>

class LocalizableText : public engine::Behaviour {
public:
    std::string id;
    bool allCaps = false;

    const char* typeName() const override { return "LocalizableText"; }
    void Reflect(engine::FieldVisitor& v) override;
    void OnEnable() override;

private:
    bool applied_ = false;
};
