// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/faults/wrapped_calls.h"

// What a power cut leaves on the disk. A SIGKILL cannot tell a needed sync from a useless one: the
// system's cache outlives the program. Here the calls that change a folder are logged (wrapped_calls.h)
// and replayed over what the folder held at the start: a call is on the disk once a sync covers it (a
// file's sync its writes, a folder's sync the names made, renamed and removed in it), and any of the
// others may or may not be when the power goes. Each call is taken whole: a write of a few bytes within
// one disk sector either reaches the disk or does not.
namespace tv::test {

// The folders and files under a folder, in memory; files by the number the model gives each.
struct DiskImage {
    std::set<std::string> folders;
    std::map<std::string, std::size_t> names;
    std::map<std::size_t, std::vector<std::uint8_t>> contents;

    // A fingerprint of the folders, names and bytes, to meet each disk once.
    std::uint64_t fingerprint() const;
    // Puts it in place of what lies under the folder now; the folder itself stays.
    void writeUnder(const std::string& root) const;
};

// One disk a power cut can leave: the first `cut` calls were made, and of those no sync covered, the
// `lost` ones did not reach the disk.
struct Cut {
    std::size_t cut = 0;
    std::vector<std::size_t> lost;
    std::string choice;  // which of the unsynced calls reached the disk, for a message
};

class PowerCutModel {
public:
    // Reads what lies under the folder (an absolute, normal path), all of it taken to be on the disk,
    // and logs every call that changes it from now on.
    explicit PowerCutModel(std::string root);
    ~PowerCutModel();
    PowerCutModel(const PowerCutModel&) = delete;
    PowerCutModel& operator=(const PowerCutModel&) = delete;

    // The number of calls logged so far: where an operation began, or was reported done.
    std::size_t now() const;
    // Ends the log; the calls made, their files numbered as the model numbers them.
    std::vector<DiskCall> stop();

    // For every cut (after none of the calls, after the first, ... after all), the disks of these
    // choices of the unsynced calls: none reached the disk, all did, each file's or folder's own alone
    // and all but those, each call alone and all but it.
    static std::vector<Cut> cuts(const std::vector<DiskCall>& calls);
    // The disk the cut leaves.
    DiskImage disk(const std::vector<DiskCall>& calls, const Cut& cut) const;
    // What the call is, for a message: "sync of data/tavrin-velmor/journal", the folder's paths
    // relative to it.
    std::string describe(const std::vector<DiskCall>& calls, std::size_t call) const;

private:
    std::string root_;
    DiskImage start_;
    std::map<std::uint64_t, std::size_t> inodes_;  // of the files under the folder at the start
    std::size_t files_ = 0;                        // numbered so far
    bool stopped_ = false;
};

}  // namespace tv::test
