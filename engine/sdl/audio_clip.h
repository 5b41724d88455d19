#pragma once
// Decoded sound: interleaved float stereo at the mixer's rate, whatever the file had.

#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

constexpr int kMixRate = 48000;
constexpr int kMixChannels = 2;

class AudioClip {
 public:
  // Interleaved left/right samples at kMixRate; an odd trailing sample is dropped.
  explicit AudioClip(std::vector<float> interleavedStereo);

  int Frames() const { return static_cast<int>(samples_.size() / kMixChannels); }
  double Seconds() const { return static_cast<double>(Frames()) / kMixRate; }
  const std::vector<float>& Samples() const { return samples_; }

 private:
  std::vector<float> samples_;
};

// A WAV (PCM, float or ADPCM) or Ogg Vorbis file, told apart by its content, resampled
// to kMixRate stereo. Null, with an error logged, when the file is missing or broken.
std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path);

}  // namespace engine::sdl
