// The sound player and the game's effects on the headless backend: slots, filling,
// replay from the start, the sound setting, and missing or broken effect files.
#include "audio/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "audio_sandbox.h"
#include "formats/data_files.h"

namespace {

using SoundTest = AudioSandbox;

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
// It relies on events arriving without their clock values: "sound 9" is kept, "50 sound 9" would
// be dropped.
std::vector<std::string> SoundEvents(const std::vector<std::string>& events) {
  std::vector<std::string> sounds;
  for (const std::string& e : events)
    if (e.rfind("sound ", 0) == 0) sounds.push_back(e);
  return sounds;
}

// Bytes of a sound played in ms milliseconds, in whole sample frames.
uint32_t BytesIn(const WaveFile& wave, uint32_t ms) {
  // Multiplying first keeps the fraction of a second: at 22050 bytes a second, 50 ms gives 1102,
  // while 50 / 1000 taken first would be 0. With a block of 4 bytes the next line then cuts 1102
  // to 1100, as a play position lies on a frame boundary.
  const uint32_t bytes = wave.Format()->averageBytesPerSecond * ms / 1000;
  return bytes - bytes % wave.Format()->blockAlign;
}

// Slots are numbered from 1, so the loop runs up to and including Count. Count also covers slots
// that stayed empty, so a null buffer can be passed on here and must count as silent.
int SoundingSlots() {
  int sounding = 0;
  for (int slot = 1; slot <= static_cast<int>(soundEffects.soundPlayer->Count()); ++slot)
    if (platform::SoundBufferSounding(soundEffects.soundPlayer->Buffer(slot))) ++sounding;
  return sounding;
}

// Two numberings meet here: effect i lives in slot i + 1, but its buffer carries the number i,
// which is also what the trace prints. Effect 9 is therefore slot 10 and "sound 9". Slots 0 and 14
// lie just outside the 13 in use.
TEST_F(SoundTest, EveryEffectGetsTheSlotAfterItsIndexWithItsSamples) {
  LoadSounds();
  ASSERT_TRUE(soundEffects.soundPlayer->HasDevice());
  EXPECT_EQ(soundEffects.soundPlayer->Count(), 13u);
  EXPECT_EQ(soundEffects.soundPlayer->Buffer(0), nullptr);
  for (int i = 0; i < kSoundCount; ++i) {
    SCOPED_TRACE(soundFiles[static_cast<size_t>(i)]);
    const WaveFile& wave = soundEffects.soundWaves[static_cast<size_t>(i)];
    ASSERT_TRUE(wave.Loaded());
    platform::SoundBuffer* buffer = soundEffects.soundPlayer->Buffer(i + 1);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(soundEffects.soundPlayer->Size(i + 1), wave.DataSize());
    EXPECT_EQ(platform::SoundBufferNumber(buffer), i);
    platform::SoundLock lock;
    ASSERT_TRUE(platform::LockSoundBuffer(buffer, 0, 0, &lock));
    // The first part of the lock must span the whole wave; otherwise the comparison below would
    // read past what was locked.
    EXPECT_EQ(lock.size1, wave.DataSize());
    EXPECT_EQ(std::memcmp(lock.part1, wave.SampleData(), wave.DataSize()), 0);
    platform::UnlockSoundBuffer(buffer, lock);
  }
  EXPECT_EQ(soundEffects.soundPlayer->Buffer(14), nullptr);
}

// Positions can be compared exactly because the clock moves only through Advance. The trace gets
// one line for each start, so a restart shows up as a second "sound 9" although one slot sounds.
TEST_F(SoundTest, PlayingTheShotTwiceRestartsTheSameSlot) {
  LoadSounds();
  platform::SoundBuffer* shot = soundEffects.soundPlayer->Buffer(kSoundShot + 1);
  PlaySound(kSoundShot);
  Advance(50);
  EXPECT_TRUE(platform::SoundBufferSounding(shot));
  EXPECT_EQ(platform::SoundBufferPosition(shot), BytesIn(soundEffects.soundWaves[kSoundShot], 50));
  PlaySound(kSoundShot);
  // Back at the beginning, and still the only sound: the two never overlap.
  EXPECT_EQ(platform::SoundBufferPosition(shot), 0u);
  EXPECT_EQ(SoundingSlots(), 1);
  Advance(20);
  // Counted from the restart: 20 ms of samples, not the 70 ms since the first play.
  EXPECT_EQ(platform::SoundBufferPosition(shot), BytesIn(soundEffects.soundWaves[kSoundShot], 20));
  EXPECT_EQ(SoundEvents(Events()), (std::vector<std::string>{"sound 9", "sound 9"}));

  // Once it has played out it is silent, and plays again from the start.
  Advance(1000);
  EXPECT_EQ(SoundingSlots(), 0);
  PlaySound(kSoundShot);
  EXPECT_TRUE(platform::SoundBufferSounding(shot));
  EXPECT_EQ(platform::SoundBufferPosition(shot), 0u);
}

TEST_F(SoundTest, DifferentEffectsSoundTogether) {
  LoadSounds();
  PlaySound(kSoundExplosion);
  PlaySound(kSoundCrystal);
  PlaySound(kSoundShieldHit);
  EXPECT_EQ(SoundingSlots(), 3);
  // The numbers are effect indices in the order of the PlaySound calls, so this also pins the
  // constants to 3, 7 and 11.
  EXPECT_EQ(SoundEvents(Events()), (std::vector<std::string>{"sound 3", "sound 7", "sound 11"}));
}

TEST_F(SoundTest, WithSoundOffAllAreLoadedAndSwitchingOnWorksAtOnce) {
  // Cleared before loading, to show that the setting is looked at when an effect is played and
  // does not keep buffers from being made.
  audioFlags.soundEnabled = 0;
  LoadSounds();
  for (int i = 0; i < kSoundCount; ++i) EXPECT_NE(soundEffects.soundPlayer->Buffer(i + 1), nullptr) << i;
  for (int i = 0; i < kSoundCount; ++i) PlaySound(i);
  EXPECT_EQ(SoundingSlots(), 0);
  EXPECT_TRUE(SoundEvents(Events()).empty());

  // No second LoadSounds follows: the buffers made while sound was off must be ready for use.
  audioFlags.soundEnabled = 1;
  PlaySound(kSoundExplosion);
  EXPECT_TRUE(platform::SoundBufferSounding(soundEffects.soundPlayer->Buffer(kSoundExplosion + 1)));
  EXPECT_EQ(SoundEvents(Events()), std::vector<std::string>{"sound 3"});
}

TEST_F(SoundTest, AMissingCrystalSilencesOnlyTheCrystal) {
  std::filesystem::remove(kCrystalSound);
  LoadSounds();
  // The failed effect still uses up its slot. Were it skipped, all effects after the crystal would
  // move down by one and PlaySound would start the wrong sound.
  EXPECT_EQ(soundEffects.soundPlayer->Count(), 13u);
  EXPECT_EQ(soundEffects.soundPlayer->Buffer(kSoundCrystal + 1), nullptr);
  EXPECT_FALSE(soundEffects.soundPlayer->PlaySlot(kSoundCrystal + 1));
  PlaySound(kSoundCrystal);
  EXPECT_EQ(SoundingSlots(), 0);
  // Every other effect still plays from its own slot.
  for (int i = 0; i < kSoundCount; ++i) {
    if (i == kSoundCrystal) continue;
    SCOPED_TRACE(i);
    ASSERT_NE(soundEffects.soundPlayer->Buffer(i + 1), nullptr);
    EXPECT_EQ(soundEffects.soundPlayer->Size(i + 1), soundEffects.soundWaves[static_cast<size_t>(i)].DataSize());
    PlaySound(i);
    EXPECT_TRUE(platform::SoundBufferSounding(soundEffects.soundPlayer->Buffer(i + 1)));
  }
  // Buffer numbers follow the slot and not the count of buffers made: with 7 missing, the list
  // goes from "sound 6" to "sound 8".
  std::vector<std::string> expected;
  for (int i = 0; i < kSoundCount; ++i)
    if (i != kSoundCrystal) expected.push_back("sound " + std::to_string(i));
  EXPECT_EQ(SoundEvents(Events()), expected);
}

TEST_F(SoundTest, BrokenFilesStaySilentAndTheOthersKeepTheirSlots) {
  // The explosion cut short, the laser in a format no device plays, the shot not a
  // wave at all.
  std::filesystem::resize_file(kExplosionSound, 1000);
  {
    // Opened for reading and writing so that the rest of the file survives; output alone would
    // empty it. The block closes the stream, which puts the changed byte on disk before LoadSounds
    // reads it.
    std::fstream laser(kLaserSound, std::ios::in | std::ios::out | std::ios::binary);
    laser.seekp(22);  // channels
    laser.put(7);
  }
  std::ofstream(kShotSound, std::ios::trunc) << "not a sound";
  LoadSounds();
  EXPECT_EQ(soundEffects.soundPlayer->Count(), 13u);
  EXPECT_FALSE(soundEffects.soundWaves[kSoundExplosion].Loaded());
  // The laser parses as a wave and fails only later, when a buffer is asked for. Loaded alone
  // therefore does not tell whether an effect can be heard; a null Buffer does.
  EXPECT_TRUE(soundEffects.soundWaves[kSoundLaser].Loaded());
  for (int broken : {kSoundExplosion, kSoundLaser, kSoundShot}) {
    EXPECT_EQ(soundEffects.soundPlayer->Buffer(broken + 1), nullptr) << broken;
    PlaySound(broken);
  }
  EXPECT_TRUE(SoundEvents(Events()).empty());
  PlaySound(kSoundShotDown);
  EXPECT_EQ(SoundEvents(Events()), std::vector<std::string>{"sound 10"});
}

TEST_F(SoundTest, WithoutADeviceEverySlotIsEmptyAndNothingPlays) {
  // Restarts the backend that SetUp began. This has to come before LoadSounds, because
  // StartBackend drops the global player.
  StartBackend(/*noSound=*/true);
  LoadSounds();
  EXPECT_FALSE(soundEffects.soundPlayer->HasDevice());
  EXPECT_EQ(soundEffects.soundPlayer->Count(), 13u);  // slots are still counted
  for (int i = 0; i < kSoundCount; ++i) {
    EXPECT_EQ(soundEffects.soundPlayer->Buffer(i + 1), nullptr);
    EXPECT_FALSE(soundEffects.soundPlayer->FillSound(soundEffects.soundWaves[static_cast<size_t>(i)], i + 1));
    PlaySound(i);
  }
  EXPECT_TRUE(SoundEvents(Events()).empty());
}

TEST_F(SoundTest, SlotsRunOutAfterAHundred) {
  SoundPlayer player;
  WaveFile wave(kBingSound);
  ASSERT_TRUE(wave.Loaded());
  for (int slot = 1; slot <= 100; ++slot) ASSERT_EQ(player.AddSound(wave), slot);
  // A refusal for lack of room returns 0 and leaves Count at 100, unlike a wave that failed to
  // load, which takes a slot.
  EXPECT_EQ(player.AddSound(wave), 0);
  EXPECT_EQ(player.Count(), 100u);
  EXPECT_TRUE(player.FillSound(wave, 100));
  EXPECT_TRUE(player.PlaySlot(100));
}

TEST_F(SoundTest, SlotNumbersOutsideTheHandedOutOnesAreRefused) {
  SoundPlayer player;
  WaveFile bing(kBingSound);
  WaveFile missing("Data/Sound/none.WAV");
  EXPECT_EQ(player.AddSound(bing), 1);
  EXPECT_EQ(player.AddSound(missing), 0);  // slot 2 is counted but empty
  EXPECT_EQ(player.AddSound(bing), 3);
  // Slot 2 was counted but has no buffer, 4 is the next one not yet handed out, and 101 is past
  // the limit of 100.
  for (int slot : {-1, 0, 2, 4, 101, 1000}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(player.FillSound(bing, slot));
    EXPECT_FALSE(player.PlaySlot(slot));
  }
  EXPECT_TRUE(player.FillSound(bing, 3));
  EXPECT_TRUE(player.PlaySlot(3));
  PlaySound(-5);  // no such effect: nothing happens
  PlaySound(200);
}

TEST_F(SoundTest, FillingWithALongerWaveStaysInsideTheBuffer) {
  SoundPlayer player;
  WaveFile shortWave(kShotSound);
  WaveFile longWave(kExplosionSound);
  ASSERT_EQ(player.AddSound(shortWave), 1);
  ASSERT_GT(longWave.DataSize(), shortWave.DataSize());
  // The buffer's size was fixed by the short wave in AddSound. Filling succeeds with as much of
  // the long wave as fits, so the comparison below runs over the locked size and not over the long
  // wave's length.
  EXPECT_TRUE(player.FillSound(longWave, 1));
  EXPECT_EQ(player.Size(1), shortWave.DataSize());
  platform::SoundLock lock;
  ASSERT_TRUE(platform::LockSoundBuffer(player.Buffer(1), 0, 0, &lock));
  EXPECT_EQ(std::memcmp(lock.part1, longWave.SampleData(), lock.size1), 0);
  platform::UnlockSoundBuffer(player.Buffer(1), lock);
}

}  // namespace
