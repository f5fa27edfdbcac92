#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

class Rotator;

// The handle's socket: the handle item is fitted into the stone ("handle"), sinks into place
// and becomes a rotator ("handleUsed"); turned all the way, it slides home with the stone and
// the puzzle is solved.
class HandleView : public Puzzle {
public:
    static constexpr const char* HANDLE_TARGET_ID = "handle";
    static constexpr const char* HANDLE_USED_ID = "handleUsed";
    // The rotator's end: turned this far, the handle is home.
    static constexpr float TURNED_HOME = -900;

    engine::Ref<engine::GameObject> handlePlace;
    engine::Ref<engine::GameObject> handleStone;

    // There is no shortcut through this puzzle, so no skip is sold for it.
    HandleView() { canSkip = false; }

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void OnComplete() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HandleView"; }

private:
    Rotator* HandleRotator() const;
    void FitHandle();
    void HandleTurned(Rotator* rotator, const ComponentEventValue& value);
};
