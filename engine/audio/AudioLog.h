#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The audio layer reports problems (a clip that cannot be read, a device that does not open) as
// single lines.  They go to stderr unless a sink is installed, which tests use to watch them.
using AudioLogSink = std::function<void(std::string_view line)>;

void AudioLog(std::string_view line);
// Installs a sink and returns the previous one; an empty sink restores stderr.
AudioLogSink SetAudioLogSink(AudioLogSink sink);

} // namespace engine
