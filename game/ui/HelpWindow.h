#pragma once

#include "game/ui/BaseWindow.h"

namespace engine {
class Text;
}
class InnerWindow;

// Three pages of help (story, how to play, controls) in an inner box that closes and reopens
// around a change of page.  Two buttons lead to the other two pages.
class HelpWindow : public BaseWindow {
public:
    enum class HelpWindowType { STORY = 0, HOWTOPLAY = 1, CONTROLS = 2 };

    HelpWindowType currentWindow = HelpWindowType::STORY;
    engine::Ref<engine::Button> button1;
    engine::Ref<engine::Button> button2;
    engine::Ref<engine::Text> button1Text;
    engine::Ref<engine::Text> button2Text;
    engine::Ref<engine::GameObject> controlsContent;
    engine::Ref<engine::GameObject> storyContent;
    engine::Ref<engine::GameObject> howToPlayContent;
    engine::Ref<InnerWindow> innerWindow;
    std::string controlsHeader;
    std::string storyHeader;
    std::string howToPlayHeader;
    engine::Ref<engine::Text> header;
    engine::Ref<engine::Text> storyText1;
    engine::Ref<engine::Text> slideText;
    engine::Ref<engine::Text> zoomText;
    engine::Ref<engine::Text> touchText;
    engine::Ref<engine::Text> collectText;
    engine::Ref<engine::Text> tapText;
    bool busy = false; // a page switch is running

    void Init() override;
    void ApplyTexts() override;
    void Open() override;
    void InnerWindowOpened();
    void InnerWindowClosed();
    // Closes the inner box and shows page once it has hidden; ignored during a switch and for
    // the page already shown.
    void SwitchTo(HelpWindowType page);

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "HelpWindow"; }

private:
    void BindPageButton(engine::Button* button, engine::Text* label, HelpWindowType target);
    const std::string& HeaderOf(HelpWindowType page) const;

    // Opened again while a switch from before was still running: the controls page follows it.
    bool controlsAfterSwitch_ = false;
};
