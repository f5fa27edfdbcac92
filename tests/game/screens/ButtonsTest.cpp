/*
 * Builds buttons by hand on the fixture's canvas and checks two behaviours: how CustomButton picks
 * its caption and its disabled look, and how ButtonScale shrinks a button and brings it back. The
 * caption is checked right after activation, the scale after stepping time.
 */
#include "ScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/ButtonScale.h"
#include "game/ui/CustomButton.h"

namespace {

using ButtonsTest = ScreenFixture;

TEST_F(ButtonsTest, ACustomButtonTakesItsCaptionFromTheLanguageInTheCaseAsked) {
    struct Case {
        bool allCaps, allLowerCase;
        std::string caption;
    };
    // The third case sets both flags and expects "settings": lower case wins over capitals.
    for (const Case& c :
         {Case{true, false, "SETTINGS"}, Case{false, false, "Settings"}, Case{true, true, "settings"}}) {
        auto* go = engine::GameObject::Create("Button", canvas->transform(),
                                              std::make_unique<engine::RectTransform>());
        // The object stays inactive while it is put together, so the label, the text id and the
        // flags are in place before activation applies them.
        go->SetActive(false);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        auto* label =
            engine::GameObject::Create("Label", go->transform(), std::make_unique<engine::RectTransform>())
                ->AddComponent<engine::Text>();
        auto* custom = go->AddComponent<CustomButton>();
        custom->textId = "settingsButton";
        custom->allCaps = c.allCaps;
        custom->allLowerCase = c.allLowerCase;
        custom->isEnabled = false;
        go->SetActive(true);
        EXPECT_EQ(label->text, c.caption);
        EXPECT_FALSE(custom->button->interactable);
        EXPECT_EQ(custom->image->color, CustomButton::disabledColor);
        custom->Enable(true);
        EXPECT_TRUE(custom->button->interactable);
        EXPECT_EQ(custom->image->color, engine::Vec4(1));
    }
}

TEST_F(ButtonsTest, AButtonScalePopsOutAndBackToItsSceneScale) {
    auto* go =
        engine::GameObject::Create("Pop", canvas->transform(), std::make_unique<engine::RectTransform>());
    // A start scale other than 1 shows that the button returns to its own scale, 0.6, and not to
    // full size.
    go->transform()->SetLocalScale(engine::Vec3(0.6f));
    auto* pop = go->AddComponent<ButtonScale>();
    pop->Enable(false);
    Step(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.01f, 1e-4);
    pop->Enable(true);
    Step(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.6f, 1e-4);
}

} // namespace
