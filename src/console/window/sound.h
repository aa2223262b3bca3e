// The sound output: OpenAL Soft's default device with one context, one source and the beep
// tone in one buffer. Opened at start-up; closed on every way out, so that OpenAL's writers
// (its wave writer among them) finish their output.
#pragma once

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace zephira::console::window {

// The sound output could not be opened: the process ends with `exit_code` after `what()`.
class SoundUnavailable : public std::runtime_error {
 public:
  SoundUnavailable(int exit_code, const std::string& message)
      : std::runtime_error(message), exit_code_(exit_code) {}
  [[nodiscard]] int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

inline constexpr int kExitNoSoundDevice = 111;
inline constexpr int kExitNoSoundContext = 222;

class Sound {
 public:
  // Opens the default device and makes a context current; throws SoundUnavailable.
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Starts the beep tone and returns at once. Does nothing once closed.
  void start_tone();

  // Stops OpenAL's mixing while nothing sounds, so that an idle program costs nothing:
  // once the last tone has been heard out (or none has played yet) the device is paused;
  // start_tone resumes it. Does nothing while a tone may still be heard, or when the
  // device cannot pause.
  void pause_when_quiet();

  // Frees the source, buffer and context and closes the device. Safe to call from any
  // thread, more than once.
  void close();

 private:
  std::mutex mutex_;
  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  unsigned source_ = 0;
  unsigned buffer_ = 0;

  // The device's pause and resume entry points; null when it cannot pause.
  void (*pause_device_)(ALCdevice_struct*) = nullptr;
  void (*resume_device_)(ALCdevice_struct*) = nullptr;
  bool paused_ = false;
  // How long a tone is mixed ahead of being heard; zero when the device does not say.
  std::chrono::nanoseconds latency_{0};
  // From when the last tone has been heard out.
  std::chrono::steady_clock::time_point quiet_from_{};
};

}  // namespace zephira::console::window
