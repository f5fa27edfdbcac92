#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The parsed form of a sound recipe: what to synthesise, independent of how it is rendered.
namespace synth {

struct Point {
    double time = 0;
    double value = 0;
};

// A parameter that may move during a voice: a constant, a breakpoint line (times in seconds from the
// voice start), a sine LFO, or a smooth seeded random wander between two bounds.
struct Control {
    enum class Kind { Constant, Points, Lfo, Wander };
    Kind kind = Kind::Constant;
    double value = 0;
    std::vector<Point> points;
    double rate = 0;
    double low = 0;
    double high = 0;

    static Control constant(double v) {
        Control c;
        c.value = v;
        return c;
    }
};

enum class SourceKind { None, Osc, Fm, Noise, Modes, Pluck };
enum class Waveform { Sine, Triangle, Saw, Square };
enum class NoiseColour { White, Pink, Brown };

struct SourceSpec {
    SourceKind kind = SourceKind::None;
    Waveform wave = Waveform::Sine;
    NoiseColour colour = NoiseColour::White;
    std::optional<Control> freq; // absent in instruments: the note supplies the frequency
    int voices = 1;
    double detuneCents = 0;
    double pulseWidth = 0.5;
    double ratio = 1;                     // FM modulator / carrier
    Control index = Control::constant(1); // FM depth in radians
    std::vector<double> modeRatios;       // modal bank: partial frequencies relative to freq
    std::vector<double> modeDecays;       // seconds to -60 dB, one per partial
    std::vector<double> modeAmps;
    double pluckDecay = 1.5; // seconds to -60 dB
    double brightness = 0.5; // 0 dull .. 1 bright
};

struct EnvelopeSpec {
    enum class Kind { None, Adsr, Perc, Points };
    Kind kind = Kind::None;
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 1;
    double release = 0.05;
    std::vector<Point> points;
};

enum class ProcessorKind { Lowpass, Highpass, Bandpass, Drive, Ring, Volume, Gain, Delay, Reverb };

struct ProcessorSpec {
    ProcessorKind kind = ProcessorKind::Gain;
    Control control;       // filter cutoff, ring frequency or volume factor
    double q = 0.707;      // filters
    double amount = 1;     // drive
    double mix = 0.3;      // ring, delay, reverb
    double time = 0.3;     // delay seconds
    double feedback = 0.3; // delay
    double room = 0.5;     // reverb size 0..1
    double damp = 0.5;     // reverb and delay high-frequency damping 0..1
    double gainDb = 0;
};

// The body shared by layers and instruments: one source, its pitch and amplitude envelopes, an effect chain.
struct VoiceSpec {
    std::string name;
    int line = 0;
    SourceSpec source;
    Control pitch = Control::constant(0); // semitones
    EnvelopeSpec amp;
    std::vector<ProcessorSpec> chain;
};

struct LayerSpec {
    VoiceSpec voice;
    double at = 0;
    std::optional<double> dur;
    double repeat = 0;    // seconds between instances; 0 = a single instance
    int count = 0;        // instances when repeating; 0 = until the end of the sound
    double jitter = 0;    // random delay of each instance, 0..jitter seconds
    double tuneCents = 0; // random detune of each instance, +-tuneCents
    double varyDb = 0;    // random attenuation of each instance, 0..varyDb
};

// One step of a track: a choice of chords (a rest is an empty chord), held for a number of beats.
struct NoteToken {
    std::vector<std::vector<double>> choices; // frequencies in Hz
    double beats = 1;
    double probability = 1;
    double velocity = 1;
};

struct NotesLine {
    std::vector<NoteToken> tokens;
    int repeat = 1;
    int line = 0;
};

struct TrackSpec {
    std::string instrument;
    int line = 0;
    double gainDb = 0;
    double transpose = 0; // semitones
    double humanize = 0;  // random delay of each note, 0..humanize seconds
    double legato = 1;    // gate as a share of the note's beats
    std::vector<NotesLine> lines;
    std::vector<ProcessorSpec> chain;

    double totalBeats() const;
};

enum class LoopMode { None, Wrap, Crossfade };

struct Recipe {
    std::string path;
    uint64_t seed = 1;
    int sampleRate = 44100;
    std::optional<double> length; // seconds; absent: as long as the sound rings
    double levelLufs = -18;
    LoopMode loop = LoopMode::None;
    double crossfade = 0;
    double tempo = 0; // beats per minute
    int beatsPerBar = 4;
    std::vector<LayerSpec> layers;
    std::vector<VoiceSpec> instruments;
    std::vector<TrackSpec> tracks;
    std::vector<ProcessorSpec> master;

    const VoiceSpec* findInstrument(const std::string& name) const;
};

} // namespace synth
