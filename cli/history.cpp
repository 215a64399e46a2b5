// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/history.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "cli/commands.h"
#include "cli/values.h"
#include "engine/backup.h"
#include "engine/file_access.h"
#include "engine/journal.h"
#include "engine/save_lock.h"
#include "engine/undo.h"
#include "session/history_model.h"

namespace tv::cli {

namespace {

using Json = nlohmann::json;

// One line of the history: a change or a backup. The printing code tests backup first and
// otherwise follows entry, so one of the two must be set. Both are borrowed pointers, so what they
// point to has to outlive the rows.
struct HistoryRow {
    std::string time;  // 2026-12-13T08:15:02Z
    const JournalEntry* entry = nullptr;
    const SaveBackup* backup = nullptr;
    std::string_view can;  // "undo", "redo" or empty
};

constexpr const char* kOlderHeading = "older backups (may belong to another save of this name):";

using ui::journalTime;

// Entries are matched by their number alone, so a copy held in an undo stack is recognised as the
// same change.
bool holds(const std::vector<JournalEntry>& stack, const JournalEntry& entry) {
    return std::any_of(stack.begin(), stack.end(),
                       [&](const JournalEntry& e) { return e.number == entry.number; });
}

std::string_view stateName(JournalState state) {
    switch (state) {
        case JournalState::Pending:
            return "interrupted";
        case JournalState::Complete:
            return "complete";
        case JournalState::Abandoned:
            return "abandoned";
    }
    // Reached only by a value that none of the cases names.
    return "complete";
}

// The save's own backups and those of earlier versions that carry its file name; none without a data
// folder.
struct SaveBackups {
    std::vector<SaveBackup> own;
    std::vector<BackupCopy> older;
};

// Only the lookup of the folder is guarded. An EngineError from either listing goes on to the
// caller: showHistory reports it and still lists the changes, while showBackups lets it end the
// command.
SaveBackups backupsOf(const std::string& save) {
    std::string root;
    try {
        root = defaultBackupFolder();
    } catch (const EngineError&) {
        return {};
    }
    return {listSaveBackups(root, save), listBackups(root, files::fileName(save))};
}

std::string whyText(const SaveBackup& backup) {
    return std::string(backupReasonName(backup.reason)) + (backup.kept ? ", kept" : "");
}

// The reason alone decides, so the "kind" in the JSON and the wording of the text output can't
// disagree.
bool isSnapshot(const SaveBackup& backup) {
    return backup.reason == BackupReason::Snapshot;
}

Json backupJson(const SaveBackup& backup) {
    return {{"time", journalTime(backup.utcTime)},
            {"kind", isSnapshot(backup) ? "snapshot" : "backup"},
            {"reason", backupReasonName(backup.reason)},
            {"kept", backup.kept},
            {"path", backup.path}};
}

Json olderJson(const std::vector<BackupCopy>& older) {
    // Starts as an array, so a save without older backups gives [] and not null.
    Json list = Json::array();
    for (const BackupCopy& copy : older) {
        list.push_back({{"time", journalTime(copy.utcTime)}, {"path", copy.path}});
    }
    return list;
}

void printOlder(std::ostream& out, const std::vector<BackupCopy>& older) {
    // Without older backups the heading is left out as well.
    if (older.empty()) {
        return;
    }
    out << kOlderHeading << '\n';
    for (const BackupCopy& copy : older) {
        out << journalTime(copy.utcTime) << "  " << copy.path << '\n';
    }
}

// The entry's subjects, one per write, or none (an earlier program's entry, a restore).
const WriteSubject* subjectOf(const JournalEntry& entry, std::size_t index) {
    // Subjects are paired with writes by position, which holds only when both lists have the same
    // length. With 3 writes and no subjects the answer is null for each index. The pointer leads
    // into the entry and is valid only as long as the entry is.
    return entry.subjects.size() == entry.writes.size() ? &entry.subjects[index] : nullptr;
}

Json generalJson(const WriteSubject* subject) {
    if (subject == nullptr || subject->record != WriteSubject::Record::General) {
        return nullptr;
    }
    // A general number of 0 is printed as null, while the name is still given.
    return {{"number", subject->generalNumber == 0 ? Json(nullptr) : Json(subject->generalNumber)},
            {"name", subject->name}};
}

Json writesJson(const JournalEntry& entry) {
    Json writes = Json::array();
    for (std::size_t i = 0; i < entry.writes.size(); ++i) {
        const SaveFile::WriteEntry& w = entry.writes[i];
        const WriteSubject* subject = subjectOf(entry, i);
        // The label comes from the best source there is: the write's subject, then the text stored
        // at the same position, then null. The labels may be fewer than the writes, hence the
        // check of the index.
        const Json label = subject != nullptr        ? Json(english(describeWrite(*subject)))
                           : i < entry.labels.size() ? Json(entry.labels[i])
                                                     : Json(nullptr);
        writes.push_back({{"pos", w.pos},
                          {"field", label},
                          {"general", generalJson(subject)},
                          {"before", hexBytes(w.before)},
                          {"after", hexBytes(w.after)}});
    }
    return writes;
}

// The general whose record the change wrote and the fields it changed there, by the companion's names;
// null and none when it wrote no general's record, several generals' (an import: each write says whose
// it is), or its entry does not say.
void addGeneralAndFields(Json& change, const JournalEntry& entry) {
    // Gathers the fields as long as the writes agree on one general. Writes to A, A and B end with
    // general null and an empty list, since fields of different generals in one list could not be
    // told apart.
    Json general = nullptr;
    Json fields = Json::array();
    for (std::size_t i = 0; i < entry.writes.size(); ++i) {
        const Json whose = generalJson(subjectOf(entry, i));
        // A write to another kind of record, or one without a subject, is passed over and doesn't
        // spoil the answer for the general.
        if (whose.is_null()) {
            continue;
        }
        if (!general.is_null() && general != whose) {
            general = nullptr;
            fields = Json::array();
            break;
        }
        general = whose;
        // A write that leaves its bytes as they were still counts for whose record it is, but its
        // field is not listed as changed.
        if (entry.writes[i].before != entry.writes[i].after) {
            // The index is valid here: generalJson gave a general, so subjectOf found as many
            // subjects as writes.
            fields.push_back(entry.subjects[i].field);
        }
    }
    if (entry.kind == JournalKind::Undo) {
        // Its writes go newest first: the fields in the order the change made them.
        std::reverse(fields.begin(), fields.end());
    }
    change["general"] = std::move(general);
    change["fields"] = std::move(fields);
}

// Shared by undo and redo; the verb is the only difference. In a dry run the changes read "would
// be undone" or "would be redone", but the lines of the writes look the same as in a real run.
void printRevert(std::ostream& out, std::string_view verb, const RevertResult& result, bool dryRun) {
    for (const JournalEntry& entry : result.reverted) {
        out << (dryRun ? "would be " : "") << verb << ": " << english(describeChange(entry)) << '\n';
    }
    for (const SaveFile::WriteEntry& write : result.writes) {
        out << "write " << write.pos << ": " << hexBytes(write.before) << " -> " << hexBytes(write.after)
            << '\n';
    }
    warnUnrecorded(result.unrecorded);
}

}  // namespace

void showHistory(std::ostream& out, const HistoryOptions& options) {
    if (!std::filesystem::is_regular_file(files::nativePath(options.save))) {
        SaveFile refused(options.save);  // the engine's own refusal, naming the path and why
    }
    Journal journal;
    std::vector<JournalEntry> entries;
    {
        // Not the pending entry of a write that still runs.
        const SaveLock lock(options.save, LockPurpose::Read);
        // The entries are copied into the outer vector, so the lock is held for this one read and
        // is released before the backups are listed and anything is printed.
        entries = journal.entriesFor(options.save);
    }
    const UndoStacks stacks = undoStacks(entries);
    SaveBackups backups;
    try {
        backups = backupsOf(options.save);
    } catch (const EngineError& e) {
        // The changes are still worth listing.
        std::cerr << "tavrin-velmor-cli: " << terminalText(e.what()) << '\n';
    }

    // Newest first, in the order the history window lists them.
    std::vector<HistoryRow> rows;
    // The list that historyOrder returns is gone after the loop. The time is therefore copied into
    // the row, and the pointers are carried over to be used further down, so entries and backups
    // must not be changed from here on.
    for (const ui::HistoryItem& item : ui::historyOrder(entries, backups.own)) {
        std::string_view can;
        if (item.change != nullptr) {
            // Only changes are looked up in the stacks. A change found in neither gets an empty
            // text, which prints no "can" in the table and makes canUndo and canRedo false in the
            // JSON.
            can = holds(stacks.undoable, *item.change)   ? "undo"
                  : holds(stacks.redoable, *item.change) ? "redo"
                                                         : "";
        }
        rows.push_back({item.time, item.change, item.copy, can});
    }

    // JSON is handled before the message for an empty history, so a save with nothing known still
    // gives a valid document with empty lists.
    if (options.json) {
        Json document{{"save", options.save}, {"history", Json::array()}};
        for (const HistoryRow& row : rows) {
            if (row.backup != nullptr) {
                document["history"].push_back(backupJson(*row.backup));
                continue;
            }
            const JournalEntry& e = *row.entry;
            Json change{{"time", row.time},
                        {"kind", kindName(e.kind)},
                        {"number", e.number},
                        {"state", stateName(e.state)},
                        {"canUndo", row.can == "undo"},
                        {"canRedo", row.can == "redo"},
                        {"description", english(describeChange(e))}};
            addGeneralAndFields(change, e);
            change["writes"] = writesJson(e);
            document["history"].push_back(std::move(change));
        }
        document["olderBackups"] = olderJson(backups.older);
        out << document.dump(2) << '\n';
        return;
    }
    if (rows.empty() && backups.older.empty()) {
        out << "no change and no backup of this save is known\n";
        return;
    }
    for (const HistoryRow& row : rows) {
        if (row.backup != nullptr) {
            const SaveBackup& b = *row.backup;
            // A snapshot has fixed words in place of its reason and only adds ", kept" when that
            // applies; for other backups whyText gives the reason and the same addition.
            out << row.time << (isSnapshot(b) ? "  snapshot  saved by the game" : "  backup  ")
                << (isSnapshot(b) ? (b.kept ? ", kept" : "") : whyText(b)) << "  " << b.path << '\n';
            continue;
        }
        const JournalEntry& e = *row.entry;
        out << row.time << "  " << kindName(e.kind) << "  #" << e.number << "  " << stateName(e.state);
        if (!row.can.empty()) {
            out << ", can " << row.can;
        }
        out << "  " << english(describeChange(e)) << " (" << e.writes.size()
            << (e.writes.size() == 1 ? " write" : " writes") << ")\n";
    }
    printOlder(out, backups.older);
}

void showBackups(std::ostream& out, const BackupsOptions& options) {
    if (options.changes()) {
        // The path and the change below are chosen by the same order of tests: keep, unkeep,
        // remove. The two must stay in step, or one option's path would be used with another's
        // action. The last case follows options.remove untested, so changes() has to mean that one
        // of the three is set.
        const std::string& path = options.keep     ? *options.keep
                                  : options.unkeep ? *options.unkeep
                                                   : *options.remove;
        const BackupChange change = options.keep     ? BackupChange::Keep
                                    : options.unkeep ? BackupChange::Unkeep
                                                     : BackupChange::Remove;
        // Not through backupsOf, which turns a missing data folder into empty lists: here the
        // error must reach the user, because the change asked for can't be made.
        const std::string root = defaultBackupFolder();
        if (!changeSaveBackup(root, options.save, path, change)) {
            const std::vector<BackupCopy> older = listBackups(root, files::fileName(options.save));
            // The path is looked up among the older backups only to explain the refusal better;
            // they are not changed by this command. equivalent compares the files themselves, so
            // another spelling of the same path matches, and with the error code a path that
            // doesn't exist gives false and no exception.
            const bool isOlder = std::any_of(older.begin(), older.end(), [&](const BackupCopy& copy) {
                std::error_code error;
                return std::filesystem::equivalent(files::nativePath(path), files::nativePath(copy.path),
                                                   error);
            });
            throw UsageError("\"" + path + "\" is not one of the backups of \"" + options.save + "\"" +
                             (isOlder
                                  ? ": it is an older backup, which may belong to another save of this name"
                                  : "; `backups " + options.save + "` lists them") +
                             ". Nothing was changed.");
        }
        // The text output confirms the change and ends. With JSON the code goes on to the listing
        // below, which is read after the change and so shows its result.
        if (!options.json) {
            out << (change == BackupChange::Keep     ? "kept"
                    : change == BackupChange::Unkeep ? "no longer kept"
                                                     : "removed")
                << " \"" << path << "\"\n";
            return;
        }
    }
    const SaveBackups backups = backupsOf(options.save);
    if (options.json) {
        Json document{{"save", options.save}, {"backups", Json::array()}};
        for (const SaveBackup& backup : backups.own) {
            Json row = backupJson(backup);
            // The command lists backups only, so the key is dropped; "reason" still tells a
            // snapshot from the rest.
            row.erase("kind");
            document["backups"].push_back(std::move(row));
        }
        document["olderBackups"] = olderJson(backups.older);
        out << document.dump(2) << '\n';
        return;
    }
    if (backups.own.empty() && backups.older.empty()) {
        out << "no backup of this save is known\n";
        return;
    }
    for (const SaveBackup& backup : backups.own) {
        out << journalTime(backup.utcTime) << "  " << whyText(backup) << "  " << backup.path << '\n';
    }
    printOlder(out, backups.older);
}

void undoChanges(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    // The journal keeps no more changes than that, so no more can be taken back.
    const int steps = parseWholeNumber(options.steps, "--steps", 1, kKeptJournalEntries);
    Journal journal;
    // The tv:: prefix names the engine's function and not this one, which has the same name in
    // tv::cli. The undo is finished before printRevert starts, so if it throws, no line claims
    // that a change was undone.
    printRevert(out, "undone",
                tv::undoChanges(options.save, steps, options.dryRun, beforeFirstWrite, journal),
                options.dryRun);
}

// options.steps is not read here: the engine's redo is given no count. As with undo, the result is
// printed only after the call has returned.
void redoChange(std::ostream& out, const UndoOptions& options, const BeforeFirstWrite& beforeFirstWrite) {
    Journal journal;
    printRevert(out, "redone", tv::redoChange(options.save, options.dryRun, beforeFirstWrite, journal),
                options.dryRun);
}

}  // namespace tv::cli
