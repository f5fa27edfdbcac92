// Device events go through SDL's own queue, as a touch screen or a mouse delivers them.
#include "engine/gfx/DeviceEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

// Any id will do that SDL does not reserve for fingers made from the mouse.
constexpr SDL_TouchID kScreen = 3;

class DeviceEventsTest : public ::testing::Test {
protected:
    // Leftover events are flushed because SDL's queue is shared by the whole process. Both sizes
    // are 800 x 600, so a finger at x 0.25 and a mouse at x 200 are the same point.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        devices.SetSizes({800, 600}, {800, 600});
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL gives finger positions as fractions from 0 to 1, measured from the top left.
    // SDL_PushEvent returns 1 when the event is queued and 0 when it is filtered out.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = kScreen) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    static void Mouse(Uint32 type, int x, int y, Uint32 which) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of the SDL_Event union, so the type decides
        // which one is filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // Drains the queue as the window does once a frame.
    std::vector<TouchPoint> Frame() {
        InputSnapshot input;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            devices.Handle(e, input, now);
        }
        // The frame is closed once the queue is empty, at the same time its events were given;
        // then the clock moves on by a sixtieth of a second.
        devices.EndFrame(input, now);
        now += 1.0 / 60.0;
        // Stays set over later frames until a test clears it.
        back = back || input.backPressed;
        return input.touches;
    }
    static int Count(const std::vector<TouchPoint>& touches, TouchPhase phase) {
        return static_cast<int>(std::count_if(touches.begin(), touches.end(),
                                              [phase](const TouchPoint& t) { return t.phase == phase; }));
    }

    DeviceEvents devices;
    double now = 0;
    bool back = false;
};

TEST_F(DeviceEventsTest, AFingerAndItsSyntheticMouseTwinPressOnce) {
    // x 0.25 of 800 is 200, and y 0.5 of 600 is 300 from either edge. The mouse event carries
    // SDL's id for a mouse made from touches, so it must not add a second touch.
    Finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f);
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 300, SDL_TOUCH_MOUSEID);
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, glm::vec2(200, 300));

    // y 0.25 of 600 is 150 from the top, hence 450 from the bottom, and the step from (200, 300)
    // is (200, 150).
    Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f);
    Mouse(SDL_MOUSEMOTION, 400, 150, SDL_TOUCH_MOUSEID);
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].position, glm::vec2(400, 450)) << "the engine counts from the bottom";
    EXPECT_EQ(touches[0].delta, glm::vec2(200, 150));

    Finger(SDL_FINGERUP, 42, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONUP, 400, 150, SDL_TOUCH_MOUSEID);
    touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    // An ended touch is reported for one frame, then it is gone.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(DeviceEventsTest, TheMousesOwnSyntheticFingersAreDroppedAndTheMouseIsTouchZero) {
    // y 590 from the top is 10 from the bottom. The finger below carries SDL_MOUSE_TOUCHID, SDL's
    // mark for touches made from a mouse.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 590, 0);
    Finger(SDL_FINGERDOWN, 1, 10 / 800.0f, 590 / 600.0f, SDL_MOUSE_TOUCHID);
    const auto touches = Frame();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].id, 0);
    EXPECT_EQ(touches[0].position, glm::vec2(10, 10));
}

TEST_F(DeviceEventsTest, TenFingersAtOnceAndStrayLiftsAreSafe) {
    Finger(SDL_FINGERUP, 999, 0.5f, 0.5f); // lifted, never down
    Finger(SDL_FINGERMOTION, 998, 0.5f, 0.5f);
    EXPECT_TRUE(Frame().empty());

    for (int i = 0; i < 11; ++i) {
        Finger(SDL_FINGERDOWN, 100 + i, 0.05f + 0.08f * static_cast<float>(i), 0.5f);
    }
    auto touches = Frame();
    ASSERT_EQ(touches.size(), 10u) << "an eleventh finger is not tracked";
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(touches[static_cast<size_t>(i)].id, i);
    }
    // The third finger lifts and a new one lands in the same frame: the freed id waits for its end.
    Finger(SDL_FINGERUP, 102, 0.21f, 0.5f);
    // Id 2 is still held by the ending touch, so finger 200 gets none and is not picked up later
    // either: in the next frame finger 201 alone begins.
    Finger(SDL_FINGERDOWN, 200, 0.9f, 0.9f);
    Finger(SDL_FINGERUP, 110, 0.9f, 0.5f); // the untracked eleventh
    touches = Frame();
    EXPECT_EQ(Count(touches, TouchPhase::Ended), 1);
    EXPECT_EQ(Count(touches, TouchPhase::Began), 0) << "all ten ids were still taken";
    Finger(SDL_FINGERDOWN, 201, 0.9f, 0.9f);
    touches = Frame();
    ASSERT_EQ(Count(touches, TouchPhase::Began), 1);

    // Nine of these lifts end a touch; finger 102 is already gone, so its second lift counts for
    // nothing. Finger 201 makes it ten.
    for (int i = 0; i < 10; ++i) {
        Finger(SDL_FINGERUP, 100 + i, 0.5f, 0.5f);
    }
    Finger(SDL_FINGERUP, 201, 0.5f, 0.5f);
    EXPECT_EQ(Count(Frame(), TouchPhase::Ended), 10);
    EXPECT_TRUE(Frame().empty());
}

TEST_F(DeviceEventsTest, TheAndroidBackKeyAndEscapeAreTheBackKey) {
    for (SDL_Keycode key : {SDLK_AC_BACK, SDLK_ESCAPE}) {
        // The flag is sticky, so without this reset Escape would pass on the strength of the first
        // key.
        back = false;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Frame();
        EXPECT_TRUE(back) << key;
    }
}

} // namespace
} // namespace engine::gfx
