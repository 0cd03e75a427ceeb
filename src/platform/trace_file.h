// The headless trace file behind platform::Trace.
#pragma once
#include <string>

namespace platform {

// False when the file cannot be created.
bool OpenTraceFile(const std::string& path);
void CloseTraceFile();

}  // namespace platform
