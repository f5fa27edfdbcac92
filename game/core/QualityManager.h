/*
 * Holds the tuning values, the running frame count and the current quality that sampling and the
 * resolution switch share between calls.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/EventManager.h"
#include "game/core/GameServices.h"

// Measures the frame rate after each chapter load and, when a level starts, lowers or restores
// the rendering resolution.
class QualityManager : public engine::Behaviour {
public:
    enum class QualityType { High = 0, Low = 1, Undetermined = 2 };

    QualityType currentQuality = QualityType::High;
    // Real time, in seconds, at which the current sampling window began.
    double lastInterval = 0;
    int frames = 0;
    float fps = 0;
    float updateInterval = 1;
    // Low starts below this rate and High returns only above the next one; at 40, between 30 and
    // 48, either quality stays, so it does not flip back and forth.
    float lowQualityThreshold = 30;
    float highQualityThreshold = 48;
    float conclusiveThreshold = 2;
    bool counting = false;
    float countStartTime = 0;
    int screenStartWidth = 0;
    int screenStartHeight = 0;
    float lowQualityScale = 0.5f;

    static inline ServiceView<QualityManager, &GameServices::quality> instance;

    void Init();
    void CheckAndUpdate();
    void StartCount();
    void StopCount() { counting = false; }
    void Update() override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "QualityManager"; }

private:
    void HandleSystemEvent(EventManager::SystemEventType type, EventPayload data);
    void Apply(QualityType quality);
};
