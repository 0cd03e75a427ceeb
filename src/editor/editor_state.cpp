/*
 * Defines the one state object that the editor's functions share.
 */
#include "editor/level_editor.h"

EditorState editor;
