// Temporary files that a write cut off by the end of the program leaves behind: the saved
// games' "GameN.sav.new", the settings' "Kestrel.cfg.new" and "Controls.cfg.new", and the level editor's map
// files with ".tmp". The files they were to replace are whole either way.
#pragma once

// Removes every such temporary file that exists as a plain file. Called at start-up,
// before anything is read or written.
void RemoveStaleTemporaries();
