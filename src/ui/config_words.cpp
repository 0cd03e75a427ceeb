#include "ui/config_words.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/whole_file_replace.h"

namespace {

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

bool ReadBoundedText(const char* name, size_t limit, std::vector<uint8_t>& text) {
  text.clear();
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return false;
  // In pieces, so that a short file takes only the room it needs.
  uint8_t piece[4096];
  while (text.size() < limit) {
    size_t wanted = std::min(sizeof piece, limit - text.size());
    size_t got = std::fread(piece, 1, wanted, file);
    text.insert(text.end(), piece, piece + got);
    if (got < wanted) break;
  }
  bool cutOff = text.size() == limit && std::fgetc(file) != EOF;
  std::fclose(file);
  if (cutOff)
    while (!text.empty() && !IsBlank(text.back())) text.pop_back();
  return true;
}

std::span<const uint8_t> NextConfigWord(std::span<const uint8_t> text, size_t* pos) {
  size_t p = *pos;
  while (p < text.size() && IsBlank(text[p])) ++p;
  size_t start = p;
  while (p < text.size() && !IsBlank(text[p])) ++p;
  *pos = p;
  return text.subspan(start, p - start);
}

bool ConfigWordIs(std::span<const uint8_t> word, const char* text) {
  return word.size() == std::strlen(text) && std::memcmp(word.data(), text, word.size()) == 0;
}

bool WriteConfigText(const char* name, const char* text, size_t length) {
  if (!ReplaceFileWhole(name, std::span(reinterpret_cast<const uint8_t*>(text), length))) return false;
  platform::Trace(std::string("write ") + name + " " + std::to_string(length));
  return true;
}
