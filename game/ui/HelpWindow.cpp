/*
 * Changes help pages behind an inner box that closes and reopens. SwitchTo marks the window busy,
 * records the new page and closes the box; InnerWindowClosed swaps the content, rebinds the
 * buttons and reopens it; InnerWindowOpened ends the switch. So currentWindow names the new page
 * before its content shows. Without an inner box these steps call each other directly and the
 * switch ends within SwitchTo.
 */
#include "game/ui/HelpWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/text/Language.h"
#include "game/ui/InnerWindow.h"

using Page = HelpWindow::HelpWindowType;

namespace {
const char* BridgeName(Page page) {
    switch (page) {
    case Page::STORY:
        return "STORY";
    case Page::HOWTOPLAY:
        return "HOWTOPLAY";
    case Page::CONTROLS:
        return "CONTROLS";
    }
    return "";
}

void SetText(engine::Text* text, std::string value) {
    if (text)
        text->text = std::move(value);
}

// The two pages each page's buttons lead to, in button order.
std::pair<Page, Page> OtherPages(Page page) {
    switch (page) {
    case Page::STORY:
        return {Page::HOWTOPLAY, Page::CONTROLS};
    case Page::HOWTOPLAY:
        return {Page::STORY, Page::CONTROLS};
    case Page::CONTROLS:
        return {Page::HOWTOPLAY, Page::STORY};
    }
    return {Page::HOWTOPLAY, Page::STORY};
}
} // namespace

void HelpWindow::Init() {
    BaseWindow::Init();
    if (InnerWindow* inner = innerWindow.get()) {
        // Only an empty manager is filled in; one already set is kept.
        if (!inner->manager)
            inner->manager = this;
        inner->Init();
    }
    // These targets are the ones OtherPages gives for the controls page, which Open switches to.
    // On a first Init the header strings are still empty, so ApplyTexts has to write the labels
    // afterwards.
    BindPageButton(button1.get(), button1Text.get(), Page::HOWTOPLAY);
    BindPageButton(button2.get(), button2Text.get(), Page::STORY);
    ApplyTexts();
}

void HelpWindow::ApplyTexts() {
    // The headers are renewed first because HeaderOf returns these stored strings.
    controlsHeader = Caption("controlsHeader");
    storyHeader = Caption("storyHeader");
    howToPlayHeader = Caption("howToPlayHeader");
    SetText(header.get(), HeaderOf(currentWindow));
    // Only labels are rewritten here; the click listeners keep their targets.
    const auto [first, second] = OtherPages(currentWindow);
    SetText(button1Text.get(), HeaderOf(first));
    SetText(button2Text.get(), HeaderOf(second));
    std::string story;
    for (const char* key : {"intro0", "intro1", "intro2", "intro3"})
        story += Language::GetText(key) + "\n\n";
    SetText(storyText1.get(), story);
    SetText(slideText.get(), Language::GetText("slideText"));
    SetText(zoomText.get(), Language::GetText("zoomText"));
    SetText(touchText.get(), Language::GetText("touchText"));
    SetText(collectText.get(), Language::GetText("collectText"));
    SetText(tapText.get(), Language::GetText("tapText"));
}

void HelpWindow::Open() {
    BaseWindow::Open();
    // If the window reopens during a switch to the story page, busy is true and the SwitchTo below
    // is ignored; the flag makes InnerWindowOpened go to the controls page afterwards. When idle,
    // the flag is cleared and the switch starts now.
    controlsAfterSwitch_ = busy;
    SwitchTo(Page::CONTROLS);
}

void HelpWindow::SwitchTo(Page page) {
    if (busy || page == currentWindow)
        return;
    // Must come before the close: without an inner box InnerWindowOpened clears busy inside this
    // call, and setting it afterwards would block every later switch.
    busy = true;
    currentWindow = page;
    if (InnerWindow* inner = innerWindow.get())
        inner->Close();
    else
        InnerWindowClosed();
}

void HelpWindow::InnerWindowClosed() {
    // All three are hidden because currentWindow already holds the new page and the old one is not
    // recorded.
    for (auto* content : {controlsContent.get(), storyContent.get(), howToPlayContent.get()})
        if (content)
            content->SetActive(false);
    // Without this each switch would add one more target to a button, and a click would run them
    // all.
    for (auto* button : {button1.get(), button2.get()})
        if (button)
            button->onClick.RemoveAllListeners();
    engine::GameObject* page = currentWindow == Page::STORY       ? storyContent.get()
                               : currentWindow == Page::HOWTOPLAY ? howToPlayContent.get()
                                                                  : controlsContent.get();
    if (page)
        page->SetActive(true);
    SetText(header.get(), HeaderOf(currentWindow));
    const auto [first, second] = OtherPages(currentWindow);
    BindPageButton(button1.get(), button1Text.get(), first);
    BindPageButton(button2.get(), button2Text.get(), second);
    if (InnerWindow* inner = innerWindow.get())
        inner->Open();
    else
        InnerWindowOpened();
}

void HelpWindow::InnerWindowOpened() {
    // Cleared before the follow-up switch, which SwitchTo would otherwise ignore.
    busy = false;
    if (controlsAfterSwitch_) {
        controlsAfterSwitch_ = false;
        SwitchTo(Page::CONTROLS);
    }
}

// Adds a listener without removing earlier ones, so a button being rebound has to be cleared
// first.
void HelpWindow::BindPageButton(engine::Button* button, engine::Text* label, Page target) {
    SetText(label, HeaderOf(target));
    OnClick(button, BridgeName(target), [this, target] { SwitchTo(target); });
}

const std::string& HelpWindow::HeaderOf(Page page) const {
    switch (page) {
    case Page::STORY:
        return storyHeader;
    case Page::HOWTOPLAY:
        return howToPlayHeader;
    case Page::CONTROLS:
        break;
    }
    return controlsHeader;
}

void HelpWindow::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    // The names stand in the order of the enum values 0, 1 and 2.
    v.Field("currentWindow", currentWindow, {"STORY", "HOWTOPLAY", "CONTROLS"});
    v.Field("button1", button1);
    v.Field("button2", button2);
    v.Field("button1Text", button1Text);
    v.Field("button2Text", button2Text);
    v.Field("controlsContent", controlsContent);
    v.Field("storyContent", storyContent);
    v.Field("howToPlayContent", howToPlayContent);
    v.Field("innerWindow", innerWindow);
    v.Field("header", header);
    v.Field("storyText1", storyText1);
    v.Field("slideText", slideText);
    v.Field("zoomText", zoomText);
    v.Field("touchText", touchText);
    v.Field("collectText", collectText);
    v.Field("tapText", tapText);
}
