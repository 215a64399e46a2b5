// SPDX-License-Identifier: GPL-3.0-or-later
// Points XDG_DATA_HOME of the test process (and of the programs it starts) at a fresh temporary
// folder, so that the backups of every apply land there and never in the user's own data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

class IsolatedDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "tv-data-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary data folder from " + pattern);
        }
        folder_ = pattern;
        ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new IsolatedDataHome);

}  // namespace
