/*
 * Checks that a mesh key is built once and shared, and that ids which were not handed out find
 * nothing.
 */
#include "engine/mesh/MeshRegistry.h"

#include "engine/mesh/Primitives.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MeshRegistry, SharesMeshesByKeyAndRejectsUnknownIds) {
    MeshRegistry registry;
    int made = 0;
    const auto box = [&] {
        ++made;
        return MakeBox({1, 1, 1});
    };
    const MeshId first = registry.FindOrAdd("box 1 1 1", box);
    // The factory must not run again for a known key, which the counter shows.
    const MeshId again = registry.FindOrAdd("box 1 1 1", box);
    const MeshId other = registry.Add(MakeSphere(1));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(made, 1);
    ASSERT_NE(registry.Find(first), nullptr);
    EXPECT_EQ(registry.Find(first)->TriangleCount(), 12u);
    EXPECT_EQ(registry.Find(kNoMesh), nullptr);
    // The latest id plus one has not been handed out yet.
    EXPECT_EQ(registry.Find(other + 1), nullptr);
}

} // namespace
} // namespace engine
