// The RIFF reader: well-formed files in their usual variants, and every kind of damage
// a file from outside can have.
#include "audio/wave_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the least significant byte first, the order RIFF uses on disk, whatever the machine's own
// order: 22050 is 0x5622 and becomes 22 56 00 00.
void Put32(Bytes& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// The id must have four characters, since four bytes are copied with no look at a terminator. The
// default claimedSize means "write the body's true size"; another value is written as it is, so a
// chunk can lie about its length while its body stays intact.
Bytes Chunk(const char* id, const Bytes& body, uint32_t claimedSize = 0xFFFFFFFFu) {
  Bytes out(id, id + 4);
  Put32(out, claimedSize == 0xFFFFFFFFu ? static_cast<uint32_t>(body.size()) : claimedSize);
  out.insert(out.end(), body.begin(), body.end());
  // RIFF chunks start at even offsets. A body of 5 bytes is followed by one zero byte, yet its
  // size field still says 5, so a reader that skips by the size alone lands one byte early.
  if (body.size() & 1) out.push_back(0);
  return out;
}
// A "fmt " body of 16 bytes (or 18 with the extra-size field).
Bytes Format(uint16_t channels, uint32_t rate, uint16_t bits, bool withExtra = false, uint16_t extra = 0) {
  Bytes f;
  // The bytes of one sample for all channels together: 2 channels of 16 bits give 4, one channel
  // of 8 bits gives 1. The byte rate below follows from it, 44100 * 4 = 176400.
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  Put16(f, 1);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, rate * align);
  Put16(f, align);
  Put16(f, bits);
  // Without this field the body ends after 16 bytes, and the reader is expected to report an extra
  // size of 0.
  if (withExtra) Put16(f, extra);
  return f;
}
// A rising pattern, 3, 10, 17 and so on modulo 256, in which neighbouring bytes differ. A reader
// that starts the samples at a wrong offset therefore fails the byte comparison, which a constant
// fill would let through.
Bytes Samples(size_t n) {
  Bytes s(n);
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<uint8_t>(i * 7 + 3);
  return s;
}
// The size field counts the form type and the chunks but not the 8 bytes of "RIFF" and the size
// itself. A 16-byte format and 100 sample bytes give 4 + 24 + 108 = 136 in a file of 144 bytes.
Bytes Riff(const std::vector<Bytes>& chunks, uint32_t claimedSize = 0xFFFFFFFFu) {
  Bytes body = {'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes out = {'R', 'I', 'F', 'F'};
  Put32(out, claimedSize == 0xFFFFFFFFu ? static_cast<uint32_t>(body.size()) : claimedSize);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(WaveFileTest, ReadsTheFormatRecordAndTheSamples) {
  const Bytes samples = Samples(100);
  struct Case {
    const char* name;
    Bytes file;
    uint16_t channels, bits, extra;
    uint32_t rate;
  };
  // The expected numbers stand in the order channels, bits, extra size, rate. The JUNK and LIST
  // bodies have odd lengths, so finding the chunks after them depends on skipping the pad byte. A
  // RIFF size beyond the end is accepted, because the samples themselves are complete.
  const Case cases[] = {
      {"plain 16-byte format", Riff({Chunk("fmt ", Format(1, 22050, 16)), Chunk("data", samples)}), 1, 16, 0, 22050},
      {"18-byte format", Riff({Chunk("fmt ", Format(2, 44100, 16, true, 0)), Chunk("data", samples)}), 2, 16, 0, 44100},
      {"larger format chunk",
       Riff({Chunk("fmt ",
                   [] {
                     // 18 bytes plus the two that the extra size announces make a body of 20, so
                     // the reader has to go on by the chunk's size and not by a fixed length.
                     Bytes f = Format(1, 8000, 8, true, 2);
                     f.push_back(9);
                     f.push_back(9);
                     return f;
                   }()),
             Chunk("data", samples)}),
       1, 8, 2, 8000},
      {"other chunks around",
       Riff({Chunk("JUNK", Samples(5)), Chunk("fmt ", Format(1, 11025, 8)), Chunk("LIST", Samples(3)),
             Chunk("data", samples), Chunk("cue ", Samples(4))}),
       1, 8, 0, 11025},
      {"RIFF size beyond the file", Riff({Chunk("fmt ", Format(1, 22050, 16)), Chunk("data", samples)}, 100000), 1, 16,
       0, 22050},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaveFile wave;
    ASSERT_TRUE(wave.Parse(c.file));
    EXPECT_TRUE(wave.Loaded());
    EXPECT_EQ(wave.Format()->formatTag, 1);
    EXPECT_EQ(wave.Format()->channels, c.channels);
    EXPECT_EQ(wave.Format()->samplesPerSecond, c.rate);
    EXPECT_EQ(wave.Format()->bitsPerSample, c.bits);
    EXPECT_EQ(wave.Format()->extraSize, c.extra);
    // This has to stop the test on a mismatch, since the comparison below reads samples.size()
    // bytes from the reader's buffer.
    ASSERT_EQ(wave.DataSize(), samples.size());
    EXPECT_EQ(std::memcmp(wave.SampleData(), samples.data(), samples.size()), 0);
  }
}

TEST(WaveFileTest, DamagedFilesLoadNothing) {
  const Bytes fmt = Chunk("fmt ", Format(1, 22050, 16));
  const Bytes data = Chunk("data", Samples(64));
  const Bytes good = Riff({fmt, data});
  // The data chunk still claims 64 bytes, but 54 are left.
  Bytes truncated(good.begin(), good.end() - 10);
  Bytes notWave = good;
  notWave[8] = 'A';  // "AVE " in place of "WAVE"
  Bytes notRiff = good;
  notRiff[3] = 'X';  // "RIFX"
  const Bytes fullFormat = Format(1, 22050, 16);
  // The first 14 bytes end just before the bits per sample. The chunk's size is honest here; the
  // body is too short to be a format.
  const Bytes shortFormat = Riff({Chunk("fmt ", Bytes(fullFormat.begin(), fullFormat.begin() + 14)), data});
  const Bytes formatAtTheEnd = Riff({Chunk("fmt ", Format(1, 22050, 16), 16)});
  // The format is the last chunk, so cutting 6 bytes leaves 10 of the 16 it claims.
  const Bytes formatCut = Bytes(formatAtTheEnd.begin(), formatAtTheEnd.end() - 6);
  const Bytes dataClaimsTooMuch = Riff({fmt, Chunk("data", Samples(64), 65)});
  // The samples start at offset 44, and 44 + 0xFFFFFFF0 wraps to 28 in 32 bits. A bounds check
  // done on that sum would take the chunk for one that fits.
  const Bytes dataClaimsAbsurd = Riff({fmt, Chunk("data", Samples(64), 0xFFFFFFF0u)});
  // The same size on a chunk to be skipped: its body starts at 20, and the wrapped sum is 4, which
  // would send the reader back into the header.
  const Bytes absurdChunkFirst = Riff({Chunk("JUNK", Samples(8), 0xFFFFFFF0u), fmt, data});
  const Bytes dataBeforeFormat = Riff({data, fmt});
  const Bytes noData = Riff({fmt});
  const Bytes noFormat = Riff({data});
  // The form type, the whole format chunk, then 20 bytes: the data chunk's header and 12 of its 64
  // samples. The file holds the rest, but the RIFF size puts it outside.
  const Bytes riffCutsData = Riff({fmt, data}, 4 + 24 + 20);
  const Bytes riffTooSmall = Riff({fmt, data}, 2);
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"three bytes", {'R', 'I', 'F'}},
      {"header only", Bytes(good.begin(), good.begin() + 12)},
      {"truncated samples", truncated},
      {"another RIFF form", notWave},
      {"no RIFF chunk", notRiff},
      {"format chunk of 14 bytes", shortFormat},
      {"format chunk cut by the end of the file", formatCut},
      {"format only", noData},
      {"samples only", noFormat},
      {"data claims one byte more than the file", dataClaimsTooMuch},
      {"data claims four gigabytes", dataClaimsAbsurd},
      {"a chunk of absurd size before the format", absurdChunkFirst},
      {"data before the format", dataBeforeFormat},
      {"RIFF size ends inside the samples", riffCutsData},
      {"RIFF size smaller than its form type", riffTooSmall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WaveFile wave;
    EXPECT_FALSE(wave.Parse(c.file));
    EXPECT_FALSE(wave.Loaded());
    EXPECT_EQ(wave.DataSize(), 0u);
  }
  // And the good one really is good.
  WaveFile wave;
  // Several damaged files are built from this one. If it were refused as well, their refusals
  // would prove nothing about the damage.
  EXPECT_TRUE(wave.Parse(good));
}

TEST(WaveFileTest, ParsingAgainForgetsTheEarlierFile) {
  WaveFile wave;
  ASSERT_TRUE(wave.Parse(Riff({Chunk("fmt ", Format(1, 22050, 16)), Chunk("data", Samples(40))})));
  EXPECT_FALSE(wave.Parse(Bytes{1, 2, 3}));
  EXPECT_FALSE(wave.Loaded());
  EXPECT_EQ(wave.DataSize(), 0u);
  // The format record stays readable after a failed parse and is back at zero, not left with the
  // earlier file's single channel.
  EXPECT_EQ(wave.Format()->channels, 0);
}

TEST(WaveFileTest, MissingFileIsNotLoaded) {
  WaveFile wave("/nonexistent/Kestrel/none.WAV");
  EXPECT_FALSE(wave.Loaded());
  EXPECT_EQ(wave.DataSize(), 0u);
}

// Every effect of the data set reads with the game's reader, in a format the sound
// device takes, short and not silent.
TEST(WaveFileTest, EveryEffectOfTheDataSetIsUsable) {
  for (const char* name : soundFiles) {
    SCOPED_TRACE(name);
    // The first five characters of the table's name are dropped and the rest is looked up in the
    // data folder given by the build. A name shorter than five characters would throw here.
    const std::filesystem::path path = std::filesystem::path(KESTREL_DATA_DIR) / std::string(name).substr(5);
    WaveFile wave(path.string().c_str());
    ASSERT_TRUE(wave.Loaded());
    const platform::PcmFormat& f = *wave.Format();
    EXPECT_TRUE(platform::PcmFormatPlayable(f));
    EXPECT_EQ(wave.DataSize() % f.blockAlign, 0u);
    const double seconds = static_cast<double>(wave.DataSize()) / f.averageBytesPerSecond;
    EXPECT_GT(seconds, 0.1);
    EXPECT_LT(seconds, 2.5);
    // The loudest sample is well above silence and below clipping. (An effect made to the
    // loudness of the others peaks low when it is as even as a square-wave alarm.)
    int peak = 0;
    // Steps by one sample of one channel, and the bound keeps both bytes of a 16-bit sample inside
    // the data.
    for (uint32_t i = 0; i + f.bitsPerSample / 8 <= wave.DataSize(); i += f.bitsPerSample / 8) {
      const uint8_t* s = wave.SampleData() + i;
      // 8-bit samples are unsigned with silence at 128, so they are centred and scaled to the
      // 16-bit range: 255 gives 127 * 256 = 32512. 16-bit samples are signed, low byte first, and
      // the cast restores the sign: 00 80 gives -32768.
      const int value = f.bitsPerSample == 8 ? (s[0] - 128) * 256 : static_cast<int16_t>(s[0] | s[1] << 8);
      peak = std::max(peak, std::abs(value));
    }
    EXPECT_GT(peak, 4096);  // -18 dBFS
    EXPECT_LT(peak, 32767);
  }
}

}  // namespace
