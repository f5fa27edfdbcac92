/*
 * Ties the window classes, the box effect and the dialogue box to the type names used in scene
 * files.
 */
#include "game/ui/WindowComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/text/TextBox.h"
#include "game/ui/BoxEffect.h"
#include "game/ui/Credits.h"
#include "game/ui/ExitWindow.h"
#include "game/ui/HelpWindow.h"
#include "game/ui/InnerWindow.h"
#include "game/ui/OptionsWindow.h"
#include "game/ui/RateUsWindow.h"
#include "game/ui/WindowManager.h"

// Must run before a scene or prefab naming these types is loaded. WindowManager finds its windows
// by typeName(), not by these strings.
void RegisterWindowComponents(engine::ComponentRegistry& registry) {
    registry.Register<WindowManager>("WindowManager");
    registry.Register<BoxEffect>("BoxEffect");
    registry.Register<InnerWindow>("InnerWindow");
    registry.Register<OptionsWindow>("OptionsWindow");
    registry.Register<HelpWindow>("HelpWindow");
    registry.Register<Credits>("Credits");
    registry.Register<RateUsWindow>("RateUsWindow");
    registry.Register<ExitWindow>("ExitWindow");
    registry.Register<TextBox>("TextBox");
}
