// The level editor's frame function, run once per tick by the dispatcher.
#pragma once

void LevelEditorFrame();
