/*
 * Ties the screen behaviours' classes to the type names used in scene files.
 */
#include "game/ui/ScreenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/CustomButton.h"
#include "game/ui/GameButton.h"
#include "game/ui/IntroScreen.h"
#include "game/ui/LevelIndicator.h"
#include "game/ui/LevelSelect.h"
#include "game/ui/LevelUI.h"
#include "game/ui/MainMenu.h"
#include "game/ui/OutNow.h"

// Must run before a scene naming these types is loaded. The strings are part of the scene format,
// so renaming one means changing the files that use it.
void RegisterScreenComponents(engine::ComponentRegistry& registry) {
    registry.Register<MainMenu>("MainMenu");
    registry.Register<OutNow>("OutNow");
    registry.Register<IntroScreen>("IntroScreen");
    registry.Register<LevelSelect>("LevelSelect");
    registry.Register<LevelIndicator>("LevelIndicator");
    registry.Register<LevelUI>("LevelUI");
    registry.Register<GameButton>("GameButton");
    registry.Register<CustomButton>("CustomButton");
    registry.Register<ButtonScale>("ButtonScale");
}
