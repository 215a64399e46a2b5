// SPDX-License-Identifier: GPL-3.0-or-later
// Runs each input file, or every file in each folder, through the fuzz target once: the corpus and
// the recorded findings replayed as a test where libFuzzer is not linked in (g++ builds).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runOne(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.starts_with("-")) {
            continue;  // libFuzzer's options, so that both builds take the same command line
        }
        const std::filesystem::path path(arg);
        if (!std::filesystem::exists(path)) {
            std::fprintf(stderr, "%s: no such file or folder\n", arg.c_str());
            return 2;
        }
        std::vector<std::filesystem::path> inputs;
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".")) {
                    inputs.push_back(entry.path());
                }
            }
            std::sort(inputs.begin(), inputs.end());
        } else {
            inputs.push_back(path);
        }
        for (const auto& input : inputs) {
            runOne(input);
            ++count;
        }
    }
    std::printf("replayed %d inputs\n", count);
    return 0;
}
