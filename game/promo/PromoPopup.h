#pragma once

#include "game/core/GameServices.h"
#include "game/ui/BaseWindow.h"

namespace engine {
class RawImage;
}

// The full-screen popup of the featured game; a tap on its picture opens the game's store page.
class PromoPopup : public BaseWindow {
public:
    static inline ServiceView<PromoPopup, &GameServices::promoPopup> instance;

    engine::Ref<engine::Button> imageButton;
    engine::Ref<engine::RawImage> promoImage;
    engine::Ref<engine::Text> headerText;

    void Init() override;
    void ApplyTexts() override;
    // Shows the featured game's picture once it has one.
    void UpdatePromo();
    void ImageClicked();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "PromoPopup"; }
};
