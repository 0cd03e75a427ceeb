// The game's state records for the unit tests: every fixture starts (and ends) with them at
// their start-up values, so no test sees what an earlier one left, in whatever order they run.
#pragma once

// Releases what the records own (the editor's map, the wave script, the star map) and sets
// every record back to its start-up values. A record added to the game belongs in here.
void ResetStateRecords();
