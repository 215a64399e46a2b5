/*
 * Checks the tray icon record byte by byte: six little-endian 32-bit fields at offsets 0 to 20,
 * then a 64-byte tip that fills the rest of the 88 bytes.
 */
#include "tray/tray_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tv::tray {
namespace {

std::uint32_t u32At(const TrayRecord& r, std::size_t offset) {
    // The top byte is cast before its shift, since a byte such as 0xCA moved up 24 bits doesn't
    // fit a signed int.
    return r[offset] | r[offset + 1] << 8 | r[offset + 2] << 16 |
           static_cast<std::uint32_t>(r[offset + 3]) << 24;
}

TEST(TrayRecord, FillsEveryFieldLittleEndian) {
    const TrayRecord r =
        buildTrayRecord(0x00012345, kTrayIconId, kTrayFlags, kTrayCallbackMessage, 0xCAFE0001, kTrayTip);
    EXPECT_EQ(u32At(r, 0), 88u);
    EXPECT_EQ(u32At(r, 4), 0x00012345u);
    EXPECT_EQ(u32At(r, 8), 1u);
    EXPECT_EQ(u32At(r, 12), 7u);
    EXPECT_EQ(u32At(r, 16), 0x7E9u);
    EXPECT_EQ(u32At(r, 20), 0xCAFE0001u);
    const std::string tip(r.begin() + 24, r.end());
    // 13 characters and the NUL make 14, so 50 spaces fill the tip.
    EXPECT_EQ(tip, std::string("Tavrin Velmor") + '\0' + std::string(64 - 14, ' '));
}

TEST(TrayRecord, EmptyTipIsANulThenSpaces) {
    const TrayRecord r = buildTrayRecord(1, 1, 7, 0x7E9, 2, "");
    EXPECT_EQ(r[24], 0);
    EXPECT_EQ(std::count(r.begin() + 25, r.end(), ' '), 63);
}

TEST(TrayRecord, OverlongTipIsCutAndStillClosed) {
    const TrayRecord r = buildTrayRecord(1, 1, 7, 0x7E9, 2, std::string(100, 'x'));
    // 63 characters fit, leaving the last byte, 24 + 63 = 87, for the NUL.
    EXPECT_EQ(std::count(r.begin() + 24, r.end(), 'x'), 63);
    EXPECT_EQ(r[87], 0);
}

}  // namespace
}  // namespace tv::tray
