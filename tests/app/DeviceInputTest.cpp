// The game played with a touch screen's events as SDL queues them: two real fingers pinch the
// level camera, and the device back key reaches the game.
#include "app/DeviceInput.h"

#include "engine/gfx/DeviceEvents.h"
#include "engine/render/Camera.h"
#include "tests/app/BootFixture.h"

#include <SDL.h>

namespace {

class DeviceInputTest : public BootFixture {
protected:
    // Only SDL's event subsystem is started, which is enough to queue and poll events without
    // opening a window.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue belongs to the whole process, so events left in it by earlier code would
        // otherwise reach this test's first DeviceFrame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        devices.SetSizes({1920, 1080}, {1920, 1080});
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        BootFixture::TearDown();
    }
    // SDL gives touch positions as fractions from 0 to 1, so x and y are not pixels. The id has to
    // stay the same from down to up for the events to count as one finger.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        // SDL_PushEvent returns 1 only when the event was queued; 0 means an event filter dropped
        // it, which fails here as well.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    static void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // One frame of the window's loop: the queue drained into the engine's input, then a step.
    void DeviceFrame() {
        engine::gfx::InputSnapshot snapshot;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            devices.Handle(e, snapshot, now);
        // Runs once the queue is empty and with the same time the events got, before the clock
        // moves on by a fixed sixtieth of a second.
        devices.EndFrame(snapshot, now);
        now += 1.0 / 60.0;
        engine->Service<engine::Input>().Feed(ToInputFrame(snapshot));
        Step();
    }

    engine::gfx::DeviceEvents devices;
    double now = 0;
};

TEST_F(DeviceInputTest, APinchOfTwoRealFingersZoomsTheLevelCameraOut) {
    Boot("level-one-again.data", 1);
    ASSERT_EQ(Run("until location == GAME within 15\nuntil idle within 10\n"), "");
    const float fov = engine::Camera::main()->fieldOfView;
    Finger(SDL_FINGERDOWN, 7001, 0.3f, 0.5f);
    Finger(SDL_FINGERDOWN, 7002, 0.7f, 0.5f);
    // The peak is kept, not the last value, so the check holds even if the camera starts back
    // before the loop ends.
    float widest = fov;
    for (int i = 1; i <= 30; ++i) {
        // At i = 30 this is 0.18, so the fingers end at 0.48 and 0.52: the gap shrinks from 0.4 to
        // 0.04 and they never cross.
        const float closer = 0.006f * static_cast<float>(i);
        Finger(SDL_FINGERMOTION, 7001, 0.3f + closer, 0.5f);
        Finger(SDL_FINGERMOTION, 7002, 0.7f - closer, 0.5f);
        DeviceFrame();
        widest = std::max(widest, engine::Camera::main()->fieldOfView);
    }
    EXPECT_GT(widest, fov + 1.0f) << "the pinch did not widen the camera";
    Finger(SDL_FINGERUP, 7001, 0.48f, 0.5f);
    Finger(SDL_FINGERUP, 7002, 0.52f, 0.5f);
    // 90 frames are 1.5 seconds of the fixture's clock for the camera to settle.
    for (int i = 0; i < 90; ++i)
        DeviceFrame();
    EXPECT_NEAR(engine::Camera::main()->fieldOfView, fov, 0.1f)
        << "the camera came back after the fingers left";
}

TEST_F(DeviceInputTest, TheDeviceBackKeyOpensAndClosesTheOptions) {
    Boot("level-one-again.data", 1);
    ASSERT_EQ(Run("until location == GAME within 15\nuntil idle within 10\n"), "");
    Key(SDLK_AC_BACK);
    DeviceFrame();
    ASSERT_EQ(Run("until location == WINDOW within 5\nuntil idle within 5\n"), "");
    // No key-up was sent after the first press, so this second key-down has to count as a press by
    // itself.
    Key(SDLK_AC_BACK);
    DeviceFrame();
    EXPECT_EQ(Run("until location == GAME within 5\n"), "");
}

} // namespace
