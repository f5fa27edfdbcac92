/*
 * Runs the mounting and tightening of the submarine's stern parts. Selecting an inventory item
 * arms the one target that fits it, and that target's Action event mounts the part, sets its
 * placed flag and, if nothing is selected, arms the next step. Once the wrench is on, its
 * Rotator's Update events drive Tighten, which moves the nut and finally calls WinTest. The placed
 * flags are the source of truth and SyncSockets copies them into the sockets, so it has to run
 * after a flag changes and before any target is armed.
 */
#include "game/levels/level03/PropellerView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/components/GameSound.h"
#include "game/components/Rotator.h"
#include "game/components/SceneServices.h"
#include "game/components/Touchable.h"
#include "game/core/GameServices.h"

#include <algorithm>

namespace {
constexpr float MOUNT_DELAY = 0.5f;
constexpr float MOUNT_TIME = 0.7f;
constexpr float NUT_TIME = 0.5f;
// Tighten sets absolute angles on each update, so the turn is added to these resting poses instead
// of piling up on the last rotation.
constexpr engine::Vec3 WRENCH_POSE{0, 100, 0};
constexpr engine::Vec3 NUT_POSE{0, 10, 0};
} // namespace

void PropellerView::Init() {
    Puzzle::Init();
    // The rows follow the Target enum, because one index links the sockets, the targets list and
    // the filled and ready arrays. Moving a row without the others would arm the wrong mount.
    sockets_.sockets = {{{ENGINE_ITEM}, ENGINE_ITEM},
                        {{PROPELLER_ENGINE_ITEM}, PROPELLER_ENGINE_ITEM},
                        {{PROPELLER_ITEM}, PROPELLER_ITEM},
                        {{BOLT_ITEM}, BOLT_ITEM},
                        {{WRENCH_ITEM}, WRENCH_ITEM}};
    SyncSockets();
    // The submarine's bay may have mounted the engine before the view starts.
    Show(engine.get(), isEnginePlaced);
    Show(propeller.get(), isPropellerPlaced);
    Show(nut.get(), isNutPlaced);
    if (Rotator* turn = wrench.get()) {
        turn->gameObject()->SetActive(isWrenchPlaced);
        turn->Enable(isWrenchPlaced, true);
    }
    if (!isEnginePlaced)
        Arm(ENGINE_PROPELLER);
}

// The sockets' fill follows the mounts: the combined engine fills both engine mounts.
void PropellerView::SyncSockets() {
    // After PutEngine alone this gives true, true, false, false, false: the bare engine also
    // closes the combined mount, so only the separate propeller can still follow. There must be
    // one entry per socket, as the loop runs over the sockets.
    const bool filled[] = {isEnginePlaced, isEnginePlaced || isPropellerPlaced, isPropellerPlaced,
                           isNutPlaced, isWrenchPlaced};
    for (size_t i = 0; i < sockets_.sockets.size(); ++i)
        sockets_.sockets[i].filled = filled[i];
}

void PropellerView::Open() {
    Puzzle::Open();
    // The flag pairs one Add with one Remove, even if Open or Close is called twice in a row.
    if (!subscribed_) {
        EventManager::OnInventoryEvent.Add(this, &PropellerView::HandleInventoryEvent);
        subscribed_ = true;
    }
}

void PropellerView::Close() {
    Puzzle::Close();
    EnableObjects(false);
    if (subscribed_) {
        EventManager::OnInventoryEvent.Remove(this, &PropellerView::HandleInventoryEvent);
        subscribed_ = false;
    }
}

// The lowest index that is both armed and ready wins. With the engine still missing, "Bolt03"
// finds ready[3] false and gets no target, even if its socket is armed.
std::optional<int> PropellerView::TargetFor(const std::string& item) const {
    // A part goes on only once what it sits on is there.
    const bool ready[] = {true, true, isEnginePlaced, isEnginePlaced, isNutPlaced};
    const std::vector<bool> armed = sockets_.Armed(item);
    for (size_t i = 0; i < armed.size(); ++i)
        if (armed[i] && ready[i])
            return static_cast<int>(i);
    return std::nullopt;
}

void PropellerView::HandleInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    const IItemInventory* items = Services().inventory.get();
    if (type != EventManager::InventoryEventType::Select || !items || isComplete)
        return;
    const std::string picked = items->ItemIdOf(item);
    const bool known = std::any_of(sockets_.sockets.begin(), sockets_.sockets.end(),
                                   [&](const SocketArming::Socket& s) { return s.own == picked; });
    // An item that belongs to no socket leaves the armed targets as they are, unlike a known item
    // whose turn has not come, which disarms them all below.
    if (!known)
        return;
    // NONE is 5, one past the last socket, so it matches no index in Arm and every target is
    // switched off.
    Arm(TargetFor(picked).value_or(NONE));
}

void PropellerView::EnableTarget(int index, bool flag) {
    if (index < 0 || index >= static_cast<int>(targets.size()))
        return;
    // A filled mount stays off whatever the caller asks, so callers may arm a target without
    // checking its part first.
    if (Touchable* target = targets[static_cast<size_t>(index)].get())
        target->Enable(flag && !sockets_.sockets[static_cast<size_t>(index)].filled, true);
}

void PropellerView::Arm(int index) {
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        EnableTarget(i, i == index);
}

// A missing inventory counts as nothing selected. The mounting steps ask this before arming the
// next target, so they don't override the target armed for an item the player holds.
bool PropellerView::NothingSelected() const {
    const IItemInventory* items = Services().inventory.get();
    return !items || items->GetSelectedItemType() == SocketArming::NO_ITEM;
}

void PropellerView::Show(engine::GameObject* part, bool shown) {
    if (part)
        part->SetActive(shown);
}

void PropellerView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                          const ComponentEventValue& value) {
    Puzzle::ReceiveComponentEvent(component, evt, value);
    if (!component)
        return;
    const std::string& from = component->componentId;
    // The wrench reports its turning through Update, so it is handled before the filter that lets
    // only Action events through.
    if (from == WRENCH_ID) {
        if (evt == BaseComponent::ComponentEventType::Update)
            if (Rotator* turn = wrench.get())
                Tighten(turn->currentAngle);
        return;
    }
    if (evt != BaseComponent::ComponentEventType::Action)
        return;
    if (from == ENGINE_PROPELLER_TARGET)
        PutEngineCombined();
    else if (from == ENGINE_TARGET)
        PutEngine();
    else if (from == PROPELLER_TARGET)
        PutPropeller();
    else if (from == NUT_TARGET)
        PutNut();
    else if (from == WRENCH_TARGET)
        MountWrench();
}

void PropellerView::PutEngineCombined() {
    if (isEnginePlaced)
        return;
    // Both flags are set before the parts move, so another Action during the 1.2 of delay and
    // movement is turned away above.
    isEnginePlaced = isPropellerPlaced = true;
    SyncSockets();
    engine::Ref<PropellerView> self(this);
    for (engine::GameObject* part : {engine.get(), propeller.get()}) {
        if (!part)
            continue;
        Show(part);
        auto move = engine::Tween::MoveLocal(part->transform(), ENGINE_MOUNT, MOUNT_TIME)
                        .SetDelay(MOUNT_DELAY)
                        .SetEase(engine::Ease::OutCubic);
        // Both parts move for the same time, but only the engine's tween reports back, so
        // EngineArrived runs once for the pair.
        if (part == engine.get())
            move.OnComplete([self] {
                if (PropellerView* view = self.get())
                    view->EngineArrived();
            });
    }
    WinTest();
    if (NothingSelected())
        Arm(NUT);
}

void PropellerView::PutEngine() {
    if (isEnginePlaced)
        return;
    isEnginePlaced = true;
    SyncSockets();
    if (engine::GameObject* part = engine.get()) {
        Show(part);
        engine::Tween::MoveLocal(part->transform(), ENGINE_MOUNT, MOUNT_TIME)
            .SetDelay(MOUNT_DELAY)
            .SetEase(engine::Ease::OutCubic);
    }
    if (NothingSelected()) {
        // Propeller and nut may follow in either order. Arm switches off every other target, so
        // the nut has to be enabled after it.
        Arm(PROPELLER);
        EnableTarget(NUT, true);
    }
}

void PropellerView::PutPropeller() {
    if (isPropellerPlaced)
        return;
    isPropellerPlaced = true;
    SyncSockets();
    if (engine::GameObject* part = propeller.get()) {
        Show(part);
        // The combined mount may have left a tween on this part; a running one would overwrite the
        // position set next.
        engine::Tween::KillTweensOf(part);
        part->transform()->SetLocalPosition(ENGINE_MOUNT);
    }
    EngineArrived();
    // The nut needs only the engine, so it can be tightened before the propeller goes on. In that
    // case this call finishes the puzzle.
    WinTest();
    // Replaces what EngineArrived has just armed with a single next step: the nut if it is
    // missing, else the wrench, else nothing.
    if (NothingSelected())
        Arm(!isNutPlaced ? NUT : !isWrenchPlaced ? WRENCH : NONE);
}

void PropellerView::EngineArrived() {
    if (!NothingSelected() || isComplete)
        return;
    // After the combined mount the propeller's socket is already filled, so this call only clears
    // the other targets and the nut alone ends up enabled.
    Arm(PROPELLER);
    EnableTarget(NUT, true);
}

void PropellerView::PutNut() {
    if (isNutPlaced)
        return;
    engine::GameObject* part = nut.get();
    // With no nut object there is no tween to wait for, so the arrival is handled at once.
    if (!part) {
        NutArrived();
        return;
    }
    Show(part);
    engine::Ref<PropellerView> self(this);
    engine::Tween::MoveLocal(part->transform(), NUT_MOUNT, NUT_TIME)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (PropellerView* view = self.get())
                view->NutArrived();
        });
}

void PropellerView::NutArrived() {
    // Set on landing and not at the start of the move, which keeps the wrench's target out of
    // reach until the nut is in place.
    isNutPlaced = true;
    SyncSockets();
    if (NothingSelected())
        Arm(!isPropellerPlaced ? PROPELLER : !isWrenchPlaced ? WRENCH : NONE);
}

void PropellerView::MountWrench() {
    isWrenchPlaced = true;
    SyncSockets();
    if (Rotator* turn = wrench.get()) {
        turn->gameObject()->SetActive(true);
        turn->Enable(true, true);
    }
    Arm(NONE);
}

void PropellerView::Tighten(float angle) {
    Rotator* turn = wrench.get();
    // The angle is applied even after the puzzle is complete, so the wrench and nut keep turning
    // while the rotator eases out; progress and positions no longer change then.
    if (turn)
        turn->transform()->SetLocalEulerAngles(WRENCH_POSE + engine::Vec3(0, 0, -angle));
    if (engine::GameObject* part = nut.get())
        part->transform()->SetLocalEulerAngles(NUT_POSE + engine::Vec3(-angle, 0, 0));
    if (isComplete)
        return;
    // Both numbers are negative for a clockwise turn: -540 / -1080 gives 0.5 and puts the nut
    // halfway. TIGHT_ENOUGH is reached at -1058.4. Turning the other way makes progress negative,
    // and the clamp holds the parts at their start.
    progress = angle / TIGHTENING_TURN;
    const float blend = std::clamp(progress, 0.f, 1.f);
    if (turn)
        turn->transform()->SetLocalPosition(glm::mix(wrenchStartPos, wrenchEndPos, blend));
    if (engine::GameObject* part = nut.get())
        part->transform()->SetLocalPosition(glm::mix(boltStartPos, boltEndPos, blend));
    if (progress < TIGHT_ENOUGH || wrenchKilled_)
        return;
    // The wrench goes once: it keeps easing after the kill and reporting its angle.
    wrenchKilled_ = true;
    if (turn)
        turn->Kill(false);
    PlayGameSound("use2", 0.5f, true);
    WinTest();
}

// Called from the steps that can come last, mounting the propeller and tightening. The nut and
// wrench need no test of their own, since progress grows only by turning the wrench or by
// skipping.
void PropellerView::WinTest() {
    if (!isComplete && isPropellerPlaced && progress >= TIGHT_ENOUGH)
        OnComplete();
}

void PropellerView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    if (!isEnginePlaced) {
        isEnginePlaced = true;
        if (engine::GameObject* part = engine.get()) {
            Show(part);
            part->transform()->SetLocalPosition(ENGINE_MOUNT);
        }
    }
    if (!isPropellerPlaced)
        PutPropeller();
    if (engine::GameObject* part = nut.get()) {
        // Stops a nut still on its way to NUT_MOUNT from overwriting the tightened position.
        engine::Tween::KillTweensOf(part);
        Show(part);
        part->transform()->SetLocalPosition(boltEndPos);
    }
    isNutPlaced = isWrenchPlaced = true;
    SyncSockets();
    // Switches off whatever PutPropeller armed on the way here.
    Arm(NONE);
    // Set once all flags are true, so that the WinTest at the end passes.
    progress = 1;
    if (Rotator* turn = wrench.get(); turn && !wrenchKilled_) {
        wrenchKilled_ = true;
        if (turn->gameObject()->activeSelf())
            turn->Kill(false);
    }
    WinTest();
}

void PropellerView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    // The list's order in the scene has to follow the Target enum. The placed flags and progress
    // are not passed to the visitor here.
    v.Field("targets", targets);
    v.Field("engine", engine);
    v.Field("propeller", propeller);
    v.Field("nut", nut);
    v.Field("wrench", wrench);
    v.Field("wrenchStartPos", wrenchStartPos);
    v.Field("wrenchEndPos", wrenchEndPos);
    v.Field("boltStartPos", boltStartPos);
    v.Field("boltEndPos", boltEndPos);
}
