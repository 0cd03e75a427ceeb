/*
 * Reads settings text in bounded pieces, splits it into words and writes it back. Words are views
 * into the caller's buffer, not copies, so that buffer must stay alive and unchanged while they
 * are in use.
 */
#include "ui/config_words.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/whole_file_replace.h"

namespace {

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

platform::ReadRefusal ReadBoundedText(const char* name, size_t limit, std::vector<uint8_t>& text) {
  bool cutOff = false;
  const platform::ReadRefusal refusal = platform::ReadFileStart(name, limit, text, &cutOff);
  // Dropping bytes back to the last blank removes a half word; text without a blank ends up empty.
  // A blank at the very end means no word is dropped.
  if (cutOff)
    while (!text.empty() && !IsBlank(text.back())) text.pop_back();
  return refusal;
}

void ReportUnreadSettings(const char* name, platform::ReadRefusal refusal) {
  std::fprintf(stderr, "kestrel: %s %s: the settings stay as they are\n", name,
               refusal == platform::ReadRefusal::ReadFailed ? "cannot be read" : "is not a plain file");
  platform::Trace(std::string("unread ") + name);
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
  // The lengths are compared first, so "Mus" does not match "Music" and memcmp stays inside the
  // word.
  return word.size() == std::strlen(text) && std::memcmp(word.data(), text, word.size()) == 0;
}

bool WriteConfigText(const char* name, const char* text, size_t length) {
  if (!ReplaceFileWhole(name, std::span(reinterpret_cast<const uint8_t*>(text), length))) return false;
  platform::Trace(std::string("write ") + name + " " + std::to_string(length));
  return true;
}
