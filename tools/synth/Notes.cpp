/*
 * Turns the text of a note token into frequencies and playing values. parseNoteToken strips the
 * velocity, probability and beat suffixes from the right, then splits what is left into choices
 * and chords. chordFrequencies reads each chord as a pitch prefix followed by a quality looked up
 * in a table, and pitchFrequency accepts the prefix alone. Bad text throws std::invalid_argument,
 * except in pitchFrequency, which returns an empty optional.
 */
#include "tools/synth/Notes.h"

#include "tools/synth/RecipeValues.h"

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

// `length` counts the characters consumed, so the caller decides what may follow the pitch.
struct PitchPrefix {
    double frequency = 0;
    size_t length = 0;
};

std::optional<PitchPrefix> parsePitchPrefix(std::string_view text) {
    // Semitones above C. A and B are the highest because octave numbers change at C.
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    int semitone = kSemitone[text[0] - 'A'];
    size_t pos = 1;
    if (pos < text.size() && (text[pos] == '#' || text[pos] == 'b')) {
        // This may step outside 0..11, which the sum below absorbs: "Cb4" gives 60 - 1 = 59, the
        // same as "B3".
        semitone += text[pos] == '#' ? 1 : -1;
        ++pos;
    }
    // The octave is a single digit, so a digit after it belongs to the chord quality: "C45" is C4
    // with quality "5".
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '8')
        return std::nullopt;
    const int octave = text[pos] - '0';
    ++pos;
    // A4 is note 69. "C#3" gives 12 * 4 + 1 = 49, which is 20 semitones below A4, or about 138.6
    // Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return PitchPrefix{440.0 * std::pow(2.0, (midi - 69) / 12.0), pos};
}

const std::map<std::string, std::vector<int>, std::less<>>& chordQualities() {
    // Intervals are semitones above the root, and the empty quality is a single note. std::less<>
    // lets find take a string_view without building a string.
    static const std::map<std::string, std::vector<int>, std::less<>> qualities = {
        {"", {0}},
        {"maj", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"dom7", {0, 4, 7, 10}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"5", {0, 7}},
        {"oct", {0, 12}},
    };
    return qualities;
}

// Empty parts are kept, so "C4||E4" yields an empty middle part that chordFrequencies rejects. The
// parts are views into `text` and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return parts;
        start = at + 1;
    }
}

} // namespace

std::optional<double> pitchFrequency(std::string_view name) {
    const auto prefix = parsePitchPrefix(name);
    if (!prefix || prefix->length != name.size())
        return std::nullopt;
    return prefix->frequency;
}

std::vector<double> chordFrequencies(std::string_view text) {
    const auto prefix = parsePitchPrefix(text);
    if (!prefix)
        throw std::invalid_argument("bad pitch '" + std::string(text) + "'");
    const auto& qualities = chordQualities();
    const auto quality = qualities.find(text.substr(prefix->length));
    if (quality == qualities.end())
        throw std::invalid_argument("unknown chord quality in '" + std::string(text) + "'");
    std::vector<double> frequencies;
    // "A3m" gives 220, about 261.6 and about 329.6 Hz.
    for (int interval : quality->second)
        frequencies.push_back(prefix->frequency * std::pow(2.0, interval / 12.0));
    return frequencies;
}

NoteToken parseNoteToken(std::string_view text) {
    NoteToken token;
    // The suffixes must come in the order ':', '?', '!', because each step takes all the text
    // after its mark as one number and cuts it off before the next search.
    const size_t velocityAt = text.find('!');
    if (velocityAt != std::string_view::npos) {
        token.velocity = parseNumber(text.substr(velocityAt + 1), "velocity");
        if (token.velocity < 0 || token.velocity > 2)
            throw std::invalid_argument("velocity must be 0..2");
        text = text.substr(0, velocityAt);
    }
    const size_t probabilityAt = text.find('?');
    if (probabilityAt != std::string_view::npos) {
        token.probability = parseNumber(text.substr(probabilityAt + 1), "probability");
        if (token.probability < 0 || token.probability > 1)
            throw std::invalid_argument("probability must be 0..1");
        text = text.substr(0, probabilityAt);
    }
    const size_t beatsAt = text.find(':');
    if (beatsAt != std::string_view::npos) {
        token.beats = parseNumber(text.substr(beatsAt + 1), "beat count");
        if (token.beats <= 0)
            throw std::invalid_argument("a note must last more than 0 beats");
        text = text.substr(0, beatsAt);
    }
    // Checked after the suffixes are gone, so ":2" is reported as a missing pitch.
    if (text.empty())
        throw std::invalid_argument("missing pitch");
    for (std::string_view choice : split(text, '|')) {
        std::vector<double> chord;
        // A rest leaves its chord empty but is still stored, so it counts as one of the choices.
        if (choice != "r") {
            for (std::string_view part : split(choice, '+')) {
                const auto frequencies = chordFrequencies(part);
                // Joined chords are appended as they are; a pitch that occurs in both appears
                // twice.
                chord.insert(chord.end(), frequencies.begin(), frequencies.end());
            }
        }
        token.choices.push_back(std::move(chord));
    }
    return token;
}

} // namespace synth
