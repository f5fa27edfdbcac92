#pragma once

#include "engine/core/Ref.h"
#include "game/components/View.h"

#include <vector>

// The two vases, broken with the hammer: the first hides a photo (a memory), the second the
// wrench.  The hammer is spent once both are broken.
class VaseView : public View {
public:
    static constexpr const char* FIRST_VASE = "vase001";
    static constexpr const char* SECOND_VASE = "vase002";
    static constexpr const char* HAMMER_ITEM = "Hammer03";

    engine::Ref<BaseComponent> photo;
    engine::Ref<BaseComponent> wrench;
    // Per vase: the whole vase, and its shards shown once it is broken.
    std::vector<engine::Ref<engine::GameObject>> wholeVases;
    std::vector<engine::Ref<engine::GameObject>> brokenVases;

    int brokenCount() const { return brokenCount_; }

    void ReceiveComponentEvent(BaseComponent* component, BaseComponent::ComponentEventType evt,
                               const ComponentEventValue& value) override;
    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "VaseView"; }

private:
    void Break(size_t vase, BaseComponent* inside);

    int brokenCount_ = 0;
    bool broken_[2] = {false, false};
};
