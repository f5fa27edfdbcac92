/*
 * Holds the one set of global conditions and answers rule checks from it. The set is read from its
 * asset on first use, and later calls share the same object, so a flag changed through Find is
 * seen by the next CheckCondition.
 */
#include "game/interaction/AllConditions.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* ASSET_PATH = "conditions/AllConditions";

std::unique_ptr<AllConditions>& Held() {
    static std::unique_ptr<AllConditions> held;
    return held;
}
bool& LoadTried() {
    static bool tried = false;
    return tried;
}
} // namespace

AllConditions* AllConditions::instance() {
    // A failed load is remembered too: without the flag, every check would read the asset and log
    // again.
    if (!Held() && !LoadTried()) {
        LoadTried() = true;
        if (auto text = engine::Resources::LoadText(ASSET_PATH))
            Held() = LoadFromText(*text, ASSET_PATH);
        if (!Held())
            engine::Log::Warning(
                "AllConditions has not been created yet.  Go to Assets > Create > AllConditions.");
    }
    return Held().get();
}

void AllConditions::SetInstance(std::unique_ptr<AllConditions> set) {
    // Destroys the old set, so pointers got earlier from instance() or Find dangle after this.
    Held() = std::move(set);
    LoadTried() = false;
}

std::unique_ptr<AllConditions> AllConditions::LoadFromText(const std::string& text,
                                                           const std::string& fileName) {
    auto set = std::make_unique<AllConditions>();
    try {
        engine::SceneLoader::ReadFields(
            engine::SceneLoader::Parse(text, fileName), fileName,
            [&set](engine::FieldVisitor& v) { v.List("conditions", set->conditions); });
    } catch (const std::exception& e) {
        // A parse error yields null, never a half-filled set.
        engine::Log::Error(e.what());
        return nullptr;
    }
    return set;
}

// With hashes 5, 7, 5, Find(5) returns the third entry. The pointer leads into the vector, so
// adding conditions can invalidate it.
Condition* AllConditions::Find(int hash) {
    Condition* match = nullptr;
    for (Condition& c : conditions)
        if (c.hash == hash)
            match = &c; // the last one decides
    return match;
}

bool AllConditions::CheckCondition(const Condition& requiredCondition) {
    AllConditions* set = instance();
    const Condition* match = set ? set->Find(requiredCondition.hash) : nullptr;
    return match && match->satisfied == requiredCondition.satisfied;
}

void AllConditions::Reset() {
    for (Condition& c : conditions)
        c.satisfied = false;
}
