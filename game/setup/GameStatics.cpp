/*
 * Resets process-wide state piece by piece, through an owner's own reset or by assigning fields
 * directly, so state newly kept outside the scenes needs its own line here to be covered.
 */
#include "game/setup/GameStatics.h"

#include "game/core/EventManager.h"
#include "game/core/GameServices.h"
#include "game/core/Main.h"
#include "game/core/Model.h"
#include "game/core/SaveLoad.h"
#include "game/platform/SendMsgAndroidUtil.h"
#include "game/player/Gestures.h"

void ResetGameStatics() {
    ClearServices();
    EventManager::ResetForTests();
    SendMsgAndroidUtil::ResetForTests();
    Gestures::ResetStatics();
    Model::Reset();
    SaveLoad::data.reset();
    Main::showIntro = false;
    Main::launchStartLevel = 0;
    Main::launchLanguage.clear();
    Main::analyticsSinkPath.clear();
}
