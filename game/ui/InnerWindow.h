#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/IEffectParent.h"

class BoxEffect;
class HelpWindow;

// The box inside the help window that closes and reopens around a change of page.
class InnerWindow : public engine::Behaviour, public IEffectParent {
public:
    engine::Ref<HelpWindow> manager;
    engine::Ref<BoxEffect> effect;

    void Init();
    void Open();
    void Close();
    void EffectShown() override;
    void EffectHidden() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "InnerWindow"; }
};
