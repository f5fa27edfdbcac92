/*
 * Links two sliders, the bolt and the dial, so that each limits the other. When the dial stops,
 * its value and the bolt's last known stop choose the bolt's track, or switch the bolt off. Each
 * Update turns the bolt's position into a percentage, from that into a stop, and lets the dial
 * move only while there is one. Init must fix the track's two ends first, because the percentage
 * is measured between them. Completion comes from Update alone when the bolt is there, whether it
 * was pushed or skipped to the end.
 */
#include "game/levels/level03/CageView.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/components/Slider.h"

#include <algorithm>
#include <cmath>

namespace {
// The dial windows, tried in this order, bounds exclusive: the stretch each opens and the stops
// the bolt may stand at for it.
struct DialWindow {
    float from;
    float to;
    int stretch;
};
// The windows are not in the order of their stretches, so the dial has to go back and forth: near
// 95 for stretch 1, then down to about 12 for stretch 2.
constexpr DialWindow kWindows[] = {
    {-1000, 1, 0}, {93.5f, 97.5f, 1}, {10.5f, 14.5f, 2}, {72.5f, 76.5f, 3}, {39.5f, 43.5f, 4},
};

// The stops, as shares of the track in percent (bounds exclusive).
struct StopWindow {
    float from;
    float to;
    int stop;
};
// Stop 5 has no entry, because Update completes the puzzle past OPEN_AT before it looks for a
// stop.
constexpr StopWindow kStops[] = {
    {-1000, 1, 0}, {17, 21.85f, 1}, {37.9f, 41.9f, 2}, {57.9f, 61.9f, 3}, {77.7f, 82, 4},
};

// The rings turn a little less than a full turn over the dial's travel.
constexpr float RING_TRAVEL = 350;
constexpr engine::Vec3 RING_TILT{90, 0, 15};
} // namespace

std::optional<int> CageView::StretchFor(float dialValue, int stop) {
    for (const DialWindow& w : kWindows) {
        if (!(dialValue > w.from && dialValue < w.to))
            continue;
        // The stretch opens for a bolt at either of its ends.
        const bool atEnd = stop == w.stretch || stop == w.stretch + 1;
        // A dial at 12 is in stretch 2's window: a bolt at stop 2 or 3 gets 2, one at stop 1 gets
        // nothing. BETWEEN_STOPS is -1 and so matches no stretch.
        return atEnd ? std::optional<int>(w.stretch) : std::nullopt;
    }
    return std::nullopt;
}

int CageView::StopAt(float t) {
    for (const StopWindow& w : kStops)
        if (t > w.from && t < w.to)
            return w.stop;
    return BETWEEN_STOPS;
}

engine::Vec3 CageView::BoltAt(int stop) const {
    // Only y varies along the track; a stop outside the list gives the start position.
    engine::Vec3 at = startPos_;
    if (stop >= 0 && stop < static_cast<int>(positions.size()))
        at.y = positions[static_cast<size_t>(stop)];
    return at;
}

void CageView::Init() {
    Puzzle::Init();
    if (lockPuzzleSlider && positions.size() != STOPS) {
        engine::Log::Error("CageView: the bolt needs " + std::to_string(STOPS) + " stops, has " +
                           std::to_string(positions.size()));
        // A short list is padded with its last height and a long one is cut, so front() and back()
        // below have something to return.
        positions.resize(STOPS, positions.empty() ? 0.f : positions.back());
    }
    if (Slider* bolt = lockPuzzleSlider.get()) {
        startPos_ = bolt->transform()->localPosition();
        startPos_.y = positions.front();
        endPos_ = startPos_;
        endPos_.y = positions.back();
    }
    // Needs the positions settled above; sliderPos_ is still 0 here, so only stretch 0 can open.
    OpenStretchForDial();
    TurnRings();
}

void CageView::Open() {
    Puzzle::Open();
    ShowDolphins(false);
}

void CageView::Close() {
    Puzzle::Close();
    ShowDolphins(true);
}

void CageView::ShowDolphins(bool shown) {
    for (auto& dolphin : dolphins)
        if (dolphin)
            dolphin->SetActive(shown);
}

// A dial outside every window holds the bolt where it stands.  The bolt is switched off rather
// than given a track of no length, which would leave it no direction to move in.
void CageView::OpenStretchForDial() {
    Slider* bolt = lockPuzzleSlider.get();
    // During a skip the track already runs to the far end, and a dial event must not shorten it
    // again.
    if (!bolt || skipping_)
        return;
    // A lock without a dial reads as 0, which falls in the window of stretch 0.
    const float dial = lockPuzzleButton ? lockPuzzleButton->value : 0.f;
    const std::optional<int> stretch = StretchFor(dial, sliderPos_);
    if (!stretch) {
        bolt->Enable(false, true);
        return;
    }
    bolt->startPosition = BoltAt(*stretch);
    bolt->endPosition = BoltAt(*stretch + 1);
    bolt->Enable(!isComplete, true);
}

void CageView::TurnRings() {
    const float dial = lockPuzzleButton ? lockPuzzleButton->progress : 0.f;
    for (size_t i = 0; i < rings.size(); ++i) {
        engine::GameObject* ring = rings[i].get();
        if (!ring)
            continue;
        const float r = i < initialRotations.size() ? initialRotations[i] : 0.f;
        // At dial progress 0.5 a ring that starts at 20 degrees stands at 20 + 175 = 195.
        ring->transform()->SetLocalEulerAngles({RING_TILT.x, r + RING_TRAVEL * dial, RING_TILT.z});
    }
}

void CageView::ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                                     const ComponentEventValue& value) {
    Puzzle::ReceiveComponentEvent(component, evt, value);
    if (!component || component != lockPuzzleButton.get() || isComplete)
        return;
    // The track changes only once the dial has come to rest, while the rings follow its other
    // events too.
    if (evt == BaseComponent::ComponentEventType::Stop)
        OpenStretchForDial();
    TurnRings();
}

float CageView::TrackPercent() const {
    // Distances from the parent's origin are compared, not lengths along the track: with ends at 2
    // and 4, a bolt at 3 is at 50 percent. The bolt is not tested for null here, so the caller
    // must have done it.
    const float from = glm::length(startPos_);
    const float to = glm::length(endPos_);
    if (std::abs(to - from) < 1e-6f)
        return 0;
    const float at = glm::length(lockPuzzleSlider->transform()->localPosition());
    return 100 * (at - from) / (to - from);
}

void CageView::Update() {
    Slider* bolt = lockPuzzleSlider.get();
    if (!bolt || isComplete)
        return;
    const float t = TrackPercent();
    if (t > OPEN_AT) {
        OnComplete();
        return;
    }
    const int stop = StopAt(t);
    if (stop == sliderPos_)
        return;
    sliderPos_ = stop;
    // Leaving a stop locks the dial and reaching one frees it, so the setting cannot change under
    // a bolt in mid-stretch.
    if (Slider* dial = lockPuzzleButton.get())
        dial->Enable(stop != BETWEEN_STOPS, true);
}

void CageView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    Slider* bolt = lockPuzzleSlider.get();
    if (!bolt)
        return OnComplete();
    // The bolt is sent to the far end and completion is left to Update, which sees it pass
    // OPEN_AT; without a bolt that would never happen, hence the direct call above.
    skipping_ = true;
    bolt->endPosition = endPos_;
    bolt->targetPosition = endPos_;
    bolt->Enable(true, true);
}

void CageView::Reflect(engine::FieldVisitor& v) {
    Puzzle::Reflect(v);
    v.Field("rings", rings);
    v.Field("initialRotations", initialRotations);
    v.Field("lockPuzzleSlider", lockPuzzleSlider);
    v.Field("lockPuzzleButton", lockPuzzleButton);
    v.Field("positions", positions);
    v.Field("dolphins", dolphins);
}
