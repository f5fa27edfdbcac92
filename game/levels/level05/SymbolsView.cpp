/*
 * Runs the desk as two chains. Snap events from the doors unlock the outer pair, then the inner
 * pair, then the bulb's socket; settled strips report through OnUpdate, which compares all of them
 * with the combination. Init must run first, since it gives the strips their link back to the desk
 * and the doors their snap positions.
 */
#include "game/levels/level05/SymbolsView.h"

#include "engine/assets/FieldVisitor.h"
#include "game/components/Slider.h"
#include "game/levels/level05/Symbols.h"
#include "game/world/Level.h"

#include <algorithm>

namespace {
bool FullyOpen(const Slider* door) {
    // A missing door counts as not open, so a pair with an empty reference frees nothing.
    return door && door->progress >= 1;
}

// The doors snap shut or fully open, whatever the scene set.
void SnapOpenOrShut(Slider* door) {
    if (!door)
        return;
    door->snap = true;
    // Each end is added only if it isn't there, and other positions are kept: an empty list
    // becomes {0, 1}, and {0.5} becomes {0, 0.5, 1}. Zero goes in front and one at the back, which
    // keeps a sorted list sorted.
    if (std::find(door->snapPositions.begin(), door->snapPositions.end(), 1.f) == door->snapPositions.end())
        door->snapPositions.push_back(1);
    if (std::find(door->snapPositions.begin(), door->snapPositions.end(), 0.f) == door->snapPositions.end())
        door->snapPositions.insert(door->snapPositions.begin(), 0);
}
} // namespace

void SymbolsView::Init() {
    Puzzle::Init();
    for (auto& strip : symbols)
        if (Symbols* s = strip.get())
            s->main = this;
    for (Slider* door : {topDoor.get(), bottomDoor.get(), insideLeftDoor.get(), insideRightDoor.get()})
        SnapOpenOrShut(door);
}

void SymbolsView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                        const ComponentEventValue&) {
    if (!component || evt != BaseComponent::ComponentEventType::Snap)
        return;
    // The component isn't null here, so an empty door reference can't match it.
    for (Slider* door : {topDoor.get(), bottomDoor.get(), insideLeftDoor.get(), insideRightDoor.get()})
        if (door == component) {
            DoorOpened(door);
            return;
        }
}

void SymbolsView::DoorOpened(Slider* door) {
    if (!FullyOpen(door))
        return;
    // Switched off before its partner is checked, so the first door of a pair stays open while the
    // other is still shut.
    door->Enable(false, true);
    Level* owner = level.get();
    const bool outer = door == topDoor.get() || door == bottomDoor.get();
    if (outer) {
        // With the top door at 1 and the bottom at 0.4 this stops here; the bottom door's own snap
        // at 1 then gets past it and frees both inner doors.
        if (!FullyOpen(topDoor.get()) || !FullyOpen(bottomDoor.get()))
            return;
        for (Slider* inner : {insideLeftDoor.get(), insideRightDoor.get()})
            if (inner) {
                inner->Enable(true, true);
                if (owner)
                    owner->EnableHint(inner, true);
            }
        return;
    }
    if (!FullyOpen(insideLeftDoor.get()) || !FullyOpen(insideRightDoor.get()))
        return;
    if (BaseComponent* socket = lightBulb.get()) {
        socket->Enable(true, true);
        if (owner)
            owner->EnableHint(socket, true);
    }
}

void SymbolsView::OnUpdate(IPuzzlePart*) {
    // Strips and combination are compared by index, so their counts must match. The isComplete
    // test lets strips that settle after the solution report without completing the desk again.
    if (isComplete || symbols.size() != combination.size())
        return;
    for (size_t i = 0; i < symbols.size(); ++i) {
        const Symbols* strip = symbols[i].get();
        if (!strip || strip->state != combination[i])
            return;
    }
    OnComplete();
}

void SymbolsView::SkipPuzzle() {
    if (isComplete)
        return;
    for (size_t i = 0; i < symbols.size() && i < combination.size(); ++i)
        if (Symbols* strip = symbols[i].get()) {
            strip->state = combination[i];
            // OnComplete isn't called here: the strips slide to their solved states, and their
            // reports on settling complete the desk through OnUpdate.
            strip->Move();
        }
}

void SymbolsView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("combination", combination);
    v.Field("symbols", symbols);
    v.Field("topDoor", topDoor);
    v.Field("bottomDoor", bottomDoor);
    v.Field("insideLeftDoor", insideLeftDoor);
    v.Field("insideRightDoor", insideRightDoor);
    v.Field("lightBulb", lightBulb);
}
