// The names of the data set's files as the game opens them, all below the folder Data/. The
// generator writes the same names below its output folder (InDataFolder), and the tests make
// their own copies of the files under these names.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::string_view kDataFolder = "Data/";

// The part of a game's file name below Data/: where the generator writes that file.
constexpr const char* InDataFolder(const char* name) {
  return std::string_view(name).starts_with(kDataFolder) ? name + kDataFolder.size() : name;
}

// A file name with a number in it, held by value, so a table of them can be built at
// compile time: "Data/ABD/" 7 ".abd" with two places is "Data/ABD/07.abd", as printf's %02d.
struct NumberedFileName {
  std::array<char, 40> text{};
  constexpr const char* c_str() const { return text.data(); }
  constexpr const char* InData() const { return InDataFolder(text.data()); }
};

constexpr NumberedFileName NumberedFile(std::string_view before, int number, int places, std::string_view after) {
  NumberedFileName name{};
  size_t n = 0;
  for (char c : before) name.text[n++] = c;
  if (number < 0) name.text[n++] = '-';
  const long magnitude = number < 0 ? -long{number} : long{number};
  char digits[12]{};
  int count = 0;
  for (long rest = magnitude; rest > 0 || count == 0; rest /= 10) digits[count++] = char('0' + rest % 10);
  // printf pads the whole field, sign included.
  for (int pad = count + (number < 0 ? 1 : 0); pad < places; ++pad) name.text[n++] = '0';
  while (count > 0) name.text[n++] = digits[--count];
  for (char c : after) name.text[n++] = c;
  name.text[n] = '\0';
  return name;
}

// Wave scripts, level 1 to 16.
constexpr NumberedFileName WaveScriptFile(int level) { return NumberedFile("Data/ABD/", level, 2, ".abd"); }
// Flight paths, path 1 to kPathFileCount.
constexpr NumberedFileName FlightPathFile(int path) { return NumberedFile("Data/NEMO/", path, 2, ".nem"); }
// Level maps, level 1 to 16.
constexpr NumberedFileName LevelMapFile(int level) { return NumberedFile("Data/Levels/Level", level, 2, ".dat"); }
inline constexpr const char* kStarMapFile = "Data/Other/StarMap.dat";

// Saved games, slot 1 to 7, in a folder of their own that the generator makes empty.
inline constexpr const char* kSaveGameFolder = "Data/SaveGame";
constexpr NumberedFileName SavedGameFile(int slot) { return NumberedFile("Data/SaveGame/Game", slot, 1, ".sav"); }

// The sound effects, in the order the game loads them (effect i in slot i + 1).
inline constexpr const char* kBingSound = "Data/Sound/Bing.WAV";
inline constexpr const char* kBonusSound = "Data/Sound/Bonus.WAV";
inline constexpr const char* kEnemyKillSound = "Data/Sound/Enemykil.WAV";
inline constexpr const char* kExplosionSound = "Data/Sound/Explosio.WAV";
inline constexpr const char* kFanfareSound = "Data/Sound/Fanfare.WAV";
inline constexpr const char* kFizzSound = "Data/Sound/Fzzzzz.WAV";
inline constexpr const char* kGameOverSound = "Data/Sound/GameOver.WAV";
inline constexpr const char* kCrystalSound = "Data/Sound/Kristall.WAV";
inline constexpr const char* kLaserSound = "Data/Sound/LASER.WAV";
inline constexpr const char* kShotSound = "Data/Sound/Schuss98.WAV";
inline constexpr const char* kShotDownSound = "Data/Sound/Schussab.WAV";
inline constexpr const char* kShieldHitSound = "Data/Sound/Shieldbs.WAV";
inline constexpr const char* kShieldLowSound = "Data/Sound/ShieldLo.WAV";
inline constexpr std::array<const char*, 13> kSoundFiles = {
    kBingSound,    kBonusSound, kEnemyKillSound, kExplosionSound, kFanfareSound,   kFizzSound,      kGameOverSound,
    kCrystalSound, kLaserSound, kShotSound,      kShotDownSound,  kShieldHitSound, kShieldLowSound,
};

// The music pieces: the title's, and the ones the levels share.
inline constexpr const char* kEnchGardMusic = "Data/Music/EnchGard.mid";
inline constexpr const char* kChaosWarMusic = "Data/Music/ChaosWar.mid";
inline constexpr const char* kRiverRacMusic = "Data/Music/RiverRac.mid";
inline constexpr const char* kJusticeMusic = "Data/Music/Justice.mid";
inline constexpr const char* kFineDayMusic = "Data/Music/FineDay.mid";
inline constexpr const char* kTheHuntMusic = "Data/Music/TheHunt.mid";
inline constexpr const char* kHighSpirMusic = "Data/Music/HighSpir.mid";
inline constexpr const char* kMySiteMusic = "Data/Music/MySite.mid";

// The largest sound effect and piece of music a reader takes: far beyond the data set's own
// (a few hundred kilobytes and tens of kilobytes), so that only a file that is not one is refused.
inline constexpr uint32_t kLargestSoundFileBytes = 16u << 20;
inline constexpr uint32_t kLargestMusicFileBytes = 4u << 20;
