// SPDX-License-Identifier: GPL-3.0-or-later
// Points the data-folder variable of the test process (and of the programs it starts) at a fresh
// temporary folder, so that the backups of every apply land there and never in the user's own data
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/file_access.h"
#include "testing/save_builder.h"
#include "tests/support/environment.h"

namespace {

class IsolatedDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        folder_ = tv::test::makeTemporaryFolder("tv-data-");
        tv::test::setEnvironmentVariable(tv::test::kDataFolderVariable, folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(tv::files::nativePath(folder_), ignored);
    }

private:
    std::string folder_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new IsolatedDataHome);

}  // namespace
