#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

// Clears the named run-lifetime assets ("AllConditions", "SaveData/<name>") when its scene
// object is created, in list order.
class DataResetter : public engine::Behaviour {
public:
    std::vector<std::string> resettableAssets;

    void Awake() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "DataResetter"; }
};
