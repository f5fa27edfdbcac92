/*
 * Adds the quit action and four translated captions to the base window. The game flow is looked up
 * at the click, not in Init, so a click while there is none does nothing.
 */
#include "game/ui/ExitWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"

void ExitWindow::Init() {
    BaseWindow::Init();
    // The null name means this click is not reported to the platform bridge.
    OnClick(yesButton.get(), nullptr, [] {
        if (auto* flow = Services().flow.get())
            flow->ExitApp();
    });
    ApplyTexts();
}

void ExitWindow::ApplyTexts() {
    SetCaption(exit.get(), "exitHeader");
    SetCaption(yesText.get(), "yesButton");
    SetCaption(noText.get(), "noButton");
    SetCaption(promptText.get(), "exitGame");
}

void ExitWindow::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("yesButton", yesButton);
    v.Field("yesText", yesText);
    v.Field("noText", noText);
    v.Field("promptText", promptText);
    v.Field("exit", exit);
}
