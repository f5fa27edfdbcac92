#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/text/Language.h"
#include "game/ui/IEffectParent.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Text;
} // namespace engine
class BoxEffect;

// The base of every modal window: it opens and closes with its box reveal and tells the window
// manager when either has finished.
class BaseWindow : public engine::Behaviour, public IEffectParent {
public:
    // Its window manager (an IWindowManager).
    engine::Ref<engine::Behaviour> manager;
    engine::Ref<engine::Button> backButton; // may be absent
    engine::Ref<BoxEffect> boxEffect;
    float targetPosition = 0; // local vertical position while open

    void EffectShown() override;
    void EffectHidden() override;
    virtual void Init();
    virtual void Open();
    // Puts the current language's texts on the window; Init and every language switch call it.
    virtual void ApplyTexts() {}
    // True when the box started to hide (with wait, not before its reveal has completed).
    bool Close(bool wait);
    void GoBack();

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "BaseWindow"; }

protected:
    // A language text in upper case, as window titles and captions show them.
    static std::string Caption(std::string_view key);
    static void SetCaption(engine::Text* text, std::string_view key);
    // Runs action on a click of the button (when it exists), after reporting bridgeName to the
    // platform bridge when one is given.
    static void OnClick(engine::Button* button, const char* bridgeName, std::function<void()> action);

private:
    LanguageListener languageListener_;
};
