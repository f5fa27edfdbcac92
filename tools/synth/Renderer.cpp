/*
 * Renders a recipe into one buffer of samples. Layers and tracks are summed into a mix that grows
 * as voices need room, then the master chain and a high-pass run over it. Only after that is the
 * end treated, by wrapping, crossfading, cutting or trimming, because the loop joins need the
 * sound that runs past the nominal length. Levelling comes last. Random choices derive from the
 * recipe's seed through a separate fork for each layer and track.
 */
#include "tools/synth/Renderer.h"

#include "tools/synth/Envelope.h"
#include "tools/synth/Loudness.h"
#include "tools/synth/Processors.h"
#include "tools/synth/Random.h"
#include "tools/synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Without the salt, layer 0 and track 0 would fork from identical generators.
constexpr uint64_t kTrackSalt = 0x51A7E5EEDull;

// The start is rounded to the nearest sample, so 0.5 s at 48000 gives offset 24000. It must not be
// negative, since the offset is unsigned.
void mixInto(std::vector<float>& mix, const std::vector<float>& voice, double startSeconds, double rate) {
    const size_t offset = static_cast<size_t>(std::llround(startSeconds * rate));
    if (mix.size() < offset + voice.size())
        mix.resize(offset + voice.size(), 0.0f);
    for (size_t i = 0; i < voice.size(); ++i)
        mix[offset + i] += voice[i];
}

bool ringsOnItsOwn(const VoiceSpec& voice) {
    return voice.source.kind == SourceKind::Modes || voice.source.kind == SourceKind::Pluck;
}

void renderLayer(const Recipe& recipe, const LayerSpec& layer, Random random, double renderLength,
                 std::vector<float>& mix) {
    const double rate = recipe.sampleRate;
    for (int n = 0;; ++n) {
        const double start = layer.at + n * layer.repeat + random.unit() * layer.jitter;
        if (n > 0 && layer.repeat == 0)
            break;
        // A positive count alone decides the number of hits, even past the render length.
        // Otherwise hits go on while they start inside it: at 1, repeat 2, no jitter and length 6
        // give starts 1, 3 and 5.
        if (layer.repeat > 0 && (layer.count > 0 ? n >= layer.count : start >= renderLength))
            break;
        VoiceCall call;
        call.pitchRatio = std::pow(2.0, random.bipolar() * layer.tuneCents / 1200);
        // The draw is scaled in decibels: with varyDb 6, a draw of 0.5 gives 10^-0.15, about 0.71.
        call.gain = std::pow(10.0, -random.unit() * layer.varyDb / 20);
        call.seed = random.nextBits();
        // An explicit duration wins. A source with neither an envelope nor a ring of its own is
        // held to the end of the render; the rest keep the default gate of VoiceCall.
        if (layer.dur)
            call.gate = *layer.dur;
        else if (layer.voice.amp.kind == EnvelopeSpec::Kind::None && !ringsOnItsOwn(layer.voice))
            // A bed in a wrapped loop runs its fade-out past the end, over its own fade-in at the start.
            call.gate =
                std::max(0.0, renderLength - start) + (recipe.loop == LoopMode::Wrap ? kBareFadeSeconds : 0);
        mixInto(mix, renderVoice(layer.voice, call, rate), start, rate);
    }
}

// Plays the lines one after another on a running beat count, into a bus of its own so that the
// track's chain touches no other sound. The instrument must exist and each token needs at least
// one choice, as neither is checked here.
void renderTrack(const Recipe& recipe, const TrackSpec& track, Random random, std::vector<float>& mix) {
    const double rate = recipe.sampleRate;
    const VoiceSpec& instrument = *recipe.findInstrument(track.instrument);
    const double secondsPerBeat = 60.0 / recipe.tempo;
    const double transpose = std::pow(2.0, track.transpose / 12);
    const double trackGain = std::pow(10.0, track.gainDb / 20);
    std::vector<float> bus;
    double beat = 0;
    for (const NotesLine& notes : track.lines) {
        for (int r = 0; r < notes.repeat; ++r) {
            for (const NoteToken& token : notes.tokens) {
                // Every step draws the same random numbers whatever it plays, so that editing one
                // choice does not reshuffle the rest of the track.
                const size_t choice = random.nextBits() % token.choices.size();
                const bool sounds = random.unit() < token.probability;
                const double delay = random.unit() * track.humanize;
                // Chord notes take their seeds from this side generator, so a choice with three
                // notes advances the track's generator no further than one with a single note.
                Random voiceSeeds(random.nextBits());
                for (double frequency : token.choices[choice]) {
                    VoiceCall call;
                    call.frequency = frequency * transpose;
                    // Legato scales only how long the note is held. At tempo 120, one beat with
                    // legato 0.5 is held 0.25 s, yet the next step still comes 0.5 s later.
                    call.gate = token.beats * secondsPerBeat * track.legato;
                    call.gain = token.velocity * trackGain;
                    call.seed = voiceSeeds.nextBits();
                    if (sounds)
                        mixInto(bus, renderVoice(instrument, call, rate), beat * secondsPerBeat + delay,
                                rate);
                }
                // The beat advances for silent steps too, making them rests, and the humanize
                // delay is left out so that it never accumulates.
                beat += token.beats;
            }
        }
    }
    runChain(track.chain, bus, rate, random.nextBits());
    mixInto(mix, bus, 0, rate);
}

// Noise walks and string excitations can leave a slow offset that would thump when a clip starts or
// stops; a gentle high-pass at 15 Hz takes it out before the loop is joined.
void removeOffset(std::vector<float>& mix, double rate) {
    const double keep = std::exp(-2 * std::numbers::pi * 15 / rate);
    double previousIn = 0, previousOut = 0;
    for (float& s : mix) {
        // A constant input of 1 comes out as 1, keep, keep squared and so on, decaying to zero.
        // The input must be saved before s is overwritten.
        const double out = s - previousIn + keep * previousOut;
        previousIn = s;
        previousOut = out;
        s = static_cast<float>(out);
    }
}

// Counts back from the end, so the last sample is multiplied by 0. The fade is 10 ms, 480 samples
// at 48000, or the whole clip if that is shorter.
void fadeOutEnd(std::vector<float>& samples, double rate) {
    const size_t fade = std::min(samples.size(), static_cast<size_t>(0.01 * rate));
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// What sounds past the loop's end is added to its start, as it would be when the loop plays again.
void wrapTail(std::vector<float>& mix, size_t length) {
    // The modulo folds tails longer than the loop as well: with length 4, sample 9 lands on 1. The
    // length must not be 0 when there are samples.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length, 0.0f);
}

// The material rendered past the end fades out over the start while the start fades in (equal power,
// for uncorrelated beds such as wind, rain and machinery).
void crossfadeSeam(std::vector<float>& mix, size_t length, size_t fade) {
    // Padding first keeps every read at length + i in range, even when the mix ended early.
    mix.resize(std::max(mix.size(), length + fade), 0.0f);
    for (size_t i = 0; i < fade; ++i) {
        // The squares of the two gains add up to 1. Sample 0 is nearly all mix[length], the
        // natural successor of the loop's last sample, which is what hides the seam.
        const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * std::numbers::pi / 2;
        mix[i] = static_cast<float>(mix[i] * std::sin(w) + mix[length + i] * std::cos(w));
    }
    mix.resize(length);
}

void trimSilence(std::vector<float>& mix, double rate) {
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::abs(s));
    const float threshold = peak * 1e-4f; // -80 dB below the peak
    size_t end = mix.size();
    // In an all-zero mix the threshold is 0 and the equality still matches, so end reaches 0.
    while (end > 0 && std::abs(mix[end - 1]) <= threshold)
        --end;
    // Up to 10 ms is kept after the last audible sample, so the fade falls on the quiet tail where
    // there is one.
    mix.resize(std::min(mix.size(), end + static_cast<size_t>(0.01 * rate)));
    fadeOutEnd(mix, rate);
}

} // namespace

Rendered render(const Recipe& recipe) {
    const double rate = recipe.sampleRate;
    const double crossfade = recipe.loop == LoopMode::Crossfade ? recipe.crossfade : 0;
    // Length 10 with crossfade 2 renders 12 s, and the last 2 s are then blended over the first 2.
    const double renderLength = recipe.length.value_or(0) + crossfade;

    std::vector<float> mix;
    Random layerSeeds(recipe.seed);
    for (size_t i = 0; i < recipe.layers.size(); ++i)
        renderLayer(recipe, recipe.layers[i], layerSeeds.fork(i), renderLength, mix);
    Random trackSeeds(recipe.seed ^ kTrackSalt);
    for (size_t i = 0; i < recipe.tracks.size(); ++i)
        renderTrack(recipe, recipe.tracks[i], trackSeeds.fork(i), mix);
    runChain(recipe.master, mix, rate, recipe.seed);
    removeOffset(mix, rate);

    Rendered out;
    out.sampleRate = recipe.sampleRate;
    out.loops = recipe.loop != LoopMode::None;
    const size_t length = static_cast<size_t>(std::llround(recipe.length.value_or(0) * rate));
    switch (recipe.loop) {
    case LoopMode::Wrap:
        wrapTail(mix, length);
        break;
    case LoopMode::Crossfade:
        crossfadeSeam(mix, length, static_cast<size_t>(std::llround(crossfade * rate)));
        break;
    case LoopMode::None:
        if (recipe.length) {
            mix.resize(length, 0.0f);
            fadeOutEnd(mix, rate);
        } else {
            trimSilence(mix, rate);
        }
        break;
    }
    // Runs after the end treatment because folding or cutting changes the loudness being measured.
    normalise(mix, rate, recipe.levelLufs,
              out.loops ? LoudnessMeasure::Integrated : LoudnessMeasure::MaxMomentary, out.loops);
    out.samples = std::move(mix);
    return out;
}

} // namespace synth
