/*
 * Passes each line to the installed sink, or to stderr while the sink is empty.
 */
#include "engine/audio/AudioLog.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {
AudioLogSink& CurrentSink() {
    static AudioLogSink sink;
    return sink;
}
} // namespace

void AudioLog(std::string_view line) {
    if (const AudioLogSink& sink = CurrentSink()) {
        sink(line);
        return;
    }
    // A string_view need not be null-terminated, so the precision limits what is printed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

AudioLogSink SetAudioLogSink(AudioLogSink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace engine
