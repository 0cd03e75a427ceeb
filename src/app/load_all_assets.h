// Everything the game loads at start-up, from every layer.
#pragma once

// The start-up load: configuration, campaign tables, every picture, the star map, the
// sounds, the back buffer's geometry, the window font and icons, the object lists, the
// ship, the flight paths, the title music and the player's specials.
void LoadAllAssets();
