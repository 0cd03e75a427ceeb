/*
 * Builds the save and the load dialog with one function, ShowSlotDialog, which is given the title,
 * button texts and actions that differ. SlotLabel reads every slot's file each time a dialog
 * opens, so the labels show what is stored at that moment. A slot button closes the dialog and
 * then calls SaveGame or LoadGame with its slot number.
 */
#include "screens/save_dialogs.h"

#include <cstring>

#include "campaign/planet_table.h"
#include "game/saved_game.h"
#include "gfx/blit.h"
#include "screens/load_game.h"
#include "ui/dialog.h"

SaveDialogState saveDialogs;

namespace {

constexpr int16_t kBandHeight = 24;

template <int slot>
void SaveSlotAction(Dialog* dialog) {
  // The slot number is part of the function itself, so nothing is needed from the dialog once it
  // is closed.
  CloseDialog(dialog);
  SaveGame(slot);
}

template <int slot>
void LoadSlotAction(Dialog* dialog) {
  CloseDialog(dialog);
  LoadGame(slot);
}

// Slots count from 1 and the arrays from 0, so entry k serves slot k + 1. If kSaveSlots grows,
// these lists must grow too, or the added buttons get null actions and texts.
constexpr ButtonAction kSaveActions[kSaveSlots] = {SaveSlotAction<1>, SaveSlotAction<2>, SaveSlotAction<3>,
                                                   SaveSlotAction<4>, SaveSlotAction<5>, SaveSlotAction<6>,
                                                   SaveSlotAction<7>};
constexpr ButtonAction kLoadActions[kSaveSlots] = {LoadSlotAction<1>, LoadSlotAction<2>, LoadSlotAction<3>,
                                                   LoadSlotAction<4>, LoadSlotAction<5>, LoadSlotAction<6>,
                                                   LoadSlotAction<7>};

const char* const kSaveButtons[kSaveSlots] = {"Save [Slot 1]", "Save [Slot 2]", "Save [Slot 3]", "Save [Slot 4]",
                                              "Save [Slot 5]", "Save [Slot 6]", "Save [Slot 7]"};
const char* const kLoadButtons[kSaveSlots] = {"Load [Slot 1]", "Load [Slot 2]", "Load [Slot 3]", "Load [Slot 4]",
                                              "Load [Slot 5]", "Load [Slot 6]", "Load [Slot 7]"};

void ShowSlotDialog(const char* title, const char* const* buttonTexts, const ButtonAction* actions) {
  if (saveDialogs.saveDialogOpen) return;
  Dialog* dialog = CreateDialog(CreateCanvas(300, 7 * kBandHeight));
  SetDialogOpenFlag(dialog, &saveDialogs.saveDialogOpen);
  dialog->title = title;

  // Seven bands across the whole width, dark and light in turn, one slot on each.
  for (int band = 0; band < kSaveSlots; ++band) {
    const uint8_t grey = band % 2 == 0 ? 100 : 140;
    const auto top = static_cast<int16_t>(band * kBandHeight);
    // The corners are inclusive, hence the - 1: band 1 covers rows 24 to 47.
    FillRectangle(dialog->canvas.get(), 0, top, static_cast<int16_t>(dialog->canvas->width - 1),
                  static_cast<int16_t>(top + kBandHeight - 1), grey, grey, grey);
  }

  DialogItems* items = dialog->items.get();
  for (int k = 0; k < kSaveSlots; ++k)
    AddButton(items, buttonTexts[k], 10, static_cast<int16_t>(2 + kBandHeight * k), 100, 20, actions[k]);
  for (int k = 0; k < kSaveSlots; ++k) {
    char* label = saveDialogs.slotLabels[k];
    // Copied because the label's text is changed in place, while SlotLabel returns a literal or a
    // name from the planet table. strncpy adds no terminator when the source fills the space, so
    // the next line sets it.
    std::strncpy(label, SlotLabel(k + 1), sizeof saveDialogs.slotLabels[k] - 1);
    label[sizeof saveDialogs.slotLabels[k] - 1] = '\0';
    AddLabel(items, label, 130, static_cast<int16_t>(6 + kBandHeight * k));
  }
  ShowDialog(dialog, 166, 100);
}

}  // namespace

const char* SlotLabel(int slot) {
  SavedGameRecord record{};
  const uint32_t read = ReadSlotFile(slot, record);
  if (read == 0) return "[Empty Slot]";
  // The length is checked before the contents, and both before the record's planet is used as an
  // index into planetTable. A file cut short therefore shows as damaged.
  if (read != kSavedGameSize || !SavedGameRecordSound(record)) return "[Damaged Slot]";
  return planetTable[SavedCurrentPlanet(record)].name;
}

void ShowSaveDialog() { ShowSlotDialog("** SAVE Game **", kSaveButtons, kSaveActions); }
void ShowLoadDialog() { ShowSlotDialog("** LOAD Game **", kLoadButtons, kLoadActions); }
