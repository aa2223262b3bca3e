#include "console/window/sound.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "console/window/tone.h"

namespace zephira::console::window {

namespace {

const char* const kSettingsHint =
    " (OpenAL Soft: see ALSOFT_DRIVERS and ALSOFT_CONF; ALSOFT_DRIVERS=null runs without "
    "sound)";

}  // namespace

Sound::Sound() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) {
    throw SoundUnavailable(kExitNoSoundDevice,
                           std::string("zephira1: no sound device could be opened") +
                               kSettingsHint);
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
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
}

Sound::~Sound() { close(); }

void Sound::start_tone() {
  std::lock_guard lock(mutex_);
  if (context_ == nullptr) return;
  // A tone still sounding is cut off; its buffer is taken back and queued again.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alSourceQueueBuffers(source_, 1, &buffer_);
  alSourcePlay(source_);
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
