// An apply must not report success for bytes that may not be on the disk. This binary is linked
// with fsync wrapped, so a test can make the kernel's sync fail the way a full or failing disk does.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "engine/general_reader.h"
#include "engine/general_writer.h"
#include "engine/roster.h"
#include "engine/savefile.h"
#include "tests/support/bad_saves.h"

extern "C" int __real_fsync(int fd);  // NOLINT(bugprone-reserved-identifier)

namespace {
int failSyncWith = 0;  // errno for the next fsync calls; 0 lets them through
}  // namespace

extern "C" int __wrap_fsync(int fd) {  // NOLINT(bugprone-reserved-identifier)
    if (failSyncWith != 0) {
        errno = failSyncWith;
        return -1;
    }
    return __real_fsync(fd);
}

namespace tv::test {
namespace {

class SyncFailure : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = folder_.path() + "/game.sav";
        layout_ = sweepBuilder().writeTo(path_);
    }
    void TearDown() override { failSyncWith = 0; }

    TempFolder folder_;
    std::string path_;
    SaveLayout layout_;
};

TEST_F(SyncFailure, CommitReportsIt) {
    SaveFile file(path_);
    file.writeByte(1, 0x55);
    failSyncWith = EIO;
    try {
        file.commit();
        FAIL() << "a failed sync was not reported";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("may not have reached the disk"), std::string::npos) << e.what();
    }
    EXPECT_THROW(file.writeByte(1, 0), EngineError) << "the file is closed after the failure";
}

TEST_F(SyncFailure, ApplyReportsAFailureInsteadOfSuccess) {
    const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
    ApplyRequest request;
    request.path = path_;
    request.recordPos = g.recordPos;
    request.troopsPos = g.troopsPos;
    request.abilityPos = g.abilityPos;
    request.joinedPos = g.recordPos + 2;
    request.values[FieldId::Men] = 2500;
    SilentObserver quiet;
    failSyncWith = ENOSPC;
    EXPECT_THROW(applyGeneralRecord(request, quiet), EngineError);
    failSyncWith = 0;
    EXPECT_EQ(applyGeneralRecord(request, quiet).outcome, ApplyOutcome::Written);
}

TEST_F(SyncFailure, ADryRunNeverSyncs) {
    SaveFile file(path_);
    file.setDryRun(true);
    file.writeByte(1, 0x55);
    failSyncWith = EIO;
    EXPECT_NO_THROW(file.commit());
}

}  // namespace
}  // namespace tv::test
