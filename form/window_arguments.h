// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tv::ui {

// What the command line asks the window to do. Read before the window exists, so that --help and
// --version answer without a display.
struct Arguments {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    std::string save;      // the save to open at start; empty = none
    std::string error;     // why the line was refused
    std::string language;  // --lang: "en", "zh_CN", "zh_TW" or "ja"; empty = the setting's or the system's
};

// Reads the arguments after the program's name, for every view of the window alike. --help and
// --version win over anything else on the line; "--" ends the options, so that a save whose name
// starts with "-" can be given. --lang (or --lang=) names the window's language, one that speaks()
// accepts. With slashHelp, "/?" asks for the help too (as Windows programs take it).
Arguments readArguments(const std::vector<std::string>& arguments,
                        const std::function<bool(const std::string&)>& speaks, bool slashHelp = false);

}  // namespace tv::ui
