/*
 * Builds the icon record byte by byte, so its layout depends on neither the machine's byte order
 * nor struct padding.
 */
#include "tray/tray_record.h"

#include <algorithm>

namespace tv::tray {

namespace {

void putU32(TrayRecord& record, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 0x7E9 is stored as E9 07 00 00.
        record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

}  // namespace

TrayRecord buildTrayRecord(std::uint32_t windowHandle, std::uint32_t iconId, std::uint32_t flags,
                           std::uint32_t callbackMessage, std::uint32_t iconHandle, std::string_view tip) {
    constexpr std::size_t kTipOffset = 24;
    constexpr std::size_t kTipSize = 64;
    TrayRecord record{};
    putU32(record, 0, static_cast<std::uint32_t>(record.size()));
    putU32(record, 4, windowHandle);
    putU32(record, 8, iconId);
    putU32(record, 12, flags);
    putU32(record, 16, callbackMessage);
    putU32(record, 20, iconHandle);
    // The NUL must fit, so a longer tip loses its tail rather than overrunning the record.
    const std::size_t n = std::min(tip.size(), kTipSize - 1);
    // Spaces go in first, then the text and its NUL over them. A 13-byte tip fills 24 to 36, the
    // NUL 37, and spaces remain from 38 to 87.
    std::fill(record.begin() + kTipOffset, record.end(), static_cast<std::uint8_t>(' '));
    std::copy_n(tip.begin(), n, record.begin() + kTipOffset);
    record[kTipOffset + n] = 0;
    return record;
}

}  // namespace tv::tray
