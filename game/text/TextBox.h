#pragma once
// The boxed caption of character lines and tutorial steps: it reveals and hides with the box
// effect, can catch a tap, reports DialogHidden once hidden, and can be parked off-screen and
// brought back without replaying its reveal.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/IEffectParent.h"

#include <string>

namespace engine {
class Text;
}
class BoxEffect;

class TextBox : public engine::Behaviour, public IEffectParent {
public:
    engine::Ref<engine::Text> textfield;
    engine::Ref<BoxEffect> effect;
    std::string text;
    bool shown = false; // a show was asked for and no hide since
    bool inited = false;
    engine::Ref<engine::GameObject> tapper; // active only while tapping is allowed
    engine::Vec3 activePosition{0, 0, 0};

    // Once only.
    void Init();
    // The same text while shown is not replayed.
    void Show(const std::string& t, float delay, bool canTap);
    void Hide(bool waitForShow);
    // Back on screen (true) or parked off it (false).
    void Activate(bool flag);
    bool parked() const { return parked_; }
    // The local position the box goes back to whenever it covers nothing that must stay in
    // sight; the HUD moves it away from there when it would.  Init takes the prefab's place.
    void SetHome(const engine::Vec3& localPosition);
    const engine::Vec3& home() const { return home_; }
    void EffectShown() override {}
    void EffectHidden() override;

    void Reflect(engine::FieldVisitor& v) override;
    const char* typeName() const override { return "TextBox"; }

private:
    bool parked_ = false;
    engine::Vec3 home_{0, 0, 0};
};
