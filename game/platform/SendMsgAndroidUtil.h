#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/platform/JavaBridge.h"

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

    void ClickOpenUIBtn(const std::string& uiName, bool isOpen);
    void ClickWatchAdBtn(const std::string& adType, std::function<void()> act);
    bool HasPendingReward(const std::string& adType) const { return pending_.count("Reward" + adType) > 0; }

    // The platform's answer: "RewardGranted:" followed by the request's key.
    void OnPlatformMessage(const std::string& message);

    void Awake() override;
    void OnDestroy() override;
    const char* typeName() const override { return "SendMsgAndroidUtil"; }

    // Forgets the found instance (tests start over with a fresh scene).
    static void ResetForTests();

private:
    void Send(const std::string& message);

    static engine::Ref<SendMsgAndroidUtil> instance;
    std::unique_ptr<engine::JavaObject> javaObj;
    bool triedCreate_ = false;
    std::map<std::string, std::function<void()>> actDict;
    std::set<std::string> pending_;
};
