#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/memories/MaskReveal.h"

#include <vector>

namespace engine {
class Image;
}

// A row of memory counter images: the HUD's count for this visit of a level, and level
// select's count of the focused level.  A tap on the row opens the memories window.
class LevelGlimpses : public engine::Behaviour {
public:
    static constexpr float speed = MaskReveal::speed;
    static constexpr engine::Vec2 OPEN_SIZE{300, 115};

    int value = 0;
    int maxValue = 0;
    bool shown = false;
    std::vector<engine::Ref<engine::Image>> images;
    // Clips the row for its slide-in; without it the row is never clipped.
    engine::Ref<engine::GameObject> mask;

    void Init();
    void Show(bool instant, float delay);
    void Hide(bool instant, float delay);
    void SetValue(int n);
    // The image the next memory fills: the last one once the row is full; null without images.
    engine::Image* GetNextGlimpse() const;
    void CollectGlimpse();
    void ShowGlimpses();

    bool receivesPointerEvents() const override { return true; }
    void OnPointerClick(const engine::PointerEventData&) override { ShowGlimpses(); }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LevelGlimpses"; }

private:
    MaskReveal reveal_;
};
