// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tv {

namespace {

constexpr std::size_t kWindow = GeneralSignature{}.size();
constexpr std::string_view kCastleMarker = "CCastle";
// The pass looks for the castle marker a chunk ahead of the signatures, so that every byte is
// fetched once while it is still in the cache.
constexpr std::size_t kChunk = std::size_t{1} << 16;

// The lead bytes of each general number, or nothing for numbers no roster row has.
struct LeadTable {
    std::array<bool, 256> used{};
    std::array<std::array<std::uint8_t, 2>, 256> lead{};
    int count = 0;
};

LeadTable leadTable() {
    LeadTable table;
    for (const RosterRow& row : generalRoster()) {
        table.used[row.number] = true;
        table.lead[row.number] = row.lead;
        ++table.count;
    }
    return table;
}

}  // namespace

RosterLocation locateRoster(const SaveFile& file, ScanObserver& observer) {
    static const LeadTable leads = leadTable();
    RosterLocation location;
    const auto bytes = file.bytes();
    const std::uint8_t* data = bytes.data();
    observer.setProgressRange(1, file.length());
    if (bytes.size() < kWindow) {
        location.reachedEnd = true;
        return location;
    }
    // Window starts are 0-based indexes 0 .. last; the window at i is bytes i .. i + 7.
    const std::size_t last = bytes.size() - kWindow;
    int missing = leads.count;
    for (std::size_t from = 0; from <= last; from += kChunk) {
        const std::size_t to = std::min(last + 1, from + kChunk);  // window starts [from, to)
        const std::size_t marker =
            std::string_view(reinterpret_cast<const char*>(data) + from, to - from + kCastleMarker.size() - 1)
                .find(kCastleMarker);
        const std::size_t stop = marker == std::string_view::npos ? to : from + marker;
        // Every signature has 0A as its third byte.
        const std::uint8_t* p = data + from + 2;
        const std::uint8_t* end = data + stop + 2;
        while (p < end && (p = static_cast<const std::uint8_t*>(std::memchr(p, 0x0A, end - p))) != nullptr) {
            const std::uint8_t* w = p - 2;
            ++p;
            const std::uint8_t number = w[6];
            if (!leads.used[number] || w[3] != 0 || w[4] != 0 || w[5] != 0 || w[7] != 0 ||
                w[0] != leads.lead[number][0] || w[1] != leads.lead[number][1] ||
                location.signatureStart[number] != 0) {
                continue;
            }
            location.signatureStart[number] = static_cast<FilePos>(w - data + 1);
            if (--missing == 0) {
                return location;  // nothing later can change a general's first window
            }
        }
        if (marker != std::string_view::npos) {
            location.castleStop = static_cast<FilePos>(stop + 1);
            return location;
        }
        observer.setProgress(static_cast<double>(to));
        observer.yieldToEvents();
    }
    location.reachedEnd = true;
    return location;
}

RosterReading readWholeRoster(const std::string& path, ScanObserver& observer, files::Access access) {
    SaveFile file(path, access);
    return readWholeRoster(file, observer);
}

RosterReading readWholeRoster(SaveFile& file, ScanObserver& observer) {
    RosterReading reading;
    reading.contentHash = file.contentHash();
    const RosterLocation location = locateRoster(file, observer);
    RecordSink sink;
    for (const RosterRow& row : generalRoster()) {
        RosterRecord record;
        record.row = &row;
        const FilePos start = location.signatureStart[row.number];
        try {
            if (start != 0) {
                record.result = readRosterRecordAt(file, start, row, sink, observer);
                record.result.contentHash = reading.contentHash;
            } else if (location.reachedEnd) {
                // Not a save with a castle section: his own locate matches no window and fails at the
                // one just past the last, so the scan fails there alike, without opening the file again.
                const int window = static_cast<int>(kWindow);
                scanWindows(file,
                            {.start = std::max<FilePos>(1, file.length() - window + 2),
                             .windowLength = window,
                             .matches = {},
                             .stop = nullptr,
                             .order = order::kLocate,
                             .progressOffset = 0,
                             .maxSteps = 0},
                            observer);
            } else {
                record.result.outcome = ReadOutcome::CastleReached;
                record.result.contentHash = reading.contentHash;
            }
        } catch (const EngineError& e) {
            record.failure = e.message();
        }
        const FilePos joinedPos = record.result.joinedPos;
        if (joinedPos >= 1 && file.fits(joinedPos, 1)) {
            record.joinedByte = file.bytes()[static_cast<std::size_t>(joinedPos - 1)];
        }
        reading.generals.push_back(std::move(record));
    }
    return reading;
}

}  // namespace tv
