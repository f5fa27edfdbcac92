/*
 * Ties the puzzle's extra colliders to being shown and unsolved, and announces completion through
 * the event channel and analytics.
 */
#include "game/components/Puzzle.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/EventManager.h"
#include "game/platform/AnalyticsManager.h"

void Puzzle::Close() {
    View::Close();
    EnableObjects(false);
}

void Puzzle::Shown() {
    View::Shown();
    // A solved puzzle can be opened again, but its colliders stay off.
    if (!isComplete)
        EnableObjects(true);
}

void Puzzle::OnComplete() {
    // Both flags must be set to stop here: isComplete loaded as true without an announcement still
    // passes once, and so does a puzzle whose isComplete was reset.
    if (isComplete && completionAnnounced_)
        return;
    isComplete = true;
    completionAnnounced_ = true;
    EnableObjects(false);
    EventManager::FirePuzzleEvent(EventManager::PuzzleEventType::Complete, this);
    AnalyticsManager::TrackCustomEvent(std::string(AnalyticsManager::PUZZLE_COMPLETE) + gameObject()->name());
}

void Puzzle::EnableObjects(bool flag) {
    for (const auto& object : objects)
        if (object)
            object->SetEnabled(flag);
}

void Puzzle::Reflect(engine::FieldVisitor& v) {
    View::Reflect(v);
    v.Field("objects", objects);
    v.Field("canSkip", canSkip);
    v.Field("isComplete", isComplete);
}
