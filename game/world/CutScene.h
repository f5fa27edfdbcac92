#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

// A static camera shot a level shows for a while.
class CutScene : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> sceneCamera;
    int id = 0;
    float duration = 3;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "CutScene"; }
};
