// What the two settings files (Kestrel.cfg and Controls.cfg) share in the reading: the file
// read in one bounded piece, and blank-separated words looked at in place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/whole_file.h"

// Reads at most `limit` bytes of the file into text; a file longer than that loses the word
// the limit cuts, which is not read as something it is not. None when it was read, else why
// not (missing, or a folder, a FIFO or a device in its place).
platform::ReadRefusal ReadBoundedText(const char* name, size_t limit, std::vector<uint8_t>& text);
// Says on stderr that a settings file that is there could not be read and the defaults stand.
void ReportUnreadSettings(const char* name, platform::ReadRefusal refusal);

// The next word at or after *pos, and *pos moved past it; empty at the end of the text.
// Words are separated by the blanks of the C locale.
std::span<const uint8_t> NextConfigWord(std::span<const uint8_t> text, size_t* pos);
// True when the word is exactly the text (case-sensitive).
bool ConfigWordIs(std::span<const uint8_t> word, const char* text);

// Replaces the file whole with the text (see ReplaceFileWhole), so that a failed write
// leaves no half file behind; the trace records it ("write <name> <bytes>").
bool WriteConfigText(const char* name, const char* text, size_t length);
