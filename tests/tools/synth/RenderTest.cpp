/*
 * Renders short recipes from text and measures the samples: repeatability, file output, loop
 * joins, tail length and final loudness. Most tests follow one path, from recipe text through
 * renderText to a Rendered whose samples, rate and loop flag feed the measuring functions. The
 * last test checks the loudness meter itself against a known signal, which the level tests depend
 * on. Files are written to the system temp directory and removed again.
 */
#include "SynthTestUtil.h"
#include "tools/synth/AudioFile.h"
#include "tools/synth/Loudness.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace synth {
namespace {

using testing_util::largestStep;
using testing_util::renderText;
using testing_util::seamStep;

// Every source of randomness at once: noise, wander, jittered repeats, detune, note choices, humanize.
const char* kBusyRecipe = "seed 4\n"
                          "tempo 100\n"
                          "layer drops repeat=0.2 count=6 jitter=0.1 tune=300 vary=6\n"
                          "  modes freq=900 ratios=1,2.7 decays=0.2,0.1\n"
                          "layer hiss dur=1.5\n"
                          "  noise pink\n"
                          "  bandpass wander:3:500:3000 q=2\n"
                          "instrument p\n"
                          "  pluck decay=0.8\n"
                          "  delay time=0.2 feedback=0.4\n"
                          "track p humanize=0.02\n"
                          "  notes C4|E4|G4:0.5?0.7 A3m:1 *2\n"
                          "master\n"
                          "  reverb room=0.6 mix=0.2\n";

// Binary mode and the stream buffer iterators keep every byte, including those that look like
// whitespace or line ends. A file that can't be opened gives an empty vector.
std::vector<char> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Equality is exact, sample for sample and byte for byte. Random state that isn't derived from the
// seed, or a file format that stores a time or a random serial number, would break it.
TEST(Render, SameRecipeGivesSameBytesAndTheSeedMatters) {
    const Rendered a = renderText(kBusyRecipe);
    const Rendered b = renderText(kBusyRecipe);
    // Two empty renders would compare equal, so the result must first be shown to hold more than a
    // second of sound at 44100 Hz.
    ASSERT_GT(a.samples.size(), 44100u);
    EXPECT_EQ(a.samples, b.samples);

    const auto dir = std::filesystem::temp_directory_path() / "tm-synth-test";
    std::filesystem::create_directories(dir);
    for (const char* ext : {".wav", ".ogg"}) {
        writeAudio((dir / (std::string("a") + ext)).string(), a.samples, a.sampleRate);
        writeAudio((dir / (std::string("b") + ext)).string(), b.samples, b.sampleRate);
        const auto bytes = fileBytes(dir / (std::string("a") + ext));
        // Guards the next line in the same way: two missing files would both read as empty and
        // match.
        EXPECT_GT(bytes.size(), 1000u) << ext;
        EXPECT_EQ(bytes, fileBytes(dir / (std::string("b") + ext))) << ext;
    }
    std::filesystem::remove_all(dir);

    std::string reseeded = kBusyRecipe;
    // Only the seed digit differs, so a change in the samples must come from the random choices.
    reseeded.replace(reseeded.find("seed 4"), 6, "seed 5");
    EXPECT_NE(renderText(reseeded).samples, a.samples);
}

TEST(Render, WavHeaderDescribesMono16Bit) {
    const auto path = std::filesystem::temp_directory_path() / "tm-synth-header.wav";
    writeWav(path.string(), std::vector<float>(100, 0.5f), 22050);
    const auto bytes = fileBytes(path);
    std::filesystem::remove(path);
    // A header of 44 bytes plus 100 samples of 2 bytes each. Stopping here on a mismatch keeps the
    // fixed offsets below inside the buffer.
    ASSERT_EQ(bytes.size(), 44u + 200u);
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 1); // channels
    // WAV numbers are stored low byte first: 34 + 86 * 256 = 22050. The casts keep a byte of 128
    // or more from turning negative where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(bytes[24]) | (static_cast<unsigned char>(bytes[25]) << 8), 22050);
    EXPECT_EQ(bytes[34], 16); // bits per sample
    // The first sample follows the header directly; 0.5 is half of the 16-bit range, 16384.
    EXPECT_EQ(static_cast<unsigned char>(bytes[44]) | (static_cast<unsigned char>(bytes[45]) << 8), 16384);
}

TEST(Render, WrappedLoopCarriesANoteHeldOverTheEndIntoTheStart) {
    // The last note is still sounding (with reverb) when the loop ends; a plain cut would jump to silence.
    const Rendered loop = renderText("tempo 60\nbars 2\nloop wrap\n"
                                     "instrument pad\n  osc sine\n  amp adsr a=0.2 d=0.5 s=0.8 r=1\n"
                                     "track pad legato=3\n  notes r:7 A3:1\n"
                                     "master\n  reverb room=0.5 mix=0.3\n");
    // Two bars of 4 beats at one second each are 8 seconds. Wrapping must keep that length exactly
    // instead of adding the tail to the end.
    ASSERT_EQ(loop.samples.size(), 8u * 44100u);
    // The track opens with a rest of 7 beats, so sound about 2 ms in can come only from the tail
    // folded back to the start.
    EXPECT_GT(std::abs(loop.samples[100]), 0.01f) << "the held note should sound at the start";
    EXPECT_LE(seamStep(loop.samples), 1.5 * largestStep(loop.samples));
}

TEST(Render, CrossfadedLoopJoinsAFilteredNoiseBed) {
    // Noise has no period that could happen to fit the loop, and both the filter and the volume
    // keep moving, so the two ends would not meet without the crossfade.
    const Rendered loop = renderText("rate 22050\nlength 6\nloop crossfade 1.5\n"
                                     "layer bed\n  noise brown\n  lowpass wander:0.4:150:600\n"
                                     "  volume lfo:0.3:0.4:1\n");
    // The overlap must not change the length: 6 seconds at the recipe's own rate.
    ASSERT_EQ(loop.samples.size(), 6u * 22050u);
    EXPECT_LE(seamStep(loop.samples), 1.5 * largestStep(loop.samples));
}

TEST(Render, OneShotEndsWhenItsTailHasDiedAway) {
    const Rendered knock = renderText("layer k\n  modes freq=300 ratios=1 decays=0.5\n");
    // With no length or dur given, the decay alone decides where the sound stops: about 0.5
    // seconds.
    EXPECT_NEAR(static_cast<double>(knock.samples.size()) / knock.sampleRate, 0.5, 0.05);
    // Ending on an exact zero keeps playback from clicking when the clip stops.
    EXPECT_EQ(knock.samples.back(), 0.0f);
}

// The target is in LUFS and has to agree with the recipe's level line. Rows without such a line
// expect -18, which pins the default.
struct LevelCase {
    const char* what;
    const char* recipe;
    double target;
};

class Normalised : public testing::TestWithParam<LevelCase> {};

// Whatever gain the recipe ends with, the sound reaches its target level and stays below the ceiling;
// only peaks too sharp for the limiter may leave it a little quieter.
TEST_P(Normalised, ReachesTheTargetBelowTheCeiling) {
    const LevelCase& c = GetParam();
    const Rendered sound = renderText(c.recipe);
    // The measure has to suit the sound: the whole length for a loop, the loudest moment for a
    // one-shot.
    const double loudness =
        measureLoudness(sound.samples, sound.sampleRate,
                        sound.loops ? LoudnessMeasure::Integrated : LoudnessMeasure::MaxMomentary);
    EXPECT_LE(peakDb(sound.samples), kPeakCeilingDb + 0.01);
    EXPECT_LE(loudness, c.target + 0.3);
    EXPECT_GE(loudness, c.target - 0.3);
}

// The closing gains run from -45 to 20 dB, so sounds far too quiet and far too loud must both
// arrive at their target.
const LevelCase kLevels[] = {
    {"quiet tone", "layer t dur=1\n  osc sine freq=440\n  gain -45\n", -18},
    {"hot driven saw", "level -16\nlayer t dur=1\n  osc saw freq=110\n  drive 4\n  gain 20\n", -16},
    {"noise bed loop", "length 4\nloop crossfade 1\nlevel -24\nlayer n\n  noise pink\n  gain -30\n", -24},
    {"ringing knock", "layer k\n  modes freq=200 ratios=1,3 decays=0.3,0.1\n  gain 10\n", -18},
};

INSTANTIATE_TEST_SUITE_P(Render, Normalised, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelCase>& param) {
                             return "case" + std::to_string(param.index);
                         });

// A burst this short would need peaks above the ceiling to reach the default -18. The ceiling
// wins, so the click must end up more than half a decibel short of its target.
TEST(Render, TooSharpAClickIsTurnedDownRatherThanClipped) {
    const Rendered click = renderText("layer c\n  noise white\n  amp perc a=0 decay=0.004\n");
    const double loudness = maxMomentaryLoudness(click.samples, click.sampleRate);
    EXPECT_LE(peakDb(click.samples), kPeakCeilingDb + 0.01);
    EXPECT_LT(loudness, -18.5);
    // 0.89 is about -1 dB. Hard clipping would leave many samples stuck at the top, whereas a
    // limiter that scales the peaks lets just a few get there.
    size_t atCeiling = 0;
    for (float s : click.samples)
        atCeiling += std::abs(s) >= 0.89f;
    EXPECT_LT(atCeiling, 8u) << "the limiter should hold the peaks, not flatten them";
}

TEST(Loudness, MatchesTheReferenceLevelOfAFullScaleSine) {
    // A 997 Hz sine at full scale measures -3.01 LUFS on a K-weighted meter.
    std::vector<float> sine(48000 * 3);
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = static_cast<float>(std::sin(2 * 3.14159265358979 * 997 * static_cast<double>(i) / 48000));
    // The level is steady, so the average over three seconds and the loudest moment must agree.
    EXPECT_NEAR(integratedLoudness(sine, 48000), -3.01, 0.05);
    EXPECT_NEAR(maxMomentaryLoudness(sine, 48000), -3.01, 0.05);
    // Silence has no finite level in decibels, so the meter returns its fixed constant, compared
    // exactly.
    EXPECT_EQ(integratedLoudness(std::vector<float>(48000, 0.0f), 48000), kSilenceLufs);
}

} // namespace
} // namespace synth
