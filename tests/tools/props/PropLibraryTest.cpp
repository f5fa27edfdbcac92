// Every prop and chapter lighting prefab loads from the game's assets with all components known.
#include "PropAssets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace propstest {
namespace {

using engine::Bounds;
using engine::Vec3;

Bounds VisibleBounds(const engine::GameObject& root) {
    Bounds out{Vec3(1e30f), Vec3(-1e30f)};
    for (const engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        const Bounds b = r->worldBounds();
        out.min = glm::min(out.min, b.min);
        out.max = glm::max(out.max, b.max);
    }
    return out;
}

// How far p lies from the nearest face of b, inside or out.
float DistanceToSurface(const Bounds& b, const Vec3& p) {
    const Vec3 outside = glm::max(glm::max(b.min - p, p - b.max), Vec3(0));
    if (glm::length(outside) > 0)
        return glm::length(outside);
    const Vec3 inside = glm::min(p - b.min, b.max - p);
    return std::min({inside.x, inside.y, inside.z});
}

class PropLibraryTest : public ::testing::Test {
protected:
    engine::GameObject* Build(const std::string& prefab) {
        engine::GameObject* root = engine::SceneLoader::Instantiate(prefab);
        engine_.Step(1 / 60.f);
        return root;
    }

    engine::Engine engine_;
    GameAssets assets_;
};

TEST_F(PropLibraryTest, EveryPropBuildsVisibleMeshesWithoutLogErrors) {
    const std::vector<std::string> props = PrefabsIn("props");
    ASSERT_GE(props.size(), 25u);
    for (const std::string& name : props) {
        SCOPED_TRACE(name);
        LogCapture log;
        engine::GameObject* prop = Build(name);
        ASSERT_NE(prop, nullptr);
        EXPECT_EQ(log.lines, std::vector<std::string>{});
        const auto renderers = prop->GetComponentsInChildren<engine::MeshRenderer>();
        ASSERT_FALSE(renderers.empty());
        for (const engine::MeshRenderer* r : renderers) {
            const engine::MeshData* mesh = engine_.Service<engine::MeshRegistry>().Find(r->mesh);
            ASSERT_NE(mesh, nullptr) << r->gameObject()->name();
            EXPECT_GT(mesh->TriangleCount(), 0u) << r->gameObject()->name();
            // Chapters dress props by swapping the shared materials for their own.
            EXPECT_FALSE(r->materialName.starts_with("ch"))
                << r->gameObject()->name() << ": " << r->materialName;
        }
        // Props stand on their origin so a scene places them by their foot point.
        EXPECT_NEAR(VisibleBounds(*prop).min.y, 0.0f, 0.05f);
    }
}

// Heights a 1.7 m character can walk through, climb, lean on or sit at.
TEST_F(PropLibraryTest, PropsAreSizedForTheCharacter) {
    struct Case {
        const char* prefab;
        float minHeight, maxHeight;
    };
    const Case cases[] = {
        {"props/WoodenDoor", 2.1f, 2.5f},   {"props/MetalDoor", 2.1f, 2.5f},
        {"props/StoneDoorway", 2.2f, 2.6f}, {"props/Ladder", 2.3f, 3.0f},
        {"props/Railing", 0.9f, 1.15f},     {"props/Bench", 0.7f, 0.95f},
        {"props/LampPost", 2.6f, 3.6f},     {"props/Column", 2.4f, 3.4f},
        {"props/Crate", 0.5f, 0.9f},        {"props/PushButton", 0.85f, 1.1f},
        {"props/Lever", 0.6f, 1.0f},        {"props/Stairs", 0.8f, 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        engine::GameObject* prop = Build(c.prefab);
        ASSERT_NE(prop, nullptr);
        const float height = VisibleBounds(*prop).max.y - VisibleBounds(*prop).min.y;
        EXPECT_GE(height, c.minHeight);
        EXPECT_LE(height, c.maxHeight);
    }
}

// Doors, lids, levers and buttons move about a named child; the part a player taps moves with it.
// Turning parts hinge at one end: a pivot in the middle of the part would swing it through its frame.
TEST_F(PropLibraryTest, MovingPartsHangFromPivotsAtTheirHinge) {
    struct Case {
        const char* prefab;
        const char* pivot;
        const char* tapped; // path below the pivot ("" for the pivot itself)
        bool turns;
        Vec3 open; // local Euler angles of the pivot when open or thrown
    };
    const Case cases[] = {
        {"props/WoodenDoor", "Hinge", "Leaf", true, {0, -90, 0}},
        {"props/MetalDoor", "Hinge", "Leaf", true, {0, -90, 0}},
        {"props/StoneDoorway", "Hinge", "Leaf", true, {0, -90, 0}},
        {"props/Chest", "LidHinge", "Lid", true, {100, 0, 0}},
        {"props/Lever", "Pivot", "", true, {35, 0, 0}},
        {"props/PushButton", "Button", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        engine::GameObject* prop = Build(c.prefab);
        ASSERT_NE(prop, nullptr);
        engine::Transform* pivot = prop->transform()->Find(c.pivot);
        ASSERT_NE(pivot, nullptr);
        engine::Transform* tapped = *c.tapped ? pivot->Find(c.tapped) : pivot;
        ASSERT_NE(tapped, nullptr);
        EXPECT_NE(tapped->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
        if (!c.turns)
            continue;
        const Bounds part = VisibleBounds(*pivot->gameObject());
        // Along some axis the pivot sits at the part's end, not in its middle.
        const Vec3 offCentre =
            glm::abs(pivot->position() - (part.min + part.max) * 0.5f) / ((part.max - part.min) * 0.5f);
        EXPECT_GT(std::max({offCentre.x, offCentre.y, offCentre.z}), 0.75f);
        EXPECT_LE(DistanceToSurface(part, pivot->position()), 0.1f); // an axle may wrap the pivot
        // Opened the documented way, the part swings up and out rather than into the prop.
        pivot->SetLocalEulerAngles(c.open);
        EXPECT_GT(VisibleBounds(*pivot->gameObject()).min.y, pivot->position().y - 0.12f);
    }
}

// The way a chapter dresses a prop: materials swapped on named children of the prefab use.
TEST_F(PropLibraryTest, ChapterRecoloursNamedPartsThroughChildOverrides) {
    LogCapture log;
    const auto use = nlohmann::json::parse(R"({"prefab": "props/WoodenDoor", "components": [
        {"type": "ChildOverrides", "parts": [{"path": "Hinge/Leaf/Slab", "material": "ch3_templeRed"},
                                             {"path": "Frame/Lintel", "material": "ch3_gold"}]}]})");
    engine::GameObject* door = engine::SceneLoader::InstantiateJson(use, "temple door", nullptr);
    engine_.Step(1 / 60.f);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{});
    auto materialOf = [&](const char* path) {
        return door->transform()
            ->Find(path)
            ->gameObject()
            ->GetComponent<engine::MeshRenderer>()
            ->materialName;
    };
    EXPECT_EQ(materialOf("Hinge/Leaf/Slab"), "ch3_templeRed");
    EXPECT_EQ(materialOf("Frame/Lintel"), "ch3_gold");
    EXPECT_EQ(materialOf("Frame/JambLeft"), "woodDark");
}

TEST_F(PropLibraryTest, EveryChapterLightsWithAWarmShadowedKeyACoolFillAndFog) {
    const std::vector<std::string> schemes = PrefabsIn("lighting");
    for (int chapter = 1; chapter <= 5; ++chapter)
        EXPECT_TRUE(std::ranges::count(schemes, "lighting/Chapter" + std::to_string(chapter) + "Lighting"))
            << "chapter " << chapter;
    for (const std::string& name : schemes) {
        SCOPED_TRACE(name);
        LogCapture log;
        engine::GameObject* scheme = Build(name);
        ASSERT_NE(scheme, nullptr);
        EXPECT_EQ(log.lines, std::vector<std::string>{});
        const engine::Light* key = nullptr;
        const engine::Light* fill = nullptr;
        int directional = 0;
        for (const engine::Light* light : scheme->GetComponentsInChildren<engine::Light>()) {
            if (light->type == engine::Light::Type::Directional) {
                key = light;
                ++directional;
            } else {
                fill = light;
            }
        }
        // The renderer draws a single sun, so a second directional light would be lost.
        ASSERT_EQ(directional, 1);
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(key->shadows);
        EXPECT_GT(key->colour.x, key->colour.z);
        EXPECT_LT(key->transform()->forward().y, -0.4f);
        EXPECT_FALSE(fill->shadows);
        EXPECT_GT(fill->colour.z, fill->colour.x);
        // The fill stands across the view axis from the key, on the side the key leaves dark.
        const Vec3 towardsKey = -key->transform()->forward();
        EXPECT_LT(fill->transform()->position().x * towardsKey.x, 0.0f);
        const auto* settings = scheme->GetComponentInChildren<engine::RenderSettings>();
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(settings->fog);
        EXPECT_LT(settings->fogStart, settings->fogEnd);
    }
}

} // namespace
} // namespace propstest
