/*
 * Feeds pointer states straight into the event system and checks who receives which events and
 * when a button counts a click. Press, Hold and Release stand for successive frames of one
 * pointer, and the system remembers the pressed object and any drag between them, so their order
 * matters. Recorders append to a shared log that is compared whole, so a stray event fails a test
 * as surely as a missing one. Positions are screen pixels, with the canvas centre at (960, 540).
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace engine::testing {
namespace {

// Shared by the recorders in a test and emptied in SetUp, since it outlives the fixture.
std::vector<std::string> events;

// Records every pointer event it gets, with the object's name.
class Recorder : public Behaviour {
public:
    bool receivesPointerEvents() const override { return true; }
    void OnPointerDown(const PointerEventData&) override { Log("down"); }
    void OnPointerUp(const PointerEventData&) override { Log("up"); }
    void OnPointerClick(const PointerEventData&) override { Log("click"); }
    // Logs the position, to show where the drag was noticed, while OnDrag logs the horizontal
    // movement since the last event. Both drop fractions.
    void OnBeginDrag(const PointerEventData& d) override {
        Log("begin@" + std::to_string(int(d.position.x)));
    }
    void OnDrag(const PointerEventData& d) override { Log("drag+" + std::to_string(int(d.delta.x))); }
    void OnEndDrag(const PointerEventData&) override { Log("end"); }

private:
    void Log(const std::string& what) { events.push_back(gameObject()->name() + "." + what); }
};

class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        events.clear();
        canvas = MakeCanvas();
    }
    EventSystem& system() { return engine.Service<EventSystem>(); }
    // The flags mean went down, went up and is held in this frame. The result tells whether the UI
    // took the pointer, so that the world can use it otherwise.
    bool Press(Vec2 p) { return system().ProcessPointer(true, false, true, p); }
    bool Hold(Vec2 p) { return system().ProcessPointer(false, false, true, p); }
    bool Release(Vec2 p) { return system().ProcessPointer(false, true, false, p); }
    void Tap(Vec2 from, Vec2 to) {
        Press(from);
        Release(to);
    }
    // The listener keeps the raw pointer, so the counter must still exist whenever the button is
    // clicked.
    Button* MakeButton(const std::string& name, Vec2 at, int* clicks) {
        Image* image = MakeImage(name, canvas->transform(), at, {100, 60});
        auto* button = image->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, ButtonClicksOnlyWhenReleasedOverItAfterBeingPressedOnIt) {
    int okClicks = 0, cancelClicks = 0;
    MakeButton("Ok", {-200, 0}, &okClicks);
    MakeButton("Cancel", {200, 0}, &cancelClicks);
    // Buttons sit 200 units either side of the centre and are 100x60, so a release 40 right and 20
    // up of the middle is still inside.
    const Vec2 ok(760, 540), cancel(1160, 540), empty(960, 900);
    struct Case {
        Vec2 press, release;
        int ok, cancel;
    };
    const Case cases[] = {
        {ok, ok, 1, 0},         {ok, ok + Vec2(40, 20), 1, 0}, // anywhere on it
        {ok, cancel, 0, 0},                                    // released on another button
        {ok, empty, 0, 0},      {empty, ok, 0, 0},             // pressed elsewhere
        {cancel, cancel, 0, 1},
    };
    for (const Case& c : cases) {
        // The buttons live on through the cases, so the counters start from zero for each one.
        okClicks = cancelClicks = 0;
        Tap(c.press, c.release);
        EXPECT_EQ(okClicks, c.ok) << c.press.x << " -> " << c.release.x;
        EXPECT_EQ(cancelClicks, c.cancel) << c.press.x << " -> " << c.release.x;
    }
}

TEST_F(PointerEventsTest, ButtonsThatAreNotInteractableOrHiddenAreNotClicked) {
    int clicks = 0;
    Button* button = MakeButton("Ok", {0, 0}, &clicks);
    const Vec2 at(960, 540);
    button->interactable = false;
    Tap(at, at);
    button->interactable = true;
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The button itself is interactable again, so the second tap is stopped by the group above it.
    group->interactable = false;
    Tap(at, at);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    Press(at);
    // The press was valid, but by the release the button is gone from the screen, and showing it
    // again must not bring the click back.
    button->gameObject()->SetActive(false); // hidden while pressed
    Release(at);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(clicks, 0);
    // With everything restored one tap counts, so the silence above came from the switches and not
    // from a broken setup.
    Tap(at, at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ListenersHaveIdsAndChangesDuringAClickApplyToTheNextOne) {
    int clicks = 0;
    Button* button = MakeButton("Ok", {0, 0}, &clicks);
    int other = 0;
    const UiEvent::ListenerId second = button->onClick.AddListener([&] {
        ++other;
        // Added while the event is calling its listeners. If it ran in the same click, the total
        // would be 101 already after the first one.
        button->onClick.AddListener([&] { other += 100; });
    });
    button->Click();
    EXPECT_EQ(other, 1);
    // Removes this listener by its id and leaves the one it added, so the next click adds just
    // 100.
    button->onClick.RemoveListener(second);
    button->Click();
    EXPECT_EQ(other, 101);
    EXPECT_EQ(clicks, 2);
    button->onClick.RemoveAllListeners();
    button->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestHandlerAndTheReleaseGoesToThePressedOne) {
    GameObject* card = MakeElement("Card", canvas->transform(), {0, 0}, {300, 300});
    card->AddComponent<Recorder>();
    MakeImage("Picture", card->transform(), {0, 0}, {200, 200}); // the hit, with no handler of its own
    Image* other = MakeImage("Other", canvas->transform(), {400, 0}, {100, 100});
    other->gameObject()->AddComponent<Recorder>();
    EXPECT_TRUE(Press({960, 540}));
    // The release lies over Other, at 960 + 400, yet Card gets the up event because it took the
    // press. There is no click, and Other hears nothing.
    EXPECT_TRUE(Release({1360, 540})) << "the press began over the UI";
    EXPECT_EQ(events, (std::vector<std::string>{"Card.down", "Card.up"}));
    EXPECT_FALSE(Press({100, 100})) << "nothing there: the press is left to the world";
    // Over the card, but the press was not the UI's, so the release is not either.
    EXPECT_FALSE(Release({960, 540}));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(PointerEventsTest, DragsBeginPastTheThresholdAndEndOnRelease) {
    Image* handle = MakeImage("Handle", canvas->transform(), {0, 0}, {100, 100});
    handle->gameObject()->AddComponent<Recorder>();
    Press({960, 540});
    Hold({965, 540}); // under the threshold: still a press
    // 12 pixels from the press is past the threshold, where 5 was not. The drag begins here, and
    // its first delta is 7, the distance from the previous hold and not from the press.
    Hold({972, 540});
    Hold({990, 540});
    // The move made together with the release is not reported as a drag. The up event comes before
    // the end of the drag.
    Release({1200, 540}); // away from it: no click
    EXPECT_EQ(events, (std::vector<std::string>{"Handle.down", "Handle.begin@972", "Handle.drag+7",
                                                "Handle.drag+18", "Handle.up", "Handle.end"}));
    events.clear();
    Press({960, 540});
    Hold({980, 540});
    Release({975, 540}); // dragged but released over it: a click as well
    EXPECT_EQ(events, (std::vector<std::string>{"Handle.down", "Handle.begin@980", "Handle.drag+20",
                                                "Handle.up", "Handle.click", "Handle.end"}));
    events.clear();
    Press({960, 540});
    // Neither held nor released: the system closes the press with an up event but gives no click,
    // though the pointer is still over the handle.
    system().ProcessPointer(false, false, false, {960, 540}); // the release never came
    EXPECT_EQ(events, (std::vector<std::string>{"Handle.down", "Handle.up"}));
}

TEST_F(PointerEventsTest, DraggingFromAButtonHandsTheDragToTheAncestorAndCancelsTheClick) {
    GameObject* list = MakeElement("List", canvas->transform(), {0, 0}, {600, 600});
    list->AddComponent<Recorder>();
    Image* image = MakeImage("Item", list->transform(), {0, 0}, {200, 80});
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Press({960, 540});
    EXPECT_TRUE(button->isPressed());
    // The button handles presses but not drags, so the first move past the threshold looks further
    // up and finds the list.
    Hold({960, 560});
    EXPECT_FALSE(button->isPressed()) << "the button is let go once the list takes the drag";
    EXPECT_EQ(system().pressedObject(), nullptr);
    Release({960, 560});
    EXPECT_EQ(clicks, 0);
    // No down or up reaches the list, because the button took the press. The movement was
    // vertical, so the logged horizontal delta is 0.
    EXPECT_EQ(events, (std::vector<std::string>{"List.begin@960", "List.drag+0", "List.end"}));
    // A cancelled press must leave nothing behind that blocks the next ordinary click.
    Tap({960, 540}, {960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, ButtonTintFollowsPressAndInteractable) {
    int clicks = 0;
    Button* button = MakeButton("Ok", {0, 0}, &clicks);
    // With no fade the tint reaches its target at once, so exact colours can be compared without
    // waiting.
    button->colors.fadeDuration = 0;
    Graphic* image = button->gameObject()->GetComponent<Graphic>();
    Step();
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    Press({960, 540});
    // Pointer events change the tint straight away, whereas a change to the interactable field is
    // picked up during a step.
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    Release({960, 540});
    button->interactable = false;
    Step();
    EXPECT_EQ(image->tint(), button->colors.disabledColor);
    EXPECT_EQ(image->color, Vec4(1)) << "the tint never overwrites the graphic's own colour";
}

} // namespace
} // namespace engine::testing
