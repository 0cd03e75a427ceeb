// The two flight screens' frame functions, run once per tick by the dispatcher.
#pragma once

void MissionFrame();
void StarFlightFrame();
