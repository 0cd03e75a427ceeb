// The game's state records for the unit tests: every fixture starts (and ends) with them at
// their start-up values, so no test sees what an earlier one left, in whatever order they run.
#pragma once

// Sets every record back to its start-up values; what the old values owned (the editor's
// map, the wave script, the star map) goes with them. A record added to the game belongs in
// here.
void ResetStateRecords();
