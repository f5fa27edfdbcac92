/*
 * Drives a vertical list by simulated pointer input and by normalized position, then reads where
 * its top edge ends up. Drag feeds one pointer sample per frame through the event system, and
 * ScrollRect turns these into movement, clamping and velocity. The list is 600 px taller than the
 * viewport, so its top travels between y 640 and 1240, which are normalized 1 and 0.
 */
#include "engine/ui/ScrollRect.h"

#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"

namespace engine::testing {
namespace {

// A 300×200 viewport centred on the screen (y 440..640) over a 300×800 list pinned to its top.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas();
        // The list itself has no graphic, so this image is what the pointer can hit.
        Image* view = MakeImage("View", canvas->transform(), {0, 0}, {300, 200});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        list = Rt(MakeElement("List", view->transform(), {0, 0}, {300, 800}, {0.5f, 1}, {0.5f, 1}));
        scroll->content = list;
        Refresh();
    }
    // Presses at the first y, holds through the rest with a step after each, and releases at the
    // last one. No step follows the release, so a test sees the list and its velocity before any
    // glide.
    void Drag(std::initializer_list<float> ys) {
        EventSystem& events = engine.Service<EventSystem>();
        auto it = ys.begin();
        events.ProcessPointer(true, false, true, {960, *it});
        Step();
        for (++it; it != ys.end(); ++it) {
            events.ProcessPointer(false, false, true, {960, *it});
            Step();
        }
        events.ProcessPointer(false, true, false, {960, *(ys.end() - 1)});
    }
    float ListTop() const { return list->worldRect().max().y; }
    ScrollRect* scroll = nullptr;
    RectTransform* list = nullptr;
};

TEST_F(ScrollRectTest, DraggingScrollsOnlyAlongTheEnabledAxisAndStopsAtTheEnds) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "starts at the top";
    scroll->inertia = false;
    Drag({500, 520, 600}); // the drag starts at 520, past the threshold
    EXPECT_NEAR(ListTop(), 720, 1e-3);
    EXPECT_NEAR(list->worldRect().x, 810, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 80 / 600.f, 1e-4);
    Drag({500, 520, 1500});
    EXPECT_NEAR(ListTop(), 640 + 600, 1e-3) << "clamped: the list's bottom meets the viewport's";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    Drag({600, 590, -1000});
    EXPECT_NEAR(ListTop(), 640, 1e-3) << "clamped at the top";
}

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContent) {
    // A quarter from the bottom means three quarters of the 600 px are scrolled away: 450.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(ListTop(), 640 + 450, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);
    list->SetSizeDelta(Vec2(300, 100)); // shorter than the viewport: nothing to scroll
    Step();
    EXPECT_NEAR(ListTop(), 640, 1e-3) << "pulled back to its pivot side";
}

TEST_F(ScrollRectTest, AFlingGlidesOnSlowsDownAndStopsAtTheEnd) {
    Drag({500, 510, 520, 530});
    EXPECT_GT(scroll->velocity().y, 100);
    const float released = ListTop();
    Step();
    const float firstStep = ListTop() - released;
    EXPECT_GT(firstStep, 0);
    Step();
    EXPECT_LT(ListTop() - released - firstStep, firstStep) << "slower every frame";
    // Ten seconds of frames at most. The velocity has to become exactly zero, not just small, for
    // the check below to pass.
    for (int i = 0; i < 600 && scroll->velocity() != Vec2(0); ++i)
        Step();
    EXPECT_EQ(scroll->velocity(), Vec2(0));
    EXPECT_LE(ListTop(), 1240 + 1e-3);
    // A press stops a glide.
    Drag({500, 470, 440, 410});
    // No step follows: the press itself must clear the velocity.
    engine.Service<EventSystem>().ProcessPointer(true, false, true, {960, 540});
    EXPECT_EQ(scroll->velocity(), Vec2(0));
}

} // namespace
} // namespace engine::testing
