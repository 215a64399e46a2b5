// SPDX-License-Identifier: GPL-3.0-or-later
// An apply must not report success for bytes that may not be on the disk. This binary is linked
// with fsync wrapped, so a test can make the kernel's sync fail the way a full or failing disk does
// (tests/faults/wrapped_calls.h).
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "engine/general_reader.h"
#include "engine/general_writer.h"
#include "engine/roster.h"
#include "engine/savefile.h"
#include "form/main_window.h"
#include "testing/bad_saves.h"
#include "tests/faults/wrapped_calls.h"
#include "tests/support/fake_platform.h"

namespace tv::test {
namespace {

class SyncFailure : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = folder_.path() + "/game.sav";
        layout_ = sweepBuilder().writeTo(path_);
    }
    void TearDown() override { clearFaults(); }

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

// Whether or not the apply also wrote the stage, a failed sync is an interruption that carries the
// hash of what was written, so the window can tell its own writes from another program's.
TEST_F(SyncFailure, ApplyReportsAnInterruptionInsteadOfSuccess) {
    const GeneralLayout& g = layout_.generals.at(kSweepGeneral);
    // The data folders exist already: a folder that cannot be made durable refuses the apply before
    // its first byte, which is not what this test is about.
    {
        ApplyRequest first = applyRequestFor(path_, g);
        first.values[FieldId::Men] = 2400;
        SilentObserver quiet;
        ASSERT_EQ(applyGeneralRecord(first, quiet).outcome, ApplyOutcome::Written);
    }
    for (const bool withStage : {false, true}) {
        SCOPED_TRACE(withStage ? "with the stage" : "record only");
        ApplyRequest request = applyRequestFor(path_, g);
        request.values[FieldId::Men] = withStage ? 2600 : 2500;
        if (withStage) {
            request.gameTime = 12;
        }
        SilentObserver quiet;
        failSyncWith = ENOSPC;
        try {
            applyGeneralRecord(request, quiet);
            ADD_FAILURE() << "a failed sync was reported as success";
        } catch (const ApplyInterrupted& e) {
            EXPECT_EQ(e.contentHash(), SaveFile(path_).contentHash());
        }
        failSyncWith = 0;
        EXPECT_EQ(applyGeneralRecord(request, quiet).outcome,
                  withStage ? ApplyOutcome::WrittenWithStage : ApplyOutcome::Written);
    }
}

// The bytes written before a failed sync are the window's own: trying again is not refused as a
// save that another program changed.
TEST_F(SyncFailure, TheWindowMayTryAgainAfterAFailedSync) {
    FakePlatform platform;
    ui::MainWindow w{platform};
    w.load();
    platform.dialogAnswers.emplace_back(path_);
    w.openButton.click();
    w.generalList.pick(1);  // the sweep general
    ASSERT_TRUE(w.applyButton.enabled());
    w.menBox.setText("2500");
    w.applyButton.click();  // the first write of the run also makes the backup
    ASSERT_EQ(platform.lastMessage().text, "success");

    w.timeBox.setText("12");
    failSyncWith = EIO;
    w.applyButton.click();
    failSyncWith = 0;
    EXPECT_EQ(platform.lastMessage().icon, ui::Platform::MessageIcon::Exclamation);
    EXPECT_NE(platform.lastMessage().text.find("may not have reached the disk"), std::string::npos)
        << platform.lastMessage().text;

    w.applyButton.click();
    EXPECT_EQ(platform.lastMessage().text, "total success!\r\nCongratulations!");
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
