// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/arguments.h"

#include "win32/language.h"

namespace tv::ui::win32 {

// The shared reader knows no languages of its own, so isLanguage is handed in to judge the code
// given. The match is exact: zh_TW passes, zh-tw does not.
Arguments readArguments(const std::vector<std::string>& arguments) {
    return ui::readArguments(
        arguments, [](const std::string& code) { return isLanguage(code); }, true);
}

// The language codes in this text are written out by hand and have to be kept in step with
// kLanguages. The text is not translated.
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

// TV_VERSION must be a quoted string literal, since it is joined to its neighbours at compile
// time.
std::string versionText() {
    return "tavrin-velmor " TV_VERSION "\n";
}

}  // namespace tv::ui::win32
