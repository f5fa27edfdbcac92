// The inventory bar with a few items, drawn for real at 1920x1080 into a PNG for a look.

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/setup/EngineSetup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawItems.h"
#include "game/inventory/Inventory.h"
#include "game/inventory/InventoryComponents.h"
#include "game/inventory/InventoryItem.h"
#include "game/inventory/Slot.h"
#include "game/text/Language.h"
#include "game/world/Chapter.h"
#include "game/world/Level.h"
#include "tests/support/Offscreen.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Pictures go below the build directory, not into the source tree.
const std::filesystem::path kOutput = TM_BINARY_DIR "/test-output/inventory";
constexpr glm::ivec2 kSize{1920, 1080};

// A chapter and level that only name where the item pictures are (inactive: they run nothing).
template <class T> T* Named(const char* name, int id) {
    engine::GameObject* holder = engine::GameObject::Create(name);
    // Switched off before the component is added, so that the component does not start running.
    holder->SetActive(false);
    T* made = holder->AddComponent<T>();
    made->id = id;
    return made;
}

TEST(InventoryRenderTest, TheBarWithItemsLooksFinished) {
    std::string error;
    engine::MeshRegistry meshes;
    auto target = offscreen::Target::Open(kSize, meshes, &error);
    // A machine without graphics skips the test, while a target that opens but is not ready fails
    // it below.
    if (!target)
        GTEST_SKIP() << "no GL context can be created here: " << error;
    ASSERT_TRUE(target->ready()) << target->error();

    engine::Screen::SetSize(kSize.x, kSize.y);
    engine::Resources::SetRoots({TM_BINARY_DIR "/assets", TM_SOURCE_DIR "/assets"});
    engine::RegisterEngineComponents();
    RegisterInventoryComponents(engine::ComponentRegistry::Global());
    Language::Load("English");
    engine::Engine engine;
    engine::ConnectEngineServices(engine);
    // Both instances are global and set before the bar collects anything, since item pictures are
    // found through them. They are cleared at the end of the test.
    Chapter::instance = Named<Chapter>("Chapter", 1);
    Level::instance = Named<Level>("Level", 1);
    engine::GameObject* hud =
        engine::GameObject::Create("HUD", nullptr, std::make_unique<engine::RectTransform>());
    // Equal to the picture size, so one canvas unit covers one pixel.
    hud->AddComponent<engine::Canvas>()->referenceResolution = {1920, 1080};
    auto* bar = engine::SceneLoader::Instantiate("ui/inventory/InventoryBar", hud->transform())
                    ->GetComponent<Inventory>();
    bar->Init();
    // Five pick-ups but four kinds: the second coconut joins the first as a stack.
    for (const char* id : {"Coconut01", "Coconut01", "Corkscrew01", "Key01", "Handle01"})
        bar->CollectItem(id, engine::Vec3(960, 600, 0), false, false);
    // 200 frames are about 3.3 seconds, time for the items to land in their slots.
    for (int frame = 0; frame < 200; ++frame)
        engine.Step(1.0f / 60.0f);
    bar->GetItemOfType("Corkscrew01")->slot->Open(false);
    bar->ActivateItem("Key01", true);
    // Three quarters of a second for the slot to open and the key to show as active.
    for (int frame = 0; frame < 45; ++frame)
        engine.Step(1.0f / 60.0f);

    // Builds a fresh draw list for each picture, so nothing from the first shot carries over into
    // the second.
    const auto capture = [&](const std::string& name) {
        engine::draw::DrawList list;
        list.camera.clearColour = {0.75f, 0.89f, 0.92f, 1};
        engine::AppendUiDrawItems(engine, list.ui);
        return target->Shoot(list, kOutput / (name + ".png"));
    };
    const offscreen::Picture picture = capture("bar");
    // Checked before single pixels are read from the picture.
    ASSERT_EQ(picture.width, kSize.x);
    // The bar's row differs from the empty sky above it.
    const engine::Vec2 coconut(bar->GetItemOfType("Coconut01")->transform()->position());
    EXPECT_NE(picture.At(glm::ivec2(coconut)), picture.At({960, 800}));

    // The key dragged up and over the handle, for a look at a drag in progress.
    bar->GetItemOfType("Corkscrew01")->slot->Close();
    const engine::Vec2 key(bar->GetItemOfType("Key01")->transform()->position());
    const engine::Vec2 handle(bar->GetItemOfType("Handle01")->transform()->position());
    // 21 frames take t from 0 to 1. The first puts the finger on the key, which starts the drag,
    // and the others move it in even steps.
    for (int frame = 0; frame <= 20; ++frame) {
        const float t = static_cast<float>(frame) / 20;
        // The path ends at the handle plus (10, -20). The dragged picture is held 60 above the
        // finger, so the key comes to rest at about (10, 40) from the handle's centre.
        engine.Service<engine::Input>().Feed(
            {.fingers = {{0, key + (handle - engine::Vec2(0, 60) + engine::Vec2(10, 40) - key) * t}}});
        engine.Step(1.0f / 60.0f);
    }
    // No lift is fed before the second picture, so the drag is still under way in it.
    for (int frame = 0; frame < 30; ++frame)
        engine.Step(1.0f / 60.0f);
    capture("drag");
    Chapter::instance.Reset();
    Level::instance.Reset();
}

} // namespace
