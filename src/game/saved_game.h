// Saved games: the record of the game as it stands, the slot files, saving and loading. The
// record's layout is in formats/saved_game_format.h.
#pragma once
#include <cstdint>

#include "formats/saved_game_format.h"

// The record of the game as it stands.
SavedGameRecord MakeSavedGameRecord();
// True when the record can be restored: both planet indexes 0 to 15.
bool SavedGameRecordSound(const SavedGameRecord& record);
// The planet index the ship stood on when the record was made.
uint16_t SavedCurrentPlanet(const SavedGameRecord& record);
// Puts the record's values into the game (the record must be sound). The eighth equipment
// place keeps what it holds.
void RestoreSavedGameRecord(const SavedGameRecord& record);

// "Data/SaveGame/Game<slot>.sav"; slot 1 to 7.
const char* SlotFileName(int slot);
// Reads at most one record's worth of the slot's file into the record; returns the bytes
// read, 0 for a missing or empty file or a slot outside 1 to 7.
uint32_t ReadSlotFile(int slot, SavedGameRecord& record);
// Writes the record to a new file beside the slot and renames it over the slot, so that the
// slot holds the old record or the new one, whole, whatever happens meanwhile. False when
// the slot could not be written; the old file then stays as it was.
bool WriteSlotFile(int slot, const SavedGameRecord& record);

// The notice shown when a save fails.
inline constexpr const char* kSaveFailedText = "The game could not be saved. The slot keeps the game it held before.";
inline constexpr uint16_t kSaveFailedMessage = 16;

// Writes the game into the slot (1 to 7). A slot that cannot be written (a full disk, a
// folder the game may not write) keeps its old record, and the save-failed notice shows.
void SaveGame(int16_t slot);
// Reads the slot's record; true only for a whole record that can be restored. A missing,
// empty, short or damaged file gives false.
bool ReadSavedGame(int16_t slot, SavedGameRecord& record);
// The record's game replaces the running one: the campaign afresh, then every saved value;
// the next flight starts anew, and the game goes on on the planet screen.
void ReplaceGameWith(const SavedGameRecord& record);
