/*
 * Turns frames of palette indices into the picture files the game loads, reads them back, and
 * writes PNG previews for people to look at. WritePicture checks the frames against their
 * PictureGeometry, stores them side by side in one wide bitmap and adds a contact sheet;
 * ReadPicture undoes that layout. WriteGallery and WriteOverlay produce previews only. A failed
 * check or preview write ends the program through Fail, whereas ReadPicture reports trouble by
 * returning no frames.
 */
#include "art/picture_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/png_write.h"
#include "formats/cockpit_layout.h"
#include "formats/data_files.h"

namespace {

// Never returns, so the checks that call it need no error path of their own.
[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "datagen: %s\n", what.c_str());
  std::exit(1);
}

// Flattens the path so that all previews share one folder: a/b becomes a_b.
std::string PreviewName(const std::string& relative) {
  std::string name = relative;
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

void WritePng(const DatagenContext& ctx, const std::string& name, const art::Image& img) {
  std::filesystem::create_directories(ctx.previewDir);
  std::string path = (ctx.previewDir / (name + ".png")).string();
  if (!WritePalettePng(path, img.px.data(), img.w, img.h, img.w, gamePalette)) Fail("cannot write the preview " + path);
}

// Frames in a grid, small ones enlarged, the key colour shown as a blue-grey checkerboard.
void WriteContactSheet(const DatagenContext& ctx, const std::string& relative, const std::vector<art::Image>& frames,
                       bool transparent) {
  int w = frames[0].w, h = frames[0].h;
  // Needs at least one frame, and all of the same size. Eight frames of 64 x 48 aim for 192
  // pixels, so they are enlarged 3 times; the result stays between 1 and 4.
  int scale = std::clamp((frames.size() <= 16 ? 192 : 96) / std::max(w, h), 1, 4);
  int gap = 2, cw = w * scale + gap, ch = h * scale + gap;
  // With cells 194 wide, 1280 holds 6 columns, and eight frames then take 2 rows.
  int columns = std::clamp(1280 / cw, 1, int(frames.size()));
  if (frames.size() == 96) columns = 16;
  int rows = (int(frames.size()) + columns - 1) / columns;
  art::Image sheet(columns * cw + gap, rows * ch + gap, 10);
  for (size_t f = 0; f < frames.size(); ++f) {
    int ox = gap + int(f % size_t(columns)) * cw, oy = gap + int(f / size_t(columns)) * ch;
    for (int y = 0; y < h * scale; ++y)
      for (int x = 0; x < w * scale; ++x) {
        uint8_t c = frames[f].px[size_t(y / scale) * w + x / scale];
        if (transparent && c == art::kKey) c = ((x / 4 + y / 4) & 1) ? 212 : 213;
        sheet.Set(ox + x, oy + y, c);
      }
  }
  WritePng(ctx, PreviewName(relative), sheet);
}

}  // namespace

// All checks come before the first write, so rejected frames leave the existing data file as it
// was.
void WritePicture(const DatagenContext& ctx, const PictureGeometry& picture, const std::vector<art::Image>& frames) {
  const std::string relative = InDataFolder(picture.name);
  if (frames.size() != picture.frames)
    Fail(relative + ": " + std::to_string(frames.size()) + " frames, the game loads " + std::to_string(picture.frames));
  const int w = picture.width, h = picture.height;
  for (const auto& f : frames)
    if (f.w != w || f.h != h)
      Fail(relative + ": a frame of " + std::to_string(f.w) + " x " + std::to_string(f.h) + ", the game loads " +
           std::to_string(w) + " x " + std::to_string(h));
  if (picture.keyed) {
    if (w % 4 != 0) Fail(relative + ": a sprite's width must be a multiple of 4");
    // Frames are numbered from 1 in the message. The four indices are the top left, top right,
    // bottom left and bottom right pixels.
    for (size_t f = 0; f < frames.size(); ++f)
      for (int corner : {0, w - 1, (h - 1) * w, h * w - 1})
        if (frames[f].px[size_t(corner)] != art::kKey)
          Fail(relative + ": frame " + std::to_string(f + 1) + " must leave its corners in the key colour");
  }
  // A row of the file holds that row of every frame in turn. For three frames of 4 x 2 the stride
  // is 12, and row 1 of frame 1, counting from 0, starts at 12 + 4 = 16.
  int stride = w * int(frames.size());
  std::vector<unsigned char> bytes(size_t(stride) * h);
  for (size_t f = 0; f < frames.size(); ++f)
    for (int y = 0; y < h; ++y)
      std::copy_n(frames[f].px.begin() + ptrdiff_t(y) * w, w, bytes.begin() + ptrdiff_t(y) * stride + ptrdiff_t(f) * w);
  WriteDataFile(ctx, relative, bytes);
  WriteContactSheet(ctx, relative, frames, picture.keyed);
}

// Returns an empty vector when the file is missing or its size differs from the geometry, so
// callers must test for that before using a frame.
std::vector<art::Image> ReadPicture(const DatagenContext& ctx, const PictureGeometry& picture) {
  std::ifstream in(ctx.dataDir / InDataFolder(picture.name), std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<art::Image> out;
  const int width = picture.width, height = picture.height, frames = picture.frames;
  if (bytes.size() != PictureBytes(picture)) return out;
  for (int f = 0; f < frames; ++f) {
    art::Image img(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        img.px[size_t(y) * width + x] = bytes[size_t(y) * width * frames + size_t(f) * width + x];
    out.push_back(img);
  }
  return out;
}

// Pictures may differ in size: each cell is as large as the biggest one, and smaller ones sit at
// its top left. The list must not be empty, since columns is cut to its length and then divides.
void WriteGallery(const DatagenContext& ctx, const std::string& name, const std::vector<art::Image>& pictures,
                  int scale, int columns) {
  int cw = 0, ch = 0;
  for (const auto& p : pictures) cw = std::max(cw, p.w * scale + 2), ch = std::max(ch, p.h * scale + 2);
  columns = std::min(columns, int(pictures.size()));
  int rows = (int(pictures.size()) + columns - 1) / columns;
  art::Image sheet(columns * cw + 2, rows * ch + 2, 10);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const art::Image& p = pictures[i];
    int ox = 2 + int(i % size_t(columns)) * cw, oy = 2 + int(i / size_t(columns)) * ch;
    for (int y = 0; y < p.h * scale; ++y)
      for (int x = 0; x < p.w * scale; ++x) {
        uint8_t c = p.px[size_t(y / scale) * p.w + x / scale];
        // The index is tested in every picture here, with no flag for opaque ones as in the
        // contact sheet.
        if (c == art::kKey) c = ((x / 4 + y / 4) & 1) ? 212 : 213;
        sheet.Set(ox + x, oy + y, c);
      }
  }
  WritePng(ctx, name, sheet);
}

void WriteOverlay(const DatagenContext& ctx, const std::string& name, const art::Image& picture,
                  const std::vector<OverlayBox>& boxes) {
  // Frames are drawn on a copy, which leaves the caller's picture clean for the data file.
  art::Image img = picture;
  for (const auto& b : boxes) {
    uint8_t c = b.kind == OverlayBox::Click     ? 250
                : b.kind == OverlayBox::Number  ? 84
                : b.kind == OverlayBox::Picture ? 82
                                                : 184;
    img.Frame(b.x0, b.y0, b.x1, b.y1, c);
  }
  // Must precede the text file, because WritePng creates the preview folder that the stream below
  // writes into.
  WritePng(ctx, name, img);
  // The same boxes as text, one a line: the tests hold the game's click areas against them.
  if (boxes.empty()) return;
  std::string path = (ctx.previewDir / (name + ".txt")).string();
  std::ofstream out(path);
  for (const auto& b : boxes) {
    const char* kind = b.kind == OverlayBox::Click     ? "click"
                       : b.kind == OverlayBox::Number  ? "number"
                       : b.kind == OverlayBox::Picture ? "picture"
                                                       : "text";
    out << kind << ' ' << b.x0 << ' ' << b.y0 << ' ' << b.x1 << ' ' << b.y1 << '\n';
  }
  if (!out) Fail("cannot write " + path);
}

// onesX is the left edge of the last digit, and further cells extend to the left: three cells
// start two pitches before it. The - 1 terms make the right and bottom edges inclusive.
OverlayBox DigitBox(int onesX, int y, int cells) {
  return {onesX - kDigitPitch * (cells - 1), y, onesX + kDigitWidth - 1, y + kDigitHeight - 1, OverlayBox::Number};
}

OverlayBox OverlayOf(ScreenBox b, OverlayBox::Kind kind) { return {b.left, b.top, b.right, b.bottom, kind}; }
