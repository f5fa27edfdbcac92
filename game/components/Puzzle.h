#pragma once

#include "game/components/View.h"

namespace engine {
class Collider;
}
class IPuzzlePart;

// A view that can be solved.  Its extra colliders (objects) are live only while it is shown and
// not complete; completion is announced once on the Puzzle channel and to analytics.
class Puzzle : public View {
public:
    std::vector<engine::Ref<engine::Collider>> objects;
    bool canSkip = true;
    bool isComplete = false;

    void Close() override;
    void Shown() override;
    // A piece changed (or nothing in particular, when piece is null): re-evaluate the win.
    virtual void OnUpdate(IPuzzlePart* /*puzzlePart*/) {}
    // Marks the puzzle solved and announces it once: a late report after a win, or a skip bought
    // while the solved animation plays, does nothing more.  A script that sets isComplete back
    // to false makes the puzzle completable again.
    virtual void OnComplete();
    // Puts the pieces into the solved arrangement and completes as if solved.
    virtual void SkipPuzzle() {}
    void EnableObjects(bool flag);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Puzzle"; }

private:
    bool completionAnnounced_ = false;
};
