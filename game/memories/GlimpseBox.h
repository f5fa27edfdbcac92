#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/IEffectParent.h"

#include <string>

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine
class BoxEffect;

// The HUD's memory box: the memory's coloured background with its picture and its line of text.
// When it closes, the background picture flies on into the level's memory counter.
class GlimpseBox : public engine::Behaviour, public IEffectParent {
public:
    // The coloured background; it carries the memory's picture and is what flies to the counter.
    engine::Ref<engine::Image> glimpse;
    engine::Ref<engine::Image> memoryObject;
    engine::Ref<engine::Text> textfield;
    engine::Ref<BoxEffect> effect;
    // A tap area over the box: a tap on it closes the box and sends the memory to the counter.
    engine::Ref<engine::GameObject> tapper;
    engine::Vec3 glimpseInitialPos{0, 0, 0};
    bool shown = false;

    void Init();
    void Show(const std::string& background, const std::string& item, const std::string& text, float delay);
    void Hide();
    void EffectShown() override {}
    void EffectHidden() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "GlimpseBox"; }

private:
    void ReturnPicture();

    engine::Ref<engine::Transform> glimpseParent_;
};
