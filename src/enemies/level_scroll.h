// The scroll of the level map, which paces the wave script.
#pragma once

// Moves the view 4 pixels down; a completed row moves to the row above, and every second
// row runs one step of the wave script.
void ScrollLevel();
