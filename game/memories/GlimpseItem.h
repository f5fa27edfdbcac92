#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/memories/GlimpseData.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

// One entry of the memories window: locked until its memory is collected, then the memory's
// coloured background, picture and line of text.
class GlimpseItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Image> glimpseItem;
    engine::Ref<engine::Image> backgroundColor;
    std::string unlockedText;
    GlimpseData data;

    void Init();
    // The locked caption or the memory's text, in the current language.
    void ApplyTexts();
    void SetData(const GlimpseData& glimpse);
    void Unlock();
    bool unlocked() const { return unlocked_; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "GlimpseItem"; }

private:
    bool unlocked_ = false;
};
