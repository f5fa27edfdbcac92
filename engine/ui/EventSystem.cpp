/*
 * Finds the graphic under a screen point and carries one pointer press through to its release,
 * click or drag. ProcessPointer takes the pointer's state and steers BeginPress, MovePress and
 * EndPress, which share press_. A hit graphic leads to a receiver by climbing to the nearest
 * object with a willing behaviour, and Send then calls each such behaviour on that object.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PassesDragsToParent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTraversal.h"

#include <glm/gtx/norm.hpp>

namespace engine {

namespace {

// For drags, a behaviour that derives from PassesDragsToParent doesn't count, so the search climbs
// on. A drag begun on a Button can thus reach an ancestor while the press itself goes to the
// button.
bool Handles(const Behaviour& b, bool drag) {
    return b.receivesPointerEvents() && b.isActiveAndEnabled() &&
           !(drag && dynamic_cast<const PassesDragsToParent*>(&b));
}

bool HasHandler(const GameObject& go, bool drag) {
    for (const auto& c : go.components())
        if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && Handles(*b, drag))
            return true;
    return false;
}

// The hit object itself or its nearest ancestor with a behaviour that takes the event.
GameObject* FindHandler(GameObject* from, bool drag) {
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent())
        if (HasHandler(*t->gameObject(), drag))
            return t->gameObject();
    return nullptr;
}

// Calls every behaviour on the object that takes the event.
template <class Call> void Send(GameObject* target, bool drag, Call call) {
    if (!target)
        return;
    // Gathered before any call, because a callback may change the component list. The enabled
    // check is repeated before each call, as one receiver may disable the next.
    std::vector<Behaviour*> receivers;
    for (const auto& c : target->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && Handles(*b, drag))
            receivers.push_back(b);
    for (Behaviour* b : receivers)
        if (b->isActiveAndEnabled())
            call(*b);
}

} // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

Graphic* EventSystem::Raycast(Vec2 point) const {
    Graphic* top = nullptr;
    // The roots come bottom to top and each later match replaces the earlier one, so the last
    // match is the topmost.
    VisitUi(engine_.Service<CanvasRegistry>().SortedRoots(),
            [&](RectTransform& rect, const UiNodeState& state) {
                if (!state.blocksRaycasts)
                    return;
                Graphic* hit = nullptr;
                for (Graphic* g : UiPartsOf(rect).graphics)
                    if (g->raycastTarget && g->isActiveAndEnabled())
                        hit = g;
                if (!hit || !rect.ContainsScreenPoint(point))
                    return;
                // The point must lie inside every enclosing mask, not just the nearest.
                for (const RectTransform* mask : state.masks)
                    if (!mask->ContainsScreenPoint(point))
                        return;
                top = hit;
            });
    return top;
}

bool EventSystem::ProcessPointer(bool pressedThisFrame, bool releasedThisFrame, bool held, Vec2 position) {
    // Hit tests happen only on presses and releases; the layout they see must be current (the
    // screen may have changed size, a scene may have just come in).
    if (pressedThisFrame || releasedThisFrame)
        engine_.Service<CanvasRegistry>().Refresh();
    if (pressedThisFrame) {
        // The earlier press never saw its release, so it is cancelled at its last position,
        // without a click.
        if (press_.active)
            EndPress(press_.data.position, false);
        BeginPress(position);
    }
    if (!press_.active)
        return false;
    // Read now, because EndPress clears press_.
    const bool overUi = press_.overUi;
    // A press and release in the same frame run BeginPress and then EndPress, so a quick tap still
    // clicks.
    if (releasedThisFrame)
        EndPress(position, true);
    else if (held)
        MovePress(position);
    else if (!pressedThisFrame)
        EndPress(position, false);
    return overUi;
}

void EventSystem::BeginPress(Vec2 position) {
    press_ = Press{};
    press_.active = true;
    press_.data.position = position;
    press_.data.pressPosition = position;
    Graphic* hit = Raycast(position);
    // A miss leaves the press active but without targets: it sends no events, and ProcessPointer
    // returns false until it ends.
    if (!hit)
        return;
    press_.overUi = true;
    press_.eligibleForClick = true;
    press_.handler = FindHandler(hit->gameObject(), false);
    press_.dragHandler = FindHandler(hit->gameObject(), true);
    Send(press_.handler.get(), false, [&](Behaviour& b) { b.OnPointerDown(press_.data); });
}

void EventSystem::MovePress(Vec2 position) {
    const Vec2 delta = position - press_.data.position;
    if (delta == Vec2(0))
        return;
    press_.data.delta = delta;
    press_.data.position = position;
    // Measured from the press point, so slow movement adds up. Both sides are squared: at a
    // threshold of 10, a move of (6, 8) gives 100 >= 100 and starts the drag.
    if (!press_.dragging && press_.dragHandler &&
        glm::distance2(position, press_.data.pressPosition) >= dragThreshold * dragThreshold) {
        press_.dragging = true;
        Send(press_.dragHandler.get(), true, [&](Behaviour& b) { b.OnBeginDrag(press_.data); });
        // When another object takes the drag, the pressed one gets its pointer up now, and
        // clearing the handler keeps EndPress from sending a second. An object that takes both
        // stays pressed and can still be clicked.
        if (press_.handler != press_.dragHandler) {
            Send(press_.handler.get(), false, [&](Behaviour& b) { b.OnPointerUp(press_.data); });
            press_.handler.Reset();
            press_.eligibleForClick = false;
        }
    }
    // The move that starts a drag also sends OnDrag, right after OnBeginDrag.
    if (press_.dragging)
        Send(press_.dragHandler.get(), true, [&](Behaviour& b) { b.OnDrag(press_.data); });
}

void EventSystem::EndPress(Vec2 position, bool released) {
    // Taken out first: a callback may start a new press through the router.
    Press ended = press_;
    press_ = Press{};
    ended.data.delta = position - ended.data.position;
    ended.data.position = position;
    GameObject* pressed = ended.handler.get();
    Send(pressed, false, [&](Behaviour& b) { b.OnPointerUp(ended.data); });
    if (released && ended.eligibleForClick && pressed) {
        Graphic* over = Raycast(position);
        // Compares receivers, not graphics, so pressing one graphic of a button and releasing over
        // another still clicks.
        if (over && FindHandler(over->gameObject(), false) == pressed)
            Send(pressed, false, [&](Behaviour& b) { b.OnPointerClick(ended.data); });
    }
    if (ended.dragging)
        Send(ended.dragHandler.get(), true, [&](Behaviour& b) { b.OnEndDrag(ended.data); });
}

} // namespace engine
