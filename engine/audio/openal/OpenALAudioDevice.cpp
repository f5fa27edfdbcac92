/*
 * Plays voices through OpenAL sources. A voice's schedule holds what was asked for, while its
 * source knows what is really sounding; SyncEnded brings the schedule up to date when a source
 * runs out by itself. Clips are uploaded once into buffers_, shared by the voices that use them
 * and released after the clip itself is gone. Advance must be called regularly, as it is what
 * starts delayed voices. A device pause freezes the sources but leaves the schedules as they are,
 * so that SetPaused(false) knows which ones to resume.
 */
#include "engine/audio/openal/OpenALAudioDevice.h"

#include "engine/core/Log.h"

#include <AL/alext.h>
#include <climits>
#include <string>

namespace engine {

namespace {

// Only one device may own the current OpenAL context.
bool gDeviceOpen = false;

ALenum FormatOf(const AudioClip& clip) {
    return clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

} // namespace

std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Create() {
    if (gDeviceOpen)
        return nullptr;
    ALCdevice* device = alcOpenDevice(nullptr);
    return device ? Open(device, nullptr, nullptr) : nullptr;
}

// Opens a device whose mix is fetched through Render instead of going to an output. The functions
// belong to an extension, so they are looked up at run time, and a missing one gives null.
std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::CreateLoopback(int sampleRate) {
    if (gDeviceOpen || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto isFormatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !isFormatSupported || !render)
        return nullptr;
    ALCdevice* device = openLoopback(nullptr);
    if (!device)
        return nullptr;
    if (!isFormatSupported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        // Open has not taken the device over yet, so it has to be closed here.
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    return Open(device, attributes, render);
}

// Takes over the device: on failure it is closed here, on success the new object closes it in its
// destructor.
std::unique_ptr<OpenALAudioDevice> OpenALAudioDevice::Open(ALCdevice* device, const ALCint* attributes,
                                                           RenderFunction render) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenALAudioDevice>(new OpenALAudioDevice(device, context, render));
}

// The context must already be current, because the extension query and the listener calls act on
// the current one.
OpenALAudioDevice::OpenALAudioDevice(ALCdevice* device, ALCcontext* context, RenderFunction render)
    : device_(device), context_(context), render_(render),
      directChannels_(alIsExtensionPresent("AL_SOFT_direct_channels")) {
    gDeviceOpen = true;
    // Everything is heard from where the listener is: no distance or direction.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, listenerVolume_);
}

OpenALAudioDevice::~OpenALAudioDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source. Both go while the context is still current.
    for (auto& [id, voice] : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [clip, buffer] : buffers_)
        alDeleteBuffers(1, &buffer.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    gDeviceOpen = false;
}

// The loopback format is stereo float, so out must hold two floats a frame: 960 for 480 frames.
// Without a render function, or for no frames, out is left untouched.
void OpenALAudioDevice::Render(float* out, int frames) {
    if (render_ && frames > 0)
        render_(device_, out, frames);
}

VoiceId OpenALAudioDevice::CreateVoice() {
    // OpenAL keeps the first error until it is read, so an older one is cleared here lest it pass
    // for a failure to make the source.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // The voice still exists, so its owner works unchanged; it just never plays.
        if (!reportedSourceShortage_)
            Log::Warning("audio: OpenAL has no more sources; further sounds stay silent");
        reportedSourceShortage_ = true;
        source = 0;
    } else {
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        if (directChannels_)
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    const VoiceId id = nextId_++;
    voices_.emplace(id, Voice{.source = source});
    return id;
}

void OpenALAudioDevice::DestroyVoice(VoiceId voice) {
    auto found = voices_.find(voice);
    if (found == voices_.end())
        return;
    if (found->second.source) {
        alSourceStop(found->second.source);
        alDeleteSources(1, &found->second.source);
    }
    // Erasing the voice drops its hold on the clip, which has to happen before the buffers of
    // expired clips are looked for.
    voices_.erase(found);
    ReleaseUnusedBuffers();
}

OpenALAudioDevice::Voice* OpenALAudioDevice::Find(VoiceId voice) {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

const OpenALAudioDevice::Voice* OpenALAudioDevice::Find(VoiceId voice) const {
    auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

ALuint OpenALAudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // Keyed by the clip's address, with a weak reference to tell whether it is still the same
    // clip. The lookup adds an empty entry on first use, so each failure below erases it again.
    Buffer& entry = buffers_[clip.get()];
    if (entry.buffer && entry.clip.lock() == clip)
        return entry.buffer;
    if (entry.buffer) // a clip that died left its address to this one
        alDeleteBuffers(1, &entry.buffer);
    entry = {clip, 0};

    const auto& samples = clip->samples();
    if (samples.empty()) { // a stream that proved damaged when decoded; it has said so
        buffers_.erase(clip.get());
        return 0;
    }
    const size_t bytes = samples.size() * sizeof(samples[0]);
    // OpenAL takes the size as a signed int, so a larger clip is refused before the cast could
    // spoil its size.
    const bool fits = bytes <= static_cast<size_t>(INT_MAX);
    alGetError();
    if (fits) {
        alGenBuffers(1, &entry.buffer);
        alBufferData(entry.buffer, FormatOf(*clip), samples.data(), static_cast<ALsizei>(bytes),
                     clip->sampleRate());
    }
    // One check covers both making and filling the buffer. If only the filling failed, the buffer
    // exists and is deleted below.
    if (!fits || alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: OpenAL could not take clip '" + clip->name() + "'; it stays silent");
        if (entry.buffer)
            alDeleteBuffers(1, &entry.buffer);
        buffers_.erase(clip.get());
        return 0;
    }
    return entry.buffer;
}

void OpenALAudioDevice::ReleaseUnusedBuffers() {
    // A voice holds its clip, so a clip that is gone is on no source any more.
    std::erase_if(buffers_, [](auto& item) {
        if (!item.second.clip.expired())
            return false;
        alDeleteBuffers(1, &item.second.buffer);
        return true;
    });
}

void OpenALAudioDevice::SetClip(VoiceId voice, std::shared_ptr<const AudioClip> clip) {
    Voice* v = Find(voice);
    if (!v || v->clip == clip)
        return;
    // The order counts: a source must be stopped before its buffer can be changed, and the buffer
    // must be detached before ReleaseUnusedBuffers can delete it.
    v->schedule.Stop();
    if (v->source) {
        alSourceStop(v->source);
        alSourcei(v->source, AL_BUFFER, 0);
    }
    v->clip = nullptr;
    ReleaseUnusedBuffers();
    if (!clip || !v->source)
        return;
    // The clip is stored only once its buffer is attached, so a voice with a clip has a working
    // source, and PlayDelayed needs to test only the clip. After a failed upload the voice has no
    // clip, and setting the same one again tries anew.
    if (const ALuint buffer = BufferFor(clip)) {
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
        v->clip = std::move(clip);
    }
}

void OpenALAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = ClampVolume(volume, v->volume);
        // Muting only sets the gain to 0. A volume of 0.5 set meanwhile is kept and takes effect
        // on unmuting.
        alSourcef(v->source, AL_GAIN, v->mute ? 0.0f : v->volume);
    }
}

void OpenALAudioDevice::SetMute(VoiceId voice, bool mute) {
    if (Voice* v = Find(voice)) {
        v->mute = mute;
        alSourcef(v->source, AL_GAIN, v->mute ? 0.0f : v->volume);
    }
}

void OpenALAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) {
        v->pitch = ClampPitch(pitch, v->pitch);
        alSourcef(v->source, AL_PITCH, v->pitch);
    }
}

void OpenALAudioDevice::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice))
        alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioDevice::Play(VoiceId voice) {
    PlayDelayed(voice, 0);
}

void OpenALAudioDevice::PlayDelayed(VoiceId voice, double delay) {
    Voice* v = Find(voice);
    if (!v || !v->clip)
        return;
    // Rewinding silences the source and returns it to the start, so a restart begins afresh and a
    // delayed start waits in silence.
    alSourceRewind(v->source);
    v->schedule.PlayDelayed(delay);
    if (v->schedule.started())
        StartSource(*v, 0);
}

void OpenALAudioDevice::StartSource(Voice& voice, double offsetSeconds) {
    if (offsetSeconds > 0)
        alSourcef(voice.source, AL_SEC_OFFSET, static_cast<ALfloat>(offsetSeconds));
    // While the whole device is paused the source waits at its start; SetPaused(false) plays it.
    if (!paused_)
        alSourcePlay(voice.source);
}

void OpenALAudioDevice::Pause(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->schedule.stopped())
        return;
    // A clip that has just ended must be marked stopped before pausing; otherwise UnPause would
    // play its stopped source again from the beginning.
    SyncEnded(*v);
    v->schedule.Pause();
    if (v->schedule.started() && SourceState(*v) == AL_PLAYING)
        alSourcePause(v->source);
}

void OpenALAudioDevice::UnPause(VoiceId voice) {
    Voice* v = Find(voice);
    // The schedule reports whether the voice was paused, because alSourcePlay on a source already
    // playing would restart it. During a device pause only the flag is cleared, and
    // SetPaused(false) resumes the source.
    if (v && v->schedule.UnPause() && v->schedule.started() && !paused_)
        alSourcePlay(v->source);
}

void OpenALAudioDevice::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) {
        v->schedule.Stop();
        alSourceStop(v->source);
    }
}

ALint OpenALAudioDevice::SourceState(const Voice& voice) const {
    ALint state = AL_STOPPED;
    if (voice.source)
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

void OpenALAudioDevice::SyncEnded(Voice& voice) {
    // A stopped source means the clip ran out only if the voice should be sounding now, hence the
    // tests for both kinds of pause.
    if (voice.schedule.started() && !voice.schedule.paused() && !paused_ && SourceState(voice) == AL_STOPPED)
        voice.schedule.Stop();
}

bool OpenALAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || !v->schedule.active())
        return false;
    // Frozen by a device pause, or not yet started, the source is not AL_PLAYING but the voice is.
    if (v->schedule.waiting() || paused_)
        return true;
    // Asks the source itself, so a clip that ended since the last Advance already counts as not
    // playing.
    return SourceState(*v) == AL_PLAYING;
}

double OpenALAudioDevice::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || !v->schedule.started())
        return 0;
    const ALint state = SourceState(*v);
    if (state != AL_PLAYING && state != AL_PAUSED)
        return 0;
    ALfloat seconds = 0;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALAudioDevice::SetPaused(bool paused) {
    // Repeating the current state must do nothing: a second SetPaused(false) would restart sources
    // that are playing.
    if (paused == paused_)
        return;
    for (auto& [id, voice] : voices_) {
        if (!voice.schedule.started() || voice.schedule.paused())
            continue;
        if (paused) {
            // Clips that have already ended are stopped first, or resuming the device would play
            // them again.
            SyncEnded(voice);
            if (voice.schedule.started())
                alSourcePause(voice.source);
        } else {
            alSourcePlay(voice.source);
        }
    }
    // Set last, because SyncEnded does nothing once paused_ is true.
    paused_ = paused;
}

void OpenALAudioDevice::SetListenerVolume(float volume) {
    listenerVolume_ = ClampVolume(volume, listenerVolume_);
    alListenerf(AL_GAIN, listenerVolume_);
}

void OpenALAudioDevice::Advance(double seconds) {
    if (paused_)
        return;
    for (auto& [id, voice] : voices_) {
        SyncEnded(voice);
        const VoiceSchedule::Step step = voice.schedule.Advance(seconds);
        // The source starts as far into the clip as the delay was overrun, in clip time: 0.01 s
        // late at pitch 2 starts at 0.02 s.
        if (step.started)
            StartSource(voice, step.playedSeconds * voice.pitch);
    }
}

} // namespace engine
