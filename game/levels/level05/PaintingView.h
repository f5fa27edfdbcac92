#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

class Slider;

// The painting over the safe: slid aside to its end, it stays there and lets the safe be touched.
class PaintingView : public View {
public:
    static constexpr float PAINTING_THRESHHOLD = 0.99f;

    engine::Ref<Slider> painting;
    engine::Ref<BaseComponent> safeTouch;

    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PaintingView"; }
};
