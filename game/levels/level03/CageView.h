#pragma once

#include "engine/core/Ref.h"
#include "game/components/Puzzle.h"

#include <optional>
#include <vector>

class Slider;

// The cage's lock: a bolt pushed along a track of six stops, and a dial whose setting decides
// which stretch of the track is open.  The bolt passes from one stop to the next only while the
// dial stands in that stretch's window; pushed to the far end, the cage opens.  The dial turns
// only while the bolt rests at a stop.
class CageView : public Puzzle {
public:
    static constexpr int STOPS = 6;
    // The bolt stands at no stop.
    static constexpr int BETWEEN_STOPS = -1;
    // Past this share of the track (in percent) the bolt has opened the lock.
    static constexpr float OPEN_AT = 97.75f;

    std::vector<engine::Ref<engine::GameObject>> rings;
    // Per ring, its turn about its own axis at dial 0, in degrees.
    std::vector<float> initialRotations;
    engine::Ref<Slider> lockPuzzleSlider;
    engine::Ref<Slider> lockPuzzleButton;
    // The bolt's local y at stops 0 to 5.
    std::vector<float> positions;
    // Decoration that would stand in the way of the close-up.
    std::vector<engine::Ref<engine::GameObject>> dolphins;

    // The stretch (from stop i to i + 1) a dial value opens for a bolt at stop, if any.
    static std::optional<int> StretchFor(float dialValue, int stop);
    // The stop a bolt at t percent of its track stands at, or BETWEEN_STOPS.
    static int StopAt(float t);

    int sliderPos() const { return sliderPos_; }

    void Init() override;
    void Open() override;
    void Close() override;
    void Update() override;
    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void SkipPuzzle() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "CageView"; }

private:
    void OpenStretchForDial();
    void TurnRings();
    void ShowDolphins(bool shown);
    float TrackPercent() const;
    engine::Vec3 BoltAt(int stop) const;

    int sliderPos_ = 0;
    engine::Vec3 startPos_{0};
    engine::Vec3 endPos_{0};
    bool skipping_ = false;
};
