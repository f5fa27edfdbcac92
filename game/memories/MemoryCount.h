#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class CollectAllBox;
class LevelGlimpses;

// Level select's memory counter: the collected total, and either the focused level's row or the
// call to collect them all; it slides in from the screen edge with a tilt.
class MemoryCount : public engine::Behaviour {
public:
    enum class MemoryCountState { Normal = 0, CollectAll = 1, AllCollected = 2 };

    MemoryCountState state = MemoryCountState::Normal;
    float offset = 230;
    float moveTime = 0.6f;
    float targetRotation = -9;
    int side = 1;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Text> maxText;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<LevelGlimpses> levelGlimpses;
    engine::Ref<CollectAllBox> collectAllBox;

    void Init();
    void SetState(MemoryCountState s);
    void ShowLevelGlimpses(float delay);
    void UpdateCount(int current, int max);
    void Show(float delay);
    void Hide(bool instant, float delay);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "MemoryCount"; }

private:
    void HideParts(bool instant);
    void TweenHolder(float x, float tilt, float delay, bool in);
};
