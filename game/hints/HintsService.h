#pragma once

#include "engine/core/Behaviour.h"
#include "game/ui/HudHintParts.h"

// The HUD's way to the hint store: the object it names for the hint list carries this.
class HintsService : public engine::Behaviour, public IHintService {
public:
    void UpdateHintsList() override;
    void ShowFreeHint() override;
    const char* typeName() const override { return "HintsService"; }
};
