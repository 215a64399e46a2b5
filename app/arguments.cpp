// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/arguments.h"

#include "qt/language.h"

namespace tv::app {

// Reads the command line through the shared ui reader and builds the help and version texts; main
// prints them. main reads twice: before Qt starts, then after Qt has removed its own options.
Arguments readArguments(const std::vector<std::string>& arguments) {
    // The early reading happens before a QApplication exists, so this check must not need one.
    return ui::readArguments(arguments, [](const std::string& code) { return ui::qt::isLanguage(code); });
}

std::string usageText(const std::string& program) {
    // The language codes listed here are typed by hand, so a change to what isLanguage accepts
    // needs one here too.
    return "Usage: " + program +
           " [OPTION]... [SAVE]\n"
           "Edit the generals, castles and campaign stage of a strategy game's save file (*.sav).\n"
           "\n"
           "With SAVE, the editor opens that save at start; without it, the open button chooses one.\n"
           "A save dropped on the window opens too.\n"
           "\n"
           "Options:\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "      --lang LANGUAGE\n"
           "                 the window's language: en, zh_CN, zh_TW or ja (else the\n"
           "                 setting language=, else the system's)\n"
           "  --             end of options: a SAVE whose name starts with '-' follows\n"
           "\n"
           "The window also takes Qt's own options, such as -platform and -display.\n"
           "Every apply first copies the save into the program's backups folder; the companion\n"
           "tavrin-velmor-cli edits the same saves from scripts.\n";
}

std::string versionText() {
    // TV_VERSION must be a quoted literal, since it is joined to its neighbours at compile time.
    return "tavrin-velmor " TV_VERSION "\n";
}

}  // namespace tv::app
