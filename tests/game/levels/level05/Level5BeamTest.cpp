/*
 * Follows the light through the room as the bulb, telescope and mirror are put in place, in
 * different orders. What counts is which cut scene opens, how long the rays have grown and whether
 * a finished beam can start again. Tests call Init first, then place pieces and let time run; the
 * checks depend on the seconds passed, including the 1.6 that Place itself runs.
 */
#include "Level5Fixture.h"

namespace {

using Level5BeamTest = Level5Fixture;

TEST_F(Level5BeamTest, TheRoomStartsWithThePictureAndExitClosedAndTheElevatorDown) {
    engine::GameObject* cabin = Child(root, "Elevator");
    // The position is set before Init so that the test can see Init change the height alone and
    // keep x 1 and z 2.
    cabin->transform()->SetLocalPosition({1, 9, 2});
    level->elevator = cabin;
    level->Init();
    EXPECT_FALSE(Tappable(Level5::PICTURE));
    EXPECT_FALSE(Tappable(Level5::EXIT));
    EXPECT_TRUE(Tappable(Level5::LADDER));
    const engine::Vec3 at = cabin->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.y, Level5::ELEVATOR_Y);
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.z, 2);
    EXPECT_TRUE(level->projectorPut);
    EXPECT_FALSE(Shown(level->bulbRay)) << "no bulb, no beam";
}

TEST_F(Level5BeamTest, TheBulbFirstShowsItsBeamAndTheProjectorsOnly) {
    level->Init();
    Place(Level5::BULB_TARGET);
    EXPECT_TRUE(level->bulbPut);
    EXPECT_TRUE(Shown(level->bulbRay));
    EXPECT_TRUE(Shown(level->projectorRay));
    EXPECT_TRUE(Shown(level->bulbLight));
    // The counters only rise, so a sum of 0 means that neither scene has opened.
    EXPECT_EQ(telescopeScene->opened + fullBeamScene->opened, 0);
    EXPECT_FLOAT_EQ(level->TelescopeRayLength(), 0);
    EXPECT_EQ(AnalyticsManager::lastEvent(), "Level5_UseLightbulb");
}

TEST_F(Level5BeamTest, TheTelescopeWithoutTheMirrorBurnsTheChair) {
    level->Init();
    Place(Level5::BULB_TARGET);
    Place(Level5::TELESCOPE_TARGET);
    EXPECT_EQ(telescopeScene->opened, 1);
    EXPECT_FALSE(Shown(level->projectorRay)) << "the telescope takes the projector's beam";
    // Together with the 1.6 seconds in Place this makes 3.1 seconds since the telescope went in.
    Run(1.5);
    EXPECT_FLOAT_EQ(level->TelescopeRayLength(), Level5::TELESCOPE_RAY_MAX);
    EXPECT_TRUE(Shown(level->chairParticles));
    EXPECT_EQ(fullBeamScene->opened, 0);
    EXPECT_FALSE(level->paintingPushed());
}

// The mirror after the telescope runs the full beam from the burning chair on: the telescope's
// beam stays as it is, the mirror's grows, and the painting comes out.  Nothing plays again.
TEST_F(Level5BeamTest, TheMirrorLaterRunsTheFullBeamWithoutRegrowingTheTelescopeBeam) {
    level->Init();
    Place(Level5::BULB_TARGET);
    Place(Level5::TELESCOPE_TARGET);
    // 5.1 seconds after the telescope, well past the 3 seconds its cut scene lasts, so the mirror
    // meets a room at rest.
    Run(3.5);
    ASSERT_TRUE(Shown(level->chairParticles));
    ASSERT_EQ(CurrentViewId(), -1) << "the telescope's cut scene is over";
    // Act is used instead of Place, which would run 1.6 seconds unwatched. The loop has to see
    // every frame from the start to catch a telescope ray that shrinks even briefly.
    Act(AddTouchable(Level5::MIRROR_TARGET, Touchable::TouchableType::UseTarget));
    float shortest = Level5::TELESCOPE_RAY_MAX;
    // 252 frames, or 4.2 seconds: long enough for the mirror's ray to be full, yet before the
    // picture can be tapped.
    for (int frame = 0; frame < 60 * 4 + 12; ++frame) {
        Run(1 / 60.0);
        shortest = std::min(shortest, level->TelescopeRayLength());
    }
    EXPECT_FLOAT_EQ(shortest, Level5::TELESCOPE_RAY_MAX);
    EXPECT_EQ(fullBeamScene->opened, 1);
    EXPECT_FALSE(Shown(level->chairParticles));
    EXPECT_TRUE(Shown(level->mirrorParticles));
    EXPECT_FLOAT_EQ(level->MirrorRayLength(), Level5::MIRROR_RAY_MAX);
    EXPECT_FALSE(Tappable(Level5::PICTURE)) << "the picture opens only once it is pushed out";
    Run(2);
    EXPECT_TRUE(level->paintingPushed());
    EXPECT_TRUE(Tappable(Level5::PICTURE));
    EXPECT_FALSE(Shown(level->bulbRay));
    EXPECT_FALSE(Shown(level->bulbLight));
    Run(4.5);
    // One resting x for each layer, in the order vario0 to vario3 in which the fixture collects
    // them.
    const float xs[] = {-4.335f, -4.263f, -4.58f, -4.939f};
    for (size_t i = 0; i < layers.size(); ++i)
        EXPECT_NEAR(layers[i]->transform()->localPosition().x, xs[i], 1e-4) << "layer " << i;
    // Both points of the ray start at zero. With the first one also at the maximum, the near end
    // has caught up with the far end and no length is left.
    EXPECT_NEAR(level->mirrorRay->points[0].z, Level5::MIRROR_RAY_MAX, 1e-4) << "the beam has gone out";

    // Later calls replay nothing.
    const float swayed = level->mirrorRay->points[1].x;
    // Tries two ways back into the beam, a direct call and another used target, then gives 3
    // seconds for a replay to show. The unchanged x of the far point shows that the sway has not
    // resumed either.
    level->UpdateRay();
    Act(AddTouchable(Level5::PROJECTOR_TARGET, Touchable::TouchableType::UseTarget));
    Run(3);
    EXPECT_EQ(telescopeScene->opened, 1);
    EXPECT_EQ(fullBeamScene->opened, 1);
    EXPECT_FALSE(Shown(level->projectorRay));
    EXPECT_FLOAT_EQ(level->mirrorRay->points[1].x, swayed);
}

TEST_F(Level5BeamTest, AFullBeamPlayedOnceIsNotReplayedByALaterCall) {
    level->Init();
    // The bulb goes in last here, so the telescope and the mirror are already waiting when the
    // light comes on.
    Place(Level5::TELESCOPE_TARGET);
    Place(Level5::MIRROR_TARGET);
    EXPECT_EQ(telescopeScene->opened + fullBeamScene->opened, 0) << "a dark bulb sends no beam";
    Place(Level5::BULB_TARGET);
    Run(0.5);
    EXPECT_EQ(telescopeScene->opened, 0) << "with every piece in place the full beam runs";
    EXPECT_EQ(fullBeamScene->opened, 1);
    // 3.6 seconds after the bulb, so the full beam has had time to grow the telescope's ray
    // without the telescope's own scene.
    Run(1.5);
    EXPECT_FLOAT_EQ(level->TelescopeRayLength(), Level5::TELESCOPE_RAY_MAX) << "grown on the way";
    level->UpdateRay();
    Run(1);
    EXPECT_EQ(fullBeamScene->opened, 1);
}

} // namespace
