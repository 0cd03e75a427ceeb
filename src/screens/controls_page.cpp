/*
 * Builds the controls window from a table of fixed lines. FillLine turns each table entry into
 * text, asking KeysOf for bound keys, DifficultyLine for starting values and FolderLine for the
 * settings folder. The results are copied into controlsPage, because the labels are given pointers
 * to that text and the local strings are gone when OpenControlsPage returns. HandleTitleHelpKey
 * opens the window on a fresh key press.
 */
#include "screens/controls_page.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/input.h"
#include "core/key_names.h"
#include "formats/screen_box.h"
#include "platform/file_places.h"
#include "screens/new_game.h"
#include "ui/controls_file.h"
#include "ui/dialog.h"

ControlsPage controlsPage;

namespace {

constexpr int16_t kWidth = 600;
constexpr int16_t kHeight = 428;
constexpr int16_t kLineHeight = 14;
constexpr size_t kLineLength = kControlsPageLineLength;

// Fixed lines; "%Name" is filled with the keys of the action of that name, "#n" is the line
// of difficulty n, from what a new game gives.
// clang-format off
constexpr const char* kPageLines[] = {
    "KEYS (change them with O on the title menu, or in Controls.cfg)",
    "  Steer the ship: %Left %Right %Up %Down",
    "  Fire: %Fire        Dock at a planet: %Dock",
    "  Specials: %Special1 / %Special2 / %Special3",
    "  Pause: %Pause        Screenshot: %Screenshot",
    "  Leave a mission or the flight: %Leave        End the game: F12",
    "  This page, on the title menu: %Help",
    "GAME CONTROLLER",
    "  Left stick or D-pad steer, A fires, B docks; X, Y and the right",
    "  shoulder use the specials, Back leaves, Start pauses. On the menus",
    "  the stick moves the pointer and A clicks.",
    "ARCADE MODE",
    "  From each planet straight into its mission, one planet after another.",
    "SPACE FLIGHT MODE",
    "  Fly the star map yourself between the missions: turn with left and",
    "  right, speed up and slow down with up and down, meet enemies there,",
    "  and dock with the dock key beside a planet.",
    "SETTINGS",
    "  Music switched on waits for the next mission to start or end.",
    "DIFFICULTY",
    "#0", "#1", "#2",
    "@folder",
};
// clang-format on
constexpr size_t kLineCount = std::size(kPageLines);
// The header sizes pageText by kControlsPageLines, so a line added to or taken from the table must
// change that count too.
static_assert(kLineCount == kControlsPageLines);

// "Controls.cfg is in /home/me/.local/share/kestrel"
std::string FolderLine() {
  // The error_code form of current_path does not throw for a file system error; the folder then
  // stays empty and the line ends after "is in".
  std::error_code ignored;
  std::filesystem::path folder = platform::filePlaces.playerFolder;
  if (folder.empty()) folder = std::filesystem::current_path(ignored);
  return std::string("  ") + kControlsFileName + " is in " + folder.string();
}

std::string ReportLine() {
  std::string text = std::string("Not understood in ") + kControlsFileName + ", left out: ";
  // pairCount can exceed the number of pairs kept, so the loop stops at kReportedPairs and the
  // rest is given as a number: three beyond the limit add " and 3 more".
  for (size_t i = 0; i < controlsReport.pairCount && i < kReportedPairs; ++i)
    text += std::string(i == 0 ? "" : "; ") + controlsReport.pairs[i].data();
  if (controlsReport.pairCount > kReportedPairs)
    text += " and " + std::to_string(controlsReport.pairCount - kReportedPairs) + " more";
  return text + ".";
}

// "F1 SHIFT" for an action's name: its keys in the order of the bindings; "-" for none.
std::string KeysOf(const std::string& actionName) {
  std::string keys;
  for (size_t i = 0; i < controls.bindingCount; ++i) {
    // Bindings are matched by the action's name, the same word that follows "%" in the page table.
    // A misspelt name there matches nothing and shows "-", just like an action without keys.
    if (actionName != ActionInfo(controls.bindings[i].action).name) continue;
    if (!keys.empty()) keys += ' ';
    keys += KeyName(controls.bindings[i].key);
  }
  return keys.empty() ? "-" : keys;
}

constexpr const char* kDifficultyNames[3] = {"Easy", "Medium", "Hard"};

// "  Easy: 2000 money, 5 ships, one of each of the three specials."
std::string DifficultyLine(int n) {
  // n must be 0 to 2, which FillLine checks before calling.
  const StartingValues& start = startingValues[n];
  std::string line = std::string("  ") + kDifficultyNames[n] + ": ";
  line += start.money == 0 ? std::string("no money") : std::to_string(start.money) + " money";
  line += ", " + std::to_string(start.ships) + " ships, ";
  const uint32_t* s = start.specials;
  // Equal amounts are put in one phrase: 2, 2, 2 gives "2 of each of the three specials.", while
  // 1, 0, 3 gives "specials 1 / 0 / 3."
  if (s[0] == 0 && s[1] == 0 && s[2] == 0) line += "no specials.";
  else if (s[0] == s[1] && s[1] == s[2])
    line += (s[0] == 1 ? std::string("one") : std::to_string(s[0])) + " of each of the three specials.";
  else line += "specials " + std::to_string(s[0]) + " / " + std::to_string(s[1]) + " / " + std::to_string(s[2]) + ".";
  return line;
}

// A page line with every "%Name" replaced by the keys of that action.
std::string FillLine(const char* line) {
  if (line[0] == '#' && line[1] >= '0' && line[1] <= '2') return DifficultyLine(line[1] - '0');
  if (std::strcmp(line, "@folder") == 0) return FolderLine();
  std::string out;
  for (const char* p = line; *p != '\0';) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    // Steps over the "%" and takes letters and digits as the name, so "%Special1 / %Special2"
    // yields Special1, then the text " / ", then Special2. A name must therefore not be followed
    // directly by a letter or digit.
    const char* end = ++p;
    while ((*end >= 'A' && *end <= 'Z') || (*end >= 'a' && *end <= 'z') || (*end >= '0' && *end <= '9')) ++end;
    out += KeysOf(std::string(p, end));
    p = end;
  }
  return out;
}

}  // namespace

void OpenControlsPage() {
  // Besides preventing a second window, this keeps the text that an open window's labels point to
  // from being rewritten under them.
  if (controlsPage.open) return;
  Dialog* dialog = CreateDialog(CreateCanvas(kWidth, kHeight));
  SetDialogOpenFlag(dialog, &controlsPage.open);
  dialog->title = "Controls";
  for (size_t i = 0; i < kLineCount; ++i) {
    const std::string line = FillLine(kPageLines[i]);
    // Filled afresh at each opening, so changed bindings show up. A line longer than 95
    // characters, as many keys or a long folder can make it, is cut to fit.
    std::snprintf(controlsPage.pageText[i].data(), kLineLength, "%s", line.c_str());
    AddLabel(dialog->items.get(), controlsPage.pageText[i].data(), 8, static_cast<int16_t>(6 + kLineHeight * i));
  }
  if (controlsReport.pairCount > 0 && !controlsReport.shownOnPage) {
    controlsReport.shownOnPage = 1;
    std::snprintf(controlsPage.reportText.data(), controlsPage.reportText.size(), "%s", ReportLine().c_str());
    // With 24 lines of 14 pixels this lands at 6 + 336 + 4 = 346, below the last page line at 328
    // and above the button at 398.
    AddLabel(dialog->items.get(), controlsPage.reportText.data(), 8,
             static_cast<int16_t>(6 + kLineHeight * kLineCount + 4));
  }
  AddButton(dialog->items.get(), "Ok!", (kWidth - 50) / 2, kHeight - 30, 50, 20, CloseButtonAction);
  ShowDialog(dialog, (kScreenWidth - kWidth) / 2, 24);
}

void HandleTitleHelpKey() {
  const uint8_t down = IsKeyDown(kKeyH);
  if (down && !controlsPage.helpKeyWasDown) OpenControlsPage();
  // Stored whether or not the page opened, so a key still held when the window closes does not
  // open it again; it must be let go first.
  controlsPage.helpKeyWasDown = down;
}
