// The application leaving for the background and coming back, through SDL's event queue as a
// phone sends it.
#include "app/AppLifecycle.h"

#include "engine/audio/Audio.h"
#include "game/core/Model.h"
#include "tests/app/BootFixture.h"

#include <SDL.h>

namespace {

// Boots the game through the fixture and feeds a separate AppLifecycle with events taken from
// SDL's real queue.
class AppLifecycleTest : public BootFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Events left over from start-up or an earlier test would otherwise reach lifecycle in the
        // first Send.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        BootFixture::TearDown();
    }
    // Queues the whole batch before delivering any, so the order given is the order handled. A
    // failed assertion here leaves Send, not the calling test.
    void Send(std::initializer_list<Uint32> types) {
        for (Uint32 type : types) {
            SDL_Event e{};
            e.type = type;
            ASSERT_EQ(SDL_PushEvent(&e), 1);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e))
            lifecycle.OnAppEvent(e.type);
    }
    std::string SaveFile() const { return SaveLoad::FilePath(dataDir); }

    AppLifecycle lifecycle;
};

TEST_F(AppLifecycleTest, LeavingMidLevelSavesAndSilencesComingBackPlays) {
    Boot("level-one-again.data", 1);
    ASSERT_EQ(Run("until location == GAME within 15\nuntil idle within 10\n"), "");
    // Boot wrote this save, so it has to go before its presence can prove that leaving wrote a new
    // one.
    ASSERT_TRUE(std::filesystem::remove(SaveFile()));
    Send({SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERBACKGROUND});
    EXPECT_TRUE(lifecycle.inBackground());
    EXPECT_TRUE(engine::Audio::Get().paused());
    ASSERT_TRUE(std::filesystem::exists(SaveFile())) << "going away did not save";
    // Dropping the record in memory makes the comparison below depend on what was read back from
    // disk.
    SaveLoad::data.reset();
    SaveLoad::Load(dataDir);
    ASSERT_TRUE(SaveLoad::data);
    EXPECT_EQ(SaveLoad::data->lastCompleteLevel, Model::lastCompleteLevel);

    // Focus comes back before the app is in front again: still silent until it is.
    lifecycle.SetFocused(false);
    // Regaining focus alone must not restart the sound while the app is still in the background.
    lifecycle.SetFocused(true);
    EXPECT_TRUE(engine::Audio::Get().paused());
    Send({SDL_APP_WILLENTERFOREGROUND, SDL_APP_DIDENTERFOREGROUND});
    EXPECT_FALSE(lifecycle.inBackground());
    EXPECT_FALSE(engine::Audio::Get().paused());
    EXPECT_EQ(Run("until location == GAME within 1\n"), "");
}

TEST_F(AppLifecycleTest, AFirstRunThatHasNotSavedYetStaysUnsaved) {
    Boot("", 0);
    Step();
    // Once a record exists, leaving may rightly write it, so the case under test does not arise.
    if (SaveLoad::data)
        GTEST_SKIP() << "this first run saves at once";
    Send({SDL_APP_WILLENTERBACKGROUND});
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

} // namespace
