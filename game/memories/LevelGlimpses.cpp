/*
 * Shows a count as a row of images, lit up to the current value and dimmed beyond it. Init gathers
 * the images and sets maxValue from them, so it has to run before a count is set: until then the
 * limit is 0 and SetValue clamps to it. CollectGlimpse raises the count by one and punches the
 * image being filled.
 */
#include "game/memories/LevelGlimpses.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/ui/PartBinder.h"
#include "game/ui/WindowRequest.h"

#include <algorithm>

namespace {
constexpr float DIMMED_ALPHA = 0.35f;
constexpr float PUNCH = 0.3f;
constexpr float PUNCH_TIME = 0.6f;
} // namespace

void LevelGlimpses::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("images", images);
    v.Field("mask", mask);
}

void LevelGlimpses::Init() {
    BindPartsByName(*this);
    // A prefab names its counter images "glimpse1", "glimpse2", ... in order.
    if (images.empty())
        for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true))
            if (image->gameObject()->name().starts_with("glimpse"))
                images.emplace_back(image);
    maxValue = static_cast<int>(images.size());
    if (mask)
        Hide(true, 0);
}

void LevelGlimpses::Show(bool instant, float delay) {
    Hide(true, 0);
    shown = true;
    reveal_.Open(mask.get(), this, OPEN_SIZE, instant, delay);
}

void LevelGlimpses::Hide(bool instant, float delay) {
    // Without a mask the row cannot be hidden, so shown keeps its value.
    if (!mask)
        return;
    shown = false;
    reveal_.Close(mask.get(), this, OPEN_SIZE.y, instant, delay);
}

void LevelGlimpses::SetValue(int n) {
    // With 5 images, 7 becomes 5 and lights them all, while -1 becomes 0 and dims them all.
    value = std::clamp(n, 0, maxValue);
    for (size_t i = 0; i < images.size(); ++i)
        if (auto* image = images[i].get())
            image->color = {1, 1, 1, static_cast<int>(i) < value ? 1.0f : DIMMED_ALPHA};
}

engine::Image* LevelGlimpses::GetNextGlimpse() const {
    // With 5 images, value 2 gives index 2, the third image; value 5 gives min(6, 5) - 1 = 4, the
    // last. Without images the result is -1, hence null.
    const int index = std::min(value + 1, maxValue) - 1;
    if (index < 0 || index >= static_cast<int>(images.size()))
        return nullptr;
    return images[static_cast<size_t>(index)].get();
}

void LevelGlimpses::CollectGlimpse() {
    if (auto* next = GetNextGlimpse()) {
        // A punch cut short can leave the scale away from 1, so it is reset before the next one
        // starts from it.
        engine::Tween::KillTweensOf(next->transform());
        next->transform()->SetLocalScale(engine::Vec3(1));
        engine::Tween::PunchScale(next->transform(), engine::Vec3(PUNCH), PUNCH_TIME);
    }
    // Raised after the image was picked; the other way round, the punch would land on the
    // following image.
    SetValue(value + 1);
}

void LevelGlimpses::ShowGlimpses() {
    RequestWindow(IWindowManager::WindowType::GLIMPSES, false);
}
