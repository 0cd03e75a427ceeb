// The RIFF reader. A WAV file is a "RIFF" chunk of form "WAVE" holding sub-chunks,
// each an identifier, a little-endian size and that many bytes, padded to an even
// length. The reader finds the RIFF chunk, then "fmt " inside it, then "data" after
// "fmt ", and takes nothing from outside the file or the RIFF chunk.
#include "audio/wave_file.h"

#include <algorithm>
#include <cstring>

#include "formats/data_files.h"
#include "platform/file_places.h"
#include "platform/whole_file.h"

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
  return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

struct Chunk {
  uint64_t body = 0;  // offset of the chunk's bytes
  uint32_t size = 0;  // as the chunk claims; may run past its parent
};

// Looks for a chunk with the identifier among the chunks from begin to end. With a
// form type, only a chunk whose first four bytes are that type counts.
bool FindChunk(std::span<const uint8_t> bytes, uint64_t begin, uint64_t end, const char* id, const char* form,
               Chunk* found) {
  uint64_t pos = begin;
  while (pos + 8 <= end) {
    const uint8_t* header = bytes.data() + pos;
    const uint32_t size = U32(header + 4);
    const uint64_t body = pos + 8;
    if (std::memcmp(header, id, 4) == 0 &&
        (!form || (size >= 4 && body + 4 <= end && std::memcmp(bytes.data() + body, form, 4) == 0))) {
      found->body = body;
      found->size = size;
      return true;
    }
    pos = body + size + (size & 1);
  }
  return false;
}

}  // namespace

WaveFile::WaveFile(const char* name) { loaded = Load(name) ? 1 : 0; }

bool WaveFile::Load(const char* name) {
  *this = WaveFile();
  std::vector<uint8_t> bytes;
  if (platform::ReadBoundedFile(platform::ReadablePath(name), kLargestSoundFileBytes, bytes) !=
      platform::ReadRefusal::None)
    return false;
  return Parse(bytes);
}

bool WaveFile::Parse(std::span<const uint8_t> bytes) {
  *this = WaveFile();
  const uint64_t fileEnd = bytes.size();

  Chunk riff;
  if (!FindChunk(bytes, 0, fileEnd, "RIFF", "WAVE", &riff)) return false;
  // A RIFF size larger than the file is cut back to the file.
  const uint64_t riffEnd = std::min<uint64_t>(riff.body + riff.size, fileEnd);

  // The format record: 18 bytes, or 16 in the plain PCM form without the size of
  // extra format data. A shorter chunk lacks the sample size and is no use.
  Chunk fmt;
  if (!FindChunk(bytes, riff.body + 4, riffEnd, "fmt ", nullptr, &fmt)) return false;
  if (fmt.size < 16 || fmt.body + 16 > riffEnd) return false;
  const uint8_t* f = bytes.data() + fmt.body;
  platform::PcmFormat readFormat;
  readFormat.formatTag = U16(f);
  readFormat.channels = U16(f + 2);
  readFormat.samplesPerSecond = U32(f + 4);
  readFormat.averageBytesPerSecond = U32(f + 8);
  readFormat.blockAlign = U16(f + 12);
  readFormat.bitsPerSample = U16(f + 14);
  readFormat.extraSize = fmt.size >= 18 && fmt.body + 18 <= riffEnd ? U16(f + 16) : 0;

  // The samples come after the format record.
  const uint64_t afterFmt = fmt.body + fmt.size + (fmt.size & 1);
  Chunk samples;
  if (!FindChunk(bytes, afterFmt, riffEnd, "data", nullptr, &samples)) return false;
  if (samples.body + samples.size > riffEnd) return false;  // claims more than the file holds

  format = readFormat;
  dataSize = samples.size;
  data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(samples.body),
              bytes.begin() + static_cast<std::ptrdiff_t>(samples.body + samples.size));
  loaded = 1;
  return true;
}
