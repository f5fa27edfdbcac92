/*
 * Checks the timing of a box's reveal and hide, and the text box built on top of it, by running
 * time forward to just before and just after each expected moment. The effect reports to a parent
 * that counts the calls, so a test can tell an animation that completed from one that was cut
 * short. The text box tests reuse the same box, moved under a text box, and count the dialog
 * events it fires instead.
 */
#include "game/ui/BoxEffect.h"

#include "WindowFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/text/TextBox.h"
#include "game/ui/IEffectParent.h"

namespace windows_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// The cast is sound because the object was created with a RectTransform one line earlier.
engine::GameObject* Element(const char* name, engine::Transform* parent, Vec2 position, Vec2 size) {
    auto* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
    auto* r = static_cast<engine::RectTransform*>(go->transform());
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return go;
}

// A box as the prefabs lay it out: rules at ±100 round a 400×200 mask, outer rules at ±120.
BoxEffect* MakeBox(engine::Transform* parent) {
    engine::GameObject* root = Element("box", parent, {0, 0}, {400, 200});
    Element("topOuterLine", root->transform(), {0, 120}, {300, 3})->AddComponent<engine::Image>();
    Element("bottomOuterLine", root->transform(), {0, -120}, {300, 3})->AddComponent<engine::Image>();
    Element("mask", root->transform(), {0, 0}, {400, 200});
    Element("topLine", root->transform(), {0, 100}, {400, 6})->AddComponent<engine::Image>();
    Element("bottomLine", root->transform(), {0, -100}, {400, 6})->AddComponent<engine::Image>();
    // Added once the lines and the mask exist, since the effect works on these children.
    return root->AddComponent<BoxEffect>();
}

// The counters are never reset, so expectations within a test are running totals.
class ParentLog : public engine::Behaviour, public IEffectParent {
public:
    void EffectShown() override { ++shown; }
    void EffectHidden() override { ++hidden; }
    int shown = 0;
    int hidden = 0;
};

class BoxEffectTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        canvas = MakeCanvas();
        box = MakeBox(canvas->transform());
        parent = box->gameObject()->AddComponent<ParentLog>();
        // Set before Init and before any reveal, so no callback can go uncounted.
        box->SetParent(parent);
        box->Init();
    }
    // Runs from 0 for a collapsed box to 200 for an open one.
    float maskHeight() const { return box->mask->size().y; }
    // 0 at the box's centre, 100 at its place in the open box.
    float topLineY() const { return box->topLine->transform()->localPosition().y; }

    engine::Canvas* canvas = nullptr;
    BoxEffect* box = nullptr;
    ParentLog* parent = nullptr;
};

TEST_F(BoxEffectTest, RevealsIn0Point8SecondsAndHidesIn0Point5) {
    // The full size is remembered although the mask itself is now flat; a reveal needs it to know
    // how far to open.
    EXPECT_EQ(box->maskSize, Vec2(400, 200));
    EXPECT_FLOAT_EQ(maskHeight(), 0) << "Init collapses the box";
    box->Show(0, 1);
    // 0.75 s is just short of the 0.8 s reveal, and the next 0.1 s takes it to 0.85 s, just past
    // it.
    Run(0.75);
    EXPECT_EQ(parent->shown, 0);
    Run(0.1);
    EXPECT_EQ(parent->shown, 1);
    EXPECT_TRUE(box->shown);
    EXPECT_NEAR(maskHeight(), 200, 1e-3);
    EXPECT_NEAR(topLineY(), 100, 1e-3);
    // The outer lines are checked only now, 1.45 s after Show, well after the parent has heard
    // that the box is shown.
    Run(0.6);
    EXPECT_NEAR(box->topOuterLine->transform()->localPosition().y, 120, 1e-3);
    EXPECT_NEAR(box->bottomOuterLine->alpha(), BoxEffect::BASE_LINE_ALPHA, 1e-3);

    // The result says whether this call started a hide.
    ASSERT_TRUE(box->Hide(true));
    EXPECT_FALSE(box->Hide(false)) << "a hide is already running";
    // The same bracketing for the hide: nothing at 0.45 s, reported by 0.55 s of a 0.5 s
    // animation.
    Run(0.45);
    EXPECT_EQ(parent->hidden, 0);
    Run(0.1);
    EXPECT_EQ(parent->hidden, 1);
    EXPECT_FALSE(box->shown);
    EXPECT_NEAR(maskHeight(), 0, 1e-3);
    EXPECT_NEAR(box->topLine->transform()->localScale().x, 0, 1e-3);
}

TEST_F(BoxEffectTest, HideWaitingForTheRevealDoesNothingUntilItHasCompleted) {
    box->Show(0, 1);
    Run(0.5);
    // The refused hide is not kept for later: at 0.9 s the reveal has completed and still nothing
    // has been hidden.
    EXPECT_FALSE(box->Hide(true));
    Run(0.4);
    EXPECT_EQ(parent->shown, 1);
    EXPECT_EQ(parent->hidden, 0);

    box->Show(0, 1);
    EXPECT_FALSE(box->Hide(true)) << "a new reveal is not complete, whatever came before";
    Run(0.3);
    EXPECT_TRUE(box->Hide(false)) << "without waiting it hides from wherever it is";
    // By now 0.85 s have passed since Show, so a reveal that was still running would have reported
    // at 0.8 s.
    Run(0.55);
    EXPECT_EQ(parent->hidden, 1);
    EXPECT_EQ(parent->shown, 1) << "the cut reveal never reports";
}

TEST_F(BoxEffectTest, ShowDuringAHideRestartsTheRevealAndTheHideNeverLands) {
    box->Show(0, 1);
    Run(1.5);
    box->Hide(false);
    // Leaves 0.2 s of the hide to go; the 1.5 s run further down would let it land if Show had not
    // ended it.
    Run(0.3);
    box->Show(0, 1);
    EXPECT_FALSE(box->hiding);
    EXPECT_NEAR(maskHeight(), 0, 1e-3) << "every reveal starts from the collapsed box";
    EXPECT_NEAR(topLineY(), 0, 1e-3);
    EXPECT_NEAR(box->topLine->transform()->localScale().x, 0, 1e-3);
    Run(1.5);
    EXPECT_EQ(parent->hidden, 0);
    // One for each of the two reveals, both of which ran to their end.
    EXPECT_EQ(parent->shown, 2);
    EXPECT_TRUE(box->shown);
    EXPECT_NEAR(maskHeight(), 200, 1e-3);
    EXPECT_NEAR(box->topLine->transform()->localScale().x, 1, 1e-3);
}

TEST_F(BoxEffectTest, StopEndsEveryAnimationWithoutCallbacks) {
    box->Show(0, 1);
    Run(0.5);
    box->Stop();
    // Far beyond the 0.3 s that the reveal had left, so a surviving animation would show up in the
    // counters.
    Run(1.5);
    EXPECT_EQ(parent->shown, 0);
    EXPECT_FALSE(box->shown);
}

TEST_F(BoxEffectTest, ATapAnnouncesTheBoxWhenTapsAreBound) {
    // Created before the tap, because it can only count events fired while it is listening.
    SystemEventLog* log = SystemEventLog::Make();
    box->Tapped({});
    ASSERT_EQ(log->Count(SystemEventLog::Type::BoxTapped), 1);
    EXPECT_EQ(log->Last(SystemEventLog::Type::BoxTapped).As<BoxEffect>(), box);
    // The direct call above announces the tap even with taps off; the flag decides whether pointer
    // events reach the box at all.
    EXPECT_FALSE(box->receivesPointerEvents());
    box->tapEnabled = true;
    EXPECT_TRUE(box->receivesPointerEvents());
}

class TextBoxTest : public BoxEffectTest {
protected:
    void SetUp() override {
        BoxEffectTest::SetUp();
        engine::GameObject* go = Element("textBox", canvas->transform(), {0, -300}, {400, 200});
        box->transform()->SetParent(go->transform(), false);
        Element("textfield", go->transform(), {0, 0}, {380, 180})->AddComponent<engine::Text>();
        Element("tapper", go->transform(), {0, 0}, {400, 200});
        textBox = go->AddComponent<TextBox>();
        // Renamed before Init so that the text box takes this box as its effect, which the first
        // test asserts.
        box->gameObject()->SetName("effect");
        textBox->Init();
        log = SystemEventLog::Make();
    }
    int dialogsHidden() const { return log->Count(SystemEventLog::Type::DialogHidden); }

    TextBox* textBox = nullptr;
    SystemEventLog* log = nullptr;
};

TEST_F(TextBoxTest, ShowsATextOnceAndEveryCompletedHideFiresOneDialogHidden) {
    ASSERT_EQ(textBox->effect.get(), box);
    textBox->Show("Hello", 0, true);
    EXPECT_EQ(textBox->textfield->text, "Hello");
    EXPECT_TRUE(textBox->tapper->activeSelf());
    Run(0.5);
    // Asks for the tapper to be off, yet it stays on: a repeated text makes the whole call a
    // no-op, not just the animation.
    textBox->Show("Hello", 0, false);
    EXPECT_TRUE(textBox->tapper->activeSelf()) << "the same line is not replayed";
    // 0.85 s after the first Show. Had the second one restarted the reveal, only 0.35 s of it
    // would have run and the box would not be shown.
    Run(0.35);
    EXPECT_TRUE(box->shown);
    textBox->Show("Bye", 0, false);
    EXPECT_FALSE(box->shown) << "a new line restarts the reveal";
    EXPECT_FALSE(textBox->tapper->activeSelf());
    Run(0.85);

    textBox->Hide(false);
    // The second call falls into the running hide and must not add a second event.
    textBox->Hide(false);
    Run(0.6);
    EXPECT_EQ(dialogsHidden(), 1);
    EXPECT_EQ(log->Last(SystemEventLog::Type::DialogHidden).As<TextBox>(), textBox);
    EXPECT_FALSE(textBox->gameObject()->activeSelf());
}

TEST_F(TextBoxTest, HidingABoxThatIsNotUpReportsNoDialogEnd) {
    textBox->Hide(false);
    Run(0.6);
    EXPECT_EQ(dialogsHidden(), 0);

    textBox->Show("Wait", 0, false);
    Run(0.3);
    textBox->Hide(true); // skipped: the reveal is still running
    // Takes the reveal to 0.9 s, past its end, to show that the skipped hide does not start late
    // either.
    Run(0.6);
    EXPECT_EQ(dialogsHidden(), 0);
    EXPECT_TRUE(textBox->shown) << "the box is still up, so a later hide still closes it";
    textBox->Hide(false);
    Run(0.6);
    EXPECT_EQ(dialogsHidden(), 1);
}

TEST_F(TextBoxTest, ParkingTwiceKeepsThePlaceOnScreen) {
    // Read before any parking, as the place the box has to return to.
    const Vec3 onScreen = textBox->transform()->position();
    textBox->Activate(false);
    // The second parking must not save the parked position as the place to return to, or the box
    // would come back at -10000.
    textBox->Activate(false);
    EXPECT_EQ(textBox->transform()->position(), Vec3(-10000, 0, 0));
    textBox->Activate(true);
    EXPECT_EQ(textBox->transform()->position(), onScreen);
    textBox->Activate(true);
    EXPECT_EQ(textBox->transform()->position(), onScreen) << "bringing back a box on screen leaves it";
}

} // namespace
} // namespace windows_test
