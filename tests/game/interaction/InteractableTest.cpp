/*
 * Checks what a hotspot does on arrival, when its tap area is live and how a tap becomes a request
 * to walk. The reaction tests call Interact directly, while the tap tests go through the pointer
 * and end at the walker. The scripted level and the walker write to the fixture's shared trace, so
 * one comparison covers both which steps ran and in what order. SetUp replaces the fixture's level
 * with the scripted one before any hotspot is made.
 */
#include "game/interaction/Interactable.h"

#include "engine/core/Log.h"
#include "game/components/View.h"
#include "game/world/IPlayerMovement.h"
#include "tests/game/components/SceneFixture.h"

using namespace fixture;
using Reaction = Interactable::ReactionType;

namespace {

// A level script that records the steps a hotspot asks of it.
class ScriptedLevel : public Level {
public:
    // The overrides use this unchecked, so it has to be set before a hotspot reaches the level.
    Trace* trace = nullptr;
    using Level::ShowCutScene;
    // Declaring this override would hide the base class's other overloads, hence the using line
    // above.
    void ShowCutScene(int sceneId) override { trace->push_back("cut scene " + std::to_string(sceneId)); }
    void PreExit() override { trace->push_back("pre exit"); }
    void InteractPreExit() override { trace->push_back("interact pre exit"); }
};

// Records the request to walk without moving, so no arrival follows a tap and the trace holds the
// request alone.
class Walker : public engine::Behaviour, public IPlayerMovement {
public:
    Trace* trace = nullptr;
    void Init(const engine::Vec3&, const engine::Quat&) override {}
    void OnGroundClick(const engine::PointerEventData&) override {}
    bool OnInteractableClick(Interactable* interactable) override {
        trace->push_back("walk to " + interactable->gameObject()->name());
        return true;
    }
};

struct InteractableTest : SceneFixture {
    ScriptedLevel* script = nullptr;
    std::vector<std::string> logged;
    engine::Log::Sink previousSink;

    void SetUp() override {
        SceneFixture::SetUp();
        engine::Destroy(level->gameObject());
        script = engine::GameObject::Create("Level1")->AddComponent<ScriptedLevel>();
        script->trace = &trace;
        level = script;
        // The fixture's level has just been destroyed, so the global pointer is moved to its
        // replacement.
        Level::instance = script;
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->AddComponent<Walker>()->trace = &trace;
        script->player = player;
        // The sink captures this fixture, so TearDown has to put the old one back before the
        // fixture is gone.
        previousSink = engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::SetSink(previousSink);
        SceneFixture::TearDown();
    }
    template <class H = Interactable> H* MakeHotspot(Reaction type, const std::string& reactionId = "0") {
        H* h = Make<H>("Hotspot");
        h->reactionType = type;
        h->reactionId = reactionId;
        // Runs a frame once both fields are set, before the test uses the hotspot.
        Step();
        return h;
    }
    // A hotspot without a collider counts as off.
    bool TapAreaOn(Interactable* h) { return h->collider && h->collider->enabled(); }
};

TEST_F(InteractableTest, ArrivalDoesWhatTheReactionTypeSays) {
    auto* view = engine::GameObject::Create("CupboardView")->AddComponent<View>();
    view->id = 2;
    // The view sits at the index equal to its id, with empty slots before it.
    script->views = {nullptr, nullptr, view};
    struct Case {
        Reaction type;
        std::string reactionId;
        Trace expected;
        bool opensView;
    };
    // The id has to be a number as a whole: reading "2x" as 2 would open the view. The one case
    // that opens a view comes last because currentView stays set afterwards.
    const std::vector<Case> cases{
        {Reaction::CutScene, "1", {"cut scene 1"}, false},
        {Reaction::Exit, "", {"pre exit"}, false},
        {Reaction::Default, "", {"interact pre exit"}, false},
        {Reaction::Stairs, "", {}, false},
        {Reaction::CutScene, "one", {}, false}, // not a number: ignored, logged
        {Reaction::View, "2x", {}, false},
        {Reaction::View, "2", {"hint tracking"}, true},
    };
    for (const Case& c : cases) {
        Interactable* h = MakeHotspot(c.type, c.reactionId);
        h->Interact();
        EXPECT_EQ(trace, c.expected) << static_cast<int>(c.type) << " " << c.reactionId;
        EXPECT_EQ(script->currentView.get() == view, c.opensView) << c.reactionId;
        engine::Destroy(h->gameObject());
        Step();
        trace.clear();
    }
    // One line each for "one" and "2x"; the other cases log nothing.
    EXPECT_EQ(logged.size(), 2u);
}

TEST_F(InteractableTest, AnExitHotspotLeavesTheLevelAfterItsDefaultStepAndOnceForAnExit) {
    MakeHotspot<ExitInteractable>(Reaction::Default)->Interact();
    EXPECT_EQ(trace, (Trace{"interact pre exit", "pre exit"}));
    trace.clear();
    // The Exit reaction already runs the exit step, so the extra step of this hotspot type must
    // not repeat it.
    MakeHotspot<ExitInteractable>(Reaction::Exit)->Interact();
    EXPECT_EQ(trace, Trace{"pre exit"});
}

TEST_F(InteractableTest, ViewAndExitHotspotsAreOffWhileAViewIsOpenAndKeepTheirOwnSwitch) {
    Interactable* door = MakeHotspot(Reaction::View);
    Interactable* stairs = MakeHotspot(Reaction::Stairs);
    Interactable* shelf = MakeHotspot(Reaction::Exit);
    // Two switches decide the tap area: the hotspot's own and whether a view is open. Closing the
    // view lifts only the second, so the shelf, disabled in between, stays off until it is enabled
    // again.
    EventManager::FireLevelEvent(EventManager::LevelEventType::OpenView, script, 0);
    EXPECT_FALSE(TapAreaOn(door));
    EXPECT_FALSE(TapAreaOn(shelf));
    EXPECT_TRUE(TapAreaOn(stairs));
    shelf->Enable(false);
    EventManager::FireLevelEvent(EventManager::LevelEventType::CloseView, script, 0);
    EXPECT_TRUE(TapAreaOn(door));
    EXPECT_FALSE(TapAreaOn(shelf)) << "switched off by the level: stays off";
    shelf->Enable(true);
    EXPECT_TRUE(TapAreaOn(shelf));
}

TEST_F(InteractableTest, ATapOnTheHotspotWalksThePlayerThereOnRelease) {
    Interactable* door = MakeHotspot(Reaction::View);
    // A press alone must not start the walk.
    Press();
    EXPECT_TRUE(trace.empty());
    Release();
    EXPECT_EQ(trace, Trace{"walk to Hotspot"});
    door->Enable(false);
    Tap();
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(InteractableTest, APressThatBeganOverTheUiIsIgnoredEvenWhenReleasedOverTheHotspot) {
    MakeHotspot(Reaction::View);
    engine::Image* panel = CoverScreenWithUi();
    Press();
    panel->SetEnabled(false);
    // Makes the UI registry notice the hidden panel, so the release really falls on the hotspot
    // and only the press was over the UI.
    engine.Service<engine::CanvasRegistry>().Refresh();
    Release();
    EXPECT_TRUE(trace.empty());
    // A fresh tap shows that the ignored press left nothing behind.
    Tap();
    EXPECT_EQ(trace, Trace{"walk to Hotspot"});
}

} // namespace
