/*
 * Sets the logo image to the German sprite or to the one it was designed with, by the language
 * current when Init runs.
 */
#include "game/text/LogoLocalizator.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/core/Log.h"
#include "game/text/Language.h"

void LogoLocalizator::Reflect(engine::FieldVisitor& v) {
    Behaviour::Reflect(v);
    v.Field("image", image);
    v.Field("germanSprite", germanSprite);
}

void LogoLocalizator::Init() {
    engine::Log::Info("LogoLocalizator " + Language::currentLanguage());
    if (!image)
        return;
    // Stored before the first swap; afterwards the image may already hold the German sprite.
    if (!designedSprite_)
        designedSprite_ = image->sprite;
    image->SetSprite(Language::currentLanguage() == Language::GERMAN ? germanSprite : *designedSprite_);
}
