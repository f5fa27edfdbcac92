// The central machine's tube sockets (each its own tube) and the crystal controller's sockets
// (any cylinder fits any empty one).
#include "game/puzzles/SocketArming.h"

#include <gtest/gtest.h>

namespace {

// Each tube socket lists a single accepted id, its own, so an id can arm at most one of the five.
SocketArming Tubes() {
    SocketArming tubes;
    for (const char* id : {"Tube0113", "Tube0213", "Tube0313", "Tube0413", "Tube0513"})
        tubes.sockets.push_back({.accepts = {id}, .own = id});
    return tubes;
}

TEST(SocketArmingTest, ATubeArmsOnlyItsOwnEmptySocket) {
    SocketArming tubes = Tubes();
    // Armed gives one flag per socket in the order they were added; Tube0413 went in fourth, so
    // its flag is at index 3.
    EXPECT_EQ(tubes.Armed("Tube0413"), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(tubes.Armed("Coconut01"), std::vector<bool>(5, false));
    EXPECT_EQ(tubes.Armed(SocketArming::NO_ITEM), std::vector<bool>(5, false));
    EXPECT_FALSE(tubes.Fill(0, "Tube0413")) << "not this socket's tube";
    EXPECT_TRUE(tubes.Fill(3, "Tube0413"));
    EXPECT_FALSE(tubes.Fill(3, "Tube0413")) << "already filled";
    EXPECT_EQ(tubes.Armed("Tube0413"), std::vector<bool>(5, false));
    // With nothing held, the first empty socket is pointed at. Only socket 3 is filled so far,
    // which gives 0; once 0, 1 and 2 are filled too, the answer moves on to 4.
    EXPECT_EQ(tubes.PointAt(SocketArming::NO_ITEM), 0u);
    EXPECT_EQ(tubes.PointAt("Tube0213"), std::nullopt) << "a drag under way is not pointed over";
    for (size_t i : {0u, 1u, 2u})
        tubes.Fill(i, tubes.sockets[i].own);
    EXPECT_EQ(tubes.PointAt(""), 4u);
    EXPECT_FALSE(tubes.AllFilled());
    tubes.Fill(4, "Tube0513");
    EXPECT_TRUE(tubes.AllFilled());
    EXPECT_EQ(tubes.PointAt(SocketArming::NO_ITEM), std::nullopt);
}

TEST(SocketArmingTest, AnyCylinderArmsEveryEmptySocketAndATakenBackOneFreesIt) {
    SocketArming crystals;
    for (const char* own : {"CrystalRed07", "CrystalBlue07", "CrystalGreen07", "CrystalYellow07"})
        crystals.sockets.push_back({.own = own});
    // Socket 1 belongs to CrystalBlue07, yet the red one fills it, so index 1 is the flag that
    // goes false below.
    crystals.Fill(1, "CrystalRed07"); // a wrong one, loose
    EXPECT_EQ(crystals.Armed("CrystalGreen07"), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(crystals.OwnSocketOf("CrystalGreen07"), 2u) << "where the hint points";
    EXPECT_EQ(crystals.Armed("Hexagon112"), std::vector<bool>(4, false)) << "not one of the set";
    crystals.Empty(1);
    EXPECT_EQ(crystals.Armed("CrystalGreen07"), std::vector<bool>(4, true));
}

} // namespace
