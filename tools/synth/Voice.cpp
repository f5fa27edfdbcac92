/*
 * Turns one voice description and one call into a finished mono buffer. The source supplies raw
 * samples, control signals steer its pitch and FM index, the envelope shapes the level and sets
 * the length, and the effect chain runs last over the whole buffer. One generator seeded from the
 * call feeds all random parts.
 */
#include "tools/synth/Voice.h"

#include "tools/synth/ControlSignal.h"
#include "tools/synth/Envelope.h"
#include "tools/synth/Processors.h"
#include "tools/synth/Random.h"
#include "tools/synth/Sources.h"

#include <algorithm>
#include <cmath>

namespace synth {

std::vector<float> renderVoice(const VoiceSpec& spec, const VoiceCall& call, double rate) {
    Random random(call.seed);
    // The order of the nextBits() draws here and below is part of the result: moving or adding one
    // changes how existing recipes sound.
    auto source = makeSource(spec.source, rate, random.nextBits());
    double gate = call.gate;
    if (spec.amp.kind == EnvelopeSpec::Kind::None && gate <= 0)
        gate = source->naturalLength();
    Envelope envelope(spec.amp, gate);

    ControlSignal frequency(spec.source.freq.value_or(Control::constant(call.frequency)), random.nextBits());
    ControlSignal pitch(spec.pitch, random.nextBits());
    ControlSignal index(spec.source.index, random.nextBits());

    // Controls are evaluated once per 32 samples, about 0.7 ms at 44100 Hz, to save work; the
    // envelope is followed per sample. Pitch is in semitones, so 12 doubles the frequency.
    constexpr size_t kBlock = 32;
    std::vector<float> buffer(static_cast<size_t>(std::ceil(envelope.length() * rate)), 0.0f);
    for (size_t start = 0; start < buffer.size(); start += kBlock) {
        const double t = static_cast<double>(start) / rate;
        const double hz = frequency.at(t) * std::pow(2.0, pitch.at(t) / 12) * call.pitchRatio;
        const double fmIndex = index.at(t);
        const size_t end = std::min(buffer.size(), start + kBlock);
        for (size_t i = start; i < end; ++i)
            buffer[i] = static_cast<float>(source->next(hz, fmIndex) *
                                           envelope.at(static_cast<double>(i) / rate) * call.gain);
    }
    runChain(spec.chain, buffer, rate, random.nextBits());
    return buffer;
}

} // namespace synth
