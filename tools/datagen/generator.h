// The data set generator's registry. Each generator lives in its own file and
// registers itself with a static DatagenRegistration; main runs them all in name order.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct DatagenContext {
  std::filesystem::path dataDir;     // where Data/ goes
  std::filesystem::path previewDir;  // contact sheets and overlays (PNG) for people to look at
  bool summary = false;              // print a summary of what was made (--summary)
  std::filesystem::path iconDir{};   // the desktop icon in the icon theme's layout (--icons); empty: none
};

using DatagenFunction = std::function<void(const DatagenContext&)>;

struct DatagenRegistration {
  DatagenRegistration(std::string name, DatagenFunction run);
};

struct DatagenEntry {
  std::string name;
  DatagenFunction run;
};
std::vector<DatagenEntry>& DatagenRegistry();

// Writes bytes to dataDir/relative, creating folders; aborts the generator on failure.
void WriteDataFile(const DatagenContext& ctx, const std::string& relative, const std::vector<unsigned char>& bytes);
