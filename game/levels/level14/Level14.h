#pragma once

#include "engine/core/Ref.h"
#include "game/ui/ISkippableIntro.h"
#include "game/world/Level.h"

#include <vector>

namespace engine {
class Animator;
class Camera;
} // namespace engine

// The intro shown when a new game begins: a helicopter flight over the snow, the story text,
// hazard-suited figures walking through the laboratory, the title card, and the hand-over to the
// start screen.  Every scene lies behind an intro fade; the HUD's skip controls can cut it short.
class Level14 : public Level, public ISkippableIntro {
public:
    enum Scene { NOT_STARTED = 0, HELICOPTER = 1, TEXT = 2, FIGURES = 3, TITLE = 4, HAND_OVER = 5 };

    static constexpr float HELICOPTER_SOUND_DELAY = 3;
    static constexpr float HELICOPTER_SOUND_VOLUME = 0.3f;
    static constexpr float HELICOPTER_TIME = 11;
    static constexpr float TEXT_TIME = 10;
    static constexpr float FIGURES_TIME = 7;
    static constexpr float FIGURES_SKIP_DELAY = 2;
    static constexpr float TITLE_TIME = 10;
    static constexpr float UNCOVER_DELAY = 0.2f;
    static constexpr float SCENE_FADE_ADDITION = 1;
    static constexpr float ALARM_VOLUME = 0.09f;
    static constexpr float WALK_TIME = 6;
    static constexpr float TURN_TIME = 0.5f;

    // The intro being played; empty when none is.
    static engine::Ref<Level14> introInstance;

    // Laboratory objects kept out of the helicopter scene.
    std::vector<engine::Ref<engine::GameObject>> objectToHideIntro;
    engine::Ref<engine::Camera> introCamera;
    engine::Ref<engine::Camera> introCamera2;
    engine::Ref<engine::GameObject> top;
    engine::Ref<engine::GameObject> helicopter;
    engine::Ref<engine::GameObject> frontSnow;
    engine::Ref<engine::GameObject> backSnow;
    engine::Ref<engine::GameObject> mazer;
    engine::Ref<engine::GameObject> girl;
    engine::Ref<engine::GameObject> hazard3;
    engine::Ref<engine::GameObject> hazard4;
    engine::Ref<engine::GameObject> mazerParticles;
    engine::Ref<engine::Animator> hazard1;
    engine::Ref<engine::Animator> hazard2;
    int currentScene = NOT_STARTED;

    void Init() override;
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data) override;
    void SkipIntro() override;
    // The intro hides the HUD and its options button; the back key must not open the options
    // behind which it would play on and hand over to the start screen.
    bool CanShowOptions() override { return false; }

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "Level14"; }

private:
    void StartNextScene();
    void EndScene();
    void ShowLaboratory();
    void StartSuitsWalk();
    void ShowIntroObjects(bool show);
};
