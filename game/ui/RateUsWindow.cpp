/*
 * Wires the rate button to the game flow's RateUs and fills the window's texts; without a flow
 * service a tap does nothing.
 */
#include "game/ui/RateUsWindow.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/core/IGameFlow.h"

void RateUsWindow::Init() {
    BaseWindow::Init();
    OnClick(rateButton.get(), nullptr, [] {
        if (auto* flow = Services().flow.get())
            flow->RateUs();
    });
    ApplyTexts();
}

void RateUsWindow::ApplyTexts() {
    SetCaption(header.get(), "rateHeader");
    // Here rateButton is a text key, separate from the button field of that name.
    SetCaption(rateText.get(), "rateButton");
    SetCaption(promptText.get(), "rateUsText");
}

void RateUsWindow::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("rateButton", rateButton);
    v.Field("rateText", rateText);
    v.Field("promptText", promptText);
    v.Field("header", header);
}
