/*
 * Runs the visual effect components through real engine frames and checks what they end up
 * showing: sprite pictures, fading footprints, animator states, rotations and a texture offset.
 * Each test builds its objects in code, fills in their public fields and then advances simulated
 * time in steps of a sixtieth of a second. Fields are set before the first step or activation,
 * since the components set themselves up from them. Timed checks sit a little before and after the
 * expected moment instead of exactly on it.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/LineBasedRenderer.h"
#include "game/effects/RandomAnimationPlay.h"
#include "game/effects/RotateMe.h"
#include "game/effects/SandStep.h"
#include "game/effects/SpriteAnim.h"
#include "game/world/Level.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;

struct EffectsTest : ::testing::Test {
    engine::Engine engine;
    void Run(float seconds) {
        // The margin absorbs rounding in the summed frame times, which could otherwise add a
        // frame. Run(FRAME) is exactly one step, and Run(0.11f) is seven, about 0.117 s.
        for (float t = 0; t < seconds - 1e-4f; t += FRAME)
            engine.Step(FRAME);
    }
    // The static pointer outlives the fixture, so it is cleared to keep a later test from finding
    // this test's level.
    void TearDown() override { Level::instance = nullptr; }

    SpriteAnim* Sprite(int frames, int startFrame, bool hideOnComplete) {
        engine::GameObject* object = engine::GameObject::Create("Sprite");
        object->AddComponent<engine::MeshRenderer>();
        auto* anim = object->AddComponent<SpriteAnim>();
        AnimSpriteSet set;
        // Each picture carries its index in its name, so a texture found on the renderer tells
        // which frame was shown.
        for (int i = 0; i < frames; ++i)
            set.Anim_Sprites.push_back("Effects/frame" + std::to_string(i));
        anim->AnimationSets = {set};
        anim->startFrame = startFrame;
        anim->hideOnComplete = hideOnComplete;
        anim->speed = 0.1f;
        return anim;
    }
    // Steps the animation frame by frame and lists each picture shown.
    std::vector<int> Frames(SpriteAnim* anim, int steps) {
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i) {
            anim->ShowNextFrame();
            shown.push_back(anim->frame);
        }
        return shown;
    }
};

TEST_F(EffectsTest, ASpriteAnimationRunsToTheEndOfItsFirstSetAndReturnsToItsStart) {
    SpriteAnim* anim = Sprite(8, 5, false);
    // One frame lets the component set itself up; endFrame then holds the size of the first set
    // and is an exclusive bound.
    Run(FRAME);
    EXPECT_EQ(anim->endFrame, 8);
    // Stepping on from 5 gives 6 and 7; 8 is the bound, so it wraps to startFrame 5 and not to 0.
    EXPECT_EQ(Frames(anim, 4), (std::vector<int>{6, 7, 5, 6}));
    EXPECT_EQ(anim->gameObject()->GetComponent<engine::MeshRenderer>()->material.texture, "Effects/frame6");

    anim->SetFrame(0);
    // Stepping back from 0 falls below the range and wraps to its last picture, endFrame - 1 = 7.
    anim->ShowPreviousFrame();
    EXPECT_EQ(anim->frame, 7);
}

TEST_F(EffectsTest, APlayingSpriteAnimationStepsTheFramesASpriteRendererDraws) {
    engine::GameObject* object = engine::GameObject::Create("Spark");
    object->AddComponent<engine::SpriteRenderer>()->blend = engine::draw::Blend::Additive;
    auto* anim = object->AddComponent<SpriteAnim>();
    AnimSpriteSet set;
    set.Anim_Sprites = {"Effects/spark0", "Effects/spark1", "Effects/spark2"};
    anim->AnimationSets = {set};
    anim->speed = 0.1f;
    anim->Play();
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) {
        // Slightly longer than the 0.1 s each picture lasts, so every pass sees exactly one
        // change: after four passes about 0.467 s have gone by, which is four changes and still
        // short of a fifth.
        Run(0.11f);
        engine::draw::DrawList list;
        engine::CollectWorld(engine, list);
        ASSERT_EQ(list.sprites.size(), 1u);
        EXPECT_EQ(list.sprites[0].blend, engine::draw::Blend::Additive);
        drawn.push_back(list.sprites[0].texture);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Effects/spark1", "Effects/spark2", "Effects/spark0",
                                               "Effects/spark1"}));
}

TEST_F(EffectsTest, ASpriteAnimationThatHidesOnCompleteIsGoneAfterItsLastFrame) {
    SpriteAnim* anim = Sprite(3, 0, true);
    // The Ref turns false once the object is destroyed, where a raw pointer could not be tested
    // any more.
    engine::Ref<engine::GameObject> object = anim->gameObject();
    anim->Play();
    // Three pictures of 0.1 s each end at 0.3 s: at 0.25 s the last one is still showing, and at
    // 0.4 s the object must be destroyed, not just inactive.
    Run(0.25f);
    EXPECT_TRUE(object);
    Run(0.15f);
    EXPECT_FALSE(object);
}

TEST_F(EffectsTest, ASpriteAnimationWithAnEmptyRangeOrAWrongSetHoldsItsPicture) {
    SpriteAnim* anim = Sprite(4, 3, false);
    Run(FRAME);
    anim->endFrame = 2; // start beyond the end: no running on through the set
    EXPECT_EQ(Frames(anim, 3), (std::vector<int>{3, 3, 3}));

    // There is one set, so index 3 is out of range and the call must leave both the current set
    // and the shortened endFrame as they were.
    anim->SetAnimation(3);
    EXPECT_EQ(anim->currentAnimation, 0);
    EXPECT_EQ(anim->endFrame, 2);
    // With no sets left, stepping either way must not index into the list; the frame ends at 0
    // instead of the 3 it held.
    anim->AnimationSets.clear();
    anim->ShowNextFrame();
    anim->ShowPreviousFrame();
    EXPECT_EQ(anim->frame, 0);
}

struct FootprintFixture : EffectsTest {
    SandStep* step = nullptr;
    engine::GameObject* print = nullptr;
    engine::ParticleSystem* dust = nullptr;

    void Make(int levelId) {
        engine::GameObject* levelObject = engine::GameObject::Create("Level");
        Level* level = levelObject->AddComponent<Level>();
        level->id = levelId;
        Level::instance = level;
        engine::GameObject* object = engine::GameObject::Create("SandStep");
        // Kept inactive while its fields are filled in, so that the activation at the end finds
        // the level, the lists and the children in place.
        object->SetActive(false);
        print = engine::GameObject::Create("Print", object->transform());
        print->AddComponent<engine::MeshRenderer>();
        dust =
            engine::GameObject::Create("Dust", object->transform())->AddComponent<engine::ParticleSystem>();
        step = object->AddComponent<SandStep>();
        step->footPrint = print;
        step->particles = dust;
        // The lists are indexed by level id minus one: level 1 reads the 0 and gets no print,
        // level 2 reads the 1 and gets the second colour. The red first entries would show up if
        // the index were off by one.
        step->canSpawnPrints = {0, 1};
        step->canSpawnDust = {0, 0};
        step->printLevelColors = {{1, 0, 0}, {0.8f, 0.6f, 0.4f}};
        step->particleLevelColors = {{1, 0, 0}, {0.5f, 0.5f, 0.5f}};
        object->SetActive(true);
    }
    float printAlpha() const { return print->GetComponent<engine::MeshRenderer>()->material.colour.w; }
};

TEST_F(FootprintFixture, AFootprintInALevelWithoutPrintsShowsNothingAndStillHidesLater) {
    Make(1);
    EXPECT_FALSE(print->activeSelf());
    EXPECT_FALSE(dust->gameObject()->activeSelf());
    // The object hides itself somewhere between 2.1 s and 2.25 s after activation, even when it
    // had nothing to show.
    Run(2.1f);
    EXPECT_TRUE(step->gameObject()->activeSelf());
    Run(0.15f);
    EXPECT_FALSE(step->gameObject()->activeSelf());
}

TEST_F(FootprintFixture, APrintTakesTheLevelColourAndFadesFromItsStartOpacity) {
    Make(2);
    ASSERT_TRUE(print->activeSelf());
    EXPECT_FLOAT_EQ(printAlpha(), 0.45f);
    EXPECT_FLOAT_EQ(print->GetComponent<engine::MeshRenderer>()->material.colour.x, 0.8f);
    // The opacity holds at its start value for at least the first quarter second; the fade comes
    // after that.
    Run(0.25f);
    EXPECT_FLOAT_EQ(printAlpha(), 0.45f);
    Run(1.0f);
    EXPECT_LT(printAlpha(), 0.4f);
    EXPECT_GT(printAlpha(), 0.0f);

    // Placed again mid-fade, it starts over.
    step->gameObject()->SetActive(false);
    step->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(printAlpha(), 0.45f);
    // Some 1.25 s had passed before the object was switched off. A hide timer surviving from then
    // would fire about a second into this run, so still being active after 2 s shows that the
    // timer restarted too.
    Run(2.0f);
    EXPECT_TRUE(step->gameObject()->activeSelf());
    Run(0.3f);
    EXPECT_FALSE(step->gameObject()->activeSelf());
}

TEST_F(FootprintFixture, ALevelBeyondTheListsShowsNothing) {
    // Level 14 would read index 13 of lists with two entries; past the end must count as no print
    // and no dust.
    Make(14);
    EXPECT_FALSE(print->activeSelf());
    EXPECT_FALSE(dust->gameObject()->activeSelf());
}

// An idler whose animator knows the integer "Idle", starting at 7.
engine::Animator* Idler(const std::vector<int>& states) {
    engine::GameObject* object = engine::GameObject::Create("Idler");
    auto controller = std::make_shared<engine::AnimatorController>();
    // 7 is in none of the state lists the tests use, so reading it back means that nothing has
    // been picked yet.
    controller->parameters = {{"Idle", engine::AnimatorParameterType::Int, 7}};
    controller->states = {{"Idle"}};
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* idle = object->AddComponent<RandomAnimationPlay>();
    idle->animParameter = "Idle";
    idle->states = states;
    idle->minDelay = 1;
    idle->maxDelay = 2;
    return animator;
}

TEST_F(EffectsTest, RandomAnimationPlayPicksOnlyItsStatesAfterItsDelays) {
    engine::Animator* animator = Idler({2, 4});
    std::set<int> seen;
    for (int second = 0; second < 20; ++second) {
        // The first sample is taken after one second and 7 is not in the expected set, so a state
        // must have been picked by then, not only after a delay of up to 2 s.
        Run(1);
        seen.insert(animator->GetInteger("Idle"));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4})) << "both states, and nothing else, within 20 s of 1 to 2 s delays";
}

TEST_F(EffectsTest, RandomAnimationPlayWithoutStatesLeavesTheAnimatorAloneAndSaysWhy) {
    std::vector<std::string> warnings;
    const auto previous = engine::Log::SetSink([&warnings](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Warning)
            warnings.emplace_back(line);
    });
    engine::Animator* animator = Idler({});
    Run(5);
    // Restored before the checks: a failing ASSERT returns at once and would leave the log writing
    // into a local vector that is gone.
    engine::Log::SetSink(previous);
    EXPECT_EQ(animator->GetInteger("Idle"), 7);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Idler"), std::string::npos) << warnings[0];
}

TEST_F(EffectsTest, RotateMeFlipsThenTurnsEverySixSeconds) {
    engine::GameObject* object = engine::GameObject::Create("Flipper");
    object->AddComponent<RotateMe>();
    // Nothing has turned by 1.9 s, and by 3.9 s one flip and one turn are complete.
    Run(1.9f);
    EXPECT_LT(engine::Angle(object->transform()->rotation(), engine::Quat(1, 0, 0, 0)), 1e-3f);
    Run(2.0f);
    // Read left to right as turns about the object's own axes: half a turn about x, then a quarter
    // turn about the new y. Swapping the factors gives a different pose.
    const engine::Quat once = engine::QuatFromEuler({180, 0, 0}) * engine::QuatFromEuler({0, 90, 0});
    EXPECT_LT(engine::Angle(object->transform()->rotation(), once), 0.5f);
    // One whole period later, at 9.9 s, the same pair of turns has been added once more, hence the
    // product of the pose with itself.
    Run(6.0f);
    EXPECT_LT(engine::Angle(object->transform()->rotation(), once * once), 0.5f);
}

TEST_F(EffectsTest, TheLineTextureScrollsAndItsOffsetStaysWithinOneWidth) {
    engine::GameObject* object = engine::GameObject::Create("Beam");
    auto* line = object->AddComponent<engine::LineRenderer>();
    auto* scroller = object->AddComponent<LineBasedRenderer>();
    scroller->laserLineRenderer = line;
    scroller->laserTexOffsetSpeed = 2;
    Run(0.25f);
    // The offset runs negative: 2 widths a second for 0.25 s is -0.5.
    EXPECT_NEAR(scroller->laserTextureOffset, -0.5f, 0.02f);
    // A further 100 s scrolls 200 widths, yet the offset must stay above -1 and at most 0, so it
    // has to wrap as it goes.
    Run(100);
    EXPECT_GT(scroller->laserTextureOffset, -1.0f);
    EXPECT_LE(scroller->laserTextureOffset, 0.0f);
}

} // namespace
