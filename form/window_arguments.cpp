// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_arguments.h"

#include <cstddef>

namespace tv::ui {

// Goes through the line once. A refusal is only noted in result.error and the loop goes on, so
// that a later --help or --version can still win; the first error noted is the one reported.
Arguments readArguments(const std::vector<std::string>& arguments,
                        const std::function<bool(const std::string&)>& speaks, bool slashHelp) {
    Arguments result;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && (argument == "--lang" || argument.starts_with("--lang="))) {
            std::string code;
            if (argument != "--lang") {
                // 7 is the length of "--lang=", so "--lang=ja" gives "ja".
                code = argument.substr(7);
            } else if (i + 1 < arguments.size()) {
                // Moving i on consumes the code, so it is not taken for the save on the next pass.
                code = arguments[++i];
            }
            if (speaks(code)) {
                // A later accepted --lang replaces an earlier one.
                result.language = code;
            } else if (result.error.empty()) {
                result.error = "unknown language '" + code + "' (--lang takes en, zh_CN, zh_TW or ja)";
            }
            continue;
        }
        if (!optionsEnded && (argument == "--help" || argument == "-h" || (slashHelp && argument == "/?"))) {
            return {.action = Arguments::Action::Help, .save = {}, .error = {}, .language = {}};
        }
        if (!optionsEnded && argument == "--version") {
            return {.action = Arguments::Action::Version, .save = {}, .error = {}, .language = {}};
        }
        if (!optionsEnded && argument == "--") {
            // Only the first "--" is swallowed; a second one is taken as a save name. The size
            // check below likewise lets a lone "-" through as a save.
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
    // A refused line hands back the error alone, without the save or language read so far.
    if (!result.error.empty()) {
        return {.action = Arguments::Action::Refuse, .save = {}, .error = result.error, .language = {}};
    }
    return result;
}

}  // namespace tv::ui
