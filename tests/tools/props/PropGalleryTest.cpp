// Draws every prop in a row-by-row gallery under each chapter's lighting and palette into PNGs
// under test-output/props, for looking at; checks only that each picture shows the props.
#include "PropAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/Screen.h"
#include "tests/support/Offscreen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace propstest {
namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vec3;

const std::filesystem::path kOutput = TM_BINARY_DIR "/test-output/props";
// A 16:9 size in pixels, given in SetUp to both the window and engine::Screen so that the two
// agree.
constexpr glm::ivec2 kSize{864, 486};
// In world units, like kGap, which separates neighbours in a row as well as the rows. A single
// prop wider than this still gets a row to itself.
constexpr float kRowWidth = 12.0f;
constexpr float kGap = 0.45f;
constexpr float kFieldOfView = 40.0f;
constexpr float kCameraPitch = 34.0f;

// How a chapter dresses the chapter-neutral prop materials.
struct Chapter {
    // Picks the lighting prefab ("lighting/Chapter3Lighting" for 3) and names the PNG and the
    // test, so it must differ between chapters.
    int number;
    const char* ground;
    // From the material name a prop's mesh carries to the chapter's replacement; a name without an
    // entry keeps its own material.
    std::map<std::string, std::string> palette;
};

const Chapter kChapters[] = {
    {1,
     "ch1_sand",
     {{"stone", "ch1_stone"},
      {"stoneDark", "ch1_stoneMoss"},
      {"foliage", "ch1_moss"},
      {"water", "ch1_water"},
      {"brass", "ch1_terracotta"}}},
    {2,
     "ch2_roofTile",
     {{"stone", "ch2_plaster"},
      {"wood", "ch2_deskWood"},
      {"foliage", "ch2_schoolGreen"},
      {"water", "ch2_puddle"},
      {"brass", "ch2_mustard"}}},
    {3,
     "ch3_moss",
     {{"stone", "ch3_templeStone"},
      {"foliage", "ch3_bamboo"},
      {"water", "ch3_river"},
      {"brass", "ch3_gold"},
      {"metal", "ch3_jade"}}},
    {4, "ch4_asphalt", {{"stone", "ch4_concrete"}, {"stoneDark", "ch4_brick"}, {"water", "ch4_puddle"}}},
    {5,
     "ch5_snow",
     {{"stone", "ch5_labPanel"},
      {"stoneDark", "ch5_labMetal"},
      {"metal", "ch5_labMetal"},
      {"brass", "ch5_hazard"},
      {"water", "ch5_ice"}}},
};

// Grows a box from an inverted start, min at 1e30 and max at -1e30, so that the first mesh sets
// all six sides. A root without renderers gives the inverted box back.
Bounds VisibleBounds(const GameObject& root) {
    Bounds out{Vec3(1e30f), Vec3(-1e30f)};
    for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        const Bounds b = r->worldBounds();
        out.min = glm::min(out.min, b.min);
        out.max = glm::max(out.max, b.max);
    }
    return out;
}

class PropGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The renderer reads the engine's own mesh registry, the same one BuildGallery later adds
        // the floor's mesh to.
        target_ = offscreen::Target::Open(kSize, engine_.Service<engine::MeshRegistry>(), &error);
        if (!target_)
            GTEST_SKIP() << "no GL context can be created here: " << error;
        ASSERT_TRUE(target_->ready()) << target_->error();
        engine::Screen::SetSize(kSize.x, kSize.y);
    }

    // Rows of props, the tallest at the back so every row stays in sight.
    Bounds LayOutProps(const Chapter& chapter) {
        std::vector<std::pair<GameObject*, Bounds>> props;
        for (const std::string& name : PrefabsIn("props")) {
            GameObject* prop = engine::SceneLoader::Instantiate(name);
            // This function returns a value, which rules out a fatal ASSERT: a prefab that fails
            // to load is reported and left out, and the rest are still laid out.
            EXPECT_NE(prop, nullptr) << name;
            if (!prop)
                continue;
            for (engine::MeshRenderer* r : prop->GetComponentsInChildren<engine::MeshRenderer>(true))
                if (auto it = chapter.palette.find(r->materialName); it != chapter.palette.end())
                    r->SetMaterial(it->second);
            props.emplace_back(prop, VisibleBounds(*prop));
        }
        // Stable, so props of equal height keep the order PrefabsIn gave them.
        std::stable_sort(props.begin(), props.end(), [](const auto& a, const auto& b) {
            return a.second.max.y - a.second.min.y > b.second.max.y - b.second.min.y;
        });
        Bounds all{Vec3(1e30f), Vec3(-1e30f)};
        float rowBack = 0; // z of the current row's back edge
        // Each turn takes as many props as fit one row, then places them centred on x = 0. With
        // props 5 wide, two need 5 + 0.45 + 5 = 10.45 and fit in 12; a third would need 15.9 and
        // starts the next row.
        for (std::size_t first = 0; first < props.size();) {
            std::size_t end = first;
            float width = 0;
            float depth = 0;
            while (end < props.size()) {
                const Vec3 size = props[end].second.max - props[end].second.min;
                // The first prop of a row is taken whatever its width; otherwise one wider than
                // kRowWidth would leave the row empty and the outer loop would never advance.
                if (end > first && width + kGap + size.x > kRowWidth)
                    break;
                width += (end > first ? kGap : 0) + size.x;
                depth = std::max(depth, size.z);
                ++end;
            }
            float x = -width / 2;
            for (std::size_t i = first; i < end; ++i) {
                auto& [prop, b] = props[i];
                const float centreZ = (b.min.z + b.max.z) * 0.5f;
                // For a prop built at the origin this puts the left side of its box at x and its
                // middle on the row's centre line. A box from -1 to 4 in x, placed at x = -5.225,
                // gets position -4.225.
                prop->transform()->SetPosition({x - b.min.x, 0, rowBack - depth / 2 - centreZ});
                x += (b.max.x - b.min.x) + kGap;
                const Bounds placed = VisibleBounds(*prop);
                all.min = glm::min(all.min, placed.min);
                all.max = glm::max(all.max, placed.max);
            }
            // Later rows go towards negative z, the side the camera stands on, so the shorter
            // props end up in front.
            rowBack -= depth + kGap;
            first = end;
        }
        return all;
    }

    // The order matters: the lighting prefab supplies the sky colour the camera clears with, and
    // the props must be placed before the camera can be fitted to their bounds.
    void BuildGallery(const Chapter& chapter) {
        GameObject* lighting = engine::SceneLoader::Instantiate("lighting/Chapter" +
                                                                std::to_string(chapter.number) + "Lighting");
        ASSERT_NE(lighting, nullptr);
        const auto* look = lighting->GetComponentInChildren<engine::RenderSettings>();
        ASSERT_NE(look, nullptr);
        sky_ = engine::Vec4(look->fogColour, 1);

        // The floor takes no part in the camera fitting, since LayOutProps returns the bounds of
        // the props alone.
        auto* floor = GameObject::Create("Floor")->AddComponent<engine::MeshRenderer>();
        floor->mesh = engine_.Service<engine::MeshRegistry>().Add(engine::MakePlane(60, 60, 60));
        floor->SetMaterial(chapter.ground);

        const Bounds props = LayOutProps(chapter);
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->tag = "MainCamera";
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->fieldOfView = kFieldOfView;
        camera_->backgroundColor = sky_;
        // Back off until every corner of the gallery is in the picture.
        const Vec3 target{(props.min.x + props.max.x) * 0.5f, props.max.y * 0.25f,
                          (props.min.z + props.max.z) * 0.5f};
        const float pitch = glm::radians(kCameraPitch);
        // Unit direction from the target to the camera, up and towards negative z: about (0, 0.56,
        // -0.83) at 34 degrees. The camera moves only along this line, so one rotation keeps the
        // target in its line of sight at every distance.
        const Vec3 back{0.0f, std::sin(pitch), -std::cos(pitch)};
        cameraObject->transform()->SetRotation(engine::LookRotation(-back));
        // Stops at the first distance, in steps of a quarter unit, that shows the whole box, which
        // keeps the props as large as possible. If none fits, the camera stays at the last one
        // tried, 59.75.
        for (float distance = 4; distance < 60; distance += 0.25f) {
            cameraObject->transform()->SetPosition(target + distance * back);
            if (InView(props))
                break;
        }
        engine_.Step(1 / 60.f);
    }

    // The three bits of corner choose min or max for x, y and z: 5 (binary 101) is max x, min y,
    // max z. Viewport coordinates run from 0 to 1, and the 0.02 margin keeps about 17 pixels free
    // at the left and right and 10 at the top and bottom.
    bool InView(const Bounds& b) const {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                         corner & 4 ? b.max.z : b.min.z};
            const Vec3 v = camera_->WorldToViewportPoint(p);
            if (v.x < 0.02f || v.x > 0.98f || v.y < 0.02f || v.y > 0.98f)
                return false;
        }
        return true;
    }

    // Share of the picture not showing the sky colour.
    float CoveredShare(const offscreen::Picture& picture) const {
        // Counts a pixel when its colour lies more than 0.06 from sky_ as a distance in RGB, which
        // leaves room for rounding to bytes. The floor counts as well as the props.
        int covered = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                covered += glm::length(picture.At({x, y}) - Vec3(sky_)) > 0.06f;
        return static_cast<float>(covered) / static_cast<float>(picture.width * picture.height);
    }

    // Declared before target_ and so destroyed after it: the renderer was given a reference to
    // this engine's mesh registry.
    engine::Engine engine_;
    GameAssets assets_;
    std::unique_ptr<offscreen::Target> target_;
    engine::Camera* camera_ = nullptr;
    engine::Vec4 sky_{0};
};

class ChapterGallery : public PropGalleryTest, public ::testing::WithParamInterface<Chapter> {};

TEST_P(ChapterGallery, RendersEveryPropUnderTheChapterLight) {
    const Chapter& chapter = GetParam();
    // Starts before the gallery is built, so that messages from loading the prefabs are caught as
    // well as those from drawing.
    LogCapture log;
    BuildGallery(chapter);
    engine::draw::DrawList list;
    engine::CollectWorld(engine_, list);
    const auto path = kOutput / ("props-ch" + std::to_string(chapter.number) + ".png");
    const offscreen::Picture picture = target_->Shoot(list, path);
    // Asked after Shoot, so it covers the drawing and the reading back of the frame.
    EXPECT_EQ(target_->renderer().TakeGlError(), static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_FALSE(picture.empty()) << path;
    EXPECT_EQ(log.lines, std::vector<std::string>{});
    EXPECT_GT(CoveredShare(picture), 0.4f) << path;
}

// The lambda makes the test names end in Chapter1 to Chapter5 instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Chapters, ChapterGallery, ::testing::ValuesIn(kChapters),
                         [](const auto& param) { return "Chapter" + std::to_string(param.param.number); });

} // namespace
} // namespace propstest
