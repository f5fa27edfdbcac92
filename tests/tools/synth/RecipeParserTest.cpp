/*
 * Pins down the recipe text format from both sides. A table of faulty recipes runs through one
 * parameterised test, which demands a RecipeError with the right line and wording; the remaining
 * tests parse valid text and check the resulting structure, first for a whole recipe and then for
 * single note tokens. Wording is matched by fragment, so messages may be extended as long as the
 * fragment and the file and line prefix stay.
 */
#include "tools/synth/RecipeParser.h"

#include "tools/synth/Notes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace synth {
namespace {

// Lines count from 1 and include comment lines. The message is a fragment to be found anywhere in
// the error text, and what only describes the case when a recipe is wrongly accepted.
struct BadRecipe {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

class RejectedRecipe : public testing::TestWithParam<BadRecipe> {};

// The line is checked twice, as a number on the exception and as text at the front of the message,
// for example "bad.recipe:4: ". An exception of another type isn't caught here and fails the test.
TEST_P(RejectedRecipe, NamesTheLineAndTheFault) {
    const BadRecipe& bad = GetParam();
    try {
        parseRecipe(bad.text, "bad.recipe");
        FAIL() << "accepted: " << bad.what;
    } catch (const RecipeError& e) {
        EXPECT_EQ(e.line(), bad.line) << e.what();
        const std::string message = e.what();
        // A match at position 0 means the text starts with the prefix.
        EXPECT_EQ(message.rfind("bad.recipe:" + std::to_string(bad.line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(bad.message), std::string::npos) << message;
    }
}

const BadRecipe kBadRecipes[] = {
    {"unknown command", "layer a\n  osc sine freq=100\n  amp perc decay=1\n  wobble 3\n", 4,
     "unknown command 'wobble'"},
    {"unknown option", "layer a\n  osc sine freq=100 phase=2\n  amp perc\n", 2, "unknown option 'phase'"},
    {"bad number", "# comment\nlayer a at=soon\n  noise white\n  amp perc\n", 2, "bad at 'soon'"},
    {"bad waveform", "layer a\n  osc wobble freq=3\n", 2, "waveform must be"},
    {"missing frequency", "layer a\n  osc saw\n  amp perc\n", 2, "needs freq="},
    {"frequency in an instrument", "instrument a\n  osc saw freq=3\n", 2, "comes from its notes"},
    {"two sources", "layer a\n  osc sine freq=3\n  noise pink\n", 3, "already has a source"},
    {"no source", "seed 2\nlayer a\n  amp perc\n", 2, "has no source"},
    {"effect outside a block", "reverb room=0.5\nlayer a\n  noise white\n  amp perc\n", 1,
     "belongs in a layer"},
    {"points out of order", "layer a\n  noise white\n  amp 0:0,0.5:1,0.2:0\n", 3, "in order"},
    {"endless layer", "layer a\n  noise white\n", 1, "needs amp, dur or a recipe length"},
    {"adsr without a gate", "layer a\n  osc sine freq=A4\n  amp adsr a=0.1 d=0.1 s=0.5 r=0.2\n", 1,
     "needs dur="},
    {"modes mismatch", "layer a\n  modes freq=100 ratios=1,2 decays=1\n", 2, "one decay per ratio"},
    {"runaway feedback", "layer a\n  noise white\n  amp perc\n  delay feedback=0.99\n", 4, "never dies away"},
    {"bad lfo", "layer a\n  noise white\n  amp perc\n  lowpass lfo:1:200\n", 4, "lfo:rate:low:high"},
    {"loop without length", "layer a\n  noise white\n  amp perc\nloop wrap\n", 4, "needs a length"},
    {"bad note", "tempo 90\ninstrument p\n  pluck\ntrack p\n  notes C4 H4:2\n", 5, "note 'H4:2'"},
    {"bad chord quality", "tempo 90\ninstrument p\n  pluck\ntrack p\n  notes C4wow\n", 5, "chord quality"},
    {"unknown instrument", "tempo 90\ninstrument p\n  pluck\ntrack q\n  notes C4\n", 4,
     "unknown instrument 'q'"},
    {"notes outside a track", "tempo 90\ninstrument p\n  pluck\n  notes C4\n", 4, "belongs in a track"},
    {"track past the loop",
     "tempo 60\nbars 1\nloop wrap\ninstrument p\n  pluck\ntrack p\n  notes C4:3 D4:2\n", 6,
     "runs past the end"},
    {"negative seed", "seed -1\nlayer a\n  noise white\n  amp perc\n", 1, "seed must be a whole number"},
    {"fractional count", "length 2\nlayer a repeat=0.1 count=2.5\n  noise white\n  amp perc\n", 2,
     "count must be a whole number"},
    {"absurd unison", "layer a\n  osc saw freq=100 voices=1e30\n  amp perc\n", 2,
     "voices must be a whole number"},
    {"endless repeats", "length 2\nlayer a repeat=0.00001\n  noise white\n  amp perc\n", 2, "repeat must be"},
    {"bars past ten minutes", "tempo 60\nbars 200\nloop wrap\nlayer a\n  noise white\n  amp perc\n", 2,
     "outside 0.01..600 seconds"},
    {"loop too short to hold a sample", "length 0.001\nloop wrap\nlayer a\n  noise white\n  amp perc\n", 1,
     "length must be 0.01..600"},
    {"bars without tempo", "bars 4\nlayer a\n  noise white\n  amp perc\n", 1, "needs a tempo"},
};

// Test names may not contain spaces, so the index is used instead of the description. It counts
// from 0, and inserting a row renames the cases after it.
INSTANTIATE_TEST_SUITE_P(Parser, RejectedRecipe, testing::ValuesIn(kBadRecipes),
                         [](const testing::TestParamInfo<BadRecipe>& param) {
                             return "case" + std::to_string(param.index);
                         });

TEST(RecipeParser, ReadsBlocksOptionsAndControls) {
    // One recipe with each kind of block, so that the checks also show where one block ends and
    // the next begins.
    const Recipe r = parseRecipe("seed 9  # trailing comment\n"
                                 "tempo 120\n"
                                 "bars 2\n"
                                 "loop crossfade 1\n"
                                 "layer bed at=0.5 repeat=2 jitter=0.1\n"
                                 "  noise pink\n"
                                 "  lowpass wander:0.5:300:900 q=2\n"
                                 "instrument keys\n"
                                 "  fm ratio=2 index=0:3,0.5:0\n"
                                 "  amp adsr a=0.01 d=0.3 s=0.4 r=0.5\n"
                                 "track keys gain=-6 transpose=12\n"
                                 "  notes A3m7:2 r:1 C#4 *2\n"
                                 "master\n"
                                 "  reverb room=0.8\n",
                                 "good.recipe");
    EXPECT_EQ(r.seed, 9u);
    // Length is optional and must be present before the next line dereferences it.
    ASSERT_TRUE(r.length);
    EXPECT_DOUBLE_EQ(*r.length, 4.0); // 2 bars of 4 beats at 120 bpm
    EXPECT_EQ(r.loop, LoopMode::Crossfade);
    ASSERT_EQ(r.layers.size(), 1u);
    EXPECT_DOUBLE_EQ(r.layers[0].repeat, 2);
    // The noise source is kept apart from the effects, which leaves the lowpass as the one entry
    // of the chain.
    ASSERT_EQ(r.layers[0].voice.chain.size(), 1u);
    EXPECT_EQ(r.layers[0].voice.chain[0].control.kind, Control::Kind::Wander);
    ASSERT_EQ(r.tracks.size(), 1u);
    // A3m7 takes 2 beats, the rest 1 and C#4 the default 1; "*2" plays the 4 beats twice, giving
    // 8. At tempo 120 that fills the 4 seconds exactly, so the track just fits the loop.
    EXPECT_DOUBLE_EQ(r.tracks[0].totalBeats(), 8);
    // A list of time:value pairs turns a plain option into a curve, here falling from 3 to 0
    // within half a second.
    EXPECT_EQ(r.instruments[0].source.index.kind, Control::Kind::Points);
    ASSERT_EQ(r.master.size(), 1u);
}

// pitchFrequency takes a single pitch and returns an empty optional for other text; parseNoteToken
// takes a full token with choices, chords and suffixes, and throws on bad input.
TEST(NoteTokens, ChordsChoicesAndSuffixes) {
    EXPECT_NEAR(*pitchFrequency("A4"), 440.0, 1e-9);
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) is about 261.63.
    EXPECT_NEAR(*pitchFrequency("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(*pitchFrequency("Bb3"), *pitchFrequency("A#3"), 1e-9);
    // A pitch needs its octave, and a chord quality such as "m" is refused here although it is
    // valid in a token.
    EXPECT_FALSE(pitchFrequency("A"));
    EXPECT_FALSE(pitchFrequency("A4m"));

    const NoteToken chord = parseNoteToken("A3m7:2");
    ASSERT_EQ(chord.choices.size(), 1u);
    // A minor seventh chord has four notes, A3 C4 E4 G4, stored from the root upwards.
    ASSERT_EQ(chord.choices[0].size(), 4u);
    EXPECT_NEAR(chord.choices[0][2], 329.63, 0.01); // the fifth, E4
    EXPECT_DOUBLE_EQ(chord.beats, 2);

    // "|" separates alternatives and "+" stacks notes into one chord. The suffixes ":", "?" and
    // "!" give beats, probability and velocity for the token as a whole, although they are written
    // after the last alternative.
    const NoteToken varied = parseNoteToken("E5|r|G4+B4:0.5?0.6!0.8");
    ASSERT_EQ(varied.choices.size(), 3u);
    // A rest stays in the list as a chord without notes, so it can be chosen like the others.
    EXPECT_TRUE(varied.choices[1].empty());
    EXPECT_EQ(varied.choices[2].size(), 2u);
    EXPECT_DOUBLE_EQ(varied.beats, 0.5);
    EXPECT_DOUBLE_EQ(varied.probability, 0.6);
    EXPECT_DOUBLE_EQ(varied.velocity, 0.8);

    // A note must last longer than zero beats, and a probability can't exceed 1.
    EXPECT_THROW(parseNoteToken("C4:0"), std::invalid_argument);
    EXPECT_THROW(parseNoteToken("C4?1.5"), std::invalid_argument);
}

} // namespace
} // namespace synth
