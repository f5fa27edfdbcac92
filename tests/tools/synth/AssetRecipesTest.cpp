/*
 * Checks the game's real sound recipes in the source tree: that the list of required clips and the
 * recipe files match each other, and that the rendered audio meets the limits on length, loudness
 * and loop joins. The first test only parses; the other two render a whole folder through
 * renderAll, one job per recipe, and then measure the results one by one. Clips are named by
 * folder and file stem throughout, and that name labels the failures.
 */
#include "SynthTestUtil.h"
#include "tools/synth/Loudness.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <set>

namespace synth {
namespace {

namespace fs = std::filesystem;
using testing_util::largestStep;
using testing_util::seamStep;

// The path is fixed at compile time, so the tests read the recipes in place whatever the working
// directory is.
const fs::path kSounds = fs::path(TM_SOURCE_DIR) / "assets" / "sounds";

// The clips the game asks for, "Sounds/<id>" or "Music/<id>", from the list kept beside the recipes.
std::vector<std::string> requiredClips() {
    // If the list can't be opened the result is empty, which the minimum count in the first test
    // turns into a failure.
    std::ifstream in(kSounds / "ids.txt");
    std::vector<std::string> clips;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            clips.push_back(line);
    return clips;
}

// Looks at the folder itself and not below it, in no particular order. Sounds/Click.recipe becomes
// "Sounds/Click", the same form as a line of ids.txt.
std::vector<std::string> recipesIn(const std::string& folder) {
    std::vector<std::string> clips;
    for (const auto& entry : fs::directory_iterator(kSounds / folder))
        if (entry.path().extension() == ".recipe")
            clips.push_back(folder + "/" + entry.path().stem().string());
    return clips;
}

Recipe loadClip(const std::string& clip) {
    return loadRecipe((kSounds / (clip + ".recipe")).string());
}

struct RenderedClip {
    std::string clip;
    Recipe recipe;
    Rendered sound;
};

// Renders a folder's recipes side by side; the long loops dominate the time.
std::vector<RenderedClip> renderAll(const std::string& folder) {
    // The async policy forces a thread for each job; the default policy may defer the work and run
    // it in turn. The clip name is captured by value because the list it comes from is gone once
    // the loop ends, while jobs may still be running.
    std::vector<std::future<RenderedClip>> jobs;
    for (const std::string& clip : recipesIn(folder))
        jobs.push_back(std::async(std::launch::async, [clip] {
            Recipe recipe = loadClip(clip);
            Rendered sound = render(recipe);
            return RenderedClip{clip, std::move(recipe), std::move(sound)};
        }));
    std::vector<RenderedClip> clips;
    // Results come back in the order the jobs were started, and an exception from loading or
    // rendering is thrown again here.
    for (auto& job : jobs)
        clips.push_back(job.get());
    return clips;
}

TEST(AssetRecipes, EveryRequiredClipHasARecipeThatParses) {
    const auto clips = requiredClips();
    // At least 97 entries. Without this a missing or shortened list would let the loop below pass
    // on little or nothing.
    ASSERT_GE(clips.size(), 83u + 4u + 5u + 5u);
    std::set<std::string> seen;
    for (const std::string& clip : clips) {
        // insert reports false for a name already in the set, which is how a duplicate line shows
        // up.
        EXPECT_TRUE(seen.insert(clip).second) << "listed twice: " << clip;
        ASSERT_TRUE(clip.rfind("Sounds/", 0) == 0 || clip.rfind("Music/", 0) == 0) << clip;
        ASSERT_TRUE(fs::exists(kSounds / (clip + ".recipe"))) << "no recipe for " << clip;
        EXPECT_NO_THROW(loadClip(clip)) << clip;
    }
    // The other direction: a recipe file that the list doesn't mention fails too.
    for (const char* folder : {"Sounds", "Music"})
        for (const std::string& clip : recipesIn(folder))
            EXPECT_TRUE(seen.count(clip)) << clip << " has a recipe but is not in ids.txt";
}

TEST(AssetRecipes, MusicLoopsSeamlesslyForAtLeastNinetySeconds) {
    for (const auto& [clip, recipe, music] : renderAll("Music")) {
        EXPECT_EQ(recipe.loop, LoopMode::Wrap) << clip;
        EXPECT_GE(static_cast<double>(music.samples.size()) / music.sampleRate, 90.0) << clip;
        // The jump from the last sample back to the first may be at most half as large again as
        // the biggest jump inside the clip, so the join is no sharper than the music itself.
        EXPECT_LE(seamStep(music.samples), 1.5 * largestStep(music.samples)) << clip;
        EXPECT_LE(integratedLoudness(music.samples, music.sampleRate), -20.0)
            << clip << " should sit under the effects";
    }
}

TEST(AssetRecipes, EffectsShareOneLoudnessBandAndLoopsJoin) {
    for (const auto& [clip, recipe, sound] : renderAll("Sounds")) {
        ASSERT_FALSE(sound.samples.empty()) << clip;
        EXPECT_LE(peakDb(sound.samples), kPeakCeilingDb + 0.01) << clip;
        // A loop is judged by its loudness over the whole length, a one-shot by its loudest
        // moment, since the quiet tail would drag an average down.
        const double loudness =
            measureLoudness(sound.samples, sound.sampleRate,
                            sound.loops ? LoudnessMeasure::Integrated : LoudnessMeasure::MaxMomentary);
        // Only transients too sharp for the limiter may fall short of their level, and never by much.
        EXPECT_GE(loudness, recipe.levelLufs - 6.0) << clip;
        EXPECT_LE(loudness, recipe.levelLufs + 0.5) << clip;
        // These two lines bound the level the recipe asks for, not the measured one. A recipe at
        // -14 may thus measure between -20 and -13.5.
        EXPECT_GE(recipe.levelLufs, -24.0) << clip;
        EXPECT_LE(recipe.levelLufs, -14.0) << clip;
        if (sound.loops) {
            EXPECT_LE(seamStep(sound.samples), 1.5 * largestStep(sound.samples)) << clip;
        }
    }
}

} // namespace
} // namespace synth
