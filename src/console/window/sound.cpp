#include "console/window/sound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstring>

#include "console/window/tone.h"

namespace zephira::console::window {

namespace {

const char* const kSettingsHint =
    " (OpenAL Soft: see ALSOFT_DRIVERS and ALSOFT_CONF; ALSOFT_DRIVERS=null runs without "
    "sound)";

// OpenAL Soft's wave writer, paused and resumed, writes its next samples over its own file
// header (as of 1.19), so it is never paused.
constexpr const char* kWaveWriterName = "Wave File Writer";

}  // namespace

Sound::Sound() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    throw SoundUnavailable(kExitNoSoundDevice,
                           std::string("zephira1: no sound device could be opened") +
                               kSettingsHint);
  }
  // The beep goes straight to the output: no effect sends, which would cost every voice
  // the context keeps ready their own mixing state.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  ALCcontext* context = alcCreateContext(device, attributes);
  if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
    if (context != nullptr) alcDestroyContext(context);
    alcCloseDevice(device);
    throw SoundUnavailable(
        kExitNoSoundContext,
        std::string("zephira1: no sound context could be made on the sound device") +
            kSettingsHint);
  }
  device_ = device;
  context_ = context;

  const std::vector<std::int16_t> tone = make_beep_tone();
  alGenSources(1, &source_);
  alGenBuffers(1, &buffer_);
  alBufferData(buffer_, AL_FORMAT_MONO16, tone.data(),
               static_cast<ALsizei>(tone.size() * sizeof(std::int16_t)), kBeepSampleRateHz);
  // The tone sounds as it is, neither placed in space nor faded with distance.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);

  const char* name = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
  const bool wave_writer = name != nullptr && std::strcmp(name, kWaveWriterName) == 0;
  if (!wave_writer && alcIsExtensionPresent(device_, "ALC_SOFT_pause_device") == ALC_TRUE) {
    pause_device_ =
        reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    resume_device_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(
        alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
    if (pause_device_ == nullptr || resume_device_ == nullptr) {
      pause_device_ = nullptr;
      resume_device_ = nullptr;
    }
  }
  if (alcIsExtensionPresent(device_, "ALC_SOFT_device_clock") == ALC_TRUE) {
    const auto get_integer64 = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
        alcGetProcAddress(device_, "alcGetInteger64vSOFT"));
    ALCint64SOFT latency = 0;
    if (get_integer64 != nullptr) get_integer64(device_, ALC_DEVICE_LATENCY_SOFT, 1, &latency);
    if (latency > 0) latency_ = std::chrono::nanoseconds(latency);
  }
}

Sound::~Sound() { close(); }

void Sound::start_tone() {
  std::lock_guard lock(mutex_);
  if (context_ == nullptr) return;
  if (paused_) {
    resume_device_(device_);
    paused_ = false;
  }
  quiet_from_ = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::duration<double>(kBeepSeconds)) +
                latency_;
  // A tone still sounding is cut off; its buffer is taken back and queued again.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alSourceQueueBuffers(source_, 1, &buffer_);
  alSourcePlay(source_);
}

void Sound::pause_when_quiet() {
  std::lock_guard lock(mutex_);
  if (context_ == nullptr || pause_device_ == nullptr || paused_) return;
  if (std::chrono::steady_clock::now() < quiet_from_) return;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) return;
  pause_device_(device_);
  paused_ = true;
}

void Sound::close() {
  std::lock_guard lock(mutex_);
  if (context_ == nullptr) return;
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(1, &buffer_);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
  context_ = nullptr;
  device_ = nullptr;
}

}  // namespace zephira::console::window
