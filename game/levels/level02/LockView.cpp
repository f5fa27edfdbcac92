/*
 * Compares the wheels with the code whenever one comes to rest or reports an update, and completes
 * the puzzle on a full match. Init gives each wheel a link back to this view; component events and
 * OnUpdate both lead to CheckCombination.
 */
#include "game/levels/level02/LockView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/LockNumber.h"

#include <algorithm>

void LockView::Init() {
    Puzzle::Init();
    for (auto& wheel : lockNumbers)
        if (wheel)
            wheel->main = this;
}

void LockView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const ComponentEventValue&) {
    using Evt = BaseComponent::ComponentEventType;
    if (!component || (evt != Evt::Stop && evt != Evt::Snap))
        return;
    if (std::any_of(WHEEL_IDS.begin(), WHEEL_IDS.end(),
                    [component](const char* wheelId) { return component->componentId == wheelId; }))
        CheckCombination();
}

void LockView::OnUpdate(IPuzzlePart*) {
    CheckCombination();
}

void LockView::CheckCombination() {
    // A solved lock is not completed twice, and the equal sizes keep the index below valid for
    // both lists.
    if (isComplete || lockNumbers.size() != combination.size())
        return;
    for (size_t i = 0; i < combination.size(); ++i) {
        const LockNumber* wheel = lockNumbers[i].get();
        if (!wheel || wheel->currentNumber != combination[i])
            return;
    }
    OnComplete();
}

void LockView::SkipPuzzle() {
    // Sets the numbers and starts the wheels turning, but leaves completion to CheckCombination.
    for (size_t i = 0; i < lockNumbers.size() && i < combination.size(); ++i)
        if (LockNumber* wheel = lockNumbers[i].get()) {
            wheel->currentNumber = combination[i];
            wheel->Rotate();
        }
}

void LockView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("lockNumbers", lockNumbers);
}
