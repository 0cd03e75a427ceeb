// Undo and redo in the editor: every change to the map in memory is kept until the editor
// is left, so Ctrl+Z can take it back and Ctrl+Y put it back again.
#include "core/input.h"
#include "editor/level_editor.h"

namespace {

// Writes one side of a change into the map.
void ApplyChange(const EditorChange& change, bool forward) {
  if (editor.editorMap == nullptr) return;
  // Cells go back in the opposite order they were written, so the first byte of a cell wins.
  if (forward) {
    for (const EditorCellChange& cell : change)
      if (cell.index < editor.editorMapSize) editor.editorMap[cell.index] = cell.after;
  } else {
    for (auto cell = change.rbegin(); cell != change.rend(); ++cell)
      if (cell->index < editor.editorMapSize) editor.editorMap[cell->index] = cell->before;
  }
}

// Moves the last change of `from` onto `to`, writing it into the map one way or the other.
bool MoveLastChange(std::vector<EditorChange>& from, std::vector<EditorChange>& to, bool forward) {
  editor.strokeOpen = 0;
  if (from.empty()) return false;
  ApplyChange(from.back(), forward);
  to.push_back(std::move(from.back()));
  from.pop_back();
  return true;
}

}  // namespace

void StoreEditorCell(int32_t index, uint16_t frame, bool partOfStroke) {
  if (index < 0 || static_cast<uint32_t>(index) >= editor.editorMapSize) return;
  const uint8_t after = static_cast<uint8_t>(TileByteOfFrame(frame));
  const EditorCellChange cell{static_cast<uint32_t>(index), editor.editorMap[index], after};
  editor.editorMap[index] = after;
  ++editor.editorCellsWritten;
  if (!partOfStroke || !editor.strokeOpen || editor.undoHistory.empty()) editor.undoHistory.emplace_back();
  editor.undoHistory.back().push_back(cell);
  editor.strokeOpen = partOfStroke ? 1 : 0;
  editor.redoHistory.clear();  // a new change ends what could be put back
}

void EndPaintStroke() { editor.strokeOpen = 0; }

bool UndoEditorChange() { return MoveLastChange(editor.undoHistory, editor.redoHistory, false); }

bool RedoEditorChange() { return MoveLastChange(editor.redoHistory, editor.undoHistory, true); }

void HandleEditorHistoryKeys() {
  const bool control = IsKeyDown(kKeyControl);
  const uint8_t z = IsKeyDown(kKeyZ), y = IsKeyDown(kKeyY);
  if (control && z && !editor.undoKeyWasDown) {
    if (IsKeyDown(kKeyShift)) RedoEditorChange();
    else UndoEditorChange();
  }
  if (control && y && !editor.redoKeyWasDown) RedoEditorChange();
  editor.undoKeyWasDown = z;
  editor.redoKeyWasDown = y;
}

void ForgetEditorHistory() {
  editor.undoHistory.clear();
  editor.redoHistory.clear();
  editor.strokeOpen = 0;
}
