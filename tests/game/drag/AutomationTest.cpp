#include "DragFixture.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "game/components/Rotator.h"
#include "game/components/Slider.h"

#include <map>
#include <sstream>

namespace {

using engine::Vec3;

// The automation's drag, circle and hold reach the drag components through the real input path.
struct AutomationTest : DragFixture {
    engine::ScriptRunner runner{engine};
    std::map<std::string, engine::GameObject*> objects;
    Slider* drawer = nullptr;
    Rotator* dial = nullptr;

    void SetUp() override {
        DragFixture::SetUp();
        drawer = Make<Slider>("Drawer", {-2, 0, 0});
        drawer->startPosition = {-2, 0, 0};
        drawer->endPosition = {2, 0, 0};
        dial = Make<Rotator>("Dial", {0, 2.5f, 0}, {5, 4, 0.5f});
        dial->clamp = false;
        engine::GameObject* end = engine::GameObject::Create("DrawerEnd");
        end->transform()->SetPosition({2, 0, 0});
        for (engine::GameObject* go : {drawer->gameObject(), dial->gameObject(), end})
            objects[go->name()] = go;
        runner.AddTarget("obj", [this](const std::string& name, std::string*) -> std::optional<engine::Vec2> {
            auto it = objects.find(name);
            if (it == objects.end())
                return std::nullopt;
            return ScreenOf(it->second->transform()->position());
        });
        runner.AddQuery("progress",
                        [this](const std::vector<std::string>&) { return Text(drawer->progress); });
        runner.AddQuery("angle",
                        [this](const std::vector<std::string>&) { return Text(dial->currentAngle); });
        Step();
    }
    static std::optional<std::string> Text(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", static_cast<double>(v));
        return std::string(text);
    }
};

TEST_F(AutomationTest, DragCircleAndHoldMoveTheComponents) {
    std::ostringstream out, err;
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
    EXPECT_EQ(recorder->Count(EventType::Stop), 4);
}

} // namespace
