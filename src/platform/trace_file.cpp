#include "platform/trace_file.h"

#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {
FILE* traceFile = nullptr;
}

bool OpenTraceFile(const std::string& path) {
  CloseTraceFile();
  traceFile = std::fopen(path.c_str(), "wb");
  return traceFile != nullptr;
}

void CloseTraceFile() {
  if (traceFile) std::fclose(traceFile);
  traceFile = nullptr;
}

void Trace(const std::string& line) {
  if (!traceFile) return;
  // One line per event, written through at once so that a run that dies keeps its trace.
  std::fprintf(traceFile, "%u %s\n", Milliseconds(), line.c_str());
  std::fflush(traceFile);
}

}  // namespace platform
