/*
 * Registers small component types under the same name and checks what the registry makes of it. A
 * lenient registry ignores a repeat from the same source line and throws when another line claims
 * the name, while a strict one throws on both. Since the source line tells registrations apart,
 * the tests note the line of each call and look for it in the message.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/core/Behaviour.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Lamp : public Behaviour {};
class Torch : public Behaviour {};

int lampLine = 0;

void RegisterLamp(ComponentRegistry& registry) {
    // Has to stay directly above the Register call, or the recorded line no longer matches the one
    // in the message.
    lampLine = __LINE__ + 1;
    registry.Register<Lamp>("Lamp");
}

// Gives an empty string when nothing was thrown; an exception of another type passes through and
// fails the test.
std::string DuplicateMessage(const std::function<void()>& registerTwice) {
    try {
        registerTwice();
    } catch (const ComponentRegistry::DuplicateRegistration& e) {
        return e.what();
    }
    return "";
}

TEST(ComponentRegistryTest, TheSameRegistrationRunAgainChangesNothing) {
    ComponentRegistry registry;
    RegisterLamp(registry);
    RegisterLamp(registry);
    ASSERT_EQ(registry.entries().size(), 1u);
    EXPECT_NE(registry.Find("Lamp"), nullptr);
}

TEST(ComponentRegistryTest, ANameRegisteredAtTwoPlacesNamesBoth) {
    ComponentRegistry registry;
    RegisterLamp(registry);
    const int line = __LINE__ + 1;
    const std::string message = DuplicateMessage([&] { registry.Register<Torch>("Lamp"); });
    ASSERT_NE(message, "");
    EXPECT_NE(message.find("component type \"Lamp\" is registered twice"), std::string::npos) << message;
    EXPECT_NE(message.find("ComponentRegistryTest.cpp:" + std::to_string(lampLine)), std::string::npos)
        << message;
    EXPECT_NE(message.find("ComponentRegistryTest.cpp:" + std::to_string(line)), std::string::npos)
        << message;
    EXPECT_EQ(registry.Find("Lamp")->type, std::type_index(typeid(Lamp))) << "the first stays";
}

// A strict table is how the game shows its registration functions cover each name once: one of
// them run twice is caught there, and merging the table into a lenient one again is harmless.
TEST(ComponentRegistryTest, AStrictRegistryRefusesEvenTheSameRegistrationTwice) {
    ComponentRegistry strict(true);
    RegisterLamp(strict);
    EXPECT_NE(DuplicateMessage([&] { RegisterLamp(strict); }), "");
    ComponentRegistry global;
    global.AddAll(strict);
    global.AddAll(strict);
    EXPECT_EQ(global.entries().size(), 1u);
}

} // namespace
