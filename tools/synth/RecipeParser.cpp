/*
 * Reads a recipe line by line into a Recipe and stops at the first error with the file and line
 * number. Each line is split into a command, words and options, then offered to one handler after
 * another until one claims it. Block commands such as `layer` or `track` append an entry and set
 * block_, and the lines after them fill in that newest entry. Handlers record the option keys they
 * know, so leftover ones can be refused. Rules that span several lines wait for validate, which
 * runs after the last line.
 */
#include "tools/synth/RecipeParser.h"

#include "tools/synth/Notes.h"
#include "tools/synth/RecipeValues.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace synth {

RecipeError::RecipeError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), line_(line) {}

namespace {

// Nothing we make is longer than ten minutes; the bounds also keep a typo from rendering for hours.
constexpr double kMaxSeconds = 600;

// One recipe line split into its command, positional words and key=value options.
struct Line {
    // An option given twice on one line keeps its last value, since the map is assigned by key.
    int number = 0;
    std::string command;
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

Line splitLine(const std::string& text, int number) {
    Line line;
    line.number = number;
    std::istringstream stream(text);
    std::string token;
    while (stream >> token) {
        // A comment starts only at the beginning of a token, so the sharp in "C#3" survives.
        if (token[0] == '#')
            break;
        if (line.command.empty()) {
            line.command = token;
            continue;
        }
        const size_t eq = token.find('=');
        // A token that starts with '=' has no key and stays a word. "osc saw freq=220" gives the
        // command "osc", the word "saw" and the option freq with value "220".
        if (eq == std::string::npos || eq == 0)
            line.words.push_back(token);
        else
            line.options[token.substr(0, eq)] = token.substr(eq + 1);
    }
    return line;
}

// Good for one run: text_ refers to the caller's string, which must outlive the parser, and run
// moves the recipe out.
class Parser {
public:
    Parser(const std::string& text, const std::string& path) : text_(text) { recipe_.path = path; }

    Recipe run() {
        std::istringstream stream(text_);
        std::string raw;
        int number = 0;
        while (std::getline(stream, raw)) {
            // Blank and comment lines count too, so the numbers match what an editor shows.
            ++number;
            line_ = splitLine(raw, number);
            if (line_.command.empty())
                continue;
            // Starts afresh for each line. A handler that reads an option must add its key to
            // used_, or the check below refuses the line.
            used_.clear();
            handle();
            for (const auto& [key, value] : line_.options)
                if (!used_.count(key))
                    fail("unknown option '" + key + "' for '" + line_.command + "'");
        }
        // An instrument may be defined after the track that names it, and the tempo may come last,
        // so these checks need the whole recipe.
        validate();
        return std::move(recipe_);
    }

private:
    enum class Block { None, Layer, Instrument, Track, Master };

    [[noreturn]] void fail(const std::string& message) const { failAt(line_.number, message); }
    // For validate, which must name a stored line: by then line_ holds the last line of the text.
    [[noreturn]] void failAt(int number, const std::string& message) const {
        throw RecipeError(recipe_.path, number, message);
    }

    // Runs a value parser and reports its complaint against the current line.
    template <typename Parse> auto onThisLine(Parse parse) const {
        // Only std::invalid_argument is translated. A RecipeError derives from std::runtime_error
        // and passes through, so no message gets its file and line twice.
        try {
            return parse();
        } catch (const std::invalid_argument& e) {
            fail(e.what());
        }
    }

    double number(const std::string& text, const std::string& what) const {
        return onThisLine([&] { return parseNumber(text, what); });
    }

    // A whole number within bounds, checked before it is converted so that no value can overflow.
    long long whole(const std::string& text, const std::string& what, double low, double high) const {
        const double value = number(text, what);
        // Besides the range this refuses fractions: 2.5 differs from its floor of 2.
        if (value != std::floor(value) || value < low || value > high)
            fail(what + " must be a whole number from " + std::to_string(static_cast<long long>(low)) +
                 " to " + std::to_string(static_cast<long long>(high)));
        return static_cast<long long>(value);
    }

    long long wholeOption(const std::string& key, long long fallback, double low, double high) {
        used_.insert(key);
        auto it = line_.options.find(key);
        // The fallback is returned without a range check.
        return it == line_.options.end() ? fallback : whole(it->second, key, low, high);
    }

    // The fallback is checked as well, so a default must lie inside its own bounds.
    double bounded(const std::string& key, double fallback, double low, double high) {
        const double value = option(key, fallback);
        if (value < low || value > high)
            fail(key + " must be " + shortNumber(low) + ".." + shortNumber(high));
        return value;
    }

    // Prints 0.005 as "0.005", where std::to_string would give "0.005000".
    static std::string shortNumber(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    std::vector<Point> points(const std::string& text, const std::string& what) const {
        return onThisLine([&] { return parsePoints(text, what); });
    }

    Control control(const std::string& text, const std::string& what) const {
        return onThisLine([&] { return parseControl(text, what); });
    }

    // Looks without marking the key as used, so a caller must also read it through another helper
    // or mark it itself.
    bool has(const std::string& key) const { return line_.options.count(key) > 0; }

    double option(const std::string& key, double fallback) {
        used_.insert(key);
        auto it = line_.options.find(key);
        return it == line_.options.end() ? fallback : number(it->second, key);
    }

    double unit(const std::string& key, double fallback) {
        const double value = option(key, fallback);
        if (value < 0 || value > 1)
            fail(key + " must be 0..1");
        return value;
    }

    // A missing option gives an empty list, which the caller tells apart by size. "1,2.5,4" gives
    // three numbers in that order.
    std::vector<double> list(const std::string& key) {
        used_.insert(key);
        std::vector<double> values;
        auto it = line_.options.find(key);
        if (it == line_.options.end())
            return values;
        std::istringstream stream(it->second);
        std::string item;
        while (std::getline(stream, item, ','))
            values.push_back(number(item, key));
        return values;
    }

    // `what` completes the message, as in "'layer' needs a name". The reference points into line_
    // and ends with the current line.
    const std::string& word(size_t index, const std::string& what) const {
        if (index >= line_.words.size())
            fail("'" + line_.command + "' needs " + what);
        return line_.words[index];
    }

    // Catches only surplus words; missing ones are reported by word().
    void wordCount(size_t count) const {
        if (line_.words.size() > count)
            fail("unexpected '" + line_.words[count] + "' after '" + line_.command + "'");
    }

    // Null outside a layer or an instrument. The pointer aims at the last element of a vector and
    // holds only until another is added, so handlers fetch it anew for each line.
    VoiceSpec* currentVoice() {
        if (block_ == Block::Layer)
            return &recipe_.layers.back().voice;
        if (block_ == Block::Instrument)
            return &recipe_.instruments.back();
        return nullptr;
    }

    // Wider than currentVoice: tracks and the master block have no voice but do take effects.
    std::vector<ProcessorSpec>* currentChain() {
        if (VoiceSpec* voice = currentVoice())
            return &voice->chain;
        if (block_ == Block::Track)
            return &recipe_.tracks.back().chain;
        if (block_ == Block::Master)
            return &recipe_.master;
        return nullptr;
    }

    void handle() {
        const std::string& c = line_.command;
        // Each handler returns false for a command it doesn't know and true once it has dealt with
        // it, so evaluation stops at the first match. Errors leave by exception instead.
        if (handleTopLevel(c) || handleBlockStart(c) || handleSource(c) || handleEnvelope(c) ||
            handleProcessor(c) || handleNotes(c))
            return;
        fail("unknown command '" + c + "'");
    }

    bool handleTopLevel(const std::string& c) {
        if (c == "seed") {
            wordCount(1);
            // The limit is 2 to the power 53. The text is read as a double, and up to there a
            // double holds every whole number exactly.
            recipe_.seed = static_cast<uint64_t>(whole(word(0, "a number"), "seed", 0, 9007199254740992.0));
        } else if (c == "rate") {
            wordCount(1);
            const double rate = number(word(0, "a sample rate"), "sample rate");
            if (rate != 44100 && rate != 22050 && rate != 48000)
                fail("sample rate must be 22050, 44100 or 48000");
            recipe_.sampleRate = static_cast<int>(rate);
        } else if (c == "length") {
            wordCount(1);
            recipe_.length = number(word(0, "seconds"), "length");
            if (*recipe_.length < 0.01 || *recipe_.length > kMaxSeconds)
                fail("length must be 0.01.." + shortNumber(kMaxSeconds) + " seconds");
        } else if (c == "level") {
            wordCount(1);
            recipe_.levelLufs = number(word(0, "a loudness in LUFS"), "level");
            if (recipe_.levelLufs > -6 || recipe_.levelLufs < -40)
                fail("level must be -40..-6 LUFS");
        } else if (c == "loop") {
            const std::string& mode = word(0, "wrap or crossfade");
            // Kept for validate, because the length the loop depends on may come on a later line.
            loopLine_ = line_.number;
            if (mode == "wrap") {
                wordCount(1);
                recipe_.loop = LoopMode::Wrap;
            } else if (mode == "crossfade") {
                wordCount(2);
                recipe_.loop = LoopMode::Crossfade;
                recipe_.crossfade = number(word(1, "the crossfade seconds"), "crossfade");
                if (recipe_.crossfade <= 0)
                    fail("crossfade must be above 0");
            } else {
                fail("loop mode must be wrap or crossfade");
            }
        } else if (c == "tempo") {
            wordCount(1);
            recipe_.tempo = number(word(0, "beats per minute"), "tempo");
            if (recipe_.tempo < 20 || recipe_.tempo > 300)
                fail("tempo must be 20..300");
        } else if (c == "meter") {
            wordCount(1);
            recipe_.beatsPerBar = static_cast<int>(whole(word(0, "beats per bar"), "meter", 1, 16));
        } else if (c == "bars") {
            wordCount(1);
            // Only stored here: turning bars into seconds takes the tempo and the meter, which may
            // still follow.
            bars_ = number(word(0, "a bar count"), "bars");
            barsLine_ = line_.number;
            if (*bars_ <= 0)
                fail("bars must be above 0");
            // The length it gives is checked once the tempo is known.
        } else {
            return false;
        }
        // A global setting closes the open block, so an `osc` straight after a `tempo` line is
        // refused instead of landing in the previous layer.
        block_ = Block::None;
        return true;
    }

    bool handleBlockStart(const std::string& c) {
        if (c == "layer") {
            wordCount(1);
            LayerSpec layer;
            layer.voice.name = word(0, "a name");
            layer.voice.line = line_.number;
            layer.at = bounded("at", 0, 0, kMaxSeconds);
            // The presence test comes first so that a missing dur stays empty, which validate
            // tells apart from any number. The fallback of 1 is therefore not used.
            if (has("dur"))
                layer.dur = bounded("dur", 1, 0.001, kMaxSeconds);
            // Read without bounded because 0, meaning a single instance, lies outside the allowed
            // range of 0.005 and up.
            layer.repeat = option("repeat", 0);
            if (layer.repeat != 0 && (layer.repeat < 0.005 || layer.repeat > kMaxSeconds))
                fail("repeat must be 0.005.." + shortNumber(kMaxSeconds) + " seconds");
            layer.count = static_cast<int>(wholeOption("count", 0, 0, 10000));
            layer.jitter = bounded("jitter", 0, 0, kMaxSeconds);
            layer.tuneCents = bounded("tune", 0, 0, 2400);
            layer.varyDb = bounded("vary", 0, 0, 60);
            // A count of 1 is accepted without a repeat, since one instance needs no spacing.
            if (layer.count > 1 && layer.repeat == 0)
                fail("count needs repeat");
            recipe_.layers.push_back(std::move(layer));
            block_ = Block::Layer;
        } else if (c == "instrument") {
            wordCount(1);
            VoiceSpec instrument;
            instrument.name = word(0, "a name");
            instrument.line = line_.number;
            // findInstrument returns the first match, so a second instrument of the same name
            // could not be reached. Layers are not looked up by name here and may share one.
            if (recipe_.findInstrument(instrument.name))
                fail("instrument '" + instrument.name + "' defined twice");
            recipe_.instruments.push_back(std::move(instrument));
            block_ = Block::Instrument;
        } else if (c == "track") {
            wordCount(1);
            TrackSpec track;
            // The name is not looked up yet; validate does that, so tracks may come before their
            // instruments.
            track.instrument = word(0, "an instrument name");
            track.line = line_.number;
            track.gainDb = option("gain", 0);
            track.transpose = option("transpose", 0);
            track.humanize = option("humanize", 0);
            track.legato = bounded("legato", 1, 0.01, 16);
            if (track.humanize < 0 || track.humanize > 1)
                fail("humanize must be 0..1 seconds");
            recipe_.tracks.push_back(std::move(track));
            block_ = Block::Track;
        } else if (c == "master") {
            wordCount(0);
            // Other blocks append a new entry each time, but the recipe has a single master chain,
            // so a second block is refused.
            if (masterSeen_)
                fail("only one master block");
            masterSeen_ = true;
            block_ = Block::Master;
        } else {
            return false;
        }
        return true;
    }

    // Returns the open voice's source for the caller to fill. The kind doubles as the "already
    // set" mark, so each caller must set it for a second source to be noticed.
    SourceSpec& newSource() {
        VoiceSpec* voice = currentVoice();
        if (!voice)
            fail("'" + line_.command + "' belongs in a layer or an instrument");
        if (voice->source.kind != SourceKind::None)
            fail("'" + voice->name + "' already has a source");
        return voice->source;
    }

    void readFrequency(SourceSpec& source) {
        // Marked before the branches, so that freq= in an instrument gets the specific message
        // below and not "unknown option".
        used_.insert("freq");
        const auto it = line_.options.find("freq");
        if (block_ == Block::Instrument) {
            if (it != line_.options.end())
                fail("an instrument's frequency comes from its notes");
            return;
        }
        if (it == line_.options.end())
            fail("'" + line_.command + "' needs freq=");
        // The value may be any control, so a layer's frequency can move over time.
        source.freq = control(it->second, "freq");
    }

    bool handleSource(const std::string& c) {
        if (c == "osc") {
            SourceSpec& source = newSource();
            wordCount(1);
            static const std::map<std::string, Waveform> waves = {{"sine", Waveform::Sine},
                                                                  {"triangle", Waveform::Triangle},
                                                                  {"saw", Waveform::Saw},
                                                                  {"square", Waveform::Square}};
            const auto wave = waves.find(word(0, "a waveform"));
            if (wave == waves.end())
                fail("waveform must be sine, triangle, saw or square");
            source.kind = SourceKind::Osc;
            source.wave = wave->second;
            readFrequency(source);
            source.voices = static_cast<int>(wholeOption("voices", 1, 1, 16));
            source.detuneCents = bounded("detune", 0, 0, 1200);
            source.pulseWidth = option("pw", 0.5);
            // The limits themselves are refused here, unlike in bounded, which accepts both ends.
            if (source.pulseWidth <= 0.01 || source.pulseWidth >= 0.99)
                fail("pw must be inside 0.01..0.99");
        } else if (c == "fm") {
            SourceSpec& source = newSource();
            wordCount(0);
            source.kind = SourceKind::Fm;
            readFrequency(source);
            source.ratio = bounded("ratio", 1, 0.01, 64);
            // has() doesn't mark the key, so it is marked by hand. Without index= the depth keeps
            // the default from SourceSpec.
            used_.insert("index");
            if (has("index"))
                source.index = control(line_.options.at("index"), "index");
        } else if (c == "noise") {
            SourceSpec& source = newSource();
            wordCount(1);
            static const std::map<std::string, NoiseColour> colours = {
                {"white", NoiseColour::White}, {"pink", NoiseColour::Pink}, {"brown", NoiseColour::Brown}};
            const auto colour = colours.find(word(0, "a colour"));
            if (colour == colours.end())
                fail("noise must be white, pink or brown");
            // Noise skips readFrequency, so a freq= on this line stays unmarked and run refuses
            // it.
            source.kind = SourceKind::Noise;
            source.colour = colour->second;
        } else if (c == "modes") {
            SourceSpec& source = newSource();
            wordCount(0);
            source.kind = SourceKind::Modes;
            readFrequency(source);
            // The three lists run in parallel, one entry per partial. Two ratios with one decay
            // are refused; the amps alone may be left out, and the list then stays empty.
            source.modeRatios = list("ratios");
            source.modeDecays = list("decays");
            source.modeAmps = list("amps");
            if (source.modeRatios.empty())
                fail("modes needs ratios=");
            if (source.modeDecays.size() != source.modeRatios.size())
                fail("modes needs one decay per ratio");
            if (!source.modeAmps.empty() && source.modeAmps.size() != source.modeRatios.size())
                fail("modes needs one amp per ratio");
            if (source.modeRatios.size() > 64)
                fail("modes takes at most 64 partials");
            for (double d : source.modeDecays)
                if (d <= 0 || d > 60)
                    fail("mode decays must be above 0 and at most 60 seconds");
        } else if (c == "pluck") {
            SourceSpec& source = newSource();
            wordCount(0);
            source.kind = SourceKind::Pluck;
            readFrequency(source);
            source.pluckDecay = bounded("decay", 1.5, 0.01, 60);
            source.brightness = unit("bright", 0.5);
        } else if (c == "pitch") {
            VoiceSpec* voice = currentVoice();
            if (!voice)
                fail("'pitch' belongs in a layer or an instrument");
            wordCount(1);
            // A later pitch line replaces an earlier one, while a second source or amp line is an
            // error.
            voice->pitch = control(word(0, "semitones"), "pitch");
        } else {
            return false;
        }
        return true;
    }

    bool handleEnvelope(const std::string& c) {
        if (c != "amp")
            return false;
        VoiceSpec* voice = currentVoice();
        if (!voice)
            fail("'amp' belongs in a layer or an instrument");
        // The kind serves as the mark here too: it leaves None below, so a voice takes one
        // envelope.
        if (voice->amp.kind != EnvelopeSpec::Kind::None)
            fail("'" + voice->name + "' already has an amp envelope");
        EnvelopeSpec& env = voice->amp;
        const std::string& shape = word(0, "adsr, perc or points");
        wordCount(1);
        if (shape == "adsr") {
            env.kind = EnvelopeSpec::Kind::Adsr;
            // An attack may be 0, but decay and release must last at least a millisecond.
            env.attack = bounded("a", 0.01, 0, 60);
            env.decay = bounded("d", 0.2, 0.001, 60);
            env.sustain = unit("s", 0.7);
            env.release = bounded("r", 0.2, 0.001, 60);
        } else if (shape == "perc") {
            env.kind = EnvelopeSpec::Kind::Perc;
            env.attack = bounded("a", 0.002, 0, 60);
            env.decay = bounded("decay", 0.5, 0.001, 60);
        } else {
            // Any word other than the two names is taken as a point list, so a misspelt shape goes
            // to the point parser.
            env.kind = EnvelopeSpec::Kind::Points;
            env.points = points(shape, "amp");
            if (env.points.size() < 2)
                fail("an amp line needs at least two points");
        }
        if (env.kind == EnvelopeSpec::Kind::Points && env.points.back().time > kMaxSeconds)
            fail("an amp line may last at most " + shortNumber(kMaxSeconds) + " seconds");
        return true;
    }

    bool handleProcessor(const std::string& c) {
        static const std::map<std::string, ProcessorKind> kinds = {
            {"lowpass", ProcessorKind::Lowpass},   {"highpass", ProcessorKind::Highpass},
            {"bandpass", ProcessorKind::Bandpass}, {"drive", ProcessorKind::Drive},
            {"ring", ProcessorKind::Ring},         {"volume", ProcessorKind::Volume},
            {"gain", ProcessorKind::Gain},         {"delay", ProcessorKind::Delay},
            {"reverb", ProcessorKind::Reverb}};
        const auto kind = kinds.find(c);
        // Tested before the block, so that an unknown command falls through to the next handler
        // while a known effect in the wrong place gets its own message.
        if (kind == kinds.end())
            return false;
        std::vector<ProcessorSpec>* chain = currentChain();
        if (!chain)
            fail("'" + c + "' belongs in a layer, instrument, track or master block");
        ProcessorSpec p;
        p.kind = kind->second;
        // Each case sets only the fields its kind uses; the rest keep the defaults from
        // ProcessorSpec. Fallbacks given here win over those defaults: a ring gets a mix of 1, not
        // 0.3.
        switch (p.kind) {
        case ProcessorKind::Lowpass:
        case ProcessorKind::Highpass:
        case ProcessorKind::Bandpass:
            wordCount(1);
            p.control = control(word(0, "a cutoff"), "cutoff");
            p.q = bounded("q", 0.707, 0.1, 50);
            break;
        case ProcessorKind::Drive:
            wordCount(1);
            p.amount = number(word(0, "an amount"), "drive");
            // Drive divides by tanh of the amount, so 0 can't be allowed.
            if (p.amount <= 0)
                fail("drive must be above 0");
            break;
        case ProcessorKind::Ring:
            wordCount(1);
            p.control = control(word(0, "a frequency"), "ring frequency");
            p.mix = unit("mix", 1);
            break;
        case ProcessorKind::Volume:
            wordCount(1);
            p.control = control(word(0, "a factor"), "volume");
            break;
        case ProcessorKind::Gain:
            wordCount(1);
            p.gainDb = number(word(0, "decibels"), "gain");
            break;
        case ProcessorKind::Delay:
            wordCount(0);
            p.time = bounded("time", 0.3, 0.001, 5);
            p.feedback = unit("feedback", 0.3);
            p.mix = unit("mix", 0.3);
            p.damp = unit("damp", 0.3);
            // unit lets values up to 1 through, and at 1 the repeats would not fade. At 0.95 they
            // still need about 135 rounds to drop by 60 dB.
            if (p.feedback > 0.95)
                fail("feedback above 0.95 never dies away");
            break;
        case ProcessorKind::Reverb:
            wordCount(0);
            p.room = unit("room", 0.5);
            p.damp = unit("damp", 0.5);
            p.mix = unit("mix", 0.3);
            break;
        }
        // Effects run in the order of their lines, so moving a line changes the sound.
        chain->push_back(std::move(p));
        return true;
    }

    bool handleNotes(const std::string& c) {
        if (c != "notes")
            return false;
        if (block_ != Block::Track)
            fail("'notes' belongs in a track");
        NotesLine notes;
        notes.line = line_.number;
        for (const std::string& w : line_.words) {
            // Words come from splitting at white space and are not empty, so the first character
            // exists.
            if (w[0] == '*') {
                // Compares addresses, not text, so in "*2 C4 *2" the first "*2" is caught although
                // it equals the last word.
                if (&w != &line_.words.back())
                    fail("the repeat '" + w + "' must end the line");
                notes.repeat = static_cast<int>(whole(w.substr(1), "repeat", 1, 10000));
                continue;
            }
            // Handled here and not through onThisLine, so that the message can name the note at
            // fault among many on the line.
            try {
                notes.tokens.push_back(parseNoteToken(w));
            } catch (const std::invalid_argument& e) {
                fail("note '" + w + "': " + e.what());
            }
        }
        // A line holding only "*4" ends up here, since the repeat is not a token.
        if (notes.tokens.empty())
            fail("'notes' needs at least one note");
        // run would refuse these as unknown options anyway; this gives the plainer message.
        if (!line_.options.empty())
            fail("notes take no options");
        recipe_.tracks.back().lines.push_back(std::move(notes));
        return true;
    }

    void validate() {
        // Comes first because the checks below read the length that bars may supply.
        if (bars_) {
            if (recipe_.length)
                failAt(barsLine_, "give either length or bars");
            if (recipe_.tempo <= 0)
                failAt(barsLine_, "bars needs a tempo");
            // Eight bars of 4 beats at 120 beats per minute give 8 * 4 * 60 / 120 = 16 seconds.
            recipe_.length = *bars_ * recipe_.beatsPerBar * 60.0 / recipe_.tempo;
            if (*recipe_.length < 0.01 || *recipe_.length > kMaxSeconds)
                failAt(barsLine_,
                       "bars give a length outside 0.01.." + shortNumber(kMaxSeconds) + " seconds");
        }
        if (recipe_.loop != LoopMode::None && !recipe_.length)
            failAt(loopLine_, "a loop needs a length (or bars)");
        // Reading the length is valid because the check above has refused any loop without one. A
        // 10 second loop takes a crossfade of up to 5 seconds.
        if (recipe_.loop == LoopMode::Crossfade && recipe_.crossfade * 2 > *recipe_.length)
            failAt(loopLine_, "the crossfade must be at most half the loop");
        if (recipe_.layers.empty() && recipe_.tracks.empty())
            failAt(1, "a recipe needs at least one layer or track");
        for (const VoiceSpec& instrument : recipe_.instruments)
            validateVoice(instrument);
        for (const LayerSpec& layer : recipe_.layers) {
            validateVoice(layer.voice);
            const bool shaped = layer.voice.amp.kind != EnvelopeSpec::Kind::None;
            // Modes and plucks carry their own decay, so such a layer ends without an envelope or
            // a duration.
            const bool rings =
                layer.voice.source.kind == SourceKind::Modes || layer.voice.source.kind == SourceKind::Pluck;
            // The dur says how long the note is held, and an adsr has no other way to know when
            // its release begins.
            if (layer.voice.amp.kind == EnvelopeSpec::Kind::Adsr && !layer.dur)
                failAt(layer.voice.line, "an adsr layer needs dur=");
            if (!shaped && !rings && !layer.dur && !recipe_.length)
                failAt(layer.voice.line,
                       "layer '" + layer.voice.name + "' needs amp, dur or a recipe length");
            // A count of 0 means "until the end", which only a recipe length can fix.
            if (layer.repeat > 0 && layer.count == 0 && !recipe_.length)
                failAt(layer.voice.line, "a repeat without count needs a recipe length");
        }
        for (const TrackSpec& track : recipe_.tracks) {
            if (!recipe_.findInstrument(track.instrument))
                failAt(track.line, "unknown instrument '" + track.instrument + "'");
            if (recipe_.tempo <= 0)
                failAt(track.line, "a track needs a tempo");
            const double seconds = track.totalBeats() * 60.0 / recipe_.tempo;
            // The small margin absorbs rounding, so a track that fills the recipe exactly is
            // accepted: 32 beats at 120 fit 16 seconds. Without a length the limit is kMaxSeconds.
            if (seconds > recipe_.length.value_or(kMaxSeconds) + 1e-6)
                failAt(track.line, "track '" + track.instrument + "' runs past the end");
        }
    }

    // Can't be checked when the block opens, because the source comes on a later line.
    void validateVoice(const VoiceSpec& voice) const {
        if (voice.source.kind == SourceKind::None)
            failAt(voice.line, "'" + voice.name + "' has no source (osc, fm, noise, modes or pluck)");
    }

    const std::string& text_;
    Recipe recipe_;
    Line line_;
    // Option keys the current line's handlers have recognised.
    std::set<std::string> used_;
    Block block_ = Block::None;
    bool masterSeen_ = false;
    // Empty until a bars line appears, which tells validate whether to derive the length.
    std::optional<double> bars_;
    int barsLine_ = 0;
    int loopLine_ = 0;
};

} // namespace

Recipe parseRecipe(const std::string& text, const std::string& path) {
    return Parser(text, path).run();
}

// Binary mode may leave carriage returns in the text; splitLine skips them as white space.
Recipe loadRecipe(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw RecipeError(path, 0, "cannot open the recipe");
    std::ostringstream text;
    text << file.rdbuf();
    return parseRecipe(text.str(), path);
}

} // namespace synth
