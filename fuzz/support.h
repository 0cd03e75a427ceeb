// Set-up shared by the fuzz targets: the headless display as the game starts it, a
// scratch folder that holds the files a target writes, and stand-in tile strips.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "gfx/image_asset.h"

// Starts the headless backend and the display; screenTarget describes the back buffer
// with the given clip size and the back buffer's real pitch. Aborts when the display fails.
void StartFuzzDisplay(int16_t width, int16_t height);

// Makes a fresh folder for this process below the system's temporary folder, with the given
// subfolders, changes into it and removes it at exit. Corpus and artifact paths given to
// the fuzzer must therefore be absolute.
void EnterScratchFolder(const char* name, std::initializer_list<const char*> subfolders);

// A strip of 64 x 64 frames whose pixels are their frame number, held in `pixels`.
void FakeTileStrip(ImageAsset& asset, std::vector<uint8_t>& pixels, uint16_t frames);
