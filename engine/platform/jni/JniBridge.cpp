// The native side of the Java bridge: the JVM loads the game's library (on Android, SDL's
// activity does), JNI_OnLoad makes Java the platform side of JavaBridge, each companion class gets
// its one native registered on first use, and the game's messages go out as calls of an instance
// method with one string.  Java's answers may come on any thread; they are queued and reach the
// game on its own thread.
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/platform/JavaBridge.h"

#include <jni.h>
#include <string>

namespace {

JavaVM* gVm = nullptr;

// A message longer than any the protocol has is no message.
constexpr jsize kLongestMessage = 1024;

JNIEnv* CurrentEnv() {
    if (!gVm)
        return nullptr;
    JNIEnv* env = nullptr;
    if (gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED &&
        gVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        return nullptr;
    return env;
}

// Clears a pending Java exception; true when there was one (logged with what was being done).
bool Failed(JNIEnv* env, const std::string& doing) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    engine::Log::Error("bridge: Java threw while " + doing);
    return true;
}

// UTF-16 from Java as UTF-8; false for a lone surrogate (no text).
bool ToUtf8(const jchar* units, jsize length, std::string& out) {
    for (jsize i = 0; i < length; ++i) {
        char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 1 >= length || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            return false;
        }
        engine::AppendUtf8(out, c);
    }
    return true;
}

// static native void deliver(String message), registered on every companion class.
void JNICALL Deliver(JNIEnv* env, jclass, jstring message) {
    if (!message) {
        engine::Log::Warning("bridge: dropped a null message from Java");
        return;
    }
    const jsize length = env->GetStringLength(message);
    if (length > kLongestMessage) {
        engine::Log::Warning("bridge: dropped a message of " + std::to_string(length) +
                             " characters from Java");
        return;
    }
    const jchar* units = env->GetStringChars(message, nullptr);
    if (!units) {
        Failed(env, "reading a message");
        return;
    }
    std::string text;
    const bool ok = ToUtf8(units, length, text);
    env->ReleaseStringChars(message, units);
    if (!ok) {
        engine::Log::Warning("bridge: dropped a message from Java that is not valid text");
        return;
    }
    engine::JavaBridge::Post(text);
}

class JniObject : public engine::JavaObject {
public:
    JniObject(jclass type, jobject object) : type_(type), object_(object) {}
    ~JniObject() override {
        if (JNIEnv* env = CurrentEnv()) {
            env->DeleteGlobalRef(object_);
            env->DeleteGlobalRef(type_);
        }
    }
    void Call(const std::string& method, const std::string& argument) override {
        JNIEnv* env = CurrentEnv();
        if (!env)
            return;
        const jmethodID id = env->GetMethodID(type_, method.c_str(), "(Ljava/lang/String;)V");
        if (Failed(env, "looking up " + method) || !id) {
            engine::Log::Error("bridge: the companion has no method " + method + "(String)");
            return;
        }
        // NewStringUTF wants modified UTF-8; the game's messages are plain UTF-8, so a character
        // outside the basic plane would arrive garbled.  Every message the game sends is ASCII.
        jstring text = env->NewStringUTF(argument.c_str());
        if (Failed(env, "making the message " + argument) || !text)
            return;
        env->CallVoidMethod(object_, id, text);
        Failed(env, "handling " + argument);
        env->DeleteLocalRef(text);
    }

private:
    jclass type_;
    jobject object_;
};

std::unique_ptr<engine::JavaObject> NewJavaObject(const std::string& className) {
    JNIEnv* env = CurrentEnv();
    if (!env)
        return nullptr;
    std::string slashed = className;
    for (char& c : slashed)
        if (c == '.')
            c = '/';
    const jclass local = env->FindClass(slashed.c_str());
    if (Failed(env, "finding " + className) || !local)
        return nullptr;
    static const JNINativeMethod natives[] = {{const_cast<char*>("deliver"),
                                               const_cast<char*>("(Ljava/lang/String;)V"),
                                               reinterpret_cast<void*>(&Deliver)}};
    const bool registered = env->RegisterNatives(local, natives, 1) == JNI_OK;
    if (Failed(env, "registering deliver") || !registered) {
        engine::Log::Error("bridge: " + className + " declares no static native deliver(String)");
        env->DeleteLocalRef(local);
        return nullptr;
    }
    const jmethodID make = env->GetMethodID(local, "<init>", "()V");
    jobject object = !Failed(env, "finding a constructor") && make ? env->NewObject(local, make) : nullptr;
    if (Failed(env, "making " + className) || !object) {
        env->DeleteLocalRef(local);
        return nullptr;
    }
    auto made =
        std::make_unique<JniObject>(static_cast<jclass>(env->NewGlobalRef(local)), env->NewGlobalRef(object));
    env->DeleteLocalRef(object);
    env->DeleteLocalRef(local);
    return made;
}

} // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    gVm = vm;
    engine::JavaBridge::SetFactory(&NewJavaObject);
    return JNI_VERSION_1_6;
}
