#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/promo/PromoGame.h"
#include "game/text/Language.h"

namespace engine {
class Button;
class RawImage;
class Text;
} // namespace engine

// One entry of the more-games list.  Its buttons stay disabled unless the game's store address is
// one the promotion allows.
class PromoItem : public engine::Behaviour {
public:
    PromoGame data;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::Button> playNow;
    engine::Ref<engine::Button> imageButton;
    engine::Ref<engine::Text> playNowText;

    void SetData(const PromoGame& game);

    void Awake() override;
    void OnEnable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PromoItem"; }

private:
    LanguageListener languageListener_;
    void BindParts();

    bool partsBound_ = false;
    bool listenersAdded_ = false;
};
