#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/JavaBridge.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

// Passes short messages to the companion object on the platform side: a message for button
// presses and window events, and rewarded-video requests.  A reward callback runs only when the
// platform grants a reward that was requested and is still pending, and then only once.
class SendMsgAndroidUtil : public engine::Behaviour {
public:
    static constexpr const char* JavaClassStr = "com.android.boot.faker.AndroidHelper";
    static constexpr const char* methodNameStr = "invoke";

    // The bridge object of the loaded scenes; creates the companion object on first use.
    static SendMsgAndroidUtil* Instance();

    // The operations that send one fixed message (or a fixed prefix and their argument): the
    // message when their flag is set (or when they take no flag), and when it is clear.  None is
    // called by the game itself; the platform side may count on them.
    struct FixedMessage {
        const char* operation;
        const char* message;
        const char* messageWhenClear;
    };
    static const std::array<FixedMessage, 23> FIXED_MESSAGES;

    void ClickOpenSettingBtn(bool isOpen) { SendFixed("ClickOpenSettingBtn", isOpen); }
    void ClickStartGameBtn() { SendFixed("ClickStartGameBtn"); }
    void ClickPauseBtn(bool isPause) { SendFixed("ClickPauseBtn", isPause); }
    void ClickContinueGameBtn() { SendFixed("ClickContinueGameBtn"); }
    void ClickQuitCurrentGameBtn() { SendFixed("ClickQuitCurrentGameBtn"); }
    void GameOver() { SendFixed("GameOver"); }
    void ClickRestartGameBtn() { SendFixed("ClickRestartGameBtn"); }
    void ClickExitGameBtn() { SendFixed("ClickExitGameBtn"); }
    void ClickReturnBtn() { SendFixed("ClickReturnBtn"); }
    void ClickHomeBtn() { SendFixed("ClickHomeBtn"); }
    void ClickBgMusicBtn(bool isOpen) { SendFixed("ClickBgMusicBtn", isOpen); }
    void ClickAudioBtn(bool isOpen) { SendFixed("ClickAudioBtn", isOpen); }
    void ClickVibrateBtn(bool isOpen) { SendFixed("ClickVibrateBtn", isOpen); }
    void ClickRankBtn(bool isOpen) { SendFixed("ClickRankBtn", isOpen); }
    void ClickOpenSkinBtn(bool isOpen) { SendFixed("ClickOpenSkinBtn", isOpen); }
    void ClickSelectBtn(const std::string& btnName) { SendFixed("ClickSelectBtn", true, btnName); }
    void ClickConfirmBtn() { SendFixed("ClickConfirmBtn"); }
    void ClickCancleBtn() { SendFixed("ClickCancleBtn"); }
    void ClickBuyBtn() { SendFixed("ClickBuyBtn"); }
    void ClickStoreBtn() { SendFixed("ClickStoreBtn"); }
    void ClickSkillUpBtn(const std::string& skillName) { SendFixed("ClickSkillUpBtn", true, skillName); }
    void ClickUseSkillBtn() { SendFixed("ClickUseSkillBtn"); }
    void LoadScene(const std::string& scenceName) { SendFixed("LoadScene", true, scenceName); }

    void ClickOpenUIBtn(const std::string& uiName, bool isOpen);
    // Asks for a rewarded video; act runs when the platform grants it.  False when no video can
    // be asked for (no companion, or no type); noVideo runs if the platform then says it has none.
    bool ClickWatchAdBtn(const std::string& adType, std::function<void()> act,
                         std::function<void()> noVideo = nullptr);
    bool HasPendingReward(const std::string& adType) const { return pending_.count("Reward" + adType) > 0; }

    // The platform's answer: "RewardGranted:" or "RewardUnavailable:" followed by the request's key.
    void OnPlatformMessage(const std::string& message);

    void Awake() override;
    void OnDestroy() override;
    const char* typeName() const override { return "SendMsgAndroidUtil"; }

    // Forgets the found instance (tests start over with a fresh scene).
    static void ResetForTests();

private:
    // Every message leaves through here: one call of the companion's one method.
    void Send(const std::string& message);
    void SendFixed(const char* operation, bool flag = true, const std::string& argument = {});

    static engine::Ref<SendMsgAndroidUtil> instance;
    std::unique_ptr<engine::JavaObject> javaObj;
    bool triedCreate_ = false;
    std::map<std::string, std::function<void()>> actDict;
    // The requests still waiting for an answer, with what to do if there is no video.
    std::map<std::string, std::function<void()>> pending_;
};
