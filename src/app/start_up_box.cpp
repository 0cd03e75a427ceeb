#include "app/start_up_box.h"

#include <string>
#include <vector>

#include "core/input.h"
#include "formats/screen_box.h"
#include "gfx/blit.h"
#include "gfx/frame.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/text.h"
#include "ui/window_font.h"
#include "ui/window_system.h"

namespace {

constexpr int16_t kCanvasWidth = 560;
constexpr int16_t kTextX = 5;
constexpr int16_t kTextTop = 5;
constexpr int16_t kLineHeight = 14;  // as the labels draw them
constexpr int16_t kButtonWidth = 50;
constexpr int16_t kButtonHeight = 20;
constexpr int16_t kBelowText = 10;    // from the last line of text to the button
constexpr int16_t kBelowButton = 6;   // from the button to the canvas's edge
constexpr int16_t kDialogFrame = 23;  // a dialog is its canvas and this much more in height
// As many rows as the screen holds; a longer text is cut off (stderr has all of it).
constexpr int kMostRows =
    (kScreenHeight - kDialogFrame - kTextTop - kBelowText - kButtonHeight - kBelowButton) / kLineHeight;

// The text's own lines, each a writable label text; empty lines at the end are left out.
std::vector<std::vector<char>> TextLines(const char* text) {
  std::vector<std::vector<char>> lines;
  std::string rest = text != nullptr ? text : "";
  while (!rest.empty() && rest.back() == '\n') rest.pop_back();
  size_t start = 0;
  while (!rest.empty()) {
    const size_t end = rest.find('\n', start);
    const std::string line = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    lines.emplace_back(line.begin(), line.end());
    lines.back().push_back('\0');
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// How many rows a line takes once its label wraps it (WrapText is what the label does each frame).
int Rows(std::vector<char> line, int columns) {
  WrapText(line.data(), columns);
  int rows = 1;
  for (char c : line) rows += c == '\n' ? 1 : 0;
  return rows;
}

// One frame: the box on a black screen (the data set's pictures may be missing), the mouse on it.
bool DrawBoxFrame() {
  {
    FrameLock lock;
    if (!lock.locked) return false;
  }
  FillRectangle(&screenTarget, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0, 0, 0);
  DrawDialogs();
  HandleDialogMouse();
  InputLooked();
  FlipFrame();
  return true;
}

}  // namespace

bool ShowOwnMessageBox(const char* caption, const char* text) {
  // Start-up may not have come as far as the back buffer's record or the window font.
  uint32_t pitch = 0;
  if (platform::DisplayBackBufferPitch(&pitch) != platform::kDisplayOk) return false;
  screenTarget.width = kScreenWidth;
  screenTarget.height = kScreenHeight;
  screenTarget.byteSize = uint32_t{kScreenWidth} * kScreenHeight;
  screenTarget.pitch = pitch;
  SetUpWindowFont();
  SetUpWindowIcons();

  // Each line of the text is a label of its own, so that a list of files stays a list.
  std::vector<std::vector<char>> lines = TextLines(text);
  const int columns = (kCanvasWidth + 9 - 5 - kTextX) / 8;  // where the label wraps
  std::vector<int16_t> tops;
  int rows = 0;
  for (const std::vector<char>& line : lines) {
    const int taken = Rows(line, columns);
    if (rows + taken > kMostRows) break;
    tops.push_back(static_cast<int16_t>(kTextTop + rows * kLineHeight));
    rows += taken;
  }
  const auto height = static_cast<int16_t>(kTextTop + rows * kLineHeight + kBelowText + kButtonHeight + kBelowButton);

  uint8_t open = 0;
  Dialog* box = CreateDialog(CreateCanvas(kCanvasWidth, height));
  SetDialogOpenFlag(box, &open);
  box->title = caption;
  for (size_t i = 0; i < tops.size(); ++i) AddLabel(box->items.get(), lines[i].data(), kTextX, tops[i]);
  AddButton(box->items.get(), "Ok!", (kCanvasWidth - kButtonWidth) / 2,
            static_cast<int16_t>(height - kButtonHeight - kBelowButton), kButtonWidth, kButtonHeight,
            CloseButtonAction);
  ShowDialog(box, static_cast<int16_t>((kScreenWidth - box->width) / 2),
             static_cast<int16_t>((kScreenHeight - box->height) / 2));
  // The box is modal: windows the game has open (where the box comes later than start-up) are
  // hidden behind it, and take no click, until it is answered.
  std::vector<Dialog*> hidden;
  for (Dialog* d = openDialogs.get(); d != nullptr; d = d->next.get())
    if (d != box && d->visible) hidden.push_back(d);
  for (Dialog* d : hidden) d->visible = 0;
  press = PressState{};
  if (!DrawBoxFrame()) {
    CloseDialog(box);
    for (Dialog* d : hidden) d->visible = 1;
    return false;
  }
  std::string line = std::string("own box ") + caption + ": " + (text != nullptr ? text : "");
  while (!line.empty() && line.back() == '\n') line.pop_back();
  for (char& c : line)
    if (c == '\n') c = ' ';
  platform::Trace(line);

  // The frames come with the timer; the game starts it again for its own loop.
  platform::StartTimer(1);
  platform::Message message;
  while (open && platform::GetMessage(message)) {
    switch (message.type) {
      case platform::MessageType::Timer: DrawBoxFrame(); break;
      case platform::MessageType::KeyDown:
        if (message.code == kKeyReturn || message.code == kKeyEscape) CloseDialog(box);
        break;
      case platform::MessageType::Close:
        CloseDialog(box);
        platform::PostMessage(message);  // the game closes its window as it would have
        break;
      default: break;
    }
  }
  if (open) CloseDialog(box);  // the messages ended: the game ends too
  for (Dialog* d : hidden) d->visible = 1;
  press = PressState{};
  platform::Trace("own box closed");
  return true;
}
