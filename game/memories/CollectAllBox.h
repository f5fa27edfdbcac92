#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/memories/MaskReveal.h"
#include "game/text/Language.h"

namespace engine {
class Text;
}

// Level select's call to find every memory, shown in place of the focused level's row.
class CollectAllBox : public engine::Behaviour {
public:
    static constexpr float speed = MaskReveal::speed;
    static constexpr engine::Vec2 OPEN_SIZE{500, 115};

    engine::Ref<engine::GameObject> mask;
    bool shown = false;
    engine::Ref<engine::Text> textbox;

    void Init();
    void Show(bool instant, float delay);
    void Hide(bool instant, float delay);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "CollectAllBox"; }

private:
    LanguageListener languageListener_;
    MaskReveal reveal_;
};
