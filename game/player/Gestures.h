#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/GameServices.h"
#include "game/world/IGestures.h"

// Recognises the two-finger gestures (a pinch closing in, a sideways drag) and publishes them on
// the gesture channel.  While a gesture runs, single-finger taps are ignored everywhere.
class Gestures : public engine::Behaviour, public IGestures {
public:
    static inline ServiceView<Gestures, &GameServices::gestures> instance;
    static bool inited;
    static bool inGesture;
    static bool isEnabled;
    static float zoomOutDistanceThreshold;
    static float swipeDistanceThreshold;

    bool pinchZoomed = false;
    float startFingerDistance = 0;
    float fingerDistance = 0;
    float horizontalDistance = 0;

    void Init() override;
    // New gestures may begin; one in progress runs to its end either way.
    void Enable(bool flag) override { isEnabled = flag; }
    // Also true while two fingers are down with gestures switched off: two fingers are never a
    // tap.  The recogniser runs after the taps of its frame have been routed, so two fingers that
    // land together count already in the frame they land.
    bool IsGestureActive() const override;

    void Update() override;
    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Gestures"; }

    // Back to the state before Init (when the recogniser goes, and between tests).
    static void ResetStatics();
};
