// SPDX-License-Identifier: GPL-3.0-or-later
// The companion on saves whose paths are spelled in every way a user may type them: with spaces,
// with letters beyond ASCII and, on Windows, with a drive letter and backslashes, forward slashes or
// both. The name reaches the file system intact, and every message names the path as it was given.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/file_access.h"
#include "testing/bad_saves.h"
#include "testing/save_builder.h"
#include "tests/support/cli_run.h"
#include "tests/support/roster_rows.h"

namespace tv::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// "Jürgen's saves", "戦国", "表": folder and file names beyond ASCII.
const std::string kJurgen = "J\xC3\xBCrgen's saves";
const std::string kSengoku = "\xE6\x88\xA6\xE5\x9B\xBD";
const std::string kTable = "\xE8\xA1\xA8";

std::string inFolder(const std::string& folder, const std::string& relative) {
    return files::utf8Path(files::nativePath(folder) / files::nativePath(relative));
}

struct PathCase {
    const char* label;
    // The save's path as typed, for a fresh temporary folder.
    std::function<std::string(const std::string& folder)> spell;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.label;
}

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(files::nativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void putWord(std::vector<std::uint8_t>& bytes, FilePos pos, int value) {
    bytes[pos - 1] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[pos] = static_cast<std::uint8_t>(value >> 8);
}

class CliPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(CliPaths, SetImportAndMessagesUseThePathAsGiven) {
    const TempFolder folder;
    const std::string path = GetParam().spell(folder.path());
    std::filesystem::create_directories(files::nativePath(path).parent_path());
    SaveBuilder builder;
    const SaveLayout layout = builder.writeTo(path);
    std::vector<std::uint8_t> expected = builder.build();

    const CliRun set = runCli({"set", path, "--general", nameOf(Clan::Tavrin, 2), "men=2345"});
    ASSERT_EQ(set.code, 0) << set.err;
    EXPECT_THAT(set.err, StartsWith("tavrin-velmor-cli: backup of \"" + path + "\" saved as \""));
    putWord(expected, layout.generals.at(numberOf(Clan::Tavrin, 2)).troopsPos, 2345);

    // An import table beside the save, with a name of its own beyond ASCII.
    const std::string table = inFolder(folder.path(), kTable + " roster.csv");
    std::ofstream(files::nativePath(table), std::ios::binary) << "name,men\n"
                                                              << nameOf(Clan::Tavrin, 3) << ",777\n";
    const CliRun imported = runCli({"import", path, table});
    ASSERT_EQ(imported.code, 0) << imported.err;
    putWord(expected, layout.generals.at(numberOf(Clan::Tavrin, 3)).troopsPos, 777);

    EXPECT_EQ(bytesOf(path), expected);

    const std::string missing = path + ".old";
    const CliRun absent = runCli({"show", missing, "--general", nameOf(Clan::Tavrin, 2)});
    EXPECT_EQ(absent.code, 3);
    EXPECT_THAT(absent.err, HasSubstr("\"" + missing + "\" does not exist")) << absent.err;
}

std::vector<PathCase> spellings() {
    std::vector<PathCase> cases{
        {"Spaces", [](const std::string& f) { return inFolder(f, "my saves/old game.sav"); }},
        {"NonAsciiLetters",
         [](const std::string& f) { return inFolder(f, kJurgen + "/" + kSengoku + ".sav"); }},
    };
#ifdef _WIN32
    // The temporary folder starts with a drive letter: C:\users\...
    cases.push_back({"DriveLetterAndBackslashes", [](const std::string& f) {
                         return files::utf8Path(
                             files::nativePath(inFolder(f, "saves/game.sav")).make_preferred());
                     }});
    cases.push_back({"DriveLetterAndForwardSlashes", [](const std::string& f) {
                         return files::utf8Path(
                             files::nativePath(inFolder(f, "saves/game.sav")).generic_wstring());
                     }});
    cases.push_back({"BothSlashesSpacesAndNonAsciiLetters", [](const std::string& f) {
                         return files::utf8Path(files::nativePath(f).make_preferred()) + "\\" + kJurgen +
                                "/" + kSengoku + "\\game one.sav";
                     }});
    cases.push_back({"LongPathPrefix", [](const std::string& f) {
                         return "\\\\?\\" +
                                files::utf8Path(
                                    files::nativePath(inFolder(f, "saves/game.sav")).make_preferred());
                     }});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Spellings, CliPaths, ::testing::ValuesIn(spellings()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace tv::test
