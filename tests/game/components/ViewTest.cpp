/*
 * Checks when the parts of a view can be pressed, that a puzzle completes only once, and how a
 * popup view shows and returns its item. MakeView registers each view in the level under its id,
 * which is the index the tests pass to OpenView. Tests run one frame and then call Init before
 * opening a view. Opening starts a camera flight, and the parts come alive only when it ends, so
 * tests step 0.7 s to be past it.
 */
#include "game/components/View.h"

#include "engine/render/MeshRenderer.h"
#include "game/components/Puzzle.h"
#include "game/platform/AnalyticsManager.h"
#include "tests/game/components/SceneFixture.h"

using namespace fixture;

namespace {

class Probe : public BaseComponent {
public:
    Trace* trace = nullptr;
    void OnColliderDown() override { trace->push_back("pressed " + componentId); }
};

// A puzzle whose win is reported after a solved animation, as most puzzles do.
class SlowPuzzle : public Puzzle {
public:
    // Completes at once, so a skip can overtake a win that ReportWinLater has already scheduled.
    void SkipPuzzle() override { OnComplete(); }
    void ReportWinLater() {
        Invoke("Solved", 0.5f, [this] { OnComplete(); });
    }
};

struct ViewTest : SceneFixture {
    int completions = 0;

    void CountCompletion(EventManager::PuzzleEventType type, Puzzle*, EventPayload) {
        // The comparison adds 1 or 0, so other puzzle events leave the count alone.
        completions += type == EventManager::PuzzleEventType::Complete;
    }
    // When component is given, it receives a new Probe, which becomes the view's only component.
    // The Probe stands at the origin, right under the tap.
    template <class V = View> V* MakeView(const std::string& name, int id, Probe** component = nullptr) {
        auto* view = engine::GameObject::Create(name)->AddComponent<V>();
        view->id = id;
        view->level = level;
        engine::GameObject* pose = engine::GameObject::Create("Pose", view->transform());
        pose->AddComponent<engine::Camera>();
        if (component) {
            *component = Make<Probe>(name + "Part");
            (*component)->trace = &trace;
            view->components = {*component};
        }
        // The list grows to fit the id and leaves empty entries for the gaps: id 1 in an empty
        // list gives two entries with the first one empty. The id must not be negative, as it is
        // converted to size_t.
        if (level->views.size() <= static_cast<size_t>(id))
            level->views.resize(static_cast<size_t>(id) + 1);
        level->views[static_cast<size_t>(id)] = view;
        return view;
    }
};

TEST_F(ViewTest, InitHidesThePoseCameraAndClosesTheView) {
    Probe* part = nullptr;
    View* view = MakeView("Drawer", 0, &part);
    Step();
    view->Init();
    // MakeView never assigns this camera, so the view itself must have picked up the one on its
    // Pose child. It is asserted because the next line goes through it.
    ASSERT_TRUE(view->camera);
    EXPECT_FALSE(view->camera->gameObject()->activeSelf());
    EXPECT_FALSE(part->isActivated);
    EXPECT_FALSE(part->collider->enabled());
}

TEST_F(ViewTest, ComponentsArePressableOnlyOnceTheFlightHasEndedAndNotAfterClosing) {
    Probe* part = nullptr;
    View* view = MakeView("Drawer", 0, &part);
    Step();
    view->Init();
    level->OpenView(0, false);
    trace.clear(); // the level tells hint tracking that a view opened
    // The first tap falls on frames 31 and 32, about 0.53 s into the flight. With 12 more frames
    // the second falls on frames 45 and 46, so the flight has to end between the two.
    Seconds(0.5f);
    Tap();
    EXPECT_TRUE(trace.empty()) << "still flying";
    Seconds(0.2f);
    Tap();
    EXPECT_EQ(trace, Trace{"pressed DrawerPart"});
    level->GoBack(true);
    Tap();
    // Still one entry: the press after closing is ignored, and closing writes nothing itself.
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(ViewTest, OpeningASecondViewClosesTheFirstAtOnce) {
    Probe* first = nullptr;
    Probe* second = nullptr;
    View* a = MakeView("Shelf", 0, &first);
    View* b = MakeView("Box", 1, &second);
    second->transform()->SetPosition({0, 5, 0}); // out of the way of the tap
    Step();
    a->Init();
    b->Init();
    level->OpenView(0, false);
    Seconds(0.7f);
    EXPECT_TRUE(first->isActivated);
    level->OpenView(1, false);
    // Checked without a frame in between, so the first view closes within the OpenView call. The
    // second stays off until its own flight is over.
    EXPECT_FALSE(first->isActivated);
    EXPECT_FALSE(second->isActivated);
    Seconds(0.7f);
    EXPECT_TRUE(second->isActivated);
}

TEST_F(ViewTest, APuzzlesObjectsAreLiveOnlyWhileShownAndIncomplete) {
    auto* puzzle = MakeView<SlowPuzzle>("Lock", 0);
    auto* piece = engine::GameObject::Create("Piece")->AddComponent<engine::BoxCollider>();
    puzzle->objects = {piece};
    Step();
    puzzle->Init();
    EXPECT_FALSE(piece->enabled());
    level->OpenView(0, false);
    EXPECT_FALSE(piece->enabled()) << "during the flight";
    Seconds(0.7f);
    EXPECT_TRUE(piece->enabled());
    puzzle->OnComplete();
    // Completion switches the pieces off at once, while the view is still open.
    EXPECT_FALSE(piece->enabled());
    level->GoBack(true);
    level->OpenView(0, false);
    Seconds(0.7f);
    EXPECT_FALSE(piece->enabled()) << "a completed puzzle keeps its pieces off";
}

TEST_F(ViewTest, APuzzleCompletesOnceWhateverReportsAfterTheWinOrASkip) {
    AnalyticsManager::Init("");
    auto* puzzle = MakeView<SlowPuzzle>("CardLock", 0);
    // The cast is needed because this has the class that TEST_F generates, while the handler
    // belongs to ViewTest. The fixture's TearDown resets the channel before this object goes away.
    EventManager::OnPuzzleEvent.Add(static_cast<ViewTest*>(this), &ViewTest::CountCompletion);
    Step();
    // The event count is static and may include earlier tests, so only the difference is checked.
    const int analyticsBefore = AnalyticsManager::eventCount();
    puzzle->ReportWinLater();
    puzzle->SkipPuzzle(); // bought while the solved animation plays
    // These 36 frames take the test past the delayed win at 0.5 s. Together with the skip and the
    // direct call that makes three reports for one counted completion.
    Seconds(0.6f);
    puzzle->OnComplete();
    EXPECT_TRUE(puzzle->isComplete);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(AnalyticsManager::eventCount() - analyticsBefore, 1);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "PuzzleComplete_CardLock");

    // A script may make a puzzle solvable again.
    puzzle->isComplete = false;
    // Clearing the flag is enough for the next report to count again.
    puzzle->OnComplete();
    EXPECT_EQ(completions, 2);
}

TEST_F(ViewTest, APopupViewHoldsItsItemBeforeTheCameraAfterADelayAndPutsItBackOnClose) {
    View* popup = MakeView("TelescopeView", 0);
    popup->isPopup = true;
    engine::GameObject* item = engine::GameObject::Create("Telescope");
    item->transform()->SetLocalPosition({7, 0, 0});
    item->SetActive(false);
    engine::GameObject* backdrop = engine::GameObject::Create("Backdrop");
    backdrop->AddComponent<engine::MeshRenderer>();
    backdrop->SetActive(false);
    popup->popUpItem = item;
    popup->popupItemBackgroundObj = backdrop;
    popup->popupItemStartPos = {7, 0, 0};
    Step();
    popup->Init();

    popup->Open();
    popup->Close(); // before the item shows: it never does
    // Longer than the delay before the item shows, so this proves that Close cancels the pending
    // appearance and not merely that it came too early.
    Seconds(0.3f);
    EXPECT_FALSE(item->activeSelf());

    popup->Open();
    Seconds(0.25f);
    ASSERT_TRUE(item->activeSelf());
    const engine::Vec3 at = item->transform()->position();
    EXPECT_NEAR(at.z, -7.0f, 1e-4f) << "3 units in front of the camera at z = -10";
    EXPECT_TRUE(backdrop->activeSelf());
    // Gives the backdrop time to fade in, ending at an alpha of 0.82 rather than fully opaque.
    Seconds(1.1f);
    EXPECT_NEAR(backdrop->GetComponent<engine::MeshRenderer>()->material.colour.w, 0.82f, 1e-3f);

    popup->Close();
    EXPECT_FALSE(item->activeSelf());
    EXPECT_FALSE(backdrop->activeSelf());
    // Compared exactly, as the item returns to popupItemStartPos and not to a computed position.
    EXPECT_EQ(item->transform()->localPosition(), engine::Vec3(7, 0, 0));
}

} // namespace
