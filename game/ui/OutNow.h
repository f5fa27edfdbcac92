#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/GameServices.h"
#include "game/text/Language.h"

namespace engine {
class Button;
class RawImage;
class Text;
} // namespace engine
class IPromoGames;

// The start screen's out-now box: a slideshow of the promoted games that opens the more-games
// window when tapped.
class OutNow : public engine::Behaviour {
public:
    static constexpr float END_POSITION = 322;
    static constexpr float SCROLL_SPEED = 1;
    static constexpr float SCROLL_INTERVAL = 5;

    static inline ServiceView<OutNow, &GameServices::outNow> instance;

    engine::Ref<engine::Button> promoButton;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::RawImage> image1;
    engine::Ref<engine::RawImage> image2;
    engine::Ref<engine::Text> outNow1;
    engine::Ref<engine::Text> outNow2;
    int currentIndex = 0;
    // The object carrying the promoted games (IPromoGames); the application's promotion object
    // when left empty.
    engine::Ref<engine::GameObject> promo;

    // Needs at least one promoted game; does nothing otherwise.
    void StartSlideShow();
    void ShowNext();
    void OpenMoreGames();
    bool slideShowRunning() const;

    void OnEnable() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "OutNow"; }

private:
    LanguageListener languageListener_;
    const IPromoGames* Games() const;
    void SetCaptions();

    bool firstEnableDone_ = false;
};
