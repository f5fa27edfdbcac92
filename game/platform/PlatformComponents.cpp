/*
 * Registers the bridge component under the same name that its typeName() returns.
 */
#include "game/platform/PlatformComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/platform/SendMsgAndroidUtil.h"

void RegisterPlatformComponents(engine::ComponentRegistry& registry) {
    registry.Register<SendMsgAndroidUtil>("SendMsgAndroidUtil");
}
