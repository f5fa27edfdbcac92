/*
 * Lets scripts ask which window is up and press a button by its language key instead of its place
 * in the hierarchy. The query reads the window manager's state, and the target searches the
 * buttons of the loaded scenes and returns the centre of the match.
 */
#include "game/ui/WindowAutomation.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8Case.h"
#include "game/text/Language.h"
#include "game/text/LocalizableText.h"
#include "game/text/Localizator.h"
#include "game/ui/WindowManager.h"

namespace {

// Tries the ids on the localising components first, then falls back to comparing the visible text,
// for labels set from code.
bool LabelledBy(const engine::GameObject& button, const std::string& key) {
    for (const auto* localizator : button.GetComponentsInChildren<Localizator>())
        if (localizator->textId == key)
            return true;
    for (const auto* localizable : button.GetComponentsInChildren<LocalizableText>())
        if (localizable->id == key)
            return true;
    const std::string text = Language::GetText(key);
    // An unknown key must not match a label that happens to show the placeholder text.
    if (text == Language::NULL_TEXT)
        return false;
    // Labels may be shown in one case throughout: "Play" also matches "PLAY" and "play".
    const std::string upper = engine::ToUpperUtf8(text), lower = engine::ToLowerUtf8(text);
    for (const auto* label : button.GetComponentsInChildren<engine::Text>())
        if (label->text == text || label->text == upper || label->text == lower)
            return true;
    return false;
}

// Goes through scenes and roots in order and returns the first match, so a key shared by several
// active buttons gives the earliest.
engine::Button* FindButton(const std::string& key) {
    engine::SceneManager& scenes = engine::Engine::current().scenes();
    for (int i = 0; i < scenes.sceneCount(); ++i)
        for (engine::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects())
            for (engine::Button* button : root->GetComponentsInChildren<engine::Button>())
                if (button->isActiveAndEnabled() && LabelledBy(*button->gameObject(), key))
                    return button;
    return nullptr;
}

} // namespace

void AddWindowAutomation(engine::ScriptRunner& runner) {
    runner.AddQuery("window", [](const std::vector<std::string>&) -> std::optional<std::string> {
        const WindowManager* manager = WindowManager::instance.get();
        // While one window gives way to another this still names the old one, as the type changes
        // only once that has hidden.
        const auto type =
            manager && manager->isOpen ? manager->currentWindowType : WindowManager::WindowType::NONE;
        return std::string(WindowManager::WindowTypeName(type));
    });
    runner.AddTarget("button", [](const std::string& key, std::string* why) -> std::optional<engine::Vec2> {
        engine::Button* button = FindButton(key);
        if (!button) {
            *why = "no active button labelled from \"" + key + "\"";
            return std::nullopt;
        }
        const auto* rect = engine::RectTransform::From(button->transform());
        if (!rect) {
            *why = "the button labelled from \"" + key + "\" is not a UI element";
            return std::nullopt;
        }
        return rect->worldRect().center();
    });
}
