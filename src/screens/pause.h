// The pause of the two flight screens: nothing moves and no timer of the game runs on while
// it lasts; "PAUSED" stands over the play field and the music holds. The pause key, or the
// game window losing the focus, begins it; the pause key again continues where it stopped.
// Keys tapped while paused never act; a key held when play continues counts as held.
#pragma once

// True on the screens that can pause: a mission and the star-map flight.
bool PauseAllowed();
bool GamePaused();
// Begins the pause (on a flight screen, when not paused yet).
void PauseGame();
// Ends it: the game's clock and the music go on from where they stopped.
void ContinueGame();
// The pause key: pauses, or continues a paused game.
void TogglePause();
