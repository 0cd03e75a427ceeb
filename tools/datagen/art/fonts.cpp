// The five picture fonts: the 16 x 16 and 8 x 14 text fonts, the big banner letters, the
// cockpit's display digits and the small score digits that float up from a kill.
#include <algorithm>
#include <cmath>

#include "art/art_shared.h"
#include "art/picture_file.h"

using namespace art;

namespace {

// One character's coverage placed in a cell: baseline at row `baseline`, ink centred in
// the first `inkWidth` columns (squeezed when it is wider).
Mask PlaceGlyph(TextStyle style, unsigned char code, int cellW, int cellH, int baseline, int inkWidth) {
  // The style is a copy, so squeezing it here leaves the caller's style as it was. Attempts 0 to 6
  // may narrow the glyph and draw it again; attempt 7 places whatever it has.
  Mask cell(cellW, cellH);
  std::string s(1, char(code));
  for (int attempt = 0; attempt < 8; ++attempt) {
    int base = 0;
    Mask m = TextMask(style, s, 0, &base);
    int minX = m.w, maxX = -1;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x)
        if (m.Get(x, y) > 0.3f) minX = std::min(minX, x), maxX = std::max(maxX, x);
    // No pixel above 0.3 means the character has no ink, and the cell goes back blank.
    if (maxX < 0) return cell;
    int ink = maxX - minX + 1;
    // The stretch shrinks by the measured excess and a further 2 percent, so that rounding in the
    // redrawn glyph is less likely to leave it a column too wide. Ink of 16 columns in a room of
    // 14 gives 14 / 16 * 0.98, about 0.86.
    if (ink > inkWidth && attempt < 7) {
      style.stretchX *= float(inkWidth) / float(ink) * 0.98f;
      continue;
    }
    // Subtracting minX drops the mask's empty left margin. Ink of 9 columns starting at column 2,
    // in a room of 14, gives 2 - 2 = 0. Ink still too wide on the last attempt makes the first
    // term negative and hangs over on both sides.
    int ox = (inkWidth - ink) / 2 - minX;
    int oy = baseline - base;
    for (int y = 0; y < m.h; ++y)
      for (int x = 0; x < m.w; ++x) {
        int cx = x + ox, cy = y + oy;
        if (cx >= 0 && cy >= 0 && cx < cellW && cy < cellH) cell.At(cx, cy) = std::max(cell.At(cx, cy), m.Get(x, y));
      }
    return cell;
  }
  return cell;
}

// Colours a glyph cell: a vertical ramp for the ink, a dark rim around it so the text reads on
// any background, and antialiased edges resolved against that rim.
Image InkCell(const Mask& cov, const Ramp& ink, int inkTop, int inkBottom, bool rim, bool shadow) {
  Image out(cov.w, cov.h, kKey);
  // Neighbours beyond the cell are asked for too, so this relies on Mask::Get accepting
  // coordinates outside the mask.
  auto solid = [&](int x, int y) { return cov.Get(x, y) >= 0.5f; };
  for (int y = 0; y < cov.h; ++y)
    for (int x = 0; x < cov.w; ++x) {
      float a = cov.Get(x, y);
      // Runs from 1 at inkTop to 0 at inkBottom. Rows outside that span go past those limits: with
      // 1 and 11, row 12 gives -0.1. The max keeps the divisor from being zero.
      float t = 1.f - float(y - inkTop) / float(std::max(1, inkBottom - inkTop));
      if (a >= 0.5f) {
        // Coverage between 0.5 and 1 scales the ramp position by 0.775 to 1, so partly covered
        // edge pixels take a lower ramp entry than the full ink beside them.
        out.Set(x, y, ink.At(t * (0.55f + 0.45f * a)));
      } else if (rim) {
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) near = near || solid(x + dx, y + dy);
        // Touching solid ink in any of eight directions makes a rim pixel. Those with some
        // coverage of their own take a low ink colour, which softens the step from letter to rim.
        if (near) out.Set(x, y, a > 0.2f ? ink.At(0.15f) : 1);
      } else if (shadow && solid(x - 1, y - 1)) {
        out.Set(x, y, 1);
      }
    }
  return out;
}

// Frames must stay in code order without gaps, because PreviewText16 finds a glyph at index code -
// 32.
std::vector<Image> LargeFont() {
  TextStyle st{Face::SansBold, 13, false, 1.0f};
  Ramp ink = IndexList({197, 157, 125, 93, 189, 249, 229, 250, 252, 253, 254, 255});
  std::vector<Image> frames;
  for (int code = 32; code < 128; ++code) {
    if (code == 32) {
      frames.emplace_back(kLargeFontPicture.width, kLargeFontPicture.height, kKey);
      continue;
    }
    // The 14 ink columns, 0 to 13, move to 1 to 14 below, which leaves columns 0 and 15 free for
    // the rim. Code 127 is no letter but a solid 8 x 8 block.
    Mask m = code == 127 ? Mask(16, 16) : PlaceGlyph(st, (unsigned char)code, 16, 16, 11, 14);
    if (code == 127)
      for (int y = 4; y <= 11; ++y)
        for (int x = 4; x <= 11; ++x) m.At(x, y) = 1;
    // The source column stops at 14 so that x + 1 stays inside the cell.
    Mask shifted(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 15; ++x) shifted.At(x + 1, y) = m.Get(x, y);
    Image cell = InkCell(shifted, ink, 1, 11, true, false);
    for (int y : {0, 15})
      for (int x : {0, 15}) cell.Set(x, y, kKey);
    frames.push_back(cell);
  }
  return frames;
}

// The same code order as the large font, which PreviewTextSmall depends on.
std::vector<Image> SmallFont() {
  TextStyle st{Face::MonoBold, 11, true, 1.0f};
  Ramp ink = IndexList({19, 21, 23, 25, 96, 64, 255});
  std::vector<Image> frames;
  for (int code = 32; code < 128; ++code) {
    if (code == 32) {
      frames.emplace_back(kSmallFontPicture.width, kSmallFontPicture.height, kKey);
      continue;
    }
    // Ink is held to columns 0 to 6, so a shadow one pixel to the right still fits in column 7.
    // That is why this font needs no shift.
    Mask m = code == 127 ? Mask(8, 14) : PlaceGlyph(st, (unsigned char)code, 8, 14, 10, 7);
    if (code == 127)
      for (int y = 3; y <= 9; ++y)
        for (int x = 1; x <= 5; ++x) m.At(x, y) = 1;
    Image cell = InkCell(m, ink, 2, 10, false, true);
    for (int y : {0, 13})
      for (int x : {0, 7}) cell.Set(x, y, kKey);
    frames.push_back(cell);
  }
  return frames;
}

// Frame d is digit d, with no blank frame in front.
std::vector<Image> ScoreDigits() {
  TextStyle st{Face::MonoBold, 12, true, 1.0f};
  Ramp ink = IndexList({45, 157, 125, 93, 249, 250, 252, 254, 255});
  std::vector<Image> frames;
  for (int d = 0; d < 10; ++d) {
    // Six ink columns, shifted by one below, fill columns 1 to 6 and leave one on each side for
    // the rim.
    Mask m = PlaceGlyph(st, (unsigned char)('0' + d), 8, 16, 12, 6);
    // The loop writes up to column 7 and row 15, so the picture must be at least 8 x 16.
    Mask shifted(kScoreDigitsPicture.width, kScoreDigitsPicture.height);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 7; ++x) shifted.At(x + 1, y) = m.Get(x, y);
    frames.push_back(InkCell(shifted, ink, 3, 12, true, false));
  }
  return frames;
}

// The banner letters: heavy capitals with a bevelled chrome face, lit from the top left.
constexpr int kBigAdvance[26] = {64, 58, 64, 64, 64, 58, 64, 60, 30, 46, 64, 58, 64,
                                 58, 64, 50, 64, 64, 64, 64, 64, 64, 70, 64, 64, 64};

// Letter must be 0 to 25, since it indexes the advance table unchecked.
Image BigLetter(int letter) {
  const int size = 70, baseline = 58;
  int room = std::min(kBigAdvance[letter], 64) - 6;
  TextStyle st{Face::SansBold, size, false, 1.0f};
  Mask m = PlaceGlyph(st, (unsigned char)('A' + letter), 64, 64, baseline, room).Threshold(0.5f);
  // The letter sits in its advance: shift right by the margin so gaps stay even.
  Mask placed(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 61; ++x) placed.At(x + 3, y) = m.Get(x, y);
  std::vector<float> dist = placed.InsideDistance(6);
  auto H = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= 64 || y >= 64) return 0.f;
    float d = dist[size_t(y) * 64 + x];
    // The bevel climbs 1.4 per pixel from the outline and levels off at distance 4.5, height 6.3.
    // Level ground gives a normal that points straight at the viewer.
    return d <= 0 ? 0.f : std::min(d, 4.5f) * 1.4f;
  };
  Image out(kBigLettersPicture.width, kBigLettersPicture.height, kKey);
  // A vector of length close to 1 towards the upper left and the viewer, so its product with a
  // unit normal can serve directly as brightness.
  const float lx = -0.55f, ly = -0.6f, lz = 0.58f;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      if (placed.Get(x, y) < 0.5f) continue;
      bool edge = placed.Get(x - 1, y) < 0.5f || placed.Get(x + 1, y) < 0.5f || placed.Get(x, y - 1) < 0.5f ||
                  placed.Get(x, y + 1) < 0.5f;
      if (edge) {
        out.Set(x, y, 2);
        continue;
      }
      // Central differences give the slope of the height field; the normal leans against it.
      float gx = (H(x + 1, y) - H(x - 1, y)) * 0.5f, gy = (H(x, y + 1) - H(x, y - 1)) * 0.5f;
      float nl = std::sqrt(gx * gx + gy * gy + 1);
      float nx = -gx / nl, ny = -gy / nl, nz = 1 / nl;
      float diff = std::max(0.f, nx * lx + ny * ly + nz * lz);
      // Must use the same 4.5 at which H levels off, or the face would start on the slope.
      bool face = dist[size_t(y) * 64 + x] >= 4.5f;
      // Chrome: the flat face mirrors a sky above a dark horizon, the bevel catches the light.
      float v = float(y - 6) / 52.f;
      // v is 0 at row 6 and 1 at the baseline, row 58. The colour jumps at 0.48, near row 31,
      // which makes the horizon line.
      Rgb sky = v < 0.48f ? Mix(Hex(0xF0F8FF), Hex(0x6C8CC8), v / 0.48f)
                          : Mix(Hex(0x30284C), Hex(0xD8B070), std::min(1.f, (v - 0.48f) / 0.4f));
      Rgb c;
      if (face) {
        c = sky * (0.85f + 0.3f * diff);
      } else {
        // Brightness of 0.08 or less gives the darkest metal, 0.88 or more pure white.
        Rgb metal = Mix(Hex(0x303848), Hex(0xFFFFFF), Clamp01(diff * 1.25f - 0.1f));
        c = Mix(metal, sky, 0.25f);
      }
      out.Set(x, y, Dither(c, x, y));
    }
  return out;
}

void DrawSegment(Image& img, bool horizontal, int x0, int y0, int len, uint8_t body, uint8_t light) {
  // A bevelled bar three pixels thick with pointed ends.
  for (int i = 0; i < len; ++i)
    for (int k = 0; k < 3; ++k) {
      int taper = std::min(i, len - 1 - i);
      // The two outer lines lose their first and last pixel while the middle one keeps its full
      // length, which makes the points.
      if (k != 1 && taper == 0) continue;
      uint8_t c = (k == 0 && light != body) ? light : body;
      if (horizontal) img.Set(x0 + i, y0 + k, c);
      else img.Set(x0 + k, y0 + i, c);
    }
}

}  // namespace

namespace art {

// A negative digit lights nothing and yields a blank display; digits above 9 would read past the
// table.
Image DisplayDigit(int digit) {
  // Segments a b c d e f g as on every seven-segment display.
  static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  Image img(kDigitsPicture.width, kDigitsPicture.height, kDisplayBackground);
  int lit = digit >= 0 ? kSegments[digit] : 0;
  struct Seg {
    bool horizontal;
    int x, y, len;
  };
  // The order must match the bits: top, upper right, lower right, bottom, lower left, upper left,
  // middle. Digit 1 is 0x06, bits 1 and 2, so both right-hand bars light.
  const Seg segs[7] = {{true, 3, 2, 10},   {false, 11, 3, 13}, {false, 11, 16, 13}, {true, 3, 27, 10},
                       {false, 2, 16, 13}, {false, 2, 3, 13},  {true, 3, 14, 10}};
  for (int s = 0; s < 7; ++s) {
    bool on = (lit >> s) & 1;
    // Unlit segments are drawn as well, in one flat ghost colour.
    DrawSegment(img, segs[s].horizontal, segs[s].x, segs[s].y, segs[s].len, on ? 54 : kDisplayGhost,
                on ? 52 : kDisplayGhost);
  }
  return img;
}

void PreviewText16(Image& screen, const std::string& text, int x, int y) {
  // Built on the first call and kept for later ones.
  static const std::vector<Image> glyphs = LargeFont();
  int offset = 0;
  for (unsigned char ch : text) {
    // A space moves on without drawing; codes outside 32 to 127 neither draw nor take up room.
    if (ch >= 33 && ch <= 127) screen.Blit(glyphs[ch - 32], x + offset, y, true);
    if (ch >= 32 && ch <= 127) offset += 16;
  }
}

void PreviewTextSmall(Image& screen, const std::string& text, int x, int y) {
  static const std::vector<Image> glyphs = SmallFont();
  // flow the words into lines of fewer than 35 characters
  std::vector<std::string> lines{""};
  std::string word;
  auto flush = [&]() {
    if (word.empty()) return;
    std::string& line = lines.back();
    // The 1 counts the joining space. A line of 20 and a word of 14 make 35 and wrap; a word of 13
    // makes 34 and fits. A single word of 35 or more still gets a line to itself, uncut.
    if (!line.empty() && line.size() + 1 + word.size() >= 35) lines.push_back(word);
    else line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  for (char ch : text) {
    // A newline only ends a word and forces no new line. Runs of blanks collapse, since flush
    // ignores an empty word.
    if (ch == ' ' || ch == '\n') flush();
    else word += ch;
  }
  // The last word has no blank after it and would otherwise be lost.
  flush();
  for (size_t l = 0; l < lines.size(); ++l)
    for (size_t i = 0; i < lines[l].size(); ++i) {
      unsigned char ch = (unsigned char)lines[l][i];
      if (ch >= 33 && ch <= 127) screen.Blit(glyphs[ch - 32], x + int(i) * 10, y + int(l) * 16, true);
    }
}

}  // namespace art

namespace {

void GenerateFonts(const DatagenContext& ctx) {
  WritePicture(ctx, kLargeFontPicture, LargeFont());
  WritePicture(ctx, kSmallFontPicture, SmallFont());
  WritePicture(ctx, kScoreDigitsPicture, ScoreDigits());
  std::vector<Image> big;
  for (int i = 0; i < 26; ++i) big.push_back(BigLetter(i));
  WritePicture(ctx, kBigLettersPicture, big);
  // The blank display comes first, so digit d is frame d + 1.
  std::vector<Image> digits{DisplayDigit(-1)};
  for (int d = 0; d < 10; ++d) digits.push_back(DisplayDigit(d));
  WritePicture(ctx, kDigitsPicture, digits);
}

DatagenRegistration registration("10-fonts", GenerateFonts);

}  // namespace
