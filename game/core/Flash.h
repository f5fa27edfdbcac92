#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/GameServices.h"

#include <string>

namespace engine {
class ScreenOverlay;
}

// The single full-screen fader.  Scene changes that must not be seen happen behind it: a fade
// of a type is started, FlashIn is announced once the screen is covered, the listener for that
// type works behind the cover and asks for it to be removed, FlashOut is announced when it is gone.
class Flash : public engine::Behaviour {
public:
    enum class FlashType {
        LoadChapter = 0,
        StartLevel = 1,
        BackToGame = 2,
        Reload = 3,
        VideoAd = 4,
        GameToLevelSelect = 5,
        Intro = 6,
        Outro = 7
    };

    static inline ServiceView<Flash, &GameServices::fader> instance;

    FlashType flashType = FlashType::LoadChapter;
    bool active = false;
    float flashInSpeed = 0.2f;
    float speedAddition = 0;
    float flashOutSpeed = 1.0f;
    float flashValue = 0;
    int drawDepth = -1000;
    std::string fadeOutTexture;

    void Init();
    void StartFlash(FlashType type, float addition = 0);
    void FlashOut(float delay = 0);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Flash"; }

private:
    void StartFadeOut();
    void SetValue(float value);

    engine::TweenHandle fade_;
    engine::Ref<engine::ScreenOverlay> overlay_;
};
