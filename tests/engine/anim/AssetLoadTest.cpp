/*
 * Feeds malformed JSON to the clip and controller parsers and checks the text of the exceptions,
 * then runs the asset cache and Animator against a small folder written to disk. The parser tests
 * call FromJson directly with made-up file names and need no files. The fixture's tests go through
 * Resources, whose roots are process-wide, so SetUp swaps them for the folder and TearDown puts
 * them back. Errors surface in three ways: FromJson throws, AnimationAssets returns an empty
 * result and fills a string, and Animator logs and, for binding, keeps a list.
 */
#include "AnimFixture.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace engine::animtest {
namespace {

using ::testing::HasSubstr;

// The message is matched as a substring, so a case gives just the part that identifies its fault
// and leaves the rest of the wording free.
struct BadFile {
    std::string json;
    const char* message;
};

TEST(ClipLoadTest, MalformedClipsAreErrorsNamingTheFileAndPlace) {
    const BadFile cases[] = {
        {R"({"curves": [{"path": "A", "property": "size", "keys": [[0, 1, 1, 1]]}]})",
         "curve 0: unknown property \"size\""},
        {R"({"curves": [{"path": "A", "property": "scale", "keys": [[0.5, 1, 1, 1], [0.2, 1, 1, 1]]}]})",
         "curve 0: key times must increase"},
        {R"({"curves": [{"path": "A", "property": "scale", "keys": [[0, 1, 1]]}]})",
         "a key is [time, x, y, z]"},
        {R"({"length": 1, "curves": [{"path": "A", "property": "scale", "keys": [[2, 1, 1, 1]]}]})",
         "a key lies after the clip's length"},
        {R"({"curves": [{"path": "A", "property": "euler", "interpolation": "cubic", "keys": [[0, 0, 0, 0]]}]})",
         "unknown interpolation \"cubic\""},
        {R"({"length": 1, "curves": [], "events": [{"time": 1.5, "name": "Step"}]})",
         "event 0: event time lies outside"},
        {R"({"length": 1, "curves": [], "loops": true})", "unknown key \"loops\""},
        {R"({"curves": []})", "\"length\" must be above 0"},
        {R"({"curves": [ )", "Walk.anim.json"},
    };
    for (const auto& c : cases) {
        // FromJson has to throw, so reaching the line after it is the failure. Catching
        // std::exception lets a case pass whichever exception type reports it, provided the text
        // names the file. The unterminated last case checks nothing beyond that name.
        try {
            AnimationClip::FromJson(c.json, "Walk.anim.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr("Walk.anim.json")) << c.json;
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST(ControllerLoadTest, MalformedControllersAreErrors) {
    // Spliced into the transition cases so that each has two valid states, and the error can come
    // from the transition alone.
    const std::string states = R"("states": [{"name": "Idle", "clip": "Still"}, {"name": "Walk"}])";
    const BadFile cases[] = {
        {R"({"states": [{"name": "Idle", "clip": "Missing"}]})", "no clip Missing"},
        {R"({"states": []})", "\"states\" is empty"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\" appears twice"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "no state \"B\""},
        {R"({"parameters": [{"name": "S", "type": "Double"}], "states": [{"name": "A"}]})",
         "unknown type \"Double\""},
        {R"({"parameters": [{"name": "S", "type": "Float"}], )" + states +
             R"(, "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"param": "S", "mode": "Greater"}]}]})",
         "transition 0: no state \"Run\""},
        {R"({"parameters": [{"name": "S", "type": "Float"}], )" + states +
             R"(, "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"param": "T", "mode": "Greater"}]}]})",
         "no parameter \"T\""},
        {R"({"parameters": [{"name": "S", "type": "Float"}], )" + states +
             R"(, "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"param": "S", "mode": "If"}]}]})",
         "mode \"If\" does not apply to parameter \"S\""},
        {R"({"parameters": [{"name": "B", "type": "Bool"}], )" + states +
             R"(, "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"param": "B", "mode": "Greater"}]}]})",
         "mode \"Greater\" does not apply"},
        {R"({)" + states + R"(, "transitions": [{"from": "Idle", "to": "Walk"}]})", "needs a condition"},
    };
    // Takes the place of the asset lookup and knows one clip, "Still". The exception for any other
    // name carries no file name, yet the "Missing" case expects Figure.controller.json in the
    // text, so FromJson must add it to errors raised by the loader.
    auto loadClip = [](const std::string& name) -> std::shared_ptr<const AnimationClip> {
        if (name == "Still")
            return Clip("Still", R"({"length": 1, "curves": []})");
        throw std::runtime_error("no clip " + name);
    };
    for (const auto& c : cases) {
        try {
            AnimatorController::FromJson(c.json, "Figure.controller.json", loadClip);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const std::exception& e) {
            EXPECT_THAT(e.what(), HasSubstr("Figure.controller.json")) << c.json;
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

// A private asset folder with one controller and its clip.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(TM_BINARY_DIR) / "test-output/anim/assets";
        // An output stream does not create folders, so "animations" must exist before the first
        // Write. The call accepts a folder left by an earlier test, and the files are written
        // again each time.
        std::filesystem::create_directories(folder_ / "animations");
        Write(
            "animations/Nod.anim.json",
            R"({"length": 1, "loop": true, "curves": [{"path": "Head", "property": "euler", "keys": [[0, 0, 0, 0], [0.5, 20, 0, 0]]}]})");
        Write("animations/Nodder.controller.json",
              R"({"states": [{"name": "Nod", "clip": "Nod", "tag": "Idle"}]})");
        // Saved before SetRoots replaces them, since TearDown has no other way to know the former
        // roots.
        previous_ = Resources::roots();
        Resources::SetRoots({folder_.string()});
    }
    void TearDown() override { Resources::SetRoots(previous_); }
    // The temporary stream closes at the end of the statement, so the text is on disk when Write
    // returns and can be loaded at once.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder_ / name) << text; }

    Engine engine;
    std::filesystem::path folder_;
    std::vector<std::string> previous_;
};

TEST_F(AssetFolderTest, AssetsAreReadOnceAndSharedByName) {
    std::string error;
    auto controller = AnimationAssets::Get().Controller("Nodder", &error);
    ASSERT_TRUE(controller) << error;
    // Compares pointers, not contents: loading the controller must have put "Nod" in the same
    // cache that Clip reads.
    EXPECT_EQ(controller->states[0].clip, AnimationAssets::Get().Clip("Nod"));
    EXPECT_EQ(controller, AnimationAssets::Get().Controller("Nodder"));
    // A name that climbs out of the folder is refused as a name, with a different message from the
    // well-formed "Shake", which merely has no file.
    EXPECT_FALSE(AnimationAssets::Get().Clip("../Nod", &error));
    EXPECT_THAT(error, HasSubstr("not a valid animation asset name"));
    EXPECT_FALSE(AnimationAssets::Get().Clip("Shake", &error));
    EXPECT_THAT(error, HasSubstr("animations/Shake.anim.json not found"));
}

TEST_F(AssetFolderTest, AClipNamingAMissingChildIsAClearError) {
    LogCapture log;
    auto* root = GameObject::Create("Villager");
    // The clip drives "Head" and the figure has just a "Hat", so exactly one path fails to bind.
    GameObject::Create("Hat", root->transform());
    auto* animator = root->AddComponent<Animator>();
    animator->controllerName = "Nodder";
    // No Step comes between setting the name and this check, so the errors must be available
    // without waiting for a frame.
    ASSERT_EQ(animator->bindErrors().size(), 1u);
    EXPECT_EQ(animator->bindErrors()[0], "Villager: clip \"Nod\": no child \"Head\"");
    EXPECT_THAT(log.lines, ::testing::Contains(animator->bindErrors()[0]));
    engine.Step(kFrame); // the other curves still play; the missing one is skipped safely
    EXPECT_EQ(animator->currentStateName(), "Nod");
}

TEST_F(AssetFolderTest, AMissingControllerIsLoggedOnceAndLeavesTheAnimatorIdle) {
    LogCapture log;
    auto* animator = GameObject::Create("Villager")->AddComponent<Animator>();
    animator->controllerName = "Nobody";
    // Two frames, because a lookup retried on each frame would log a second line and break the
    // count below. SetBool without a controller must not add a line either.
    engine.Step(kFrame);
    engine.Step(kFrame);
    animator->SetBool("Walk", true);
    EXPECT_EQ(animator->currentStateName(), "");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_THAT(log.lines[0], HasSubstr("Villager: Animator: animations/Nobody.controller.json not found"));
}

} // namespace
} // namespace engine::animtest
