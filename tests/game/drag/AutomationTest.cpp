/*
 * Runs an automation script against a small scene loaded from JSON and checks that its gestures
 * move a slider and a rotator. The fixture registers the component types, loads the scene, then
 * gives the runner a way to turn object names into screen points and to print component values.
 * The script's printed output and the events noted by the recorder are then compared with what the
 * gestures should cause.
 */
#include "DragFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneLoader.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "game/components/DragComponents.h"
#include "game/components/Rotator.h"
#include "game/components/Slider.h"

#include <sstream>

namespace {

// A desk with a drawer and a dial, as a level scene file lays them out.
constexpr const char* DESK_SCENE = R"({ "objects": [
  { "name": "Desk", "children": [
    { "name": "Notes", "components": [ { "type": "EventRecorder" } ] },
    { "name": "Drawer", "transform": { "position": [-2, 0, 0] },
      "components": [ { "type": "BoxCollider", "size": [1, 1, 1] },
                      { "type": "Slider", "componentId": "deskDrawer", "listeners": [ { "ref": "Desk/Notes" } ],
                        "startPosition": [-2, 0, 0], "endPosition": [2, 0, 0] } ] },
    { "name": "DrawerEnd", "transform": { "position": [2, 0, 0] } },
    { "name": "Dial", "transform": { "position": [0, 2.5, 0] },
      "components": [ { "type": "BoxCollider", "size": [5, 4, 0.5] },
                      { "type": "Rotator", "listeners": [ { "ref": "Desk/Notes" } ], "direction": "All",
                        "axis": [0, 0, 1], "clamp": false } ] } ] } ] })";

// The automation's drag, circle and hold reach the drag components through the real input path.
struct AutomationTest : DragFixture {
    // Bound to the base fixture's engine, which is constructed before this member.
    engine::ScriptRunner runner{engine};
    engine::Scene* scene = nullptr;
    Slider* drawer = nullptr;
    Rotator* dial = nullptr;
    EventRecorder* notes = nullptr;

    void SetUp() override {
        DragFixture::SetUp();
        // All types named in the scene text have to be registered before it is loaded, the test's
        // own EventRecorder included.
        engine::RegisterEngineComponents();
        engine::ComponentRegistry::Global().Register<EventRecorder>("EventRecorder");
        RegisterDragComponents(engine::ComponentRegistry::Global());
        scene = engine.scenes().activeScene();
        std::string error;
        // A failure here leaves SetUp before the pointers below are used, and GoogleTest then
        // skips the test body.
        ASSERT_TRUE(engine::SceneLoader::LoadSceneJson(
            engine::SceneLoader::Parse(DESK_SCENE, "desk.scene.json"), "desk.scene.json", *scene, &error))
            << error;
        drawer = scene->Find("Desk/Drawer")->GetComponent<Slider>();
        dial = scene->Find("Desk/Dial")->GetComponent<Rotator>();
        notes = scene->Find("Desk/Notes")->GetComponent<EventRecorder>();
        // The position is looked up each time the target is asked for, so a name follows an object
        // that has moved: after the drag, Drawer means x = 2, not -2. An unknown name gives no
        // point.
        runner.AddTarget("obj", [this](const std::string& path, std::string*) -> std::optional<engine::Vec2> {
            engine::GameObject* go = scene->Find("Desk/" + path);
            return go ? std::optional(ScreenOf(go->transform()->position())) : std::nullopt;
        });
        runner.AddQuery("progress",
                        [this](const std::vector<std::string>&) { return Text(drawer->progress); });
        runner.AddQuery("angle",
                        [this](const std::vector<std::string>&) { return Text(dial->currentAngle); });
        // One frame lets the loaded components start before the script touches them.
        Step();
    }
    static std::optional<std::string> Text(float v) {
        char text[32];
        // Three fixed decimals make the printed text exact to compare and hide tiny rounding
        // errors.
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
        return std::string(text);
    }
};

TEST_F(AutomationTest, DragCircleAndHoldMoveTheComponents) {
    std::ostringstream out, err;
    // The drawer's box reaches up to y = 0.5 and the dial's spans 0.5 to 4.5, so each gesture
    // meets one component. The waits give the easing time to finish before a value is printed, and
    // the second angle shows that holding the dial does not turn it.
    const auto result = runner.Run(engine::ParseScript("drag obj:Drawer to obj:DrawerEnd over 0.5\n"
                                                       "wait 0.5\n"
                                                       "print progress\n"
                                                       "circle obj:Dial 90 over 1\n"
                                                       "wait 1\n"
                                                       "print angle\n"
                                                       "hold obj:Dial 0.2\n"
                                                       "wait 0.5\n"
                                                       "print angle\n"
                                                       "hold obj:Drawer 0.3\n"),
                                   out, err);
    ASSERT_EQ(result, engine::ScriptRunner::Result::Passed) << err.str();
    EXPECT_EQ(out.str(), "progress = 1.000\nangle = 90.000\nangle = 90.000\n");
    EXPECT_TRUE(drawer->progress < 1 && drawer->progress > 0.99f) << "the hold nudges the drawer";
    // One Stop for each gesture: the drag, the circle and the two holds.
    EXPECT_EQ(notes->Count(EventType::Stop), 4);
    // The drawer takes its id from the scene; the dial has none there and ends up with its
    // object's name.
    EXPECT_EQ(drawer->componentId, "deskDrawer");
    EXPECT_EQ(dial->componentId, "Dial");
}

} // namespace
