// One picture file in memory with its frame geometry, and a whole data file in memory.
//
// A picture file is raw 8-bit palette indices without a header: its frames lie side by
// side, so the file is one picture `width` x `frameCount` wide and `height` high, stored
// row by row from the top. The first byte of the file is the transparent colour of every
// frame for the transparent blitters.
#pragma once
#include <cstdint>

#include "platform/whole_file.h"

// A picture owns the file it was loaded from; one made over pixels kept elsewhere (the
// built-in window pictures, a dialog's canvas) owns nothing. Moved, never copied: a second
// record of a picture is a pointer to it.
struct ImageAsset {
  uint8_t* data = nullptr;  // the pixels: the file's buffer, 4 bytes longer; none while not loaded
  int16_t width = 0;        // width of one frame
  int16_t height = 0;
  uint16_t frameCount = 0;
  uint16_t frame = 1;     // frame the blitters draw, from 1; set it before each draw
  uint32_t byteSize = 0;  // length of the file; 0 when it is missing or unreadable
  uint32_t drawMode = 0;  // 0 normal, 1 darkened (DrawSprite only); set back to 0 after the draw
  FileBuffer file;        // holds data when it came from a file
};

// A whole file in memory without geometry (flight paths, wave scripts).
struct DataBlob {
  FileBuffer data;
  uint32_t size = 0;
};

// Reads a picture file whole and sets its geometry; frame 1, drawMode 0. A missing file
// leaves data as it was and byteSize 0, so the asset draws nothing; a file read replaces
// the buffer of the last one.
void LoadImageAsset(ImageAsset& asset, const char* name, int16_t width, int16_t height, uint16_t frameCount);
// Releases the picture's buffer (one made by LoadImageAsset) and leaves the asset empty.
// Safe to call on an asset that is already empty.
void FreeImageAsset(ImageAsset& asset);

// Reads a data file whole when it is a plain file of at most `limit` bytes; size 0 and no
// buffer when it is missing or refused.
void LoadDataBlob(DataBlob& blob, const char* name, uint32_t limit);
// Releases the blob's buffer and leaves it empty.
void FreeDataBlob(DataBlob& blob);
