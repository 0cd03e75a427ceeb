#include "gfx/image_asset.h"

#include "gfx/whole_file.h"

void LoadImageAsset(ImageAsset& asset, const char* name, int16_t width, int16_t height, uint16_t frameCount) {
  asset.byteSize = ReadWholeFile(&asset.data, name, true);
  asset.width = width;
  asset.height = height;
  asset.frameCount = frameCount;
  asset.frame = 1;
  asset.drawMode = 0;
}

void FreeImageAsset(ImageAsset& asset) {
  FreeWholeFile(asset.data);
  asset.data = nullptr;
  asset.byteSize = 0;
}

void LoadDataBlob(DataBlob& blob, const char* name) { blob.size = ReadWholeFile(&blob.data, name, true); }

void FreeDataBlob(DataBlob& blob) {
  FreeWholeFile(blob.data);
  blob.data = nullptr;
  blob.size = 0;
}
