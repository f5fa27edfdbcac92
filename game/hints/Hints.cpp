/*
 * Keeps the hint balance and builds a ranked list of things the player could do next.
 * UpdateHintsList gathers candidates from the level's views, the inventory and the level's own
 * components, scores them and sorts the best to the front. ShowHint and SkipPuzzle act on the
 * result of that last rebuild and charge only after the level has accepted. All state is static,
 * and each change of the balance through AddHintPoints is saved at once.
 */
#include "game/hints/Hints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/components/InventoryReactor.h"
#include "game/components/Puzzle.h"
#include "game/components/SceneServices.h"
#include "game/components/Touchable.h"
#include "game/components/View.h"
#include "game/core/GameServices.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "game/hints/HudHintDisplay.h"
#include "game/inventory/Inventory.h"
#include "game/world/Level.h"

#include <algorithm>

namespace {
bool Holds(const std::string& itemId) {
    // Without an inventory the player counts as holding nothing.
    return Services().inventory && Services().inventory->GetSlotPositionOfType(itemId) != -1;
}

bool IsCandidate(const BaseComponent* c) {
    // The null test comes first, so callers may pass a reference that no longer resolves.
    return c && c->isEnabled && c->hasHint && c->hintEnabled && c->gameObject()->activeInHierarchy();
}

// An inventory reactor can only react to an item the player holds.
bool ReactsToMissingItem(const BaseComponent* c) {
    const auto* reactor = dynamic_cast<const InventoryReactor*>(c);
    return reactor && !Holds(reactor->itemId);
}

// Inside a view, buttons that open a further view are found anyway and keyholes count only
// once the key is held.
bool ExcludedInView(const BaseComponent* c) {
    if (const auto* touchable = dynamic_cast<const Touchable*>(c)) {
        if (touchable->touchableType == Touchable::TouchableType::OpenView)
            return true;
        if (touchable->touchableType == Touchable::TouchableType::UseTarget && !Holds(touchable->itemId))
            return true;
    }
    return ReactsToMissingItem(c);
}

bool IsUnsolvedSkippable(const Puzzle* puzzle) {
    return puzzle && puzzle->canSkip && !puzzle->isComplete && puzzle->hintEnabled;
}

HudHintDisplay& hudDisplay() {
    static HudHintDisplay display;
    return display;
}
} // namespace

void Hints::Init() {
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
    hintsPoints = DEFAULT_HINT_POINTS;
    // kNoHints marks a save without a balance, which leaves the default in place; any other value
    // is forced into the valid range.
    if (SaveLoad::data && SaveLoad::data->hints != GameData::kNoHints)
        hintsPoints = std::clamp(SaveLoad::data->hints, 0, SaveLoad::kMaxHints);
    // The callback reads the static when it is called, so a save gets the balance of that moment
    // and not the one at start-up.
    SaveLoad::sources.hints = [] { return hintsPoints; };
    Services().hints.Set(&hudDisplay(), nullptr);
}

void Hints::AddViewCandidates(View& view, View* currentView) {
    for (const auto& ref : view.components) {
        BaseComponent* c = ref.get();
        if (!IsCandidate(c) || ExcludedInView(c))
            continue;
        Hint& hint = availableHints.emplace_back();
        hint.SetData(c, view.id);
    }
    auto* puzzle = dynamic_cast<Puzzle*>(&view);
    // The open puzzle is left out because a hint to open it would be pointless; canSkipPuzzle
    // covers it instead. Its components are still offered by the loop above.
    if (&view != currentView && IsUnsolvedSkippable(puzzle)) {
        skippablePuzzles.push_back(view.id);
        availableHints.emplace_back().SetData(view.id);
    }
}

// The lists are cleared before the level is looked up, so without a level they end up empty
// instead of describing the previous one.
void Hints::UpdateHintsList() {
    availableHints.clear();
    skippablePuzzles.clear();
    canSkipPuzzle = false;
    Level* level = Level::instance.get();
    if (!level)
        return;
    View* current = level->currentView.get();
    canSkipPuzzle = IsUnsolvedSkippable(dynamic_cast<Puzzle*>(current));
    for (const auto& view : level->views)
        if (view && view->isEnabled)
            AddViewCandidates(*view, current);
    if (const Inventory* bar = Inventory::instance.get())
        for (const ItemCombination& combination : bar->GetAvailableCombinations())
            availableHints.emplace_back().SetData(combination);
    // These components belong to no view and get the id -1.
    for (const auto& ref : level->components) {
        BaseComponent* c = ref.get();
        if (IsCandidate(c) && !ReactsToMissingItem(c))
            availableHints.emplace_back().SetData(c, -1);
    }
    // With no view open this is -1, which equals the view id of combinations and level-wide
    // components, so they get the view bonus: a combination then scores 20, against 10 while a
    // view is open.
    const int currentId = current ? current->id : -1;
    for (Hint& hint : availableHints)
        hint.CalculateScore(currentId);
    // Equal scores keep the order they were found in, so the same level state gives the same hint.
    std::stable_sort(availableHints.begin(), availableHints.end(),
                     [](const Hint& a, const Hint& b) { return a.CompareTo(b) < 0; });
    std::string text = "Hints:";
    for (const Hint& hint : availableHints)
        text += "\n" + hint.ToString();
    engine::Log::Info(text);
}

bool Hints::StartBestHint() {
    Level* level = Level::instance.get();
    if (!level || !level->CanShowHint() || availableHints.empty())
        return false;
    // The list is sorted best first, so the front is the best hint as of the last UpdateHintsList.
    return level->ActivateHint(availableHints.front());
}

bool Hints::SkipOpenPuzzle() {
    Level* level = Level::instance.get();
    return canSkipPuzzle && level && level->SkipPuzzle();
}

bool Hints::ShowHint() {
    // The balance is tested before the hint is started; in the other order a player short of
    // points would get the hint for nothing.
    if (hintsPoints < Config::hintPointsForShowHint || !StartBestHint())
        return false;
    AddHintPoints(-Config::hintPointsForShowHint);
    return true;
}

bool Hints::SkipPuzzle() {
    if (hintsPoints < Config::hintPointsForPuzzleSkip || !SkipOpenPuzzle())
        return false;
    // The flag is otherwise refreshed only by the next rebuild; clearing it here keeps a second
    // call from skipping and charging again.
    canSkipPuzzle = false;
    AddHintPoints(-Config::hintPointsForPuzzleSkip);
    return true;
}

void Hints::ShowFreeHint() {
    if (!SkipOpenPuzzle())
        StartBestHint();
}

void Hints::AddHintPoints(std::int32_t n) {
    // A saved balance is outside input: the sum is taken wide so that no change can wrap.
    const std::int64_t sum = static_cast<std::int64_t>(hintsPoints) + n;
    // With 1 point left, a change of -2 ends at 0. The new balance must be stored before Save,
    // which obtains it through the callback set in Init.
    hintsPoints = static_cast<int>(std::clamp<std::int64_t>(sum, 0, SaveLoad::kMaxHints));
    SaveLoad::Save();
}
