/*
 * Fills and empties the picture and data-file records, whose bytes come from ReadWholeFile and
 * whose geometry comes from the caller.
 */
#include "gfx/image_asset.h"

#include <utility>

#include "formats/picture_files.h"

void LoadImageAsset(ImageAsset& asset, const char* name, int16_t width, int16_t height, uint16_t frameCount) {
  FileBuffer file;
  asset.byteSize = ReadWholeFile(&file, name, kLargestPictureBytes);
  if (file) {
    asset.file = std::move(file);
    // Taken after the move, from the buffer's new owner, because the local `file` no longer holds
    // it.
    asset.data = asset.file.get();
  }
  asset.width = width;
  asset.height = height;
  asset.frameCount = frameCount;
  asset.frame = 1;
  asset.drawMode = 0;
}

void FreeImageAsset(ImageAsset& asset) {
  asset.file.reset();
  asset.data = nullptr;
  asset.byteSize = 0;
}

void LoadDataBlob(DataBlob& blob, const char* name, uint32_t limit) {
  blob.size = ReadWholeFile(&blob.data, name, limit);
}

void FreeDataBlob(DataBlob& blob) { blob = DataBlob{}; }
