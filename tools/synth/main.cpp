// tm-synth: renders a sound recipe into a WAV or OGG file.
//   tm-synth [--report] RECIPE OUTPUT.wav|OUTPUT.ogg
#include "tools/synth/AudioFile.h"
#include "tools/synth/Loudness.h"
#include "tools/synth/RecipeParser.h"
#include "tools/synth/Renderer.h"

#include <cstdio>
#include <exception>
#include <string>

// Loads, renders and writes in that order, and returns 0 on success, 1 when a step throws a
// standard exception and 2 on wrong usage.
int main(int argc, char** argv) {
    bool report = false;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--report") {
        report = true;
        first = 2;
    }
    // Exactly two arguments must remain after the option, which is recognised only in first place:
    // with --report, argc is 4 and first is 2.
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: tm-synth [--report] RECIPE OUTPUT.wav|OUTPUT.ogg\n");
        return 2;
    }
    const std::string recipePath = argv[first];
    const std::string outputPath = argv[first + 1];
    try {
        const synth::Recipe recipe = synth::loadRecipe(recipePath);
        const synth::Rendered sound = synth::render(recipe);
        synth::writeAudio(outputPath, sound.samples, sound.sampleRate);
        // Printed after the file is written, so a failed render or write leaves no report line on
        // stdout. Loudness is measured as the renderer normalises it: loops over their whole
        // length, one-shots by their loudest moment.
        if (report)
            std::printf("%-28s %7.2f s %7.1f LUFS %6.1f dBFS\n", outputPath.c_str(),
                        static_cast<double>(sound.samples.size()) / sound.sampleRate,
                        synth::measureLoudness(sound.samples, sound.sampleRate,
                                               sound.loops ? synth::LoudnessMeasure::Integrated
                                                           : synth::LoudnessMeasure::MaxMomentary),
                        synth::peakDb(sound.samples));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tm-synth: %s\n", e.what());
        return 1;
    }
    return 0;
}
