#pragma once

#include <string_view>

// The texts outcomes are reported with. The window shows them as they stand (CR LF between lines);
// the companion prints them line by line.
namespace tv::messages {

inline constexpr std::string_view kRecordNotFound = "nomatch!\r\nplease assure for opening correct file.";
inline constexpr std::string_view kBlockMissing = "nomatch for this one,try another";
inline constexpr std::string_view kStageNotFound = "nomatch! please open correctly file";
inline constexpr std::string_view kApplied = "success";
inline constexpr std::string_view kAppliedWithStage = "total success!\r\nCongratulations!";
inline constexpr std::string_view kLocatingException =
    "Locating exception for the general.\r\n"
    "Change his default army type to any but cavalry in game,\r\n"
    "and then try to modify the general's data again.";

}  // namespace tv::messages
