/*
 * Turns game calls into short strings for one method of a Java companion object, and turns the
 * strings that come back into reward callbacks. Fixed operations look their text up in a table,
 * and everything outgoing ends in Send, which drops the message when there is no companion.
 * Instance() is where the companion gets created, while Awake only installs the receiver for
 * answers. A video request is stored in pending_ under a key, and the platform's answer must
 * repeat that key to settle it.
 */
#include "game/platform/SendMsgAndroidUtil.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <cstring>

engine::Ref<SendMsgAndroidUtil> SendMsgAndroidUtil::instance;

// The first column must equal the name passed to SendFixed, or nothing is sent; a null third
// column means the flag has no effect. The array size must match the rows, since missing ones
// would hand null names to strcmp.
const std::array<SendMsgAndroidUtil::FixedMessage, 23> SendMsgAndroidUtil::FIXED_MESSAGES = {{
    {"ClickOpenSettingBtn", "OpenSetting", "CloseSetting"},
    {"ClickStartGameBtn", "StartGame", nullptr},
    {"ClickPauseBtn", "PauseGame", "ContinueGame"},
    {"ClickContinueGameBtn", "ContinueGame", nullptr},
    {"ClickQuitCurrentGameBtn", "QuitCurrentGame", nullptr},
    {"GameOver", "GameOver", nullptr},
    {"ClickRestartGameBtn", "RestartGame", nullptr},
    {"ClickExitGameBtn", "ExitGame", nullptr},
    {"ClickReturnBtn", "ReturnBtn", nullptr},
    {"ClickHomeBtn", "HomeBtn", nullptr},
    {"ClickBgMusicBtn", "OpenBgMusic", "CloseBgMusic"},
    {"ClickAudioBtn", "OpenAudio", "CloseAudio"},
    {"ClickVibrateBtn", "OpenVibrate", "CloseVibrate"},
    {"ClickRankBtn", "OpenRank", "CloseRank"},
    {"ClickOpenSkinBtn", "OpenSelectSkin", "CloseSelectSkin"},
    {"ClickSelectBtn", "Click", nullptr},
    {"ClickConfirmBtn", "ConfirmBtn", nullptr},
    {"ClickCancleBtn", "CancleBtn", nullptr},
    {"ClickBuyBtn", "BuyBtn", nullptr},
    {"ClickStoreBtn", "StoreBtn", nullptr},
    {"ClickSkillUpBtn", "SkillUp", nullptr},
    {"ClickUseSkillBtn", "UseSkillBtn", nullptr},
    {"LoadScene", "Load", nullptr},
}};

void SendMsgAndroidUtil::ResetForTests() {
    instance.Reset();
}

SendMsgAndroidUtil* SendMsgAndroidUtil::Instance() {
    if (!instance) {
        auto& scenes = engine::Engine::current().scenes();
        // The break below leaves only the inner loop; the test of instance here ends the search
        // over scenes.
        for (int i = 0; i < scenes.sceneCount() && !instance; ++i)
            for (engine::GameObject* root : scenes.GetSceneAt(i)->GetRootGameObjects())
                if (auto* found = root->GetComponentInChildren<SendMsgAndroidUtil>(true)) {
                    instance = found;
                    break;
                }
    }
    SendMsgAndroidUtil* self = instance.get();
    if (self && !self->triedCreate_) {
        // Set before the attempt, so a failed creation is logged once and not repeated on each
        // call.
        self->triedCreate_ = true;
        self->javaObj = engine::JavaBridge::New(JavaClassStr);
        if (!self->javaObj)
            engine::Log::Error("JavaObject异常");
    }
    return self;
}

void SendMsgAndroidUtil::Awake() {
    engine::JavaBridge::SetReceiver(
        [ref = engine::Ref<SendMsgAndroidUtil>(this)](const std::string& message) {
            if (SendMsgAndroidUtil* self = ref.get())
                self->OnPlatformMessage(message);
        });
}

void SendMsgAndroidUtil::OnDestroy() {
    engine::JavaBridge::SetReceiver(nullptr);
}

void SendMsgAndroidUtil::Send(const std::string& message) {
    if (javaObj)
        javaObj->Call(methodNameStr, message);
}

void SendMsgAndroidUtil::SendFixed(const char* operation, bool flag, const std::string& argument) {
    for (const FixedMessage& fixed : FIXED_MESSAGES)
        if (std::strcmp(fixed.operation, operation) == 0) {
            // ClickPauseBtn(false) sends "ContinueGame"; ClickSelectBtn("Shop") sends "ClickShop".
            Send((flag || !fixed.messageWhenClear ? fixed.message : fixed.messageWhenClear) + argument);
            return;
        }
}

void SendMsgAndroidUtil::ClickOpenUIBtn(const std::string& uiName, bool isOpen) {
    Send((isOpen ? "Open" : "Close") + uiName);
}

bool SendMsgAndroidUtil::ClickWatchAdBtn(const std::string& adType, std::function<void()> act,
                                         std::function<void()> noVideo) {
    if (adType.empty()) {
        engine::Log::Error("广告类型为空!");
        return false;
    }
    // For the type "Skin" the key is "RewardSkin", and the answer that grants it is
    // "RewardGranted:RewardSkin".
    const std::string key = "Reward" + adType;
    if (!javaObj)
        return false;
    actDict.try_emplace(key, std::move(act)); // a key already present keeps its first callback
    // Recorded before Send, so an answer arriving during the call finds its entry. Two open
    // requests of one type share this entry: the later noVideo wins and one answer settles both.
    pending_[key] = std::move(noVideo);
    Send(key);
    return true;
}

void SendMsgAndroidUtil::OnPlatformMessage(const std::string& message) {
    static const std::string granted = "RewardGranted:";
    static const std::string unavailable = "RewardUnavailable:";
    const bool isGrant = message.rfind(granted, 0) == 0;
    if (!isGrant && message.rfind(unavailable, 0) != 0) {
        engine::Log::Warning("bridge: unknown message from the platform: " + message);
        return;
    }
    const std::string key = message.substr((isGrant ? granted : unavailable).size());
    // One request, one answer: an answer that nobody asked for (or a repeated one) does nothing.
    const auto waiting = pending_.find(key);
    if (waiting == pending_.end())
        return;
    // Taken out and erased before a callback runs, so the callback may request the same type again
    // without losing the new entry.
    std::function<void()> noVideo = std::move(waiting->second);
    pending_.erase(waiting);
    if (!isGrant) {
        if (noVideo)
            noVideo();
        return;
    }
    if (auto it = actDict.find(key); it != actDict.end() && it->second)
        it->second();
}
