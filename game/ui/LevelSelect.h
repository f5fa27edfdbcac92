#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/text/Language.h"
#include "game/ui/LevelSelectWorld.h"
#include "game/world/ILevelSelect.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Canvas;
class Text;
} // namespace engine
class BoxEffect;
class GameButton;
class LevelIndicator;
class Localizator;
class MemoryCount;

// The level list over the chapter scene: browse the 13 levels (switching the loaded chapter at
// chapter boundaries), read a level's name and description, see its memories and play it.
// After the newest level is completed it steps on to the next level by itself.
class LevelSelect : public engine::Behaviour, public ILevelSelect {
public:
    static constexpr float AUTO_NEXT_DELAY = 2.5f;

    static inline ServiceView<LevelSelect, &GameServices::levelSelect> instance;
    // Entered from a running level, and the close button returns to it.
    static bool fromGame;

    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<engine::Text> levelDescriptionText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> previousLevelButton;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> backButton;
    engine::Ref<GameButton> playButtonEffect;
    engine::Ref<GameButton> nextButtonEffect;
    engine::Ref<GameButton> previousButtonEffect;
    engine::Ref<GameButton> closeButtonEffect;
    engine::Ref<MemoryCount> memoryCount;
    engine::Ref<engine::GameObject> line;
    engine::Ref<engine::GameObject> buttons;
    engine::Ref<engine::GameObject> levelBox;
    int currentLevel = 1;
    int currentChapter = 1;
    int maxLevels = 13;
    int playLevel = -1;
    engine::Ref<LevelIndicator> levelIndicator;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<BoxEffect> chapterBox;
    std::vector<engine::Ref<GameButton>> buttonEffects;
    engine::Ref<Localizator> playButtonLocalizator;
    bool busy = false;
    bool autoPlay = false;
    std::vector<std::string> chapterSuffix{"I", "II", "III", "IV", "V"};
    float textSpeed = 0.02f;
    // The chapter scenes as this screen sees them.
    std::unique_ptr<LevelSelectWorld> world = std::make_unique<LevelSelectWorld>();

    // ILevelSelect
    void Init() override;
    void SetOrigin(bool fromGameplay, bool canGoBack) override;
    void Show(int delay, bool autoNext) override;
    void Hide(bool instant) override;
    void GoBack() override;

    void PreviousLevel();
    void NextLevel();
    void Play();
    void JumpToLevel(int level);
    void UpdateLevelInfo();
    void UpdateLevelAvailability();
    bool UpdateChapter();
    void SetLevelDescription();

    void OnDestroy() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "LevelSelect"; }

private:
    LanguageListener languageListener_;
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void StepLevel(int step);
    void UpdateLevelIndicator();
    void UpdateMemoryCount();
    void EnableButtons(bool flag);
    void CancelAutoNext();
    engine::Routine TypeLevelName(std::string name);
    std::string ChapterTitle() const;
    std::string LevelName() const;

    engine::RoutineHandle typewriter_;
};
