/*
 * Runs the fuse board as a linked path. Init fills the grid and turns the power on; after that a
 * press arrives through OnUpdate, which withdraws the old offers and passes the fuse to
 * PressSwitch or PressBoardFuse. The path is kept in the fuses' last and next links, with
 * lastToggled as its end and currentFuses as its length, and these must change together. After a
 * press that leaves the power on, the possible next fuses are offered again, unless the machine
 * has started. The skip replays a stored path through the same press code.
 */
#include "game/levels/level04/ElectricPuzzleView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/components/GameSound.h"
#include "game/levels/level04/Fuse.h"
#include "game/levels/level04/FuseConnection.h"
#include "game/levels/level04/PressureArrow.h"

namespace {
// StartMachine cancels and schedules the completion under this one name, so the two calls must
// agree on it.
constexpr const char* kCompleteCall = "CompleteMachine";

// The order in which the free neighbours of the path's end are offered.
constexpr Fuse::Side kOffered[] = {Fuse::Bottom, Fuse::Left, Fuse::Right, Fuse::Top};

void SetRendererMaterial(engine::MeshRenderer* renderer, const std::string& name) {
    if (renderer && !name.empty())
        renderer->SetMaterial(name);
}
} // namespace

void ElectricPuzzleView::Init() {
    Puzzle::Init();
    size_t next = 0;
    for (int r = 0; r < ROWS; ++r)
        for (int c = 0; c < COLUMNS; ++c) {
            Fuse* fuse = next < fuses.size() ? fuses[next].get() : nullptr;
            ++next;
            grid[GridCell{c, r}] = fuse;
            if (!fuse)
                continue;
            // A fuse stores row first, while the grid's cell takes column first. Index 18 is row
            // 3, column 0: position {3, 0}, but cell {0, 3}.
            fuse->position = {r, c};
            fuse->main = this;
        }
    if (next != fuses.size() || fuses.size() != ROWS * COLUMNS)
        engine::Log::Warning("ElectricPuzzleView: the board wants 30 fuses, the scene gives " +
                             std::to_string(fuses.size()));
    // A gauge that tops out before the longest allowed path could not tell the lengths apart.
    if (PressureArrow* gauge = arrow.get()) {
        // With the default maximum of 16 fuses this is 16 x 18.66 = 298.56.
        const float longest = static_cast<float>(fusesNeededMax) * FUSE_PRESSURE;
        if (gauge->maxValue < longest) {
            engine::Log::Info("ElectricPuzzleView: gauge range raised to " + std::to_string(longest));
            gauge->maxValue = longest;
        }
    }
    Fuse* power = switchFuse.get();
    if (!power)
        return;
    power->main = this;
    // The board starts powered, as if the player had thrown the switch.
    power->Activate(true);
    OnUpdate(power);
}

Fuse* ElectricPuzzleView::At(int row, int column) const {
    const GridCell cell{column, row};
    // Coordinates off the board give null, which lets Neighbour step over an edge without checking
    // for it.
    return grid.Contains(cell) ? grid[cell].get() : nullptr;
}

bool ElectricPuzzleView::powered() const {
    const Fuse* power = switchFuse.get();
    return power && power->toggled;
}

bool ElectricPuzzleView::IsPressable(const Fuse& fuse) const {
    if (isComplete || running_)
        return false;
    if (&fuse == switchFuse.get())
        return true;
    // A lit fuse can be pressed to take the path back, an offered one to extend it. With the power
    // off neither kind is left on the board, so just the switch responds.
    return fuse.toggled || fuse.activated;
}

bool ElectricPuzzleView::IsEnd(const Fuse& fuse) const {
    return fuse.row() == END_ROW && fuse.column() == END_COLUMN;
}

Fuse* ElectricPuzzleView::Neighbour(const Fuse& fuse, int side) const {
    // Only this fuse's own flag is asked. A wall that should hold in both directions must be
    // flagged on the fuses at both sides of it.
    if (fuse.Blocked(static_cast<Fuse::Side>(side)))
        return nullptr;
    switch (side) {
    case Fuse::Left:
        return At(fuse.row(), fuse.column() - 1);
    case Fuse::Right:
        return At(fuse.row(), fuse.column() + 1);
    case Fuse::Top:
        return At(fuse.row() - 1, fuse.column());
    case Fuse::Bottom:
        return At(fuse.row() + 1, fuse.column());
    }
    return nullptr;
}

void ElectricPuzzleView::ClearOffers() {
    for (auto& ref : fuses)
        if (Fuse* fuse = ref.get())
            fuse->Activate(false);
    if (Fuse* power = switchFuse.get())
        power->Activate(false);
}

void ElectricPuzzleView::OnUpdate(IPuzzlePart* puzzlePart) {
    auto* fuse = dynamic_cast<Fuse*>(puzzlePart);
    if (!fuse || isComplete || running_)
        return;
    // Offers belong to the old end of the path. They go before the press is handled, which also
    // stops the blinking before a fuse changes its material.
    ClearOffers();
    if (fuse == switchFuse.get())
        PressSwitch(*fuse);
    else
        PressBoardFuse(*fuse);
}

void ElectricPuzzleView::PressSwitch(Fuse& power) {
    power.Toggle();
    const std::string& wiring = power.toggled ? onFuse : inactiveWire;
    for (auto* renderer : {wire1.get(), wire2.get(), flash.get()})
        SetRendererMaterial(renderer, wiring);
    if (power.toggled) {
        OfferNextSteps();
        return;
    }
    // The path begins at the start fuse, so clearing from there takes all of it and brings
    // currentFuses back to 0.
    if (Fuse* start = At(START_ROW, START_COLUMN))
        ClearFrom(*start);
    lastToggled.Reset();
    // Without power, the switch is the one thing to press.
    power.Activate(true);
}

void ElectricPuzzleView::PressBoardFuse(Fuse& fuse) {
    if (fuse.toggled) {
        // Read before ClearFrom, which resets this link. Pressing the third fuse of a path of four
        // switches off the third and fourth, makes the second the end again and leaves a count of
        // 2.
        Fuse* before = fuse.last.get();
        ClearFrom(fuse);
        lastToggled = before;
    } else {
        SwitchOn(fuse);
        // Reaching the end with another length does not start the machine; the path stays and can
        // be taken back or led on. The start and end cells are an even number of steps apart, so a
        // path between them has an odd number of fuses: with the limits 10 and 16 that means 11,
        // 13 or 15.
        if (IsEnd(fuse) && currentFuses >= fusesNeededMin && currentFuses <= fusesNeededMax) {
            SetGauge();
            StartMachine();
            return;
        }
    }
    SetGauge();
    OfferNextSteps();
}

void ElectricPuzzleView::SwitchOn(Fuse& fuse) {
    Fuse* end = lastToggled.get();
    const bool start = fuse.row() == START_ROW && fuse.column() == START_COLUMN;
    // The start fuse gets no predecessor, so walks back along the last links stop there.
    if (!start && end) {
        end->next = &fuse;
        fuse.last = end;
    }
    fuse.Toggle();
    fuse.SetMaterial(onFuse);
    if (Fuse* before = fuse.last.get()) {
        for (auto& wire : before->wires)
            if (wire)
                wire->Activate(false);
        // A skip path laid through a wall has no wire there to light.
        if (FuseConnection* link = WireTo(*before, fuse))
            link->Lock(true);
    }
    lastToggled = &fuse;
    ++currentFuses;
}

void ElectricPuzzleView::ClearFrom(Fuse& fuse) {
    for (Fuse* f = &fuse; f;) {
        // The next link is saved first because it is reset below. SwitchOff must also run before
        // the resets, since it finds the incoming wire through last.
        Fuse* after = f->next.get();
        if (f->toggled)
            SwitchOff(*f);
        if (Fuse* before = f->last.get(); before && before->next.get() == f)
            before->next.Reset();
        f->last.Reset();
        f->next.Reset();
        f = after;
    }
}

FuseConnection* ElectricPuzzleView::WireTo(const Fuse& from, const Fuse& to) const {
    // The wire belongs to the fuse the current comes from. Fuses that are not neighbours, or have
    // a wall between them on that side, give null.
    for (Fuse::Side side : {Fuse::Left, Fuse::Right, Fuse::Top, Fuse::Bottom})
        if (Neighbour(from, side) == &to)
            return from.Wire(side);
    return nullptr;
}

void ElectricPuzzleView::SwitchOff(Fuse& fuse) {
    fuse.Toggle();
    fuse.SetMaterial(offFuse);
    for (auto& wire : fuse.wires)
        if (wire)
            wire->Lock(false);
    // The wire leading in is held by the previous fuse, so the loop over this fuse's own wires
    // does not reach it.
    if (const Fuse* before = fuse.last.get())
        if (FuseConnection* in = WireTo(*before, fuse))
            in->Lock(false);
    --currentFuses;
}

void ElectricPuzzleView::OfferNextSteps() {
    Fuse* end = lastToggled.get();
    // An empty path can begin at the start fuse and nowhere else.
    if (!end) {
        if (Fuse* start = At(START_ROW, START_COLUMN))
            start->Activate(true);
        return;
    }
    for (Fuse::Side side : kOffered)
        if (Fuse* neighbour = Neighbour(*end, side); neighbour && !neighbour->toggled)
            neighbour->Activate(true);
}

void ElectricPuzzleView::SetGauge() {
    if (PressureArrow* gauge = arrow.get())
        gauge->SetValue(static_cast<float>(currentFuses) * FUSE_PRESSURE);
}

void ElectricPuzzleView::StartMachine() {
    running_ = true;
    SetRendererMaterial(endBox.get(), onFuse);
    PlayGameSound("engineStartLooped", 0.5f, false);
    // Walks from the end fuse back to the start to give the whole path its finished look.
    // running_, set above, already blocks further presses during the delay before completion.
    for (Fuse* f = lastToggled.get(); f; f = f->last.get()) {
        f->SetMaterial(completeFuse);
        f->Activate(false);
    }
    CancelInvoke(kCompleteCall);
    Invoke(kCompleteCall, COMPLETE_DELAY, [this] { OnComplete(); });
}

void ElectricPuzzleView::ResetBoard() {
    // The count is zeroed directly, so lit fuses are toggled here rather than through SwitchOff,
    // which would lower it below 0.
    currentFuses = 0;
    for (auto& ref : fuses)
        if (Fuse* fuse = ref.get()) {
            if (fuse->toggled) {
                fuse->Toggle();
                fuse->SetMaterial(offFuse);
            }
            fuse->last.Reset();
            fuse->next.Reset();
            fuse->Activate(false);
            for (auto& wire : fuse->wires)
                if (wire)
                    wire->Lock(false);
        }
    lastToggled.Reset();
}

void ElectricPuzzleView::SkipPuzzle() {
    if (isComplete || running_)
        return;
    Puzzle::SkipPuzzle();
    PlayGameSound("Click", 0.6f, true);
    ResetBoard();
    // The replay needs the power on, whatever the player left the switch at.
    if (Fuse* power = switchFuse.get(); power && !power->toggled)
        PressSwitch(*power);
    ClearOffers();
    // The default list has 15 fuses, from index 18 (row 3, column 0) to 17 (row 2, column 5),
    // within the limits of 10 and 16. An index must not appear twice: the second press would take
    // the path back.
    for (int index : skipIndexes) {
        Fuse* fuse = index >= 0 && index < static_cast<int>(fuses.size())
                         ? fuses[static_cast<size_t>(index)].get()
                         : nullptr;
        // Once the end fuse has started the machine, further indices would disturb the finished
        // path. A missing fuse ends the replay too.
        if (!fuse || running_)
            break;
        ClearOffers();
        PressBoardFuse(*fuse);
    }
}

void ElectricPuzzleView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("fuses", fuses);
    v.Field("switchFuse", switchFuse);
    v.Field("skipIndexes", skipIndexes);
    v.Field("arrow", arrow);
    v.Field("onFuse", onFuse);
    v.Field("offFuse", offFuse);
    v.Field("completeFuse", completeFuse);
    v.Field("inactiveWire", inactiveWire);
    v.Field("wire1", wire1);
    v.Field("wire2", wire2);
    v.Field("flash", flash);
    v.Field("endBox", endBox);
    v.Field("fusesNeededMin", fusesNeededMin);
    v.Field("fusesNeededMax", fusesNeededMax);
}
