// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/general_writer.h"
#include "engine/journaled_write.h"
#include "engine/scan.h"
#include "engine/types.h"

namespace tv::test {

// The apply is refused before its first byte: an error that says nothing was written, neither a success
// nor an apply interrupted once writing began.
inline void expectRefusedBeforeItsFirstByte(const ApplyRequest& request, ScanObserver& observer) {
    try {
        applyGeneralRecord(request, observer);
        ADD_FAILURE() << "applied";
    } catch (const ApplyInterrupted& e) {
        ADD_FAILURE() << "refused only once writing began: " << e.what();
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("Nothing was written."), std::string::npos) << e.what();
    }
}

}  // namespace tv::test
