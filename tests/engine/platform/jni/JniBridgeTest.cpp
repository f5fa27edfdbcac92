// The bridge's native side in a real JVM, both ways: the game's messages reach the companion's
// invoke, its answers reach the game on the game's thread, and what Java may send wrongly is
// dropped with a log line.
#include "engine/core/Log.h"
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>
#include <jni.h>
#include <string>
#include <vector>

namespace {

// Both are filled by JNI_CreateJavaVM. A JNIEnv belongs to one thread, so env may be used only on
// the thread that started the JVM, which is also the one running the tests.
JavaVM* vm = nullptr;
JNIEnv* env = nullptr;

// One JVM per process: started once, with the bridge library loaded into it by Java.
class Jvm : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + TM_BRIDGE_CLASSES;
        // The options only point at their strings, so classPath has to stay alive until
        // JNI_CreateJavaVM returns. -Xrs cuts down the JVM's own use of operating system signals.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        const jclass system = env->FindClass("java/lang/System");
        const jmethodID load = env->GetStaticMethodID(system, "load", "(Ljava/lang/String;)V");
        env->CallStaticVoidMethod(system, load, env->NewStringUTF(TM_BRIDGE_LIBRARY));
        ASSERT_FALSE(env->ExceptionCheck()) << "the bridge library did not load";
    }
};
// Registered during static initialisation, so it is in place before the tests run; googletest
// takes ownership of the object.
const auto* const jvm = ::testing::AddGlobalTestEnvironment(new Jvm);

constexpr const char* kCompanion = "bridge.StandInCompanion";

class JniBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No Java method is on the stack here, so FindClass goes through the system class loader
        // and finds the class on the path given at start. It wants slashes, whereas kCompanion
        // uses dots.
        type = env->FindClass("bridge/StandInCompanion");
        ASSERT_NE(type, nullptr);
        SetVideo(true);
        // The companion's static fields outlive a test because the JVM is shared, so what an
        // earlier test received has to be emptied here.
        env->SetStaticObjectField(type, ReceivedField(), env->NewStringUTF(""));
        engine::JavaBridge::SetReceiver([this](const std::string& m) { delivered.push_back(m); });
        previousSink = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // Answers still waiting are drained while this test's receiver is set; otherwise they
        // could turn up in the next test. The receiver and the sink both capture this, so they are
        // replaced before the fixture dies.
        engine::JavaBridge::DeliverPosted();
        engine::JavaBridge::SetReceiver(nullptr);
        engine::Log::SetSink(previousSink);
    }
    jfieldID ReceivedField() { return env->GetStaticFieldID(type, "received", "Ljava/lang/String;"); }
    void SetVideo(bool available) {
        env->SetStaticBooleanField(type, env->GetStaticFieldID(type, "videoAvailable", "Z"),
                                   available ? JNI_TRUE : JNI_FALSE);
    }
    std::string Received() {
        auto text = static_cast<jstring>(env->GetStaticObjectField(type, ReceivedField()));
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string out(chars);
        env->ReleaseStringUTFChars(text, chars);
        return out;
    }
    // Java calling the native answer channel with any string (null included).
    void SendFromJava(jstring message) {
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, "send", "(Ljava/lang/String;)V"),
                                  message);
        ASSERT_FALSE(env->ExceptionCheck());
    }
    // NewString takes UTF-16 units and a length, so it can build strings that are not valid text,
    // such as one with half a surrogate pair.
    jstring Utf16(const std::u16string& text) {
        return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    }

    jclass type = nullptr;
    std::vector<std::string> delivered;
    std::vector<std::string> logged;
    engine::Log::Sink previousSink;
};

TEST_F(JniBridgeTest, TheGamesMessagesReachInvokeInOrder) {
    auto companion = engine::JavaBridge::New(kCompanion);
    ASSERT_NE(companion, nullptr);
    companion->Call("invoke", "OpenKestroLog");
    companion->Call("invoke", "OpenGlimpseBox");
    EXPECT_EQ(Received(), "OpenKestroLog|OpenGlimpseBox");
    engine::JavaBridge::DeliverPosted();
    EXPECT_TRUE(delivered.empty()) << "a UI report has no answer";
}

TEST_F(JniBridgeTest, RewardAnswersWaitForTheGamesThread) {
    auto companion = engine::JavaBridge::New(kCompanion);
    ASSERT_NE(companion, nullptr);
    companion->Call("invoke", "RewardAddHint");
    // The first request was made with a video available, the second without. The expected pair,
    // granted then unavailable, shows that each answer is settled during its call and only its
    // delivery waits.
    SetVideo(false);
    companion->Call("invoke", "RewardAddHint");
    EXPECT_TRUE(delivered.empty()) << "answers arrive on the frame loop, not inside Java's call";
    engine::JavaBridge::DeliverPosted();
    EXPECT_EQ(delivered,
              (std::vector<std::string>{"RewardGranted:RewardAddHint", "RewardUnavailable:RewardAddHint"}));
}

TEST_F(JniBridgeTest, MalformedMessagesFromJavaAreDroppedAndTheRestArrive) {
    SendFromJava(nullptr);
    SendFromJava(Utf16(u"RewardGranted:\xD800x")); // a lone surrogate is no text
    SendFromJava(Utf16(std::u16string(5000, u'A')));
    // The last character is a surrogate pair in Java and must come out as the four bytes F0 9F 98
    // 80. JNI's modified UTF-8 would give six bytes, three for each half.
    SendFromJava(Utf16(u"RewardGranted:caf\u00e9\U0001F600"));
    engine::JavaBridge::DeliverPosted();
    EXPECT_EQ(delivered, std::vector<std::string>{"RewardGranted:caf\xC3\xA9\xF0\x9F\x98\x80"});
    // One line for each of the three dropped messages, and none for the good one.
    EXPECT_EQ(logged.size(), 3u);
}

TEST_F(JniBridgeTest, AThrowingCompanionOrAClassThatIsNoneLeavesTheBridgeWorking) {
    EXPECT_EQ(engine::JavaBridge::New("bridge.Missing"), nullptr);
    EXPECT_EQ(engine::JavaBridge::New("bridge.NoNatives"), nullptr);
    auto companion = engine::JavaBridge::New(kCompanion);
    ASSERT_NE(companion, nullptr);
    // The companion records the message before it throws, so Throw shows up in the received text,
    // while the unknown method leaves no trace there. An exception left pending would make most
    // later JNI calls invalid, hence the check before the next message.
    companion->Call("invoke", "Throw");
    companion->Call("nosuchmethod", "OpenX");
    EXPECT_FALSE(env->ExceptionCheck());
    companion->Call("invoke", "OpenAfter");
    EXPECT_EQ(Received(), "Throw|OpenAfter");
}

} // namespace
