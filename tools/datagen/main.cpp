// kestrel_datagen --out DIR [--preview DIR] [--icons DIR] [--only NAME] [--summary]: writes the whole
// data set, and with --icons the program's desktop icon.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "formats/data_files.h"
#include "generator.h"

std::vector<DatagenEntry>& DatagenRegistry() {
  // Registrations are static objects whose construction order across source files is unspecified,
  // so the list is a local static, created by whichever call comes first.
  static std::vector<DatagenEntry> entries;
  return entries;
}

DatagenRegistration::DatagenRegistration(std::string name, DatagenFunction run) {
  DatagenRegistry().push_back({std::move(name), std::move(run)});
}

void WriteDataFile(const DatagenContext& ctx, const std::string& relative, const std::vector<unsigned char>& bytes) {
  std::filesystem::path path = ctx.dataDir / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "datagen: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

int main(int argc, char** argv) {
  DatagenContext ctx{"Data", "preview"};
  std::string only;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option that needs a value matches only when another argument follows it. A trailing
    // "--out" therefore falls through to the usage text and exit code 2.
    if (arg == "--out" && i + 1 < argc) ctx.dataDir = argv[++i];
    else if (arg == "--preview" && i + 1 < argc) ctx.previewDir = argv[++i];
    else if (arg == "--icons" && i + 1 < argc) ctx.iconDir = argv[++i];
    else if (arg == "--only" && i + 1 < argc) only = argv[++i];
    else if (arg == "--summary") ctx.summary = true;
    else {
      std::fprintf(stderr,
                   "usage: kestrel_datagen --out DIR [--preview DIR] [--icons DIR] [--only NAME] [--summary]\n");
      return 2;
    }
  }
  std::filesystem::create_directories(ctx.dataDir / InDataFolder(kSaveGameFolder));
  std::filesystem::create_directories(ctx.previewDir);
  // The sort works on a copy, so the registry keeps its registration order.
  auto entries = DatagenRegistry();
  // Names compare as text, so a numeric prefix such as "22-" sets the order only while the
  // prefixes have equal width: "100-" would sort before "22-". Order matters where a generator
  // reads earlier output, as the level sheets do with the tile picture.
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  for (const auto& entry : entries) {
    if (!only.empty() && entry.name != only) continue;
    entry.run(ctx);
  }
  return 0;
}
