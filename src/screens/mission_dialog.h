// The "Select Mission" dialog: the planets not yet rescued, one radio button each, with
// the picture of the chosen planet; the closing message once all are rescued.
#pragma once
#include <cstdint>

struct Dialog;

// The chosen row: a planet number 1 to 16, kNoMission while none is offered.
extern uint16_t selectedMission;
inline constexpr uint16_t kNoMission = 65535;
// 1 while the dialog is open.
extern uint8_t missionDialogOpen;

// Opens the dialog unless it is open already.
void ShowMissionDialog();
// "Accept Mission": the chosen planet's mission becomes the one held; in arcade mode the
// ship is put on that planet at once. A planet already rescued is refused with a message.
void AcceptMission(Dialog* dialog);
// Closes the dialog if it is open.
void CloseMissionDialog();
