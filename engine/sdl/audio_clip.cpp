/*
 * Decodes a sound file into the interleaved float stereo that the mixer reads. LoadAudioClip reads
 * the file whole and picks a decoder by its first four bytes; the decoder fills a Pcm with raw
 * bytes plus the format, channel count and rate needed to read them. ToMixFormat converts that to
 * the mixer's shape, and the result moves into an immutable AudioClip. A step that fails returns
 * false with a text in `error`, which skips the steps after it and ends up in the log beside the
 * path.
 */
#include "engine/sdl/audio_clip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"

namespace engine::sdl {
namespace {

// `bytes` holds interleaved frames that make sense only together with the other three fields, so a
// decoder must set all four.
struct Pcm {
  SDL_AudioFormat format = AUDIO_F32SYS;
  int channels = 0;
  int rate = 0;
  std::vector<Uint8> bytes;
};

// vorbisfile reads from memory through these.
struct MemoryReader {
  const unsigned char* data;
  std::size_t size;
  std::size_t pos;
};

// Follows the fread contract: the result counts whole items, not bytes. With 10 bytes left, size 4
// and count 5, it copies 2 items and moves pos on by 8.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* reader = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  const std::size_t items = std::min(count, (reader->size - reader->pos) / size);
  std::memcpy(out, reader->data + reader->pos, items * size);
  reader->pos += items * size;
  return items;
}

// SEEK_SET leaves base at 0. A target outside 0..size is refused with pos untouched, which keeps
// the unsigned `size - pos` in ReadMemory from wrapping; size itself is a valid target, the end of
// the data.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* reader = static_cast<MemoryReader*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->pos);
  if (whence == SEEK_END) base = static_cast<ogg_int64_t>(reader->size);
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > static_cast<ogg_int64_t>(reader->size)) return -1;
  reader->pos = static_cast<std::size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

bool DecodeOgg(const std::vector<unsigned char>& file, Pcm& pcm, std::string& error) {
  MemoryReader reader{file.data(), file.size(), 0};
  OggVorbis_File vf;
  // The null entry is the close callback: the bytes belong to the caller's vector, so ov_clear has
  // no source to close.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) {
    error = "not a readable Ogg Vorbis stream";
    return false;
  }
  const vorbis_info* info = ov_info(&vf, -1);
  pcm.format = AUDIO_F32SYS;
  pcm.channels = info->channels;
  pcm.rate = static_cast<int>(info->rate);
  std::vector<float> samples;
  int section = 0;
  for (;;) {
    float** planes = nullptr;
    const long frames = ov_read_float(&vf, &planes, 4096, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data; decoding goes on
    if (frames < 0) {
      ov_clear(&vf);
      error = "corrupt Ogg Vorbis data";
      return false;
    }
    if (frames == 0) break;
    // `section` tells which link of a chained stream these frames came from. The samples gathered
    // so far share one channel count and rate, so a link that differs ends the decoding and what
    // came before it is kept.
    const vorbis_info* now = ov_info(&vf, section);
    if (now->channels != pcm.channels || now->rate != pcm.rate) break;  // chained stream of another shape
    // vorbisfile hands out one array per channel, valid until the next read, so the samples are
    // woven together here: for stereo left 0, right 0, left 1, right 1.
    for (long f = 0; f < frames; ++f) {
      for (int c = 0; c < pcm.channels; ++c) samples.push_back(planes[c][f]);
    }
  }
  ov_clear(&vf);
  pcm.bytes.resize(samples.size() * sizeof(float));
  std::memcpy(pcm.bytes.data(), samples.data(), pcm.bytes.size());
  return true;
}

bool DecodeWav(const std::vector<unsigned char>& file, Pcm& pcm, std::string& error) {
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The 1 makes SDL close `rw` whether or not loading works, so only `buffer` is left to free.
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length) == nullptr) {
    error = SDL_GetError();
    return false;
  }
  pcm.format = wavFormat.format;
  pcm.channels = wavFormat.channels;
  pcm.rate = wavFormat.freq;
  pcm.bytes.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  return true;
}

bool ToMixFormat(const Pcm& pcm, std::vector<float>& out, std::string& error) {
  // Data already in the mixer's shape is copied as it is, with no resampler and no padding.
  if (pcm.format == AUDIO_F32SYS && pcm.channels == kMixChannels && pcm.rate == kMixRate) {
    out.resize(pcm.bytes.size() / sizeof(float));
    std::memcpy(out.data(), pcm.bytes.data(), out.size() * sizeof(float));
    return true;
  }
  SDL_AudioStream* stream = SDL_NewAudioStream(pcm.format, static_cast<Uint8>(pcm.channels), pcm.rate, AUDIO_F32SYS,
                                               kMixChannels, kMixRate);
  if (stream == nullptr) {
    error = SDL_GetError();
    return false;
  }
  // The resampler holds back its last few milliseconds even on flush: feed silence
  // after the sound and keep exactly as many frames as the sound lasts.
  const int frameBytes = SDL_AUDIO_BITSIZE(pcm.format) / 8 * pcm.channels;
  const std::size_t sourceFrames = pcm.bytes.size() / static_cast<std::size_t>(frameBytes);
  // Length in frames at the mixer's rate: 22050 frames at 44100 Hz last half a second and become
  // 24000.
  const auto wanted = static_cast<std::size_t>(std::llround(static_cast<double>(sourceFrames) * kMixRate / pcm.rate));
  // A tenth of a second, 4410 frames at 44100 Hz. Unsigned 8-bit audio has its zero level at 0x80;
  // zero bytes there would be a loud offset.
  const std::vector<Uint8> silence(static_cast<std::size_t>(frameBytes) * static_cast<std::size_t>(pcm.rate / 10),
                                   pcm.format == AUDIO_U8 ? 0x80 : 0);
  bool ok = pcm.bytes.empty() || SDL_AudioStreamPut(stream, pcm.bytes.data(), static_cast<int>(pcm.bytes.size())) == 0;
  ok = ok && SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size())) == 0;
  ok = ok && SDL_AudioStreamFlush(stream) == 0;
  if (ok) {
    const int available = SDL_AudioStreamAvailable(stream);
    out.resize(static_cast<std::size_t>(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, out.data(), available);
    ok = got >= 0;
    // The padding makes the stream return more than `wanted`, so the surplus is cut; min also
    // covers a stream that returned less.
    if (ok) out.resize(std::min(static_cast<std::size_t>(got) / sizeof(float), wanted * kMixChannels));
  }
  if (!ok) error = SDL_GetError();
  SDL_FreeAudioStream(stream);
  return ok;
}

}  // namespace

AudioClip::AudioClip(std::vector<float> interleavedStereo) : samples_(std::move(interleavedStereo)) {
  // Integer division rounds down to whole frames: 7 samples become 3 * 2 = 6.
  samples_.resize(samples_.size() / kMixChannels * kMixChannels);
}

std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Cannot load sound " + path + ": file not found");
    return nullptr;
  }
  const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Pcm pcm;
  std::string error;
  // The size test keeps memcmp inside short files. Whatever lacks the Ogg marker goes to the WAV
  // loader, so an unknown format fails there with SDL's message.
  const bool ogg = file.size() >= 4 && std::memcmp(file.data(), "OggS", 4) == 0;
  bool ok = ogg ? DecodeOgg(file, pcm, error) : DecodeWav(file, pcm, error);
  std::vector<float> samples;
  ok = ok && ToMixFormat(pcm, samples, error);
  if (!ok) {
    Log::Error("Cannot load sound " + path + ": " + error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(samples));
}

}  // namespace engine::sdl
