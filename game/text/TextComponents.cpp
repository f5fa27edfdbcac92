/*
 * Registers three text behaviours, each under the same string its typeName returns, so both must
 * change together.
 */
#include "game/text/TextComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/text/LocalizableText.h"
#include "game/text/Localizator.h"
#include "game/text/LogoLocalizator.h"

void RegisterTextComponents(engine::ComponentRegistry& registry) {
    registry.Register<Localizator>("Localizator");
    registry.Register<LocalizableText>("LocalizableText");
    registry.Register<LogoLocalizator>("LogoLocalizator");
}
