// SPDX-License-Identifier: GPL-3.0-or-later
// tavrin-velmor-cli: the editor's engine from the command line, for batch edits and scripts.
#include <CLI/CLI.hpp>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/castle_io.h"
#include "cli/commands.h"
#include "cli/completion.h"
#include "cli/diff.h"
#include "cli/history.h"
#include "cli/roster_io.h"
#include "cli/values.h"
#include "cli/watch.h"
#include "engine/backup.h"
#include "engine/journal.h"
#include "engine/save_lock.h"
#include "engine/types.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <filesystem>

#include "engine/file_access.h"
#endif

namespace {

// Parses the command line with CLI11 into option structs that are locals of run, undoes or refuses
// interrupted changes in the saves named, and calls the function of the one subcommand given.
// Results go to standard output; notices and errors go to standard error, so JSON or CSV stays
// readable for a script. Commands that write get a callback for the moment before the first write,
// which makes the backup through one shared BackupKeeper. Exceptions thrown by a command become
// exit statuses in run, and main catches what escapes it. On Windows, runOnWindows first rebuilds
// the arguments as UTF-8 and then calls the same run.
constexpr int kExitNotFound = 1;
// diff(1)'s answer: 0 the same, 1 different; trouble is 2 or 3 as for every command.
constexpr int kExitDifferent = 1;
// Covers both the parser's own refusals and a UsageError thrown later by a command.
constexpr int kExitUsage = 2;
// Also the answer when a command that writes nothing could not deliver its output, since its
// output is all it was run for.
constexpr int kExitFailure = 3;

// `set` may name no general: it then writes only a castle's owner, the time and the stage.
void addWhoOptions(CLI::App& command, tv::cli::Who& who, bool generalRequired = true) {
    // The parser stores into `who` through references, so `who` must live until parsing is over.
    // The option pointers belong to the command and are kept to count uses later.
    auto* general =
        command.add_option("--general", who.general,
                           "a roster name of any clan (see `generals`), read as the window's lists do");
    auto* search = command.add_option(
        "--search", who.search,
        "the general's name as the save stores it, letters in either case; ? * # and [..] are wildcards");
    // CLI11 applies an exclusion in both directions, so one call is enough. needs() works one way:
    // --other requires --search, but --search stands alone.
    general->excludes(search);
    command.add_flag("--other", who.other, "search as with `other` checked")->needs(search);
    command
        .add_flag("--exact-case", who.exactCase,
                  "match the search text's letters only in the case typed (by default either case)")
        ->needs(search);
    // Each --captain takes exactly one value. Without allow_extra_args(false) a list option goes
    // on taking the words after it, and in `show --captain 1 my.sav` the save's path would be read
    // as a captain number. Two captains are given as `--captain 2 --captain 1`.
    command
        .add_option("--captain", who.captains,
                    "then read captain K (1-3) of the record read last; repeatable")
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 3));
    // Runs during parse, so the RequiredError reaches run's ParseError handler and ends as a usage
    // error. Counting uses tells an option given from a value left at its default. A command holds
    // one such callback: setting another on the same command would replace this one, and byGeneral
    // and bySearch would no longer be filled in.
    command.callback([&who, general, search, generalRequired] {
        who.byGeneral = general->count() > 0;
        who.bySearch = search->count() > 0;
        if (generalRequired && !who.byGeneral && !who.bySearch) {
            throw CLI::RequiredError("--general or --search");
        }
    });
}

// An apply a crash cut short is undone before a command reads the save: its answers would otherwise
// describe a half-written file. With --no-recover such a save is refused instead, left as it is.
void recoverSaves(const std::vector<std::string>& saves, bool refuse, tv::LockPurpose purpose) {
    // Saves are handled in the order given, and the first exception ends the loop. For `diff` and
    // `restore` that means the second file is not looked at when the first is refused.
    for (const std::string& save : saves) {
        if (refuse) {
            // This branch only asks whether a change was interrupted; `purpose` plays no part in
            // it. The exception leaves through run's handlers with status 3.
            if (tv::hasInterruptedApply(save)) {
                throw tv::EngineError(
                    tv::verbatim("The last change to \"" + save +
                                 "\" was interrupted and is not undone (--no-recover). Nothing was "
                                 "read or written; run the command without --no-recover to undo it."));
            }
        } else if (const std::optional<tv::Message> report = tv::recoverInterruptedApply(save, purpose)) {
            // An empty report means there is nothing to tell. The message goes to standard error,
            // so the JSON of the command that follows is not mixed with it.
            std::cerr << "tavrin-velmor-cli: " << tv::cli::terminalText(english(*report)) << '\n';
        }
    }
}

// Set by Ctrl+C (SIGINT) while `watch` runs: it ends between two looks.
volatile std::sig_atomic_t interrupted = 0;

// The handler does no more than set the flag, because little else is allowed inside a signal
// handler. watchSave learns of it through the function run passes in. C linkage matches what the C
// library expects of a handler.
extern "C" void stopWatching(int /*signal*/) {
    interrupted = 1;
}

// Whether standard output took everything; says so on standard error when not.
bool printed() {
    // Cleared first, so that a value left by some earlier call is not reported as the reason for
    // this failure.
    errno = 0;
    std::cout.flush();
    // A stream's error state stays set, so this also catches a write that failed earlier in the
    // command. The flush then has nothing to do, errno stays 0 and the message is printed without
    // a reason.
    if (std::cout) {
        return true;
    }
    // Copied before anything is written to standard error, since that output can change errno
    // itself.
    const int error = errno;
    std::cerr << "tavrin-velmor-cli: standard output could not be written"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return false;
}

// Returns the exit status. The option structs and flags below are bound to the parser by
// reference, so they are declared in this scope and stay alive through parsing and the dispatch
// after it.
int run(int argc, char** argv) {
    CLI::App app{"Reads and edits tavrin velmor save files (*.sav) with the editor's own engine."};
    app.name("tavrin-velmor-cli");
    // Options start with '-' everywhere; on Windows CLI11 would also take "/x" for one, and a path.
    app.allow_windows_style_options(false);
    // At least one and at most one subcommand: the chain of parsed() tests below relies on exactly
    // one being true.
    app.require_subcommand(1, 1);
    app.set_version_flag("--version", "tavrin-velmor-cli " TV_VERSION);

    bool generalsJson = false;
    auto* generals = app.add_subcommand("generals", "list the roster of generals, clan by clan");
    generals->add_flag("--json", generalsJson, "print a JSON list");

    tv::cli::ShowOptions show;
    auto* showCommand = app.add_subcommand("show", "read one general's record");
    showCommand->add_option("SAVE", show.save, "the save file")->required();
    addWhoOptions(*showCommand, show.who);
    showCommand->add_flag("--json", show.json, "print a JSON object");

    tv::cli::SetOptions set;
    auto* setCommand = app.add_subcommand(
        "set", "change one general's values, a castle's owner and the stage (each alone too)");
    setCommand->add_option("SAVE", set.save, "the save file")->required();
    setCommand->add_option("FIELD=VALUE", set.assignments, "new values, e.g. men=2000 outlook3=100");
    addWhoOptions(*setCommand, set.who, false);
    setCommand->add_flag("--join", set.join, "have the general join the Tavrin clan");
    // --castle alone is allowed and only looks the castle up; --clan without --castle is refused
    // by the parser, as there would be no castle to write the owner into.
    auto* castleOption = setCommand->add_option("--castle", set.castle, "look this castle up");
    setCommand->add_option("--clan", set.clan, "write this owner (1-8) into the castle")->needs(castleOption);
    setCommand->add_option("--time", set.time, "the game time in years");
    setCommand->add_option("--stage", set.stage, "the campaign stage (1-8)");
    setCommand->add_flag("--dry-run", set.dryRun, "list the writes without making them");
    // Kept outside SetOptions: the command is not told about the flag, it just receives a
    // different callback. The other writing commands do the same.
    bool setNoBackup = false;
    setCommand->add_flag("--no-backup", setNoBackup, "write without copying the save first");

    tv::cli::ExportOptions exportOptions;
    auto* exportCommand =
        app.add_subcommand("export", "every general of the roster, found or not, in one table");
    exportCommand->add_option("SAVE", exportOptions.save, "the save file")->required();
    exportCommand->add_flag("--csv", exportOptions.csv, "print CSV for a spreadsheet instead of JSON");
    exportCommand->add_flag("--castles", exportOptions.castles,
                            "the castles table (castle, owner) instead of the generals");

    tv::cli::ImportOptions importOptions;
    bool importNoBackup = false;
    auto* importCommand =
        app.add_subcommand("import", "write the values of an edited export that differ from the save");
    importCommand->add_option("SAVE", importOptions.save, "the save file")->required();
    importCommand->add_option("FILE", importOptions.file, "the edited export, JSON or CSV")->required();
    importCommand->add_flag("--dry-run", importOptions.dryRun, "list the writes without making them");
    importCommand->add_flag("--no-backup", importNoBackup, "write without copying the save first");

    tv::cli::CastleOptions castle;
    auto* castleCommand = app.add_subcommand("castle", "show a castle's owner");
    castleCommand->add_option("SAVE", castle.save, "the save file")->required();
    // Not marked required, because --all takes its place. The exclusion below rules out both
    // together and the callback rules out neither, which leaves exactly one of them.
    auto* castleName = castleCommand->add_option("NAME", castle.name, "the castle's name, e.g. Odawara");
    castleCommand->add_flag("--json", castle.json, "print a JSON object");
    castleCommand
        ->add_flag("--all", castle.all, "every castle of the list with its owner, or why it was not found")
        ->excludes(castleName);
    castleCommand->callback([&castle, castleName] {
        if (!castle.all && castleName->count() == 0) {
            throw CLI::RequiredError(castleName->get_name());
        }
    });

    tv::cli::StageOptions stage;
    auto* stageCommand = app.add_subcommand("stage", "show the game time and the campaign stage");
    stageCommand->add_option("SAVE", stage.save, "the save file")->required();
    stageCommand->add_flag("--json", stage.json, "print a JSON object");

    tv::cli::DiffOptions diff;
    auto* diffCommand =
        app.add_subcommand("diff", "list what differs between two saves, e.g. a save and its backup");
    diffCommand->add_option("SAVE", diff.save, "the save file")->required();
    diffCommand->add_option("OTHER", diff.other, "the save to compare it with")->required();
    // One output format at most: --csv with --json is a usage error.
    auto* diffJson = diffCommand->add_flag("--json", diff.json, "print a JSON object");
    diffCommand->add_flag("--csv", diff.csv, "print CSV for a spreadsheet")->excludes(diffJson);
    diffCommand->footer(
        "Exit status: 0 no differences, 1 differences listed, 2 usage error, 3 a save cannot be read.");

    tv::cli::RestoreOptions restore;
    bool restoreNoBackup = false;
    auto* restoreCommand = app.add_subcommand(
        "restore", "put back the values a backup holds where they differ, as one change `undo` takes back");
    restoreCommand->add_option("SAVE", restore.save, "the save file")->required();
    restoreCommand->add_option("BACKUP", restore.backup, "the backup (or any save) to take the values from")
        ->required();
    restoreCommand->add_flag("--dry-run", restore.dryRun, "list the writes without making them");
    restoreCommand->add_flag("--no-backup", restoreNoBackup, "write without copying the save first");

    tv::cli::HistoryOptions history;
    auto* historyCommand =
        app.add_subcommand("history", "list the changes made to a save and its backups, newest first");
    historyCommand->add_option("SAVE", history.save, "the save file")->required();
    historyCommand->add_flag("--json", history.json, "print a JSON object");

    tv::cli::UndoOptions undo;
    bool undoNoBackup = false;
    auto* undoCommand = app.add_subcommand(
        "undo", "take back the last change to a save, made here or in the window, through the journal");
    undoCommand->add_option("SAVE", undo.save, "the save file")->required();
    // The limit in the help text is built from kKeptJournalEntries, so the two cannot drift apart.
    // No check is attached here, so the parser accepts any text and hands it on in undo.steps.
    undoCommand->add_option(
        "--steps", undo.steps,
        "take back the last N changes (1 to " + std::to_string(tv::kKeptJournalEntries) + ")");
    undoCommand->add_flag("--dry-run", undo.dryRun, "list the writes without making them");
    undoCommand->add_flag("--no-backup", undoNoBackup, "write without copying the save first");

    // Shares its type with `undo` but offers no --steps, so steps keeps its default of "1".
    tv::cli::UndoOptions redo;
    bool redoNoBackup = false;
    auto* redoCommand = app.add_subcommand("redo", "put back the change to a save undone last");
    redoCommand->add_option("SAVE", redo.save, "the save file")->required();
    redoCommand->add_flag("--dry-run", redo.dryRun, "list the writes without making them");
    redoCommand->add_flag("--no-backup", redoNoBackup, "write without copying the save first");

    tv::cli::BackupsOptions backupsOptions;
    auto* backupsCommand = app.add_subcommand(
        "backups", "list a save's backups, newest first, or keep, unkeep or remove one of them");
    backupsCommand->add_option("SAVE", backupsOptions.save, "the save file")->required();
    auto* keepOption =
        backupsCommand->add_option("--keep", backupsOptions.keep, "never remove this backup to make room");
    auto* unkeepOption = backupsCommand->add_option(
        "--unkeep", backupsOptions.unkeep, "let this backup be removed to make room, like the others");
    auto* removeOption = backupsCommand->add_option("--remove", backupsOptions.remove, "delete this backup");
    tv::cli::WatchOptions watchOptions;
    auto* watchCommand =
        app.add_subcommand("watch", "keep a snapshot of a save each time the game writes it, until Ctrl+C");
    watchCommand->add_option("SAVE", watchOptions.save, "the save file")->required();

    // These calls cover all three pairs, so one run makes at most one change to the backups. They
    // come after the three options exist, because each needs the other's pointer.
    keepOption->excludes(unkeepOption)->excludes(removeOption);
    unkeepOption->excludes(removeOption);
    backupsCommand->add_flag("--json", backupsOptions.json, "print a JSON object");

    // One variable serves every command that has the flag; only one subcommand is parsed, so they
    // cannot disturb each other. `watch` has no such flag, so it stays false there and an
    // interrupted change is undone before watching starts.
    bool noRecover = false;
    for (CLI::App* command : {showCommand, setCommand, exportCommand, importCommand, castleCommand,
                              stageCommand, diffCommand, restoreCommand, undoCommand, redoCommand}) {
        command->add_flag("--no-recover", noRecover,
                          "refuse a save whose last change was interrupted instead of undoing it");
    }
    historyCommand->add_flag("--no-recover", noRecover,
                             "list an interrupted last change as it is instead of undoing it first");

    // The build writes the bash completion with this; it is no command for users, so no help names it.
    if (argc == 2 && std::string_view(argv[1]) == "--bash-completion") {
        // The script is made from `app`, so every command and option has to be declared above this
        // point. It must also come before parse, which would refuse this undeclared option.
        std::cout << tv::cli::bashCompletion(app);
        return 0;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit() prints the help, the version or the error, and returns 0 for the first two.
        // CLI11's other codes are folded into one: a missing required option, 106 there, becomes 2
        // here.
        const int code = app.exit(error);
        return code == 0 ? 0 : kExitUsage;
    }

    // Set before recoverSaves, so that waiting in the very first engine call on a save is
    // announced too. The lambda captures nothing and so does not depend on this function's locals.
    tv::waitNotice() = [](const std::string& name) {
        std::cerr << "tavrin-velmor-cli: waiting for another program to finish writing "
                  << tv::cli::terminalText(name) << '\n';
    };

    // One keeper for the run: a save is copied before the first write into it, once.
    tv::BackupKeeper backups;
    // Makes the callback for one kind of change. The reason is copied into the inner lambda, which
    // outlives this call, while the keeper is shared by reference and must outlive the callback.
    // The explicit return type gives both sides of the later `noBackup ? noBackUp : backUp(...)`
    // choices the same type.
    const auto backUp = [&backups](tv::BackupReason reason) -> tv::cli::BeforeFirstWrite {
        return [&backups, reason](const tv::SaveFile& save) {
            // Without a copy made there is no path to name, and nothing is printed.
            if (const auto copy = backups.backUp(save, reason)) {
                std::cerr << "tavrin-velmor-cli: backup of \"" << save.path() << "\" saved as \"" << *copy
                          << "\"\n";
            }
        };
    };
    // Default-constructed, with no action in it; passed on when --no-backup is given.
    const tv::cli::BeforeFirstWrite noBackUp;

    try {
        std::vector<std::string> saves;
        // Which arguments name saves to recover first. `diff` and `restore` have two rows each,
        // since both files are read and either may hold a half-finished change. The FILE of
        // `import` is an edited table, not a save, and is left out; `backups` has no row, so
        // nothing is recovered for it. A new command that reads a save needs a row here.
        const std::vector<std::pair<const CLI::App*, const std::string*>> saveOptions{
            {showCommand, &show.save},
            {setCommand, &set.save},
            {exportCommand, &exportOptions.save},
            {importCommand, &importOptions.save},
            {castleCommand, &castle.save},
            {stageCommand, &stage.save},
            {diffCommand, &diff.save},
            {diffCommand, &diff.other},
            {restoreCommand, &restore.save},
            {restoreCommand, &restore.backup},
            {historyCommand, &history.save},
            {undoCommand, &undo.save},
            {redoCommand, &redo.save},
            {watchCommand, &watchOptions.save}};
        for (const auto& [command, save] : saveOptions) {
            if (command->parsed()) {
                saves.push_back(*save);
            }
        }
        // Decides two things: the lock purpose for recovery, and whether a failed report still
        // counts as success at the end. A dry run counts as reading, so `set --dry-run` recovers
        // with Recover and plain `set` with Write. A new writing command has to be added here, or
        // a script could be told that a change it made had failed.
        const bool writes =
            (setCommand->parsed() && !set.dryRun) || (importCommand->parsed() && !importOptions.dryRun) ||
            (restoreCommand->parsed() && !restore.dryRun) || (undoCommand->parsed() && !undo.dryRun) ||
            (redoCommand->parsed() && !redo.dryRun) || (backupsCommand->parsed() && backupsOptions.changes());
        // history --no-recover only reads the journal, and shows an interrupted change as such.
        if (!(historyCommand->parsed() && noRecover)) {
            // With an empty list, as for `generals`, this does nothing. It runs before the
            // dispatch, so no command below reads a save whose interrupted change is still
            // pending.
            recoverSaves(saves, noRecover, writes ? tv::LockPurpose::Write : tv::LockPurpose::Recover);
        }
        if (generals->parsed()) {
            tv::cli::listGenerals(std::cout, generalsJson);
        } else if (showCommand->parsed()) {
            tv::cli::showGeneral(std::cout, show);
        } else if (setCommand->parsed()) {
            // The reason passed to backUp differs by command: Apply here and for `import`, and
            // Restore, Undo or Redo for the commands named so.
            tv::cli::setGeneral(std::cout, set, setNoBackup ? noBackUp : backUp(tv::BackupReason::Apply));
        } else if (exportCommand->parsed()) {
            exportOptions.castles ? tv::cli::exportCastles(std::cout, exportOptions)
                                  : tv::cli::exportRoster(std::cout, exportOptions);
        } else if (importCommand->parsed()) {
            tv::cli::importTable(std::cout, importOptions,
                                 importNoBackup ? noBackUp : backUp(tv::BackupReason::Apply));
        } else if (castleCommand->parsed()) {
            castle.all ? tv::cli::listCastles(std::cout, castle) : tv::cli::showCastle(std::cout, castle);
        } else if (stageCommand->parsed()) {
            tv::cli::showStage(std::cout, stage);
        } else if (diffCommand->parsed()) {
            const bool different = tv::cli::diffSaves(std::cout, diff);
            // Failed output outranks the comparison: if differences were found but the list could
            // not be written, the status is 3 rather than 1, so a script does not take a cut-off
            // list for a full answer.
            return !printed() ? kExitFailure : different ? kExitDifferent : 0;
        } else if (restoreCommand->parsed()) {
            tv::cli::restoreSave(std::cout, restore,
                                 restoreNoBackup ? noBackUp : backUp(tv::BackupReason::Restore));
        } else if (historyCommand->parsed()) {
            tv::cli::showHistory(std::cout, history);
        } else if (backupsCommand->parsed()) {
            tv::cli::showBackups(std::cout, backupsOptions);
        } else if (undoCommand->parsed()) {
            tv::cli::undoChanges(std::cout, undo, undoNoBackup ? noBackUp : backUp(tv::BackupReason::Undo));
        } else if (redoCommand->parsed()) {
            tv::cli::redoChange(std::cout, redo, redoNoBackup ? noBackUp : backUp(tv::BackupReason::Redo));
        } else if (watchCommand->parsed()) {
            // Installed only for `watch` and only after recovery, so Ctrl+C keeps its usual effect
            // in every other command and while an interrupted change is being undone.
            std::signal(SIGINT, stopWatching);
            // The lambda is how the loop asks whether to stop. Once watchSave returns, the run
            // ends like any other command, with its output flushed and checked.
            tv::cli::watchSave(std::cout, std::cerr, watchOptions, [] { return interrupted != 0; });
        }
        // A change that was made stays a success when only its report could not be printed: a script
        // that retried it would make it twice.
        return printed() || writes ? 0 : kExitFailure;
    } catch (const tv::cli::UsageError& error) {
        // The specific types are caught ahead of std::exception, whose handler would otherwise
        // take those derived from it and answer 3 for everything.
        std::cerr << "tavrin-velmor-cli: " << tv::cli::terminalText(error.what()) << '\n';
        return kExitUsage;
    } catch (const tv::cli::NotFound& error) {
        std::cerr << tv::cli::terminalText(error.what()) << '\n';
        // Lets a script tell a name that was not found from a save that could not be used, which
        // gives 3.
        return kExitNotFound;
    } catch (const std::exception& error) {
        std::cerr << tv::cli::terminalText(error.what()) << '\n';
        return kExitFailure;
    } catch (...) {
        std::cerr << "tavrin-velmor-cli: unexpected failure\n";
        return kExitFailure;
    }
}

#ifdef _WIN32
// Windows hands main its arguments in the ANSI code page, which cannot spell every path; the wide
// command line can. Output is UTF-8 with plain line feeds, byte for byte what Linux prints, and a
// console shows it as UTF-8 while the program runs.
int runOnWindows() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // Null means the call failed. There are no arguments to run with, so the program stops before
    // changing any stream or console setting.
    if (wide == nullptr) {
        std::fputs("tavrin-velmor-cli: the command line cannot be read\n", stderr);
        return kExitFailure;
    }
    // Owns the text that argv points into, so it has to live until run returns.
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(tv::files::utf8Path(std::filesystem::path(wide[i])));
    }
    ::LocalFree(static_cast<HLOCAL>(wide));
    // Filled in a second loop, once `arguments` has its final size: adding a string can move the
    // others, and pointers taken earlier would then dangle.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // C promises that argv[argc] is null. The entry is not counted: three arguments give four
    // pointers and a count of 3.
    argv.push_back(nullptr);

    // In text mode the C runtime would turn each line feed into a carriage return and a line feed.
    // Set before run, so that the first byte printed is already covered.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The code page belongs to the console, not to this program, and would stay changed for the
    // shell afterwards; it is remembered here to be put back.
    const UINT consolePage = ::GetConsoleOutputCP();
    ::SetConsoleOutputCP(CP_UTF8);
    const int code = run(count, argv.data());
    // Some ways out of run, such as the help text, do not flush. What is still buffered must reach
    // the console while it reads UTF-8, so this comes before the old page is restored.
    std::cout.flush();
    ::SetConsoleOutputCP(consolePage);
    return code;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // Building the parser may throw as well; nothing may leave as a crash.
    try {
#ifdef _WIN32
        // Unused on Windows, where runOnWindows fetches the wide command line itself; the casts
        // keep the compiler from warning.
        static_cast<void>(argc);
        static_cast<void>(argv);
        return runOnWindows();
#else
        return run(argc, argv);
#endif
    } catch (...) {
        // Reached for exceptions thrown outside run's own handlers, for example while options are
        // being added.
        std::fputs("tavrin-velmor-cli: unexpected failure\n", stderr);
        return kExitFailure;
    }
}
