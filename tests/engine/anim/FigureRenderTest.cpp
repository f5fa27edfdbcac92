// Draws the composed figures (plain, player, fisherman) in their main poses into PNGs under
// test-output/anim, for looking at; checks only that each frame rendered and shows the figures.
#include "AnimFixture.h"
#include "FigureAssets.h"
#include "engine/gfx/Renderer.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "tests/support/Offscreen.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace engine::animtest {
namespace {

const std::filesystem::path kOutput = TM_BINARY_DIR "/test-output/anim";
constexpr glm::ivec2 kSize{800, 600};
// Serves both as the camera's background and as the colour ExpectFigureVisible compares against,
// so the two cannot drift apart.
const Vec4 kSky{0.55f, 0.68f, 0.78f, 1};

struct Shot {
    const char* file;
    const char* state;
    float normalizedTime;
    bool profile = false; // figures turned to show their side
};

class FigureRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        target_ = offscreen::Target::Open(kSize, engine_.Service<MeshRegistry>(), &error);
        if (!target_)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        // A machine without a GL context skips the test above, but a context whose target then
        // fails to set up is a real failure.
        ASSERT_TRUE(target_->ready()) << target_->error();
        // Must match the target's size: WorldToScreenPoint results are used as pixel positions in
        // the picture.
        Screen::SetSize(kSize.x, kSize.y);
        BuildStage();
    }

    void BuildStage() {
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        camera_ = cameraObject->AddComponent<Camera>();
        camera_->fieldOfView = 38;
        camera_->backgroundColor = kSky;
        const Vec3 eye{1.3f, 1.35f, 3.4f};
        cameraObject->transform()->SetPosition(eye);
        // Aims the camera at a point 0.85 above the floor's centre; the direction is that point
        // minus the eye.
        cameraObject->transform()->SetRotation(LookRotation(Vec3(0, 0.85f, 0) - eye));

        auto* sun = GameObject::Create("Sun");
        auto* light = sun->AddComponent<Light>();
        light->colour = {1.0f, 0.93f, 0.82f};
        light->intensity = 1.0f;
        light->shadows = true;
        sun->transform()->SetEulerAngles({48, -35, 0});
        auto* settings = GameObject::Create("Look")->AddComponent<RenderSettings>();
        settings->ambient = {0.42f, 0.46f, 0.55f};

        auto* floor = GameObject::Create("Floor");
        auto* floorRenderer = floor->AddComponent<MeshRenderer>();
        floorRenderer->mesh = engine_.Service<MeshRegistry>().Add(MakePlane(12, 12));
        floorRenderer->material.colour = {0.86f, 0.8f, 0.68f, 1};

        const char* prefabs[] = {"characters/Figure", "characters/PlayerFigure",
                                 "characters/FishermanFigure"};
        for (int i = 0; i < 3; ++i) {
            GameObject* figure = SceneLoader::Instantiate(prefabs[i]);
            // A failure leaves BuildStage, the last step of SetUp, and gtest then does not run the
            // test body.
            ASSERT_TRUE(figure) << prefabs[i];
            // Places the figures at x = -0.95, 0 and 0.95. Index 1 is the one in the middle, which
            // ExpectFigureVisible relies on.
            figure->transform()->SetPosition({(i - 1) * 0.95f, 0, 0});
            figures_.push_back(figure->GetComponent<Animator>());
        }
    }

    // Poses the figures, steps the engine, collects the world into a draw list and shoots it to a
    // file. The figures are shared by all the shots, so rotation and state are set anew each time.
    void Capture(const Shot& shot) {
        for (size_t i = 0; i < figures_.size(); ++i) {
            // Facing the camera the figures fan out at 15, 0 and -15 degrees; in profile they all
            // turn by 90.
            const float yaw = shot.profile ? 90.0f : 15.0f * (1.0f - static_cast<float>(i));
            figures_[i]->transform()->SetEulerAngles({0, yaw, 0});
            figures_[i]->Play(shot.state, shot.normalizedTime);
        }
        // The step lets the engine update the figures after Play, yet is so short (0.1 ms) that
        // the pose stays practically at the requested time.
        engine_.Step(1e-4f);
        draw::DrawList list;
        CollectWorld(engine_, list);
        const offscreen::Picture picture = target_->Shoot(list, kOutput / shot.file);
        // Checked after every shot so that an error is reported with the picture it came from.
        EXPECT_EQ(target_->renderer().TakeGlError(), static_cast<GLenum>(GL_NO_ERROR)) << shot.file;
        // An empty picture has to stop here, because the next call reads a pixel from it.
        ASSERT_FALSE(picture.empty()) << shot.file;
        ExpectFigureVisible(picture, shot.file);
    }

    // The middle figure's chest must be drawn over the sky.
    void ExpectFigureVisible(const offscreen::Picture& picture, const char* what) {
        // The point lies 1.2 above the figure's origin, projected through the same camera that
        // drew the picture.
        const Vec3 chest =
            camera_->WorldToScreenPoint(figures_[1]->transform()->position() + Vec3(0, 1.2f, 0));
        // The conversion drops the depth and cuts x and y down to whole pixels.
        const Vec3 colour = picture.At(glm::ivec2(chest));
        // This is the distance in RGB space. A pixel lighter than the sky by 0.05 in each channel
        // is about 0.087 away and still counts as sky.
        EXPECT_GT(glm::length(colour - Vec3(kSky)), 0.1f) << what << ": nothing drawn at the chest";
    }

    // Declared first and so destroyed last: the target was opened with this engine's mesh
    // registry. The camera and animator pointers below belong to objects in its scene and are not
    // owned here.
    Engine engine_;
    GameAssets assets_;
    std::unique_ptr<offscreen::Target> target_;
    Camera* camera_ = nullptr;
    std::vector<Animator*> figures_;
};

TEST_F(FigureRenderTest, PosesRenderToPictures) {
    // The walk is taken at four quarter steps to show a whole cycle. Rows without a fourth value
    // keep profile false and face the camera.
    const Shot shots[] = {
        {"figure-idle.png", "Idle", 0.45f},          {"figure-walk-0.png", "Walk", 0.0f, true},
        {"figure-walk-1.png", "Walk", 0.25f, true},  {"figure-walk-2.png", "Walk", 0.5f, true},
        {"figure-walk-3.png", "Walk", 0.75f, true},  {"figure-walk-front.png", "Walk", 0.1f},
        {"figure-climb-0.png", "Climb", 0.0f, true}, {"figure-climb-1.png", "Climb", 0.5f},
        {"figure-interact.png", "Interact", 0.45f},  {"figure-interact-side.png", "Interact", 0.45f, true},
        {"figure-teleport.png", "Teleport", 0.12f},  {"figure-talk.png", "Talk", 0.2f},
    };
    for (const Shot& shot : shots)
        Capture(shot);
}

} // namespace
} // namespace engine::animtest
