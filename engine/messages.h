// SPDX-License-Identifier: GPL-3.0-or-later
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
// A search by name that matched no record (searchGeneral), and one that found no match after the last.
inline constexpr std::string_view kNameNotFound =
    "No general of that name is in this save.\r\n"
    "Type his name as the save stores it. In the name, ? stands for any one character, * for any run "
    "of characters, # for one digit, and [..] for one of the characters in the brackets ([a-e] for a "
    "range, [!..] for any character not listed).";
inline constexpr std::string_view kNoFurtherMatch =
    "No further general of that name is in this save.\r\n"
    "The search has passed every general whose name matches; search again to start from the first.";
inline constexpr std::string_view kLocatingException =
    "Locating exception for the general.\r\n"
    "Change his default army type to any but cavalry in game,\r\n"
    "and then try to modify the general's data again.";

}  // namespace tv::messages
