#pragma once

#include <string>

// A run-lifetime data asset that a scene can clear when it starts (the global conditions, the
// scene-state stores).  Scenes name them: "AllConditions", or "SaveData/<name>".
class ResettableAsset {
public:
    virtual ~ResettableAsset() = default;
    virtual void Reset() = 0;

    // The asset with that name, or null (logged) when there is none.
    static ResettableAsset* Find(const std::string& name);
};
