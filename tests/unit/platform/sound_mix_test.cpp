// The game's own mixing (the Win32 and web backends), without a sound device: what a buffer becomes at the
// output's format, and how sounding buffers add up, clip, end and start over.
#include "platform/sound_mix.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ConvertToMix;
using platform::MixVoice;
using platform::MixVoices;
using platform::PcmFormat;

PcmFormat Format(uint16_t channels, uint32_t rate, uint16_t bits) {
  PcmFormat f;
  f.formatTag = platform::kPcmFormatTag;
  f.channels = channels;
  f.samplesPerSecond = rate;
  f.bitsPerSample = bits;
  f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  f.averageBytesPerSecond = rate * f.blockAlign;
  return f;
}

TEST(SoundMix, EveryPlayableFormatBecomesStereoAtTheOutputRate) {
  // 8-bit mono at half the rate: each source frame fills two output frames on both sides.
  const std::vector<uint8_t> eight = {0x80, 0xFF, 0x00, 0x90};
  EXPECT_EQ(ConvertToMix(Format(1, 22050, 8), eight),
            (std::vector<int16_t>{0, 0, 0, 0, 32512, 32512, 32512, 32512, -32768, -32768, -32768, -32768, 4096, 4096,
                                  4096, 4096}));
  // 16-bit stereo, little-endian, at the output rate: unchanged; the half frame at the end is dropped.
  const std::vector<uint8_t> sixteen = {0x34, 0x12, 0xFF, 0xFF, 0x00, 0x80, 0x01, 0x00, 0x07};
  EXPECT_EQ(ConvertToMix(Format(2, 44100, 16), sixteen), (std::vector<int16_t>{0x1234, -1, -32768, 1}));
  // At twice the output rate every second source frame is taken.
  const std::vector<uint8_t> fast = {0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00};
  EXPECT_EQ(ConvertToMix(Format(1, 88200, 16), fast), (std::vector<int16_t>{1, 1, 3, 3}));
  // A second of 11025 Hz lasts a second at the output.
  EXPECT_EQ(ConvertToMix(Format(1, 11025, 8), std::vector<uint8_t>(11025, 0x80)).size(), 44100u * 2);
  EXPECT_TRUE(ConvertToMix(Format(1, 22050, 16), std::vector<uint8_t>(1, 0)).empty());
}

TEST(SoundMix, SoundingVoicesAddUpClipAndStopAtTheirEnd) {
  MixVoice loud{std::vector<int16_t>(6, 30000), 0, true};
  MixVoice quiet{std::vector<int16_t>(2, -100), 0, true};
  MixVoice silent{std::vector<int16_t>(8, 5000), 0, false};
  std::vector<MixVoice*> voices = {&loud, &quiet, &silent};
  std::vector<int16_t> block(4, 1);
  MixVoices(voices, block);
  EXPECT_EQ(block, (std::vector<int16_t>{29900, 29900, 30000, 30000}));
  EXPECT_FALSE(quiet.sounding);  // played to its end
  EXPECT_TRUE(loud.sounding);
  // Two loud voices clip instead of wrapping round.
  MixVoice second{std::vector<int16_t>(4, 30000), 0, true};
  voices.push_back(&second);
  MixVoices(voices, block);
  EXPECT_EQ(block, (std::vector<int16_t>{32767, 32767, 30000, 30000}));
  EXPECT_FALSE(loud.sounding);
  EXPECT_EQ(loud.position, loud.samples.size());
  // Nothing sounding: silence. A voice started over plays from its beginning again.
  second.sounding = false;
  MixVoices(voices, block);
  EXPECT_EQ(block, (std::vector<int16_t>{0, 0, 0, 0}));
  quiet.position = 0;
  quiet.sounding = true;
  MixVoices(voices, block);
  EXPECT_EQ(block, (std::vector<int16_t>{-100, -100, 0, 0}));
}

TEST(SoundMix, TheEffectVolumeScalesTheSumBeforeItIsClipped) {
  // Two voices that clip at full volume fit at half of it; at 0 nothing sounds.
  for (auto [volume, expected] : {std::pair{10, 32767}, std::pair{5, 30000}, std::pair{0, 0}}) {
    SCOPED_TRACE(volume);
    MixVoice a{std::vector<int16_t>(2, 30000), 0, true};
    MixVoice b{std::vector<int16_t>(2, 30000), 0, true};
    std::vector<MixVoice*> voices = {&a, &b};
    std::vector<int16_t> block(2, 1);
    MixVoices(voices, block, volume);
    EXPECT_EQ(block, (std::vector<int16_t>{static_cast<int16_t>(expected), static_cast<int16_t>(expected)}));
  }
}

}  // namespace
