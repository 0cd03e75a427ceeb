/*
 * Runs the options dialog around the global optionsWindow, whose text buffers the labels point at.
 * A button's action changes the draft, and RefreshTexts then rewrites the buffers and wipes the
 * canvas under them. Binding a key spans several frames: SetKey or AddKey starts the capture, and
 * HandleTitleOptionsKey later fetches the key, hands it to BindKey and ends the wait. OptionsOk
 * puts the draft in force before it tries to store it.
 */
#include "screens/options_window.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <type_traits>

#include "core/input.h"
#include "core/key_names.h"
#include "platform/key_map.h"
#include "platform/window_mode.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

OptionsWindow optionsWindow;

namespace {

constexpr int16_t kWidth = 460;
constexpr int16_t kHeight = 300;
constexpr int32_t kDeadZoneStep = 1000;
constexpr uint16_t kKeyO = 0x4F;
constexpr uint16_t kOptionsNotStoredMessage = 18;

ControlsSettings& Draft() { return optionsWindow.draft; }

// Lists the keys in the order of the binding table with a space between them, so two bindings may
// give "D SHIFT". An action without a key gives "-". Entries from bindingCount on are not in use
// and are not looked at.
std::string KeysOfAction(const ControlsSettings& settings, GameAction action) {
  std::string keys;
  for (size_t i = 0; i < settings.bindingCount; ++i) {
    if (settings.bindings[i].action != action) continue;
    if (!keys.empty()) keys += ' ';
    keys += KeyName(settings.bindings[i].key);
  }
  return keys.empty() ? "-" : keys;
}

template <size_t N>
void SetText(std::array<char, N>& text, const std::string& value) {
  // Writes into the same array each time, because the labels keep pointing at it. A text that is
  // too long is cut to N - 1 characters and still terminated.
  std::snprintf(text.data(), N, "%s", value.c_str());
}

// The canvas keeps what was drawn into it: a text that changes is drawn on a clean ground.
void ClearCanvas(int x1, int y1, int x2, int y2) {
  // OpenOptionsWindow fills the texts before its dialog exists; open is still 0 then, and there is
  // nothing to wipe. The flag is checked as well as the pointer because closing the window does
  // not reset the pointer here.
  if (!optionsWindow.open || optionsWindow.dialog == nullptr) return;
  Canvas* canvas = optionsWindow.dialog->canvas.get();
  // Both corners belong to the rectangle, so the last column allowed is width - 1. Rows are pitch
  // bytes apart, which need not equal the width.
  x2 = std::min<int>(x2, canvas->width - 1);
  y2 = std::min<int>(y2, canvas->height - 1);
  for (int y = std::max(y1, 0); y <= y2; ++y)
    for (int x = std::max(x1, 0); x <= x2; ++x)
      canvas->pixels[static_cast<size_t>(y) * canvas->pitch + x] = kWindowBackground;
}

// Where the changing texts stand.
constexpr int16_t kValueX = 150, kActionX = 240, kHintY = 226;
// Music, sound, dead zone and window scale, in the order OpenOptionsWindow uses them. RefreshTexts
// wipes exactly these rows, so a new stepper needs its row here or its old values stay visible
// under the new ones.
constexpr int16_t kStepperRows[] = {10, 32, 54, 112};
// The actions' rows share the height of their frame: 14 pixels apart while they fit.
constexpr int kActionRowStep = std::min<int>(14, 170 / kGameActions);
// The step is a whole number of pixels: 12 actions would give 14, while 17 would give 10 and put
// the last row at 10 + 10 * 16 = 170.
int16_t ActionRowY(size_t i) { return static_cast<int16_t>(10 + kActionRowStep * i); }

// The texts of the window from the copy; labels are wrapped in place, so each is written anew.
void RefreshTexts() {
  // The wipe covers x 150 to 194 and so ends before the "+" button at 198.
  for (int16_t y : kStepperRows) ClearCanvas(kValueX, y, kValueX + 44, y + 12);
  // Starts 14 pixels into the row to spare the radio button's mark, and stops at 452, inside the
  // group frame that ends at 455.
  for (size_t i = 0; i < kGameActions; ++i) ClearCanvas(kActionX + 14, ActionRowY(i), kWidth - 8, ActionRowY(i) + 12);
  const ControlsSettings& draft = Draft();
  SetText(optionsWindow.musicText, std::to_string(draft.musicVolume));
  SetText(optionsWindow.soundText, std::to_string(draft.soundVolume));
  SetText(optionsWindow.deadZoneText, std::to_string(draft.padDeadZone));
  SetText(optionsWindow.scaleText,
          draft.windowScale == 0 ? std::string("fit") : std::to_string(draft.windowScale) + "x");
  for (size_t i = 0; i < kGameActions; ++i) {
    const auto action = static_cast<GameAction>(i);
    SetText(optionsWindow.actionTexts[i], std::string(ActionInfo(action).name) + ": " + KeysOfAction(draft, action));
  }
}

// The wiped band runs from y 226 to 266, room for a hint that wraps, and ends above the buttons at
// 272.
void SetHint(const std::string& text) {
  ClearCanvas(5, kHintY, kWidth - 5, kHintY + 40);
  SetText(optionsWindow.hintText, text);
}

// The radio buttons write a plain number; capping it keeps it a valid index for ActionInfo.
GameAction ChosenAction() {
  return static_cast<GameAction>(std::min<size_t>(optionsWindow.chosenAction, kGameActions - 1));
}

// The flag and the platform's capture must change together: a capture left on would go on waiting
// for a key that no window wants. It may be called when nothing is awaited, as OpenOptionsWindow
// does.
void StopWaiting() {
  optionsWindow.waitingForKey = 0;
  platform::CaptureNextKey(false);
}

// A "-" or "+" button: the field moves by one step, within 0 and its highest value.
template <auto field, int by, int high>
void StepAction(Dialog*) {
  auto& value = Draft().*field;
  // The sum is an int and is clamped before it goes back into the field's own type, so a step
  // below 0 cannot wrap: a dead zone of 500 less 1000 gives -500 and is stored as 0.
  value = static_cast<std::remove_reference_t<decltype(value)>>(std::clamp(value + by, 0, high));
  RefreshTexts();
}
// A button's action receives nothing but the dialog, so the field, the step and the limit are
// template arguments and every button gets a function of its own.
constexpr auto MusicDown = StepAction<&ControlsSettings::musicVolume, -1, kMaxVolume>;
constexpr auto MusicUp = StepAction<&ControlsSettings::musicVolume, 1, kMaxVolume>;
constexpr auto SoundDown = StepAction<&ControlsSettings::soundVolume, -1, kMaxVolume>;
constexpr auto SoundUp = StepAction<&ControlsSettings::soundVolume, 1, kMaxVolume>;
constexpr auto ScaleDown = StepAction<&ControlsSettings::windowScale, -1, kMaxWindowScale>;
constexpr auto ScaleUp = StepAction<&ControlsSettings::windowScale, 1, kMaxWindowScale>;
constexpr auto DeadZoneDown = StepAction<&ControlsSettings::padDeadZone, -kDeadZoneStep, kMaxPadDeadZone>;
constexpr auto DeadZoneUp = StepAction<&ControlsSettings::padDeadZone, kDeadZoneStep, kMaxPadDeadZone>;

// Only starts the capture and returns; the key arrives in a later frame through
// HandleTitleOptionsKey.
void WaitForKey(uint8_t how) {
  optionsWindow.waitingForKey = how;
  platform::CaptureNextKey(true);
  SetHint("Press the key for " + std::string(ActionInfo(ChosenAction()).name) +
          " (Escape cancels; F12 cannot be bound).");
}
void SetKey(Dialog*) { WaitForKey(1); }
void AddKey(Dialog*) { WaitForKey(2); }

void DefaultKeys(Dialog*) {
  // Ends a pending wait first, or the next key pressed would still change the restored bindings.
  StopWaiting();
  Draft().bindings = ControlsSettings::DefaultBindings();
  Draft().bindingCount = ControlsSettings::kDefaultBindingCount;
  RefreshTexts();
  SetHint("Every action has its usual keys again.");
}

// The key the window waited for: it replaces the chosen action's keys or joins them.
void BindKey(int key) {
  // waitingForKey must still hold 1 or 2 here, because it decides below between replacing and
  // adding.
  ControlsSettings& draft = Draft();
  const GameAction action = ChosenAction();
  const std::string name = ActionInfo(action).name;
  // Leaves before anything is removed, so cancelling "Set key" keeps the action's old keys.
  if (key == kKeyEscape) {
    SetHint("No key changed.");
    return;
  }
  if (optionsWindow.waitingForKey == 1) {
    // remove_if moves the bindings that stay to the front in their old order, and the new end
    // gives the count: with 5 bindings, 2 of them this action's, 3 remain.
    auto end = std::remove_if(draft.bindings.begin(), draft.bindings.begin() + draft.bindingCount,
                              [&](const KeyBinding& b) { return b.action == action; });
    draft.bindingCount = static_cast<uint8_t>(end - draft.bindings.begin());
  }
  // "Add key" with a key the action already has must not enter it twice, or the list would show it
  // twice.
  bool present = false;
  for (size_t i = 0; i < draft.bindingCount; ++i)
    present = present || (draft.bindings[i].action == action && draft.bindings[i].key == key);
  if (!present && draft.bindingCount < kMaxBindings)
    draft.bindings[draft.bindingCount++] = KeyBinding{action, static_cast<uint16_t>(key)};
  // A key bound to two actions does both: say so, so that it is not a surprise.
  std::string others;
  for (size_t i = 0; i < draft.bindingCount; ++i)
    if (draft.bindings[i].key == key && draft.bindings[i].action != action)
      others += std::string(others.empty() ? "" : ", ") + ActionInfo(draft.bindings[i].action).name;
  RefreshTexts();
  if (others.empty()) SetHint(KeyName(key) + " now does " + name + ".");
  else SetHint(KeyName(key) + " now does " + name + ", and it is bound already to " + others + ": it does both.");
}

// A name, a "-" button, the value and a "+" button on one row.
void AddStepper(DialogItems* items, char* name, int16_t y, std::array<char, 16>& value, ButtonAction down,
                ButtonAction up) {
  // The labels keep the pointers they are given, so name and value must outlive the dialog; both
  // are arrays in optionsWindow.
  AddLabel(items, name, 10, y);
  AddButton(items, "-", 124, static_cast<int16_t>(y - 3), 20, 16, down);
  AddLabel(items, value.data(), kValueX, y);
  AddButton(items, "+", 198, static_cast<int16_t>(y - 3), 20, 16, up);
}

}  // namespace

void OpenOptionsWindow() {
  if (optionsWindow.open) return;
  const platform::WindowMode mode = platform::CurrentWindowMode();
  optionsWindow.draft = controls;
  // Full screen and scale are taken from the window as it is now, so the dialog shows the real
  // state even where controls holds something else.
  optionsWindow.draft.fullScreen = mode.fullscreen ? 1 : 0;
  optionsWindow.draft.windowScale = static_cast<int16_t>(std::clamp<int>(mode.scale, 0, kMaxWindowScale));
  optionsWindow.fullScreenChoice = optionsWindow.draft.fullScreen;
  optionsWindow.chosenAction = 0;
  StopWaiting();
  RefreshTexts();
  SetHint("Choose an action, then Set key (its keys give way) or Add key.");

  Dialog* dialog = CreateDialog(CreateCanvas(kWidth, kHeight));
  SetDialogOpenFlag(dialog, &optionsWindow.open);
  optionsWindow.dialog = dialog;
  dialog->title = "Kestrel Options";
  DialogItems* items = dialog->items.get();

  // Written again on each opening, since a label may have wrapped the text in place last time.
  // "Stick dead zone" has 15 characters and with its terminator just fills its 16 bytes.
  std::snprintf(optionsWindow.musicName.data(), optionsWindow.musicName.size(), "Music volume");
  std::snprintf(optionsWindow.soundName.data(), optionsWindow.soundName.size(), "Sound volume");
  std::snprintf(optionsWindow.deadZoneName.data(), optionsWindow.deadZoneName.size(), "Stick dead zone");
  std::snprintf(optionsWindow.scaleName.data(), optionsWindow.scaleName.size(), "Window scale");
  AddStepper(items, optionsWindow.musicName.data(), kStepperRows[0], optionsWindow.musicText, MusicDown, MusicUp);
  AddStepper(items, optionsWindow.soundName.data(), kStepperRows[1], optionsWindow.soundText, SoundDown, SoundUp);
  AddStepper(items, optionsWindow.deadZoneName.data(), kStepperRows[2], optionsWindow.deadZoneText, DeadZoneDown,
             DeadZoneUp);
  DrawGroupFrame(dialog, 5, 3, 220, 72);

  AddRadioButton(items, 1, "Full screen", 10, 90, &optionsWindow.fullScreenChoice);
  AddRadioButton(items, 0, "Window", 120, 90, &optionsWindow.fullScreenChoice);
  AddStepper(items, optionsWindow.scaleName.data(), kStepperRows[3], optionsWindow.scaleText, ScaleDown, ScaleUp);
  DrawGroupFrame(dialog, 5, 84, 220, 46);

  // Each button's value is the action's index, which ChosenAction turns back into a GameAction.
  for (size_t i = 0; i < kGameActions; ++i)
    AddRadioButton(items, static_cast<uint16_t>(i), optionsWindow.actionTexts[i].data(), kActionX, ActionRowY(i),
                   &optionsWindow.chosenAction);
  DrawGroupFrame(dialog, 235, 3, 220, 180);
  AddButton(items, "Set key", 240, 192, 64, 20, SetKey);
  AddButton(items, "Add key", 312, 192, 64, 20, AddKey);
  AddButton(items, "Defaults", 384, 192, 66, 20, DefaultKeys);

  AddLabel(items, optionsWindow.hintText.data(), 10, kHintY);
  AddButton(items, "Cancel", 100, 272, 50, 20, OptionsCancel);
  AddButton(items, "Ok!", 310, 272, 50, 20, OptionsOk);
  // Centres the window on a width of 640: (640 - 460 - 9) / 2 gives x = 85.
  ShowDialog(dialog, (640 - kWidth - 9) / 2, 60);
}

void CloseOptionsWindow() {
  StopWaiting();
  CloseDialogWithFlag(&optionsWindow.open);
}

void HandleTitleOptionsKey() {
  if (optionsWindow.open && optionsWindow.waitingForKey) {
    const int key = platform::TakeCapturedKey();
    // A negative value means that no key has come yet, and the wait goes on into the next frame.
    if (key >= 0) {
      BindKey(key);
      StopWaiting();
    }
  } else if (!optionsWindow.open && optionsWindow.waitingForKey) {
    StopWaiting();  // closed by its close box while waiting
  }
  const uint8_t down = IsKeyDown(kKeyO);
  if (down && !optionsWindow.keyWasDown) OpenOptionsWindow();
  // Updated on every call, also while the window is open: O held down through "Cancel" does not
  // open it again until it is let go and pressed anew.
  optionsWindow.keyWasDown = down;
}

void OptionsOk(Dialog* dialog) {
  StopWaiting();
  ControlsSettings chosen = optionsWindow.draft;
  // The radio buttons write to fullScreenChoice and not to the draft, so the choice is brought
  // over here.
  chosen.fullScreen = optionsWindow.fullScreenChoice != 0;
  controls = chosen;
  ApplyControls();
  platform::ChangeWindowMode(platform::WindowMode{controls.fullScreen != 0, controls.windowScale});
  CloseDialog(dialog);
  // Storing comes last, when the settings are already in force and the dialog is closed; a failed
  // write only brings up the message.
  if (!WriteControls())
    ShowMessage("Your options could not be stored. They stay in effect until the game ends.", kOptionsNotStoredMessage);
}

// The draft needs no undoing, because the next opening overwrites it from controls.
void OptionsCancel(Dialog* dialog) {
  StopWaiting();
  CloseDialog(dialog);
}
