// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/arguments.h"

#include "win32/language.h"

namespace tv::ui::win32 {

Arguments readArguments(const std::vector<std::string>& arguments) {
    Arguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && (argument == "--lang" || argument.starts_with("--lang="))) {
            std::string code;
            if (argument != "--lang") {
                code = argument.substr(7);
            } else if (i + 1 < arguments.size()) {
                code = arguments[++i];
            }
            if (isLanguage(code)) {
                result.language = code;
            } else if (result.error.empty()) {
                result.error = "unknown language '" + code + "' (--lang takes en, zh_CN, zh_TW or ja)";
            }
            continue;
        }
        if (!optionsEnded && (argument == "--help" || argument == "-h" || argument == "/?")) {
            return {.action = Arguments::Action::Help, .save = {}, .error = {}, .language = {}};
        }
        if (!optionsEnded && argument == "--version") {
            return {.action = Arguments::Action::Version, .save = {}, .error = {}, .language = {}};
        }
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            if (result.error.empty()) {
                result.error = "unknown option '" + argument + "'";
            }
        } else if (result.save.empty() && result.error.empty()) {
            result.save = argument;
        } else if (result.error.empty()) {
            result.error = "more than one save given ('" + argument + "')";
        }
    }
    if (!result.error.empty()) {
        return {.action = Arguments::Action::Refuse, .save = {}, .error = result.error, .language = {}};
    }
    return result;
}

std::string usageText() {
    // Shown in a message box, in the system's proportional face: no columns to line up.
    return "Usage: tavrin-velmor.exe [OPTION]... [SAVE]\n"
           "Edit the generals, castles and campaign stage of a strategy game's save file (*.sav).\n"
           "\n"
           "With SAVE, the editor opens that save at start; without it, the open button chooses one. "
           "A save dropped on the window opens too.\n"
           "\n"
           "Options:\n"
           "-h, --help: show this help and exit\n"
           "--version: show the version and exit\n"
           "--lang LANGUAGE: the window's language, en, zh_CN, zh_TW or ja (else the setting language=, "
           "else the system's)\n"
           "--: end of options, a SAVE whose name starts with '-' follows\n"
           "\n"
           "Every apply first copies the save into the program's backups folder; the companion "
           "tavrin-velmor-cli.exe edits the same saves from scripts.\n";
}

std::string versionText() {
    return "tavrin-velmor " TV_VERSION "\n";
}

}  // namespace tv::ui::win32
