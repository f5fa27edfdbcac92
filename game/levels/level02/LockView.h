#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

#include <array>
#include <vector>

class LockNumber;

// The table's four-wheel number lock.  It opens the moment the wheels show the code.
class LockView : public Puzzle {
public:
    static constexpr std::array<int, 4> combination{2, 5, 9, 4};
    // The wheels' component ids, wheel 0 first.
    static constexpr std::array<const char*, 4> WHEEL_IDS{"lockRotator004", "lockRotator003",
                                                          "lockRotator002", "lockRotator001"};

    std::vector<engine::Ref<LockNumber>> lockNumbers;

    // The code is the boy's to tell: the level allows a skip once he has.
    LockView() { canSkip = false; }

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void OnUpdate(IPuzzlePart* puzzlePart) override;
    void SkipPuzzle() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LockView"; }

private:
    void CheckCombination();
};
