// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/completion.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/values.h"
#include "engine/castle.h"
#include "engine/roster.h"

namespace tv::cli {

namespace {

// Builds the bash completion script as one string, from the command table, the roster and the
// lists of castles and fields. The helpers turn those lists into the forms the script needs:
// blank-separated for compgen, joined with "|" for case patterns, and one word a line for names
// that may hold blanks. bashCompletion collects the lists first and then appends the script piece
// by piece. The order of the pieces matters, because the generated function finds the subcommand
// and counts the positional words before its later branches use them.
std::string joined(const std::vector<std::string>& words, std::string_view separator) {
    std::string out;
    for (const std::string& word : words) {
        out += (out.empty() ? "" : std::string(separator)) + word;
    }
    return out;
}

// Every subcommand of the companion: the first word after the program's name.
std::vector<const CLI::App*> subcommands(const CLI::App& app) {
    // With a filter, CLI11 searches all registered subcommands; without one it returns only those
    // parsed on the current command line, which would leave the script short of commands.
    return app.get_subcommands([](const CLI::App*) { return true; });
}

// A bash word list, one word a line, in $'...' quoting: names may hold blanks and quotes.
std::string wordLines(const std::vector<std::string>& words) {
    std::string out = "$'";
    for (const std::string& word : words) {
        for (const char c : word) {
            // Inside $'...' a bare quote would end the string and a bare backslash would start an
            // escape, so O'Hara is written as O\'Hara.
            if (c == '\\' || c == '\'') {
                out += '\\';
            }
            out += c;
        }
        // Two characters, a backslash and an n, go into the script; bash turns them into the line
        // break when it reads $'...'. The break after the last word adds no empty word, since
        // splitting on IFS drops it.
        out += "\\n";
    }
    return out + "'";
}

std::string optionWords(const CLI::App& command) {
    std::vector<std::string> words;
    for (const CLI::Option* option : command.get_options()) {
        // Positionals are never typed as --name. An option with short names only adds nothing
        // either, as just the long names are read.
        if (option->get_positional()) {
            continue;
        }
        for (const std::string& name : option->get_lnames()) {
            words.push_back("--" + name);
        }
    }
    return joined(words, " ");
}

// Options whose value is another word on the line: a value, not a subcommand, follows them.
std::string valueOptions(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::App* command : subcommands(app)) {
        for (const CLI::Option* option : command->get_options()) {
            // A flag expects no value, so its minimum is 0 and the word after it still counts as a
            // positional.
            if (!option->get_positional() && option->get_expected_min() > 0) {
                for (const std::string& name : option->get_lnames()) {
                    // Several commands may share an option such as --general; each name goes into
                    // the case pattern once.
                    if (std::find(names.begin(), names.end(), "--" + name) == names.end()) {
                        names.push_back("--" + name);
                    }
                }
            }
        }
    }
    return joined(names, "|");
}

}  // namespace

std::string bashCompletion(const CLI::App& app) {
    std::vector<std::string> generals;
    for (const RosterRow& row : generalRoster()) {
        generals.emplace_back(row.name);
    }
    std::vector<std::string> castles;
    for (const std::string_view name : castleNames()) {
        castles.emplace_back(name);
    }
    std::vector<std::string> fields;
    for (const std::string_view name : settableFieldList()) {
        // The "=" is part of the offered word, and the script sets nospace for `set`, so the
        // cursor stays right behind it for the value.
        fields.push_back(std::string(name) + "=");
    }
    std::vector<std::string> commands;
    std::string optionCases;
    for (const CLI::App* command : subcommands(app)) {
        commands.push_back(command->get_name());
        // One branch of the script's inner case, for example: castle) options='--json --all' ;;
        optionCases += "        " + command->get_name() + ") options='" + optionWords(*command) + "' ;;\n";
    }

    std::string script;
    script += "# bash completion for " + app.get_name() + "; written by `" + app.get_name() +
              " --bash-completion` from its own commands.\n";
    // Names hold blanks: the word typed is compared unquoted, and each match is offered quoted.
    script +=
        "_tavrin_velmor_cli_words() {\n"
        "    local IFS=$'\\n' word typed\n"
        "    typed=$(dequote \"$cur\")\n"
        "    COMPREPLY=()\n"
        "    for word in $1; do\n"
        "        [[ $word == \"$typed\"* ]] && COMPREPLY+=(\"$(printf '%q' \"$word\")\")\n"
        "    done\n"
        "}\n\n";
    script +=
        "_tavrin_velmor_cli() {\n"
        "    local cur prev words cword\n"
        "    _init_completion || return\n"
        "    local generals=" +
        wordLines(generals) + "\n    local castles=" + wordLines(castles) + "\n";
    // Walks the words before the cursor. The first one that is a subcommand becomes $command;
    // after it, a word without a leading dash counts as a positional unless the word before it is
    // an option that takes a value. In `set a.sav --clan 3` only a.sav counts, so positionals is
    // 1.
    script +=
        "    local command='' i positionals=0\n"
        "    for ((i = 1; i < cword; i++)); do\n"
        "        if [[ -z $command ]]; then\n"
        "            case ${words[i]} in " +
        joined(commands, "|") +
        ") command=${words[i]} ;; esac\n"
        "        elif [[ ${words[i]} != -* ]]; then\n"
        "            case ${words[i - 1]} in " +
        valueOptions(app) +
        ") ;; *) ((positionals++)) ;; esac\n"
        "        fi\n"
        "    done\n";
    script +=
        "    if [[ -z $command ]]; then\n"
        "        COMPREPLY=($(compgen -W '" +
        joined(commands, " ") +
        " --help --version' -- \"$cur\"))\n"
        "        return\n"
        "    fi\n";
    // The value of an option is completed before anything else is tried. Options with free values
    // return with no candidates, so that the branches below don't offer a file or a field in their
    // place.
    script +=
        "    case $prev in\n"
        "        --general) _tavrin_velmor_cli_words \"$generals\"; return ;;\n"
        "        --castle) _tavrin_velmor_cli_words \"$castles\"; return ;;\n"
        "        --clan | --stage) COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8' -- \"$cur\")); return ;;\n"
        "        --captain) COMPREPLY=($(compgen -W '1 2 3' -- \"$cur\")); return ;;\n"
        "        --search | --time | --steps) return ;;\n"
        "        --keep | --unkeep | --remove) _filedir sav; return ;;\n"
        "    esac\n";
    script +=
        "    if [[ $cur == -* ]]; then\n"
        "        local options=''\n"
        "        case $command in\n" +
        optionCases +
        "        esac\n"
        "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
        "        return\n"
        "    fi\n";
    script +=
        "    # The first word after the command is the save; then castle takes a castle's name (none\n"
        "    # with --all), set takes FIELD=VALUE words, import the edited export and diff the other save.\n"
        "    if ((positionals == 0)); then\n"
        "        _filedir sav\n"
        "    elif [[ $command == castle ]]; then\n"
        "        [[ \" ${words[*]} \" == *\" --all \"* ]] || _tavrin_velmor_cli_words \"$castles\"\n"
        "    elif [[ $command == set ]]; then\n"
        "        compopt -o nospace\n"
        "        COMPREPLY=($(compgen -W '" +
        joined(fields, " ") +
        "' -- \"$cur\"))\n"
        "    elif [[ $command == import ]]; then\n"
        "        _filedir '@(json|csv)'\n"
        "    elif [[ $command == diff ]]; then\n"
        "        _filedir sav\n"
        "    fi\n"
        "}\n"
        "complete -F _tavrin_velmor_cli " +
        app.get_name() + "\n";
    return script;
}

}  // namespace tv::cli
