#pragma once

#include "game/components/BaseComponent.h"

// An invisible area that turns horizontal finger movement into a stream of drag amounts: every
// frame of a drag an Update whose 3-vector payload is the finger's movement in pixels times
// sensitivity (receivers read its x as a rate per second, to swing a door).  A tap sends a push
// of 300 x reactPower and, 0.2 s later, the same push back.
class DragArea : public BaseComponent {
public:
    float sensitivity = 1;
    bool isDragging = false;
    bool moved = false;
    float reactPower = 1;
    engine::Vec3 startPosition{0};

    void Update() override;
    void OnColliderDown() override;
    void OnColliderUp() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "DragArea"; }

private:
    void TapReaction();
};
