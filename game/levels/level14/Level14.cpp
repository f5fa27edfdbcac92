/*
 * Plays a chain of intro scenes and then reports to the game flow that the intro is complete.
 * currentScene holds the position: StartNextScene raises it by one and sets up the scene it
 * reaches. After the first scene, which Init starts directly, progress is driven by events: an
 * Intro fade is started, HandleSystemEvent hears of it, and the FlashIn report moves the chain on.
 * The scenery is therefore exchanged behind the cover, which StartNextScene then lifts with
 * FlashOut.
 */
#include "game/levels/level14/Level14.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/audio/Sounds.h"
#include "game/core/Flash.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"
#include "game/text/Language.h"
#include "game/ui/LevelUI.h"

using Sys = EventManager::SystemEventType;
using FlashType = Flash::FlashType;

engine::Ref<Level14> Level14::introInstance;

namespace {
constexpr const char* kWalkFlag = "walk";
constexpr const char* kAlarmMusic = "IntroAlarmSlow";
constexpr const char* kHelicopterSound = "helicopter6";
const engine::Vec3 kHazard1WalkEnd{-1.56f, 2.441f, -2.19f};
const engine::Vec3 kHazard2WalkEnd{4.647f, 2.441f, -2.614f};
const engine::Vec3 kHazard2Turn{0, -11.72f, 0};

LevelUI* Hud() {
    return LevelUI::instance.get();
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Takes a Ref to a component and switches the object that carries it. A Ref to a GameObject goes
// to the non-template overload below, which the compiler prefers when both match equally well.
template <class T> void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.get())
        c->gameObject()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}

std::string IntroText() {
    return Language::GetText("intro1") + "\n\n" + Language::GetText("intro2") + "\n\n" +
           Language::GetText("intro3");
}

void StartIntroFade() {
    if (auto* flash = Flash::instance.get())
        flash->StartFlash(FlashType::Intro, Level14::SCENE_FADE_ADDITION);
}

// Shows a suited figure walking to a local point; its walk cycle stops when it arrives.
void WalkTo(engine::Animator* figure, const engine::Vec3& to, float delay) {
    figure->gameObject()->SetActive(true);
    // The walk flag is set at once, even when the move itself is delayed.
    figure->SetBool(kWalkFlag, true);
    // The callback runs only when the move ends, so it holds a Ref and checks it again then
    // instead of keeping the raw pointer.
    engine::Ref<engine::Animator> walker(figure);
    engine::Tween::MoveLocal(figure->transform(), to, Level14::WALK_TIME)
        .SetDelay(delay)
        .OnComplete([walker] {
            if (auto* f = walker.get())
                f->SetBool(kWalkFlag, false);
        });
}
} // namespace

void Level14::Init() {
    introInstance = this;
    // Must come before Level::Init subscribes the handler: NOT_STARTED lies below HELICOPTER, so
    // fade events that arrive before the first scene are ignored.
    currentScene = NOT_STARTED;
    // The base subscribes this level's system handler (virtual) to the System channel.
    Level::Init();
    StartNextScene();
    ShowIntroObjects(false);
}

void Level14::StartNextScene() {
    // Timers of the scene being left must not fire in the next one; a late EndScene would start a
    // fade that cuts the new scene short.
    CancelInvoke();
    LevelUI* hud = Hud();
    if (hud)
        hud->HideIntro();
    ++currentScene;
    switch (currentScene) {
    case HELICOPTER:
        if (hud)
            hud->Hide(false);
        if (engine::Camera* gameView = mainCamera.get())
            gameView->gameObject()->SetActive(false);
        SetShown(introCamera, true);
        SetShown(introCamera2, false);
        SetShown(helicopter, true);
        // Both timers count from the start of the scene: the sound comes after 3 seconds and the
        // closing fade starts after 11.
        Invoke("HelicopterSound", HELICOPTER_SOUND_DELAY, [] {
            if (auto* sounds = Sounds::instance.get())
                sounds->Play(kHelicopterSound, HELICOPTER_SOUND_VOLUME);
        });
        Invoke("EndScene", HELICOPTER_TIME, [this] { EndScene(); });
        if (hud)
            hud->EnableIntroSkipArea(true);
        break;
    // Unlike the helicopter and figures scenes, this one and TITLE set no EndScene timer; they
    // last until an Intro flash event reaches HandleSystemEvent.
    case TEXT:
        if (hud) {
            hud->ShowIntro(IntroText(), false, TEXT_TIME);
            hud->ShowSkipButton(false);
        }
        break;
    case FIGURES:
        StartSuitsWalk();
        Invoke("EndScene", FIGURES_TIME, [this] { EndScene(); });
        Invoke("EnableSkip", FIGURES_SKIP_DELAY, [] {
            if (LevelUI* h = Hud())
                h->EnableIntroSkipArea(true);
        });
        break;
    case TITLE:
        if (auto* sounds = Sounds::instance.get())
            sounds->StopAmbience();
        if (hud)
            hud->ShowIntro("", false, TITLE_TIME);
        break;
    case HAND_OVER:
        // The instance is cleared before IntroComplete, so code run by that call already finds no
        // intro playing. The return then skips the FlashOut below, leaving the cover on at the
        // hand-over.
        introInstance.Reset();
        if (auto* flow = Services().flow.get())
            flow->IntroComplete();
        return;
    default:
        return;
    }
    if (auto* flash = Flash::instance.get())
        flash->FlashOut(UNCOVER_DELAY);
}

void Level14::EndScene() {
    StartIntroFade();
    // The scene is already ending, so its skip area goes; HELICOPTER and FIGURES turn it on again
    // for themselves.
    if (LevelUI* hud = Hud())
        hud->EnableIntroSkipArea(false);
}

void Level14::HandleSystemEvent(Sys type, EventPayload data) {
    Level::HandleSystemEvent(type, data);
    // The type is tested first, so the payload is read as a FlashType only for the two flash
    // events.
    const bool introFade =
        (type == Sys::StartFlash || type == Sys::FlashIn) && data.AsEnum<FlashType>() == FlashType::Intro;
    if (!introFade || currentScene < HELICOPTER || currentScene >= HAND_OVER)
        return;
    // A fade started over a cover that is still on is complete at once and says so before it
    // says that it started: the laboratory must be in place before the next scene either way.
    if (currentScene == TEXT)
        ShowLaboratory();
    // StartFlash never changes the scene; only FlashIn does, once the picture is covered.
    if (type == Sys::FlashIn)
        StartNextScene();
}

// In an ordinary fade out of TEXT this runs twice, on StartFlash and again on FlashIn. It only
// sets fixed states, so the repeat changes nothing.
void Level14::ShowLaboratory() {
    SetShown(introCamera, false);
    SetShown(introCamera2, true);
    for (engine::GameObject* object :
         {top.get(), helicopter.get(), frontSnow.get(), backSnow.get(), girl.get()})
        SetShown(object, false);
    SetShown(mazer, true);
    SetShown(mazerParticles, true);
    ShowIntroObjects(true);
}

void Level14::StartSuitsWalk() {
    if (auto* sounds = Sounds::instance.get())
        sounds->PlayAmbienceMusic(kAlarmMusic, ALARM_VOLUME);
    if (engine::Animator* first = hazard1.get())
        WalkTo(first, kHazard1WalkEnd, 0);
    // The second figure turns for 0.5 seconds and its walk is delayed by the same time, so it
    // arrives at 0.5 + 6 = 6.5 seconds. The first arrives at 6, and both are there before the
    // scene's fade starts at 7.
    if (engine::Animator* second = hazard2.get()) {
        engine::Tween::RotateLocalEuler(second->transform(), kHazard2Turn, TURN_TIME);
        WalkTo(second, kHazard2WalkEnd, TURN_TIME);
    }
    SetShown(hazard3, true);
    SetShown(hazard4, true);
}

void Level14::SkipIntro() {
    if (currentScene < HELICOPTER || currentScene >= HAND_OVER)
        return;
    CancelInvoke();
    // Whichever scene was playing, the position jumps to TITLE (4), so the FlashIn of the fade
    // started below raises it to HAND_OVER (5) and the scenes between are never set up.
    currentScene = TITLE;
    if (auto* sounds = Sounds::instance.get())
        sounds->Stop();
    StartIntroFade();
}

void Level14::ShowIntroObjects(bool show) {
    for (auto& object : objectToHideIntro)
        SetShown(object, show);
}

void Level14::Reflect(engine::FieldVisitor& v) {
    Level::Reflect(v);
    v.Field("objectToHideIntro", objectToHideIntro);
    v.Field("introCamera", introCamera);
    v.Field("introCamera2", introCamera2);
    v.Field("top", top);
    v.Field("helicopter", helicopter);
    v.Field("frontSnow", frontSnow);
    v.Field("backSnow", backSnow);
    v.Field("mazer", mazer);
    v.Field("girl", girl);
    v.Field("hazard3", hazard3);
    v.Field("hazard4", hazard4);
    v.Field("mazerParticles", mazerParticles);
    v.Field("hazard1", hazard1);
    v.Field("hazard2", hazard2);
}
