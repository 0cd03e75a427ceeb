// Rasterises DejaVu Sans into the window font: 96 glyphs (codes 32 to 127) of 12 x 12
// pixels, capitals and digits on rows 0 to 8, descenders down to row 11, the ink
// starting at column 1 or 2 and ending before the glyph's advance width so that two
// neighbours always keep a blank column between them. Writes the glyph table as C++
// source for src/ui/ and, optionally, an enlarged preview picture to look at.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/game_palette.h"
#include "base/png_write.h"
#include "ui/window_font_widths.h"

namespace {

constexpr int kCell = 12;
constexpr int kBaseline = 9;  // first row below the capitals
constexpr int kGlyphs = 96;

using Glyph = std::array<std::array<bool, kCell>, kCell>;

struct Options {
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string outPath;
  std::string previewPath;
  int pixelSize = 12;
  int threshold = 0;       // 0: hinted one-bit rendering; 1-255: grey rendering cut at this level
  int widthPercent = 110;  // glyphs drawn this much wider than the font's own proportions
};

// The font at a size in pixels, drawn `percent` as wide as its own proportions; the hinting
// works in the widened space, so stems stay whole pixels.
void SetSize(FT_Face face, int pixels, int percent = 100) {
  FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(pixels * 64 * percent / 100), static_cast<FT_F26Dot6>(pixels * 64), 72,
                   72);
}

// One rendered glyph as a bitmap of ink with its placement relative to the pen.
struct Raster {
  int left = 0;  // columns from the pen position to the first bitmap column
  int top = 0;   // rows from the baseline up to the first bitmap row
  int width = 0;
  int rows = 0;
  std::vector<bool> ink;
  bool at(int x, int y) const { return ink[static_cast<size_t>(y * width + x)]; }
};

// Renders a character, squeezed horizontally by `squeeze` (1 = natural width).
bool RenderGlyph(FT_Face face, unsigned code, double squeeze, int threshold, Raster& out) {
  FT_Matrix matrix = {static_cast<FT_Fixed>(squeeze * 65536.0), 0, 0, 0x10000};
  FT_Set_Transform(face, squeeze < 1.0 ? &matrix : nullptr, nullptr);
  FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0) return false;
  FT_Int32 flags = FT_LOAD_RENDER | (threshold == 0 ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Glyph(face, index, flags) != 0) return false;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.ink.assign(static_cast<size_t>(out.width * out.rows), false);
  for (int y = 0; y < out.rows; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < out.width; ++x) {
      bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= threshold;
      out.ink[static_cast<size_t>(y * out.width + x)] = on;
    }
  }
  // Trim blank columns at both sides so that the ink box is exact.
  int first = out.width, last = -1;
  for (int x = 0; x < out.width; ++x)
    for (int y = 0; y < out.rows; ++y)
      if (out.at(x, y)) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  if (last < 0) {
    out.width = 0;
    return true;
  }
  Raster trimmed = out;
  trimmed.left = out.left + first;
  trimmed.width = last - first + 1;
  trimmed.ink.assign(static_cast<size_t>(trimmed.width * out.rows), false);
  for (int y = 0; y < out.rows; ++y)
    for (int x = 0; x < trimmed.width; ++x)
      trimmed.ink[static_cast<size_t>(y * trimmed.width + x)] = out.at(x + first, y);
  out = trimmed;
  return true;
}

const char* Describe(unsigned code) {
  static char text[16];
  if (code == 32) return "blank";
  if (code == 127) return "code 127";
  if (code == '\\') return "backslash";
  std::snprintf(text, sizeof text, "'%c'", static_cast<char>(code));
  return text;
}

// Code 127 has no picture in the font: a hollow box stands for it.
Glyph BoxGlyph(int advance) {
  Glyph g{};
  int right = std::min(advance - 2, kCell - 1);
  for (int y = 0; y < kBaseline; ++y)
    for (int x = 1; x <= right; ++x) g[y][x] = (y == 0 || y == kBaseline - 1 || x == 1 || x == right);
  return g;
}

// Places the ink of a character in its cell: start at the font's own left bearing but at
// column 1 or 2, and make the glyph narrow enough that its last ink column lies before the
// advance. The glyph is drawn widened first, to fill the advances of the table better, and
// narrower up to the font's own proportions when it does not fit. A sign or bracket that is
// still too wide is drawn from a smaller size of the font (it keeps its proportions); a
// letter or digit keeps its height and is squeezed instead.
Glyph MakeGlyph(FT_Face face, unsigned code, int pixelSize, int widthPercent, int advance, int threshold,
                double& squeezeUsed, int& sizeUsed) {
  Glyph g{};
  squeezeUsed = 1.0;
  sizeUsed = pixelSize;
  int lastColumn = std::min(advance - 1, kCell - 1);
  Raster r;
  bool fits = false;
  for (int percent = widthPercent; percent >= 100 && !fits; percent -= 5) {
    SetSize(face, pixelSize, percent);
    if (!RenderGlyph(face, code, 1.0, threshold, r)) return BoxGlyph(advance);
    fits = r.width <= lastColumn;
  }
  SetSize(face, pixelSize);
  // Slashes keep the full height of the capitals, like the letters.
  if (!fits && !std::isalnum(static_cast<int>(code)) && code != '/' && code != '\\') {
    for (int size = pixelSize; size >= pixelSize - 3 && !fits; --size) {
      SetSize(face, size);
      if (!RenderGlyph(face, code, 1.0, threshold, r)) return BoxGlyph(advance);
      sizeUsed = size;
      fits = r.width <= lastColumn;
    }
    SetSize(face, pixelSize);
  }
  for (double squeeze = 1.0; !fits && squeeze > 0.3; squeeze -= 0.02) {
    sizeUsed = pixelSize;
    if (!RenderGlyph(face, code, squeeze, threshold, r)) return BoxGlyph(advance);
    squeezeUsed = squeeze;
    fits = r.width <= lastColumn;
  }
  if (r.width == 0) return g;
  int room = lastColumn - r.width + 1;  // leftmost start columns that still fit: 1..room
  int start = std::clamp(r.left, 1, std::max(1, std::min(2, room)));
  // A narrow glyph in a wide advance sits in the middle of its room, as the font draws it.
  if (r.width <= 2 && room > 2) start = std::clamp(1 + (room - 1) / 2, 1, 2);
  // The font's ascenders and brackets stand a row or two taller than its capitals; such a
  // glyph loses repeated rows (a straight stem) from its top part until it fits the cell,
  // and repeated rows from its bottom part when it reaches below the last row.
  std::vector<std::vector<bool>> rows;
  for (int y = 0; y < r.rows; ++y) {
    std::vector<bool> row(static_cast<size_t>(r.width));
    for (int x = 0; x < r.width; ++x) row[static_cast<size_t>(x)] = r.at(x, y);
    rows.push_back(row);
  }
  int top = kBaseline - r.top;  // cell row of the first bitmap row
  auto dropRepeat = [&](int from, int to, int step) {
    for (int y = from; y != to; y += step)
      if (y >= 0 && y + 1 < static_cast<int>(rows.size()) &&
          rows[static_cast<size_t>(y)] == rows[static_cast<size_t>(y + 1)]) {
        rows.erase(rows.begin() + y);
        return true;
      }
    return false;
  };
  while (top < 0 && dropRepeat(0, r.top, 1)) ++top;
  while (top + static_cast<int>(rows.size()) > kCell && dropRepeat(static_cast<int>(rows.size()) - 2, r.top - 1, -1)) {
  }
  // A mark that floats above the capitals (the grave) moves down into the cell instead.
  if (top < 0 && static_cast<int>(rows.size()) <= kBaseline) top = 0;
  if (top < 0 || top + static_cast<int>(rows.size()) > kCell)
    std::fprintf(stderr, "%s is cut at the cell's edge\n", Describe(code));
  for (size_t y = 0; y < rows.size(); ++y) {
    int row = top + static_cast<int>(y);
    if (row < 0 || row >= kCell) continue;
    for (int x = 0; x < r.width; ++x)
      if (rows[y][static_cast<size_t>(x)] && start + x < kCell) g[row][start + x] = true;
  }
  return g;
}

bool WriteSource(const std::string& path, const std::vector<Glyph>& glyphs) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f,
               "// The window font's glyphs, 96 cells of 12 x 12 for codes 32 to 127: '#' is ink.\n"
               "// Rasterised from DejaVu Sans by tools/fontgen; regenerate rather than edit.\n"
               "// clang-format off\n"
               "#include \"ui/window_font.h\"\n\n"
               "const char* const windowFontGlyphs[96][12] = {\n");
  for (int i = 0; i < kGlyphs; ++i) {
    unsigned code = static_cast<unsigned>(32 + i);
    std::fprintf(f, "    // %u %s, width %d\n    {", code, Describe(code), windowFontWidths[static_cast<size_t>(i)]);
    for (int y = 0; y < kCell; ++y) {
      std::fprintf(f, "%s\"", y == 0 ? "" : "     ");
      for (int x = 0; x < kCell; ++x) std::fputc(glyphs[static_cast<size_t>(i)][y][x] ? '#' : '.', f);
      std::fprintf(f, "\"%s\n", y == kCell - 1 ? "}," : ",");
    }
  }
  std::fprintf(f, "};\n");
  return std::fclose(f) == 0;
}

// The glyph cells enlarged four times on a grid, and below them sample lines set with the
// real advances at three times the size.
bool WritePreview(const std::string& path, const std::vector<Glyph>& glyphs) {
  constexpr int kZoom = 4, kPitchCell = kCell * kZoom + 1;
  constexpr int kSampleZoom = 3;
  const char* samples[] = {"Ion Tempest Settings", "Sound Effects  MIDI Music  Ok!",
                           "The quick brown fox jumps over the lazy dog.", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789",
                           "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ gjpqy"};
  int width = 16 * kPitchCell + 1;
  int sampleTop = 6 * kPitchCell + 8;
  int height = sampleTop + 5 * 14 * kSampleZoom + 8;
  for (const char* s : samples) {
    int w = 0;
    for (const char* p = s; *p; ++p) w += windowFontWidths[static_cast<size_t>(*p - 32)];
    width = std::max(width, w * kSampleZoom + 16);
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height), 31);
  auto put = [&](int x, int y, uint8_t c) {
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<size_t>(y * width + x)] = c;
  };
  for (int i = 0; i < kGlyphs; ++i) {
    int cx = (i % 16) * kPitchCell, cy = (i / 16) * kPitchCell;
    int adv = windowFontWidths[static_cast<size_t>(i)];
    for (int y = 0; y <= kPitchCell; ++y) put(cx, cy + y, 20);
    for (int x = 0; x <= kPitchCell; ++x) put(cx + x, cy, 20);
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) {
        uint8_t c = glyphs[static_cast<size_t>(i)][y][x] ? 0 : (x >= adv ? 26 : (y == kBaseline ? 29 : 31));
        for (int dy = 0; dy < kZoom; ++dy)
          for (int dx = 0; dx < kZoom; ++dx) put(cx + 1 + x * kZoom + dx, cy + 1 + y * kZoom + dy, c);
      }
  }
  for (int line = 0; line < 5; ++line) {
    int pen = 3, top = sampleTop + line * 14 * kSampleZoom;
    for (const char* p = samples[line]; *p; ++p) {
      const Glyph& g = glyphs[static_cast<size_t>(*p - 32)];
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
          if (g[y][x])
            for (int dy = 0; dy < kSampleZoom; ++dy)
              for (int dx = 0; dx < kSampleZoom; ++dx) put((pen + x) * kSampleZoom + dx, top + y * kSampleZoom + dy, 0);
      pen += windowFontWidths[static_cast<size_t>(*p - 32)];
    }
  }
  return WritePalettePng(path, pixels.data(), width, height, width, gamePalette);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--font") opt.fontPath = value();
    else if (a == "--out") opt.outPath = value();
    else if (a == "--preview") opt.previewPath = value();
    else if (a == "--size") opt.pixelSize = std::atoi(value().c_str());
    else if (a == "--threshold") opt.threshold = std::atoi(value().c_str());
    else if (a == "--width") opt.widthPercent = std::atoi(value().c_str());
    else {
      std::fprintf(stderr,
                   "usage: kestrel_fontgen [--font TTF] [--size PX] [--threshold 0-255] [--width PERCENT] "
                   "[--out FILE.cpp] [--preview FILE.png]\n");
      return 2;
    }
  }
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, opt.fontPath.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "cannot open %s\n", opt.fontPath.c_str());
    return 1;
  }

  std::vector<Glyph> glyphs;
  for (int i = 0; i < kGlyphs; ++i) {
    unsigned code = static_cast<unsigned>(32 + i);
    double squeeze = 1.0;
    int size = opt.pixelSize;
    int advance = windowFontWidths[static_cast<size_t>(i)];
    glyphs.push_back(
        code == 127 ? BoxGlyph(advance)
                    : MakeGlyph(face, code, opt.pixelSize, opt.widthPercent, advance, opt.threshold, squeeze, size));
    if (squeeze < 1.0) std::fprintf(stderr, "%s squeezed to %.0f%%\n", Describe(code), squeeze * 100.0);
    if (size != opt.pixelSize) std::fprintf(stderr, "%s drawn at %d pixels\n", Describe(code), size);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  if (!opt.outPath.empty() && !WriteSource(opt.outPath, glyphs)) {
    std::fprintf(stderr, "cannot write %s\n", opt.outPath.c_str());
    return 1;
  }
  if (!opt.previewPath.empty() && !WritePreview(opt.previewPath, glyphs)) {
    std::fprintf(stderr, "cannot write %s\n", opt.previewPath.c_str());
    return 1;
  }
  return 0;
}
