// Every picture of the game and the start-up load of all data.
#pragma once

// Loads the configuration, the campaign tables, every picture, the star map, the sounds,
// the window font, the object lists, the ship, the flight paths and the title music.
void LoadAllAssets();
