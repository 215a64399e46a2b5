#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tv::tray {

// The notification icon as the platform's 88-byte icon record (8-bit tip): size, window handle,
// icon id, flags, callback message, icon handle (32-bit little-endian each), then a 64-byte tip.
using TrayRecord = std::array<std::uint8_t, 88>;

inline constexpr std::uint32_t kTrayIconId = 1;
inline constexpr std::uint32_t kTrayFlags = 7;  // message + icon + tip
inline constexpr std::uint32_t kTrayCallbackMessage = 0x7E9;
inline constexpr std::string_view kTrayTip = "Tavrin Velmor";

// The tip is cut to 63 bytes, closed with one NUL and padded with spaces to 64 bytes.
TrayRecord buildTrayRecord(std::uint32_t windowHandle, std::uint32_t iconId, std::uint32_t flags,
                           std::uint32_t callbackMessage, std::uint32_t iconHandle, std::string_view tip);

}  // namespace tv::tray
