// A plain driver for a fuzz target: feeds every file of the folders and files named on the
// command line to LLVMFuzzerTestOneInput once, in name order. It is linked into the normal
// and the sanitizer builds, so the corpora replay with any compiler; a reader that crashes,
// trips a sanitizer or aborts on one of them fails the test that runs this.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

struct Input {
  std::string name;
  std::vector<uint8_t> bytes;
};

bool ReadInput(const std::filesystem::path& path, std::vector<Input>& inputs) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  inputs.push_back({path.string(), {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()}});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Everything is read first: some targets change into a scratch folder of their own.
  std::vector<Input> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      if (files.empty()) {
        std::fprintf(stderr, "replay: %s holds no inputs\n", argv[i]);
        return 2;
      }
    } else {
      files.push_back(path);
    }
    for (const auto& file : files)
      if (!ReadInput(file, inputs)) {
        std::fprintf(stderr, "replay: cannot read %s\n", file.string().c_str());
        return 2;
      }
  }
  for (const Input& input : inputs) {
    std::fprintf(stderr, "replay: %s (%zu bytes)\n", input.name.c_str(), input.bytes.size());
    // An empty vector has no data pointer; the targets get a valid one all the same.
    static const uint8_t kNothing = 0;
    LLVMFuzzerTestOneInput(input.bytes.empty() ? &kNothing : input.bytes.data(), input.bytes.size());
  }
  std::fprintf(stderr, "replay: %zu inputs, all passed\n", inputs.size());
  return 0;
}
