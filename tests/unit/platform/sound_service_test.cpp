// The platform's sound service: which formats and sizes a buffer takes, locking, and
// how long a buffer sounds.
#include <gtest/gtest.h>

#include "audio_sandbox.h"
#include "platform/audio.h"

namespace {

using SoundServiceTest = AudioSandbox;

// Fills the derived fields from the others, so the result agrees with itself: 2 channels of 16
// bits at 44100 Hz give a block of 4 bytes and 176400 bytes a second. Tests start from such a
// format and spoil one field of it.
platform::PcmFormat Pcm(uint16_t channels, uint32_t rate, uint16_t bits) {
  platform::PcmFormat f;
  f.formatTag = platform::kPcmFormatTag;
  f.channels = channels;
  f.samplesPerSecond = rate;
  f.bitsPerSample = bits;
  f.blockAlign = static_cast<uint16_t>(channels * bits / 8);
  f.averageBytesPerSecond = rate * f.blockAlign;
  return f;
}

TEST(PcmFormatTest, OnlyPlainPcmThatAddsUpIsPlayable) {
  struct Case {
    const char* name;
    platform::PcmFormat format;
    bool playable;
  };
  // Takes the format by value and hands back the changed copy; no field is recomputed after the
  // change, so the mismatch reaches the check.
  auto with = [](platform::PcmFormat f, auto change) {
    change(f);
    return f;
  };
  // The rate limits are inclusive: 100 and 200000 pass, 99 and 200001 do not. Of the mismatched
  // rows, 16-bit stereo needs a block of 4 bytes but gets 2, and 16-bit mono at 22050 Hz needs
  // 44100 bytes a second but gets 22050.
  const Case cases[] = {
      {"8-bit mono 11 kHz", Pcm(1, 11025, 8), true},
      {"16-bit stereo 44 kHz", Pcm(2, 44100, 16), true},
      {"lowest rate", Pcm(1, 100, 16), true},
      {"highest rate", Pcm(2, 200000, 16), true},
      {"rate too low", Pcm(1, 99, 16), false},
      {"rate too high", Pcm(1, 200001, 8), false},
      {"no channels", Pcm(0, 22050, 16), false},
      {"three channels", Pcm(3, 22050, 16), false},
      {"24 bits", Pcm(1, 22050, 24), false},
      {"4 bits", Pcm(1, 22050, 4), false},
      {"compressed", with(Pcm(1, 22050, 16), [](auto& f) { f.formatTag = 2; }), false},
      {"wrong block size", with(Pcm(2, 22050, 16), [](auto& f) { f.blockAlign = 2; }), false},
      {"wrong byte rate", with(Pcm(1, 22050, 16), [](auto& f) { f.averageBytesPerSecond = 22050; }), false},
      {"all zero", platform::PcmFormat{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PcmFormatPlayable(c.format), c.playable) << c.name;
}

TEST_F(SoundServiceTest, BuffersAreNumberedInTheOrderAskedForRefusalsIncluded) {
  platform::SoundDevice* device = platform::OpenSoundDevice();
  ASSERT_NE(device, nullptr);
  platform::PcmFormat bad = Pcm(1, 22050, 16);
  bad.formatTag = 3;
  platform::SoundBuffer* a = platform::CreateSoundBuffer(device, Pcm(1, 22050, 16), 1000);
  // This refusal and the next three each use up a number: a has 0, they take 1 to 4, and b gets 5.
  EXPECT_EQ(platform::CreateSoundBuffer(device, bad, 1000), nullptr);
  EXPECT_EQ(platform::CreateSoundBuffer(device, Pcm(1, 22050, 16), 0), nullptr);
  // Three bytes are one and a half frames of 16-bit mono; a size must be whole frames, as the 4
  // bytes of b are.
  EXPECT_EQ(platform::CreateSoundBuffer(device, Pcm(1, 22050, 16), 3), nullptr);
  EXPECT_EQ(platform::CreateSoundBuffer(device, Pcm(1, 22050, 16), platform::kSoundBufferMaxBytes + 1), nullptr);
  platform::SoundBuffer* b = platform::CreateSoundBuffer(device, Pcm(1, 22050, 16), 4);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(platform::SoundBufferNumber(a), 0);
  EXPECT_EQ(platform::SoundBufferNumber(b), 5);
  EXPECT_EQ(platform::CreateSoundBuffer(nullptr, Pcm(1, 22050, 16), 1000), nullptr);
  platform::PlaySoundBuffer(b);
  // The trace names a buffer by its number, so a change in how refusals count would show up here
  // too.
  EXPECT_EQ(EventsSince(0), std::vector<std::string>{"sound 5"});
  platform::CloseSoundDevice(device);
}

TEST_F(SoundServiceTest, LocksStayInsideTheBufferAndWrapAroundItsEnd) {
  platform::SoundDevice* device = platform::OpenSoundDevice();
  platform::SoundBuffer* buffer = platform::CreateSoundBuffer(device, Pcm(1, 8000, 8), 100);
  ASSERT_NE(buffer, nullptr);
  platform::SoundLock lock;
  // A fresh 8-bit buffer holds silence.
  ASSERT_TRUE(platform::LockSoundBuffer(buffer, 0, 0, &lock));
  // A size of 0 asks for the whole buffer, not for an empty lock.
  EXPECT_EQ(lock.size1, 100u);
  EXPECT_EQ(lock.size2, 0u);
  EXPECT_EQ(lock.part2, nullptr);
  for (uint32_t i = 0; i < lock.size1; ++i) ASSERT_EQ(lock.part1[i], 0x80);
  // A lock of its own for the attempt that fails: the first one is still needed to unlock.
  platform::SoundLock second;
  EXPECT_FALSE(platform::LockSoundBuffer(buffer, 0, 10, &second));  // already locked
  EXPECT_TRUE(platform::UnlockSoundBuffer(buffer, lock));
  EXPECT_FALSE(platform::UnlockSoundBuffer(buffer, lock));  // not locked any more

  // Bytes 90 to 99 make the first part; the remaining 20 of the 30 come from offsets 0 to 19.
  ASSERT_TRUE(platform::LockSoundBuffer(buffer, 90, 30, &lock));
  EXPECT_EQ(lock.size1, 10u);
  EXPECT_EQ(lock.size2, 20u);
  EXPECT_EQ(lock.part2 + 90, lock.part1);  // the second part is the buffer's start
  EXPECT_TRUE(platform::UnlockSoundBuffer(buffer, lock));

  // The buffer is unlocked by now, so these refusals come from the arguments: offset 100 is just
  // past the last byte, and 101 bytes are more than the buffer holds.
  EXPECT_FALSE(platform::LockSoundBuffer(buffer, 100, 1, &lock));
  EXPECT_FALSE(platform::LockSoundBuffer(buffer, 0, 101, &lock));
  EXPECT_FALSE(platform::LockSoundBuffer(nullptr, 0, 1, &lock));
  platform::CloseSoundDevice(device);
}

TEST_F(SoundServiceTest, ABufferSoundsForItsLengthAndARewindRestartsIt) {
  platform::SoundDevice* device = platform::OpenSoundDevice();
  // 8000 bytes a second: 400 bytes last 50 ms.
  platform::SoundBuffer* buffer = platform::CreateSoundBuffer(device, Pcm(1, 8000, 8), 400);
  EXPECT_FALSE(platform::SoundBufferSounding(buffer));
  ASSERT_TRUE(platform::PlaySoundBuffer(buffer));
  // 30 ms at 8 bytes a millisecond put the position at 240.
  Advance(30);
  EXPECT_EQ(platform::SoundBufferPosition(buffer), 240u);
  // Playing a sounding buffer without a rewind goes on where it is.
  EXPECT_TRUE(platform::PlaySoundBuffer(buffer));
  EXPECT_EQ(platform::SoundBufferPosition(buffer), 240u);
  // 49 ms since the first start, byte 392 of 400; the next millisecond reaches the end. Had the
  // second play call started over, the buffer would still sound then.
  Advance(19);
  EXPECT_TRUE(platform::SoundBufferSounding(buffer));
  Advance(1);
  EXPECT_FALSE(platform::SoundBufferSounding(buffer));
  // A rewind while it sounds starts it over at once.
  platform::PlaySoundBuffer(buffer);
  Advance(40);
  // The rewind is the third traced start, after the first play and the one that followed the end;
  // the play call on a sounding buffer leaves no event.
  EXPECT_TRUE(platform::RewindSoundBuffer(buffer));
  EXPECT_EQ(platform::SoundBufferPosition(buffer), 0u);
  // 80 ms after the last play call, longer than the buffer's 50 ms, so it can only still sound
  // because the rewind started it again.
  Advance(40);
  EXPECT_TRUE(platform::SoundBufferSounding(buffer));
  // Three starts in all, each traced.
  EXPECT_EQ(EventsSince(0), (std::vector<std::string>{"sound 0", "sound 0", "sound 0"}));
  platform::CloseSoundDevice(device);
}

TEST_F(SoundServiceTest, AfterShutdownBuffersPlayNothingButCanBeReleased) {
  platform::SoundDevice* device = platform::OpenSoundDevice();
  platform::SoundBuffer* buffer = platform::CreateSoundBuffer(device, Pcm(1, 8000, 8), 400);
  // The device and its buffer are still held here, so both pointers have to stay usable until the
  // device is closed below.
  platform::Shutdown();
  EXPECT_FALSE(platform::PlaySoundBuffer(buffer));
  EXPECT_EQ(platform::OpenSoundDevice(), nullptr);
  platform::CloseSoundDevice(device);
}

}  // namespace
