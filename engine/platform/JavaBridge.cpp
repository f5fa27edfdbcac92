/*
 * Carries messages between the game and the platform's Java side through a replaceable factory and
 * receiver. Outgoing objects come from the factory. Incoming messages either go straight to the
 * receiver through Deliver or wait in a locked queue until DeliverPosted hands them over on the
 * calling thread.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <deque>
#include <mutex>

namespace engine {

namespace {
JavaBridge::Factory& CurrentFactory() {
    static JavaBridge::Factory factory;
    return factory;
}
JavaBridge::Receiver& CurrentReceiver() {
    static JavaBridge::Receiver receiver;
    return receiver;
}
struct PostedMessages {
    std::mutex lock;
    std::deque<std::string> messages;
};
PostedMessages& Posted() {
    static PostedMessages posted;
    return posted;
}

class DesktopCompanion : public JavaObject {
public:
    DesktopCompanion(std::string className, float grantDelay)
        : className_(std::move(className)), grantDelay_(grantDelay) {}
    void Call(const std::string& method, const std::string& argument) override {
        Log::Info("bridge: " + method + "(" + argument + ")");
        // With a delay of 2, "RewardHint" is answered by "RewardGranted:RewardHint" two seconds
        // later; other messages are just logged.
        if (grantDelay_ < 0 || argument.rfind("Reward", 0) != 0)
            return;
        const std::string answer = "RewardGranted:" + argument;
        // The answer is captured by value, so it does not depend on this object still existing
        // when the call comes due. Without a current engine no answer is scheduled.
        if (Engine* e = Engine::currentOrNull())
            e->scheduler().Invoke(nullptr, "grant", grantDelay_, -1,
                                  [answer] { JavaBridge::Deliver(answer); });
    }

private:
    std::string className_;
    float grantDelay_;
};
} // namespace

std::unique_ptr<JavaObject> JavaBridge::New(const std::string& className) {
    return CurrentFactory() ? CurrentFactory()(className) : nullptr;
}

void JavaBridge::SetFactory(Factory factory) {
    CurrentFactory() = std::move(factory);
}
void JavaBridge::SetReceiver(Receiver receiver) {
    CurrentReceiver() = std::move(receiver);
}

void JavaBridge::Deliver(const std::string& message) {
    // With no receiver set the message is dropped, not kept for later.
    if (CurrentReceiver())
        CurrentReceiver()(message);
}

void JavaBridge::Post(std::string message) {
    PostedMessages& posted = Posted();
    const std::lock_guard<std::mutex> hold(posted.lock);
    posted.messages.push_back(std::move(message));
}

void JavaBridge::DeliverPosted() {
    std::deque<std::string> due;
    {
        PostedMessages& posted = Posted();
        const std::lock_guard<std::mutex> hold(posted.lock);
        // Taking the whole queue at once frees the lock before a receiver runs. A receiver that
        // called Post with the lock still held would lock the same mutex twice.
        due.swap(posted.messages);
    }
    // A receiver may post again; that waits for the next frame.
    for (const std::string& message : due)
        Deliver(message);
}

JavaBridge::Factory JavaBridge::DesktopFactory(float grantDelay) {
    return [grantDelay](const std::string& className) -> std::unique_ptr<JavaObject> {
        return std::make_unique<DesktopCompanion>(className, grantDelay);
    };
}

} // namespace engine
