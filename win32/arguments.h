// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tv::ui::win32 {

// What the command line asks of the window, as the Linux window reads its own: --help and --version
// win over anything else, "--" ends the options, --lang (or --lang=) names the window's language.
struct Arguments {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::string save;      // the save to open at start; empty = none
    std::string error;     // why the line was refused
    std::string language;  // empty = the setting's or the system's
};

Arguments readArguments(const std::vector<std::string>& arguments);
std::string usageText();
std::string versionText();

}  // namespace tv::ui::win32
