#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Sizes its own element to its preferred size on the chosen axes (a list growing with its items
// inside a scroll view).  Runs before the layout groups, innermost elements first.
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    const char* typeName() const override { return "ContentSizeFitter"; }
    void Reflect(FieldVisitor& v) override;
    void ApplyFit();
};

} // namespace engine
