/*
 * Fills the credits title at the end of Init and again whenever the base window's language
 * listener fires.
 */
#include "game/ui/Credits.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/ui/Text.h"

void Credits::Init() {
    BaseWindow::Init();
    ApplyTexts();
}

void Credits::ApplyTexts() {
    SetCaption(header.get(), "creditsHeader");
}

void Credits::Reflect(engine::FieldVisitor& v) {
    BaseWindow::Reflect(v);
    v.Field("header", header);
}
