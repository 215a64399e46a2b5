// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/who.h"

#include <algorithm>

#include "cli/values.h"
#include "engine/message.h"
#include "engine/roster.h"
#include "engine/value_text.h"

namespace tv::cli {

namespace {

// Turns a Who into a record read: readWho checks the request, reads a general by roster name or by
// search text, then follows the captains in the order given, each from the record read just
// before. requireFound comes after each of these reads, so a missing record throws NotFound before
// its captain keys are used. The WhoRead returned holds the last record, with the clan flag
// settled before the first read.
void requireFound(ReadOutcome outcome) {
    switch (outcome) {
        case ReadOutcome::Found:
            return;
        case ReadOutcome::CastleReached:
            throw NotFound(english(MessageId::RecordNotFound));
        case ReadOutcome::TroopsMissing:
        case ReadOutcome::AbilitiesMissing:
            throw NotFound(english(MessageId::BlockMissing));
    }
    throw NotFound(english(MessageId::RecordNotFound));
}

const RosterRow* findRosterRow(const std::string& name) {
    const auto roster = generalRoster();
    const auto it =
        std::find_if(roster.begin(), roster.end(), [&](const RosterRow& row) { return row.name == name; });
    return it == roster.end() ? nullptr : &*it;
}

// Also sets read.otherClan, which readWho hands on to the captain reads; the clan comes from the
// roster row, so who.other plays no part here.
ReadResult readByRoster(const std::string& path, const std::string& name, WhoRead& read, RecordSink& sink,
                        ScanObserver& observer) {
    const RosterRow* row = findRosterRow(name);
    if (row == nullptr) {
        throw UsageError("unknown general \"" + name + "\"; `generals` lists the roster names");
    }
    // A Tavrin name is read as the Tavrin list reads it, any other clan's as the other clans' list does.
    read.otherClan = row->clan != Clan::Tavrin;
    BonusKey bonusKey{};
    return readRosterGeneral({path, read.otherClan, name, 0}, bonusKey, sink, observer);
}

ReadResult readBySearch(const std::string& path, const Who& who, RecordSink& sink, ScanObserver& observer) {
    SearchRequest request;
    try {
        request.text = encodeWindows1252(trimSpaces(who.search));
    } catch (const EngineError& e) {
        // The try covers the encoding alone: text that cannot be encoded is the user's mistake,
        // while an EngineError from the search itself passes through unchanged.
        throw UsageError(e.what());
    }
    // Tested after trimming, so a text of spaces alone is refused too.
    if (request.text.empty()) {
        throw UsageError("the search text is empty");
    }
    request.path = path;
    request.exactCase = who.exactCase;
    request.otherClan = who.other;
    // The window empties both lists before a search.
    request.generalName = "";
    SearchResult found = searchGeneral(request, sink, observer);
    if (found.outcome != SearchOutcome::Read) {
        throw NotFound(english(MessageId::NameNotFound));
    }
    return std::move(found.read);
}

}  // namespace

// Drops a CR only when an LF follows directly: "a\r\nb" becomes "a\nb", while a lone CR or one at
// the very end stays.
std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

WhoRead readWho(const std::string& path, const Who& who, RecordSink& sink) {
    SilentObserver observer;
    WhoRead read;
    // Equal flags mean both were given or neither was.
    if (who.byGeneral == who.bySearch) {
        throw UsageError("name the general with exactly one of --general and --search");
    }
    // The whole list is checked before the first read, so a bad number later in it cannot stop the
    // work halfway.
    for (const int captain : who.captains) {
        if (captain < 1 || captain > 3) {
            throw UsageError("--captain must be 1, 2 or 3");
        }
    }
    if (who.bySearch) {
        read.otherClan = who.other;
        read.result = readBySearch(path, who, sink, observer);
    } else {
        read.result = readByRoster(path, who.general, read, sink, observer);
    }
    requireFound(read.result.outcome);

    for (const int captain : who.captains) {
        const CaptainKeys keys = read.result.captainKeys.value_or(CaptainKeys{});
        // Each captain has two neighbouring keys: captain 1 uses keys 0 and 1, captain 3 keys 4
        // and 5. With captains {2, 1}, the second pass takes its keys from captain 2's record.
        const auto pair = 2 * static_cast<std::size_t>(captain - 1);
        KeyReadRequest request{path, {keys[pair], keys[pair + 1]}, false, read.otherClan, "", 0};
        read.result = readGeneralByKey(request, sink, observer);
        read.captainRead = true;
        requireFound(read.result.outcome);
    }
    return read;
}

}  // namespace tv::cli
