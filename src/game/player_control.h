// The ship's control step: keys to movement, steering, fire, specials, leaving and docking.
#pragma once

// Acts only when more than 25 ms have passed since lastControlTime. In the star map
// flight it steers and accelerates the ship and sets the star map's velocity; in a
// mission it moves the ship and fires. True when Escape abandoned the mission: the mission
// screen then ends its music and wave script.
bool PlayerControl();
