// The common part of the sound and music services: checks, buffer memory and play
// state, the sequencer's command strings and its notices. The backends (sdl/,
// headless/) only make sound.
#include "platform/audio.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <vector>

#include "formats/data_files.h"
#include "platform/audio_backend.h"
#include "platform/file_places.h"
#include "platform/midi_length.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// The service's own state; the sequencer's is below.
struct AudioService {
  Options audioOptions;
  // Points at the headless backend until StartAudio picks one, so calls through it are valid from
  // the beginning.
  const AudioBackendOps* ops = &headlessAudioOps;
  bool audioShutDown = false;
  int musicVolume = kUsualMusicVolume;
  int soundVolume = kFullVolume;
};
AudioService audioService;

// ---- sound ------------------------------------------------------------------------------

uint64_t BytesSince(const SoundBuffer& buffer, uint32_t now) {
  // Unsigned subtraction stays right when the millisecond clock wraps past its 32-bit limit
  // between start and now.
  const uint32_t elapsed = now - buffer.startMs;
  // Widened to 64 bits because the product outgrows 32: at 800000 bytes a second that happens
  // after about 5.4 seconds.
  const uint64_t bytes = static_cast<uint64_t>(elapsed) * buffer.format.averageBytesPerSecond / 1000;
  // Rounds down to a whole frame. With 44100 bytes a second and 2-byte frames, 15 ms gives 661
  // bytes, cut to 660. The block size cannot be zero, since CreateSoundBuffer only accepts formats
  // that pass PcmFormatPlayable.
  return bytes - bytes % buffer.format.blockAlign;
}

bool StillSounding(const SoundBuffer& buffer) {
  // The flag alone does not tell, since nothing clears it at the moment the samples run out; the
  // end is worked out from the clock.
  return buffer.playing && BytesSince(buffer, Milliseconds()) < buffer.samples.size();
}

// A buffer that has played to its end stops and is back at its start.
void Settle(SoundBuffer& buffer) {
  if (buffer.playing && !StillSounding(buffer)) buffer.playing = false;
}

// ---- music ------------------------------------------------------------------------------

// The sequencer's state is shared with the thread that reports the end of a piece. It
// is never destroyed, so that a report late in the exit of the program still finds it.
struct Sequencer {
  // Guards the fields below. The public music functions take it, and the helpers and command
  // handlers rely on it being held.
  std::mutex mutex;
  std::unique_ptr<MusicPiece> openPiece;
  bool pieceSounding = false;
  // The last play asked for a notice that has not been posted yet. Whoever posts it clears the
  // flag, so one play gets one notice.
  bool notifyPending = false;
  bool piecePaused = false;
  // Names the current play. It goes up whenever an end report still under way must no longer
  // count.
  uint32_t pieceGeneration = 0;
};
Sequencer& sequencer = *new Sequencer;

void Notify(uint32_t code) {
  Message message;
  message.type = MessageType::MusicNotify;
  message.code = code;
  PostMessage(message);
}

// With the music mutex held.
void ClosePiece(bool notify) {
  // Raised even when no piece is open; an end report that is waiting for the mutex then no longer
  // matches.
  ++sequencer.pieceGeneration;
  if (!sequencer.openPiece) return;
  if (sequencer.pieceSounding && !audioService.audioShutDown) audioService.ops->stopPiece(*sequencer.openPiece);
  if (sequencer.notifyPending && notify) Notify(kMusicNotifyAborted);
  sequencer.openPiece.reset();
  sequencer.pieceSounding = false;
  sequencer.notifyPending = false;
  sequencer.piecePaused = false;
}

// With the music mutex held.
void PieceEnded() {
  // The piece stays open after its end, so it can be played again without another open.
  sequencer.pieceSounding = false;
  sequencer.piecePaused = false;
  if (sequencer.notifyPending) {
    sequencer.notifyPending = false;
    Notify(kMusicNotifySuccessful);
  }
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char may hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Splits a command into words at blanks; a word in double quotes may hold blanks.
bool SplitCommand(const std::string& command, std::vector<std::string>* words) {
  // `open "my song.mid" type sequencer alias m` gives six words, the second without its quotes. A
  // quote counts only at the start of a word; inside a bare word it is an ordinary character. An
  // unclosed quote fails the whole command, though words found before it are already in the list.
  size_t i = 0;
  while (i < command.size()) {
    if (std::isspace(static_cast<unsigned char>(command[i]))) {
      ++i;
    } else if (command[i] == '"') {
      const size_t end = command.find('"', i + 1);
      if (end == std::string::npos) return false;
      words->push_back(command.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = i;
      while (end < command.size() && !std::isspace(static_cast<unsigned char>(command[end]))) ++end;
      words->push_back(command.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

bool ReadFileBytes(const std::string& name, std::vector<uint8_t>* bytes) {
  // A folder, a FIFO or a file without end in a piece's place is refused: the piece stays silent.
  return ReadBoundedFile(ReadablePath(name.c_str()), kLargestMusicFileBytes, *bytes) == ReadRefusal::None;
}

bool AliasMatches(const std::string& alias) {
  return sequencer.openPiece && Lower(sequencer.openPiece->alias) == Lower(alias);
}

uint32_t OpenCommand(const std::vector<std::string>& w) {
  if (w.size() != 6 || Lower(w[2]) != "type" || Lower(w[3]) != "sequencer" || Lower(w[4]) != "alias")
    return kMusicErrorUnrecognisedCommand;
  if (audioService.audioShutDown || !audioService.ops->sequencerAvailable()) return kMusicErrorNoSequencer;
  // Tested before the busy check, so that reopening the same alias is reported as a duplicate and
  // another alias as busy.
  if (AliasMatches(w[5])) return kMusicErrorDuplicateAlias;
  if (sequencer.openPiece) return kMusicErrorSequencerBusy;
  auto piece = std::make_unique<MusicPiece>();
  piece->alias = w[5];
  piece->file = w[1];
  if (!ReadFileBytes(piece->file, &piece->bytes)) return kMusicErrorFileNotFound;
  MidiFileInfo info;
  if (!ReadMidiFileInfo(piece->bytes, &info)) return kMusicErrorBadFile;
  piece->lengthMs = info.lengthMs;
  if (!audioService.ops->loadPiece(*piece)) return kMusicErrorBadFile;
  // The piece is handed over only after reading, parsing and loading have all succeeded; on an
  // earlier return it is freed and the sequencer stays empty.
  sequencer.openPiece = std::move(piece);
  sequencer.pieceSounding = false;
  sequencer.notifyPending = false;
  return kMusicOk;
}

uint32_t PlayCommand(const std::vector<std::string>& w) {
  if (w.size() < 2) return kMusicErrorUnrecognisedCommand;
  bool notify = false;
  // The options are read completely before any state changes, so a bad word leaves the current
  // play running. In `play m from 0 notify`, "from" at index 2 also consumes the "0", and the loop
  // goes on at "notify" in index 4. No start position other than "0" is accepted.
  for (size_t i = 2; i < w.size(); ++i) {
    const std::string word = Lower(w[i]);
    if (word == "from" && i + 1 < w.size() && w[i + 1] == "0") ++i;
    else if (word == "notify") notify = true;
    else return kMusicErrorUnrecognisedCommand;
  }
  if (!AliasMatches(w[1])) return kMusicErrorUnknownAlias;
  if (audioService.audioShutDown) return kMusicErrorNoSequencer;
  // The earlier play's notice is settled before the new one starts; otherwise the new flag would
  // overwrite it and its caller would hear nothing.
  if (sequencer.notifyPending) Notify(kMusicNotifySuperseded);
  sequencer.notifyPending = false;
  // Must precede playPiece, which passes the number to the backend. If another thread reports the
  // end at once, it waits for the mutex until the fields below are set.
  ++sequencer.pieceGeneration;
  if (!audioService.ops->playPiece(*sequencer.openPiece, sequencer.pieceGeneration)) {
    sequencer.pieceSounding = false;
    return kMusicErrorNoSequencer;
  }
  sequencer.pieceSounding = true;
  sequencer.piecePaused = false;
  // Stored only once the piece plays, so a play that fails owes no notice.
  sequencer.notifyPending = notify;
  return kMusicOk;
}

// Holds the sounding piece, or lets a held one go on. A piece that is not sounding (or
// already in the state asked for) is left as it is.
uint32_t PauseCommand(const std::vector<std::string>& w, bool pause) {
  if (w.size() != 2) return kMusicErrorUnrecognisedCommand;
  if (!AliasMatches(w[1])) return kMusicErrorUnknownAlias;
  if (audioService.audioShutDown) return kMusicErrorNoSequencer;
  if (!sequencer.pieceSounding || sequencer.piecePaused == pause) return kMusicOk;
  sequencer.piecePaused = pause;
  if (pause) {
    audioService.ops->pausePiece(*sequencer.openPiece);
  } else {
    // A new generation: an end the backend reports from before the pause is late now.
    ++sequencer.pieceGeneration;
    audioService.ops->resumePiece(*sequencer.openPiece, sequencer.pieceGeneration);
  }
  return kMusicOk;
}

uint32_t CloseCommand(const std::vector<std::string>& w) {
  if (w.size() != 2) return kMusicErrorUnrecognisedCommand;
  if (Lower(w[1]) == "all") {
    // Succeeds with nothing open too. Unlike the close in ShutdownAudio, this one posts the
    // aborted notice if a play still owes one.
    ClosePiece(true);
    return kMusicOk;
  }
  if (!AliasMatches(w[1])) return kMusicErrorUnknownAlias;
  ClosePiece(true);
  return kMusicOk;
}

}  // namespace

const Options& AudioOptions() { return audioService.audioOptions; }

void StartAudio(const Options& options) {
  audioService.audioOptions = options;
  audioService.ops = options.backend == Backend::Headless ? &headlessAudioOps : &windowAudioOps;
  audioService.audioShutDown = false;
}

void ShutdownAudio() {
  if (audioService.audioShutDown) return;
  {
    std::lock_guard<std::mutex> lock(sequencer.mutex);
    // Comes before the flag is set, because ClosePiece skips the backend's stopPiece once
    // audioShutDown is true. No notice is posted here.
    ClosePiece(false);
    audioService.audioShutDown = true;
  }
  // Outside the lock: the backend may wait for its own threads, which take it.
  audioService.ops->shutdown();
}

// ---- sound ------------------------------------------------------------------------------

bool PcmFormatPlayable(const PcmFormat& f) {
  if (f.formatTag != kPcmFormatTag) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  if (f.samplesPerSecond < 100 || f.samplesPerSecond > 200000) return false;
  // Stereo at 16 bits needs 2 * 16 / 8 = 4 bytes a frame; at 44100 frames a second the next check
  // then wants 176400 bytes a second. BytesSince depends on both values being consistent.
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
  return f.averageBytesPerSecond == f.samplesPerSecond * f.blockAlign;
}

SoundDevice* OpenSoundDevice() {
  if (audioService.audioShutDown || !audioService.ops->openDevice()) return nullptr;
  return new SoundDevice;
}

void CloseSoundDevice(SoundDevice* device) {
  if (!device) return;
  delete device;  // and with it every buffer
  // Runs after the buffers are gone, so what the backend keeps for them is released while its
  // device is still open. After a shutdown only the memory is freed.
  if (!audioService.audioShutDown) audioService.ops->closeDevice();
}

SoundBuffer* CreateSoundBuffer(SoundDevice* device, const PcmFormat& format, uint32_t byteSize) {
  if (!device) return nullptr;
  // Counted before the checks: if the second request is refused, the third still gets number 2.
  const int number = device->requested++;
  if (audioService.audioShutDown || !PcmFormatPlayable(format)) return nullptr;
  if (byteSize < kSoundBufferMinBytes || byteSize > kSoundBufferMaxBytes) return nullptr;
  auto buffer = std::make_unique<SoundBuffer>();
  buffer->device = device;
  buffer->number = number;
  buffer->format = format;
  // 8-bit PCM is unsigned with its midpoint at 0x80, while 16-bit PCM is signed and silent at
  // zero.
  buffer->samples.assign(byteSize, format.bitsPerSample == 8 ? 0x80 : 0x00);  // silence
  if (!audioService.ops->createBuffer(*buffer)) return nullptr;
  device->buffers.push_back(std::move(buffer));
  // The pointer stays valid as more buffers are added, since the vector moves only the owning
  // pointers. It ends with CloseSoundDevice.
  return device->buffers.back().get();
}

uint32_t SoundBufferSize(const SoundBuffer* buffer) {
  return buffer ? static_cast<uint32_t>(buffer->samples.size()) : 0;
}

int SoundBufferNumber(const SoundBuffer* buffer) { return buffer ? buffer->number : -1; }

bool LockSoundBuffer(SoundBuffer* buffer, uint32_t offset, uint32_t bytes, SoundLock* lock) {
  if (!buffer || !lock || buffer->locked) return false;
  const uint32_t size = SoundBufferSize(buffer);
  if (bytes == 0) bytes = size;
  if (offset >= size || bytes > size) return false;
  lock->part1 = buffer->samples.data() + offset;
  // In a buffer of 1000 bytes, locking 300 from offset 900 gives 100 bytes here and the remaining
  // 200 at the buffer's start.
  lock->size1 = std::min(bytes, size - offset);
  lock->size2 = bytes - lock->size1;
  lock->part2 = lock->size2 ? buffer->samples.data() : nullptr;
  buffer->locked = true;
  return true;
}

bool UnlockSoundBuffer(SoundBuffer* buffer, const SoundLock& lock) {
  if (!buffer || !buffer->locked) return false;
  const uint8_t* begin = buffer->samples.data();
  const uint8_t* end = begin + buffer->samples.size();
  // A lock whose first part lies outside this buffer is refused, and the buffer stays locked.
  if (lock.part1 < begin || lock.part1 >= end) return false;
  buffer->locked = false;
  if (!audioService.audioShutDown) audioService.ops->uploadBuffer(*buffer);
  return true;
}

bool RewindSoundBuffer(SoundBuffer* buffer) {
  if (!buffer) return false;
  // Without this a buffer that had already run out would still count as playing and be started
  // again below.
  Settle(*buffer);
  buffer->startMs = Milliseconds();
  if (buffer->playing && !audioService.audioShutDown) audioService.ops->startBuffer(*buffer);
  return true;
}

bool PlaySoundBuffer(SoundBuffer* buffer) {
  if (!buffer || audioService.audioShutDown) return false;
  Settle(*buffer);
  // Leaves startMs alone, so the position keeps counting; starting over takes a rewind first.
  if (buffer->playing) return true;
  buffer->playing = true;
  buffer->startMs = Milliseconds();
  audioService.ops->startBuffer(*buffer);
  return true;
}

bool SoundBufferSounding(const SoundBuffer* buffer) { return buffer && StillSounding(*buffer); }

uint32_t SoundBufferPosition(const SoundBuffer* buffer) {
  if (!buffer || !StillSounding(*buffer)) return 0;
  return static_cast<uint32_t>(BytesSince(*buffer, Milliseconds()));
}

// ---- music ------------------------------------------------------------------------------

uint32_t SendMusicCommand(const std::string& command) {
  // Traced before parsing, so refused commands appear as well.
  Trace("mci " + command);
  std::vector<std::string> words;
  if (!SplitCommand(command, &words) || words.empty()) return kMusicErrorUnrecognisedCommand;
  // Held for the whole command. The mutex is not recursive, so the handlers must not call
  // functions that lock it themselves, such as MusicSounding.
  std::lock_guard<std::mutex> lock(sequencer.mutex);
  const std::string verb = Lower(words[0]);
  if (verb == "open") return OpenCommand(words);
  if (verb == "play") return PlayCommand(words);
  if (verb == "close") return CloseCommand(words);
  if (verb == "pause" || verb == "resume") return PauseCommand(words, verb == "pause");
  return kMusicErrorUnrecognisedCommand;
}

std::string OpenMusicFile(const std::string& alias) {
  std::lock_guard<std::mutex> lock(sequencer.mutex);
  return AliasMatches(alias) ? sequencer.openPiece->file : std::string();
}

bool MusicPaused() {
  std::lock_guard<std::mutex> lock(sequencer.mutex);
  return sequencer.openPiece && sequencer.pieceSounding && sequencer.piecePaused;
}

void SetAudioVolumes(int music, int sound) {
  audioService.musicVolume = std::clamp(music, 0, kFullVolume);
  audioService.soundVolume = std::clamp(sound, 0, kFullVolume);
  // The clamped values are kept even after a shutdown, when the backend is no longer told.
  if (!audioService.audioShutDown) audioService.ops->setVolumes(audioService.musicVolume, audioService.soundVolume);
}

int MusicVolume() { return audioService.musicVolume; }
int SoundVolume() { return audioService.soundVolume; }

bool MusicSounding() {
  std::lock_guard<std::mutex> lock(sequencer.mutex);
  // Also true while the piece is paused, because a pause leaves pieceSounding set.
  return sequencer.openPiece && sequencer.pieceSounding;
}

void MusicPieceEnded(uint32_t generation) {
  std::lock_guard<std::mutex> lock(sequencer.mutex);
  // If generation 5 plays and is then closed, the counter is 6 and a late report for 5 does
  // nothing.
  if (sequencer.openPiece && sequencer.pieceSounding && generation == sequencer.pieceGeneration) PieceEnded();
}

bool EndMusicPiece() {
  std::lock_guard<std::mutex> lock(sequencer.mutex);
  if (!sequencer.openPiece || !sequencer.pieceSounding) return false;
  if (!audioService.audioShutDown) audioService.ops->stopPiece(*sequencer.openPiece);
  ++sequencer.pieceGeneration;  // the backend's own report of this end is late now
  // Posts the successful notice if one is owed, not the aborted one that ClosePiece would send.
  PieceEnded();
  return true;
}

}  // namespace platform
