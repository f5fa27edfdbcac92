#pragma once

#include "game/platform/SendMsgAndroidUtil.h"

#include <string>

// Tells the platform bridge that a menu control was used (as an opened-UI event).
inline void ReportUiEvent(const std::string& name) {
    if (auto* bridge = SendMsgAndroidUtil::Instance())
        bridge->ClickOpenUIBtn(name, true);
}
