#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// An object of the platform's Java side (Android).  On the desktop a stand-in companion logs what
// it is sent and can answer reward requests itself.
class JavaObject {
public:
    virtual ~JavaObject() = default;
    virtual void Call(const std::string& method, const std::string& argument) = 0;
};

class JavaBridge {
public:
    using Factory = std::function<std::unique_ptr<JavaObject>(const std::string& className)>;
    // A new object of the class, or null (logged by the caller) when the platform has none.
    static std::unique_ptr<JavaObject> New(const std::string& className);
    static void SetFactory(Factory factory);

    // Messages from the platform side back into the game, on the main thread.
    using Receiver = std::function<void(const std::string& message)>;
    static void SetReceiver(Receiver receiver);
    static void Deliver(const std::string& message);
    // From any thread (Java answers on its own): kept until the game's thread delivers it.
    static void Post(std::string message);
    // Delivers what was posted, in order (the frame loop calls this once a frame).
    static void DeliverPosted();

    // The desktop companion: logs every call as "bridge: METHOD(ARGUMENT)".  With grantDelay >= 0
    // it answers a "Reward..." message with "RewardGranted:" + message after that many seconds
    // of game time (for desktop play and tests); with a negative delay rewards never come.
    static Factory DesktopFactory(float grantDelay);
};

} // namespace engine
