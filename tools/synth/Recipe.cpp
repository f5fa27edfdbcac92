/*
 * Adds up a track's beats, line repeats included, and finds an instrument by its exact name.
 */
#include "tools/synth/Recipe.h"

namespace synth {

double TrackSpec::totalBeats() const {
    double beats = 0;
    for (const NotesLine& notes : lines) {
        double lineBeats = 0;
        for (const NoteToken& token : notes.tokens)
            lineBeats += token.beats;
        beats += lineBeats * notes.repeat;
    }
    return beats;
}

const VoiceSpec* Recipe::findInstrument(const std::string& name) const {
    for (const VoiceSpec& instrument : instruments)
        if (instrument.name == name)
            return &instrument;
    // Null means no match. A found pointer goes stale when the instruments vector grows.
    return nullptr;
}

} // namespace synth
