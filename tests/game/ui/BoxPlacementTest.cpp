#include "game/ui/BoxPlacement.h"

#include <gtest/gtest.h>

namespace {

const engine::Rect kScreen{0, 0, 1920, 1080};
const engine::Vec2 kBox{1000, 200};
const engine::Vec2 kTopRow{960, 840};

bool Covers(engine::Vec2 centre, const engine::Rect& r) {
    const engine::Rect box{centre.x - kBox.x / 2, centre.y - kBox.y / 2, kBox.x, kBox.y};
    const engine::Rect overlap = box.Intersect(r);
    return overlap.width > 0 && overlap.height > 0;
}

TEST(BoxPlacement, TheBoxLeavesWhatMustStayInSightAndStaysNearItsRow) {
    struct Case {
        const char* what;
        std::vector<engine::Rect> keep;
        bool sideways; // the box had to leave its column
    };
    const Case cases[] = {
        {"nothing in the way", {}, false},
        {"a head under the top row", {{1040, 700, 160, 200}}, false},
        // a figure filling the middle column from the bar to the top, its head at the top
        {"a figure from top to bottom", {{1040, 150, 260, 900}, {1100, 850, 120, 150}}, true},
        {"the inventory bar and an arrow", {{400, 0, 1100, 180}, {920, 760, 96, 96}}, false},
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = PlaceBox(kScreen, kBox, kTopRow, c.keep);
        for (const engine::Rect& r : c.keep)
            EXPECT_FALSE(Covers(at, r)) << c.what;
        EXPECT_GE(at.y - kBox.y / 2, 0) << c.what;
        EXPECT_LE(at.y + kBox.y / 2, 1080) << c.what;
        EXPECT_EQ(at.x != kTopRow.x, c.sideways) << c.what;
        if (c.keep.empty()) {
            EXPECT_EQ(at, kTopRow);
        }
    }
}

TEST(BoxPlacement, WithNoFreePlaceTheBoxCoversAsLittleAsItCan) {
    // Everything but a strip along the bottom is to stay in sight.
    const std::vector<engine::Rect> keep{{0, 150, 1920, 930}};
    const engine::Vec2 at = PlaceBox(kScreen, kBox, kTopRow, keep);
    EXPECT_NEAR(at.y, 100, 1);
}

} // namespace
