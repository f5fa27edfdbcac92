#include "engine/gfx/StillWorld.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::gfx {
namespace {

using Mode = StillWorld::Mode;

draw::DrawList Scene() {
    draw::DrawList list;
    list.camera.view = glm::lookAtLH(glm::vec3(0, 3, -6), glm::vec3(0), glm::vec3(0, 1, 0));
    for (int i = 0; i < 3; ++i) {
        draw::MeshItem item;
        item.mesh = static_cast<MeshId>(i + 1);
        item.world = glm::translate(glm::mat4(1.0f), glm::vec3(static_cast<float>(i), 0, 0));
        list.meshes.push_back(item);
    }
    return list;
}

TEST(StillWorld, KeepsWhatStandsStillAndTellsWhatMovesUntilItSettles) {
    StillWorld still;
    draw::DrawList list = Scene();
    const glm::ivec2 size{640, 360};
    EXPECT_EQ(still.Update(list, size).mode, Mode::Full) << "a first frame has nothing to keep";
    EXPECT_EQ(still.Update(list, size).mode, Mode::Rebuild);
    StillWorld::Frame frame = still.Update(list, size);
    EXPECT_EQ(frame.mode, Mode::Reuse);
    EXPECT_FALSE(frame.anythingMoving());

    // A mesh that is not in the picture any more (moved) forces a new one without it.
    list.meshes[1].world[3].y += 0.5f;
    frame = still.Update(list, size);
    EXPECT_EQ(frame.mode, Mode::Rebuild);
    EXPECT_EQ(frame.moving, (std::vector<bool>{false, true, false}));
    // It keeps moving: drawn over the picture, which stays.
    for (int i = 0; i < 3; ++i) {
        list.meshes[1].world[3].y += 0.1f;
        frame = still.Update(list, size);
        EXPECT_EQ(frame.mode, Mode::Reuse);
        EXPECT_EQ(frame.moving, (std::vector<bool>{false, true, false}));
    }
    // Once it has stayed put long enough it joins the picture.
    int frames = 0;
    do {
        frame = still.Update(list, size);
    } while (frame.mode == Mode::Reuse && ++frames < 100);
    EXPECT_EQ(frame.mode, Mode::Rebuild);
    EXPECT_EQ(frames, StillWorld::kSettleFrames - 1);
    EXPECT_FALSE(still.Update(list, size).anythingMoving());

    // A changed material, an item turned off and a new decoration are all changes of the picture.
    list.meshes[0].material.colour.x = 0.5f;
    EXPECT_EQ(still.Update(list, size).mode, Mode::Rebuild);
    list.meshes.pop_back();
    EXPECT_EQ(still.Update(list, size).mode, Mode::Rebuild);
    list.lines.push_back({.points = {glm::vec3(0), glm::vec3(1)}});
    frame = still.Update(list, size);
    EXPECT_EQ(frame.mode, Mode::Reuse) << "a new decoration is drawn over the picture";
    EXPECT_TRUE(frame.decorationsMoving);

    // A camera creeping into place by invisible amounts keeps the picture; a real move drops it.
    list.camera.view[3].x += 1e-5f;
    EXPECT_NE(still.Update(list, size).mode, Mode::Full);
    list.camera.view[3].x += 0.01f;
    EXPECT_EQ(still.Update(list, size).mode, Mode::Full);
    EXPECT_EQ(still.Update(list, size).mode, Mode::Rebuild);
    list.sun.intensity = 0.5f;
    EXPECT_EQ(still.Update(list, size).mode, Mode::Full) << "so does a change of light";
    EXPECT_EQ(still.Update(list, size).mode, Mode::Rebuild);
    EXPECT_EQ(still.Update(list, {800, 600}).mode, Mode::Full) << "and of size";
}

} // namespace
} // namespace engine::gfx
