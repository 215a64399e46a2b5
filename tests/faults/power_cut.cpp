// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/faults/power_cut.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tv::test {

namespace fs = std::filesystem;

namespace {

// Works out the disks a power cut could leave, from a log of file calls. The model's constructor
// reads the folder into start_ and begins the recording; stop() ends it and swaps inodes for the
// model's own file numbers. cuts() then lists which calls may be lost at each point, and disk()
// replays the others over a copy of start_. Calls must come from stop() of the same model, since
// start_ is keyed by those numbers.
std::string parentOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

// The calls a sync covers share its group: a file's writes, or the changes of one folder's names.
std::string groupOf(const DiskCall& call) {
    switch (call.kind) {
        case DiskCall::Kind::Write:
        case DiskCall::Kind::SyncFile:
            return "file " + std::to_string(call.file);
        case DiskCall::Kind::SyncFolder:
            return "folder " + call.path;
        case DiskCall::Kind::MakeFolder:
        case DiskCall::Kind::Create:
        case DiskCall::Kind::Link:
        case DiskCall::Kind::Rename:
        case DiskCall::Kind::Remove:
            break;
    }
    // Changes to a name belong to the folder that holds it: making /r/a falls in "folder /r",
    // which a sync of /r/a does not cover.
    return "folder " + parentOf(call.path);
}

bool isSync(const DiskCall& call) {
    return call.kind == DiskCall::Kind::SyncFile || call.kind == DiskCall::Kind::SyncFolder;
}

void apply(DiskImage& disk, const DiskCall& call) {
    // The call that made a folder may have been lost, and names put in it are then dropped too:
    // without /r/a, creating /r/a/b does nothing, while writes to that file still fill contents.
    const bool inFolder = disk.folders.contains(parentOf(call.path));
    switch (call.kind) {
        case DiskCall::Kind::MakeFolder:
            if (inFolder) {
                disk.folders.insert(call.path);
            }
            break;
        case DiskCall::Kind::Create:
        case DiskCall::Kind::Link:
            if (inFolder) {
                disk.names[call.path] = call.file;
            }
            break;
        case DiskCall::Kind::Rename:
            if (inFolder) {
                // The old name goes only if it still stands for this file; with earlier calls lost
                // it may be missing or belong to another. The new name is set either way.
                if (const auto it = disk.names.find(call.from);
                    it != disk.names.end() && it->second == call.file) {
                    disk.names.erase(it);
                }
                disk.names[call.path] = call.file;
            }
            break;
        case DiskCall::Kind::Remove:
            disk.names.erase(call.path);
            break;
        case DiskCall::Kind::Write: {
            std::vector<std::uint8_t>& bytes = disk.contents[call.file];
            const auto end = static_cast<std::size_t>(call.offset) + call.bytes.size();
            // A lost earlier write leaves a gap of zeros: 4 bytes at offset 8 of an empty file
            // make it 12 long. A write inside the file does not shorten it.
            if (bytes.size() < end) {
                bytes.resize(end);
            }
            std::copy(call.bytes.begin(), call.bytes.end(), bytes.begin() + call.offset);
            break;
        }
        case DiskCall::Kind::SyncFile:
        case DiskCall::Kind::SyncFolder:
            break;
    }
}

// std::hash need not give the same value in another run, so compare fingerprints within one run.
std::uint64_t mix(std::uint64_t h, const void* data, std::size_t n) {
    const std::uint64_t part =
        std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), n));
    return (h ^ part) * 1099511628211ULL + n;
}

}  // namespace

std::uint64_t DiskImage::fingerprint() const {
    std::uint64_t h = 1469598103934665603ULL;
    for (const std::string& folder : folders) {
        h = mix(h, folder.data(), folder.size());
    }
    static const std::vector<std::uint8_t> kEmpty;
    // File numbers are left out: images with the same paths and bytes match whatever their
    // numbers. A name without contents counts as an empty file, just as writeUnder() writes it.
    for (const auto& [name, file] : names) {
        const auto it = contents.find(file);
        const std::vector<std::uint8_t>& bytes = it == contents.end() ? kEmpty : it->second;
        h = mix(mix(h, name.data(), name.size()), bytes.data(), bytes.size());
    }
    return h;
}

void DiskImage::writeUnder(const std::string& root) const {
    std::vector<fs::path> there;
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        there.push_back(entry.path());
    }
    for (const fs::path& path : there) {
        fs::remove_all(path);
    }
    // Sorted, each folder comes after the one it is in.
    for (const std::string& folder : folders) {
        // The image holds full paths, so root must be the folder it was taken from.
        if (folder != root) {
            fs::create_directory(folder);
        }
    }
    for (const auto& [name, file] : names) {
        std::ofstream out(name, std::ios::binary);
        if (const auto it = contents.find(file); it != contents.end()) {
            out.write(reinterpret_cast<const char*>(it->second.data()),
                      static_cast<std::streamsize>(it->second.size()));
        }
        if (!out) {
            throw std::runtime_error("cannot write " + name);
        }
    }
}

PowerCutModel::PowerCutModel(std::string root) : root_(std::move(root)) {
    // The iterator below does not yield root_ itself, and without it apply() would drop names made
    // directly in it.
    start_.folders.insert(root_);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
        const std::string path = entry.path().string();
        if (entry.is_directory()) {
            start_.folders.insert(path);
        } else if (entry.is_regular_file()) {
            struct stat info {};
            ::lstat(path.c_str(), &info);
            const std::size_t file = files_++;
            inodes_[static_cast<std::uint64_t>(info.st_ino)] = file;
            start_.names[path] = file;
            std::ifstream in(path, std::ios::binary);
            start_.contents[file].assign(std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>());
        }
    }
    // Started after the reading, so that no logged change is already part of start_.
    recordDiskCalls(root_);
}

PowerCutModel::~PowerCutModel() {
    if (!stopped_) {
        recordDiskCalls({});
    }
}

std::size_t PowerCutModel::now() const {
    return recordedDiskCalls().size();
}

std::vector<DiskCall> PowerCutModel::stop() {
    std::vector<DiskCall> calls = recordedDiskCalls();
    recordDiskCalls({});
    stopped_ = true;
    // A number for each file, by its inode while it has it: an inode freed by a removal may come back
    // as another file.
    for (DiskCall& call : calls) {
        const bool fileCall = call.kind != DiskCall::Kind::MakeFolder &&
                              call.kind != DiskCall::Kind::Remove && call.kind != DiskCall::Kind::SyncFolder;
        if (!fileCall) {
            continue;
        }
        const auto it = inodes_.find(call.file);
        // Walking the log in order matters for a reused inode. Say inode 50 is file 0 and files_
        // is 3: after a Remove, a Create on inode 50 gets 3, and so do later writes to it.
        if (call.kind == DiskCall::Kind::Create || it == inodes_.end()) {
            inodes_[call.file] = files_;
            call.file = files_++;
        } else {
            call.file = it->second;
        }
    }
    return calls;
}

std::vector<Cut> PowerCutModel::cuts(const std::vector<DiskCall>& calls) {
    std::vector<Cut> found;
    std::map<std::string, std::vector<std::size_t>> unsynced;  // by group
    // The choices are listed before call number cut is taken in. A write and its file's sync give
    // four cuts: one before the write, two between them (write lost or not) and one after the
    // sync.
    for (std::size_t cut = 0;; ++cut) {
        std::vector<std::size_t> all;
        for (const auto& [group, members] : unsynced) {
            all.insert(all.end(), members.begin(), members.end());
        }
        std::sort(all.begin(), all.end());
        std::set<std::vector<std::size_t>> seen;
        const auto add = [&](std::vector<std::size_t> lost, std::string choice) {
            std::sort(lost.begin(), lost.end());
            // The first wording for a set of lost calls is kept. Groups emptied by a sync repeat
            // the first two choices and are dropped here.
            if (seen.insert(lost).second) {
                found.push_back({cut, std::move(lost), std::move(choice)});
            }
        };
        // set_difference needs both lists sorted; members are, because calls join their group in
        // log order.
        const auto allBut = [&](const std::vector<std::size_t>& reached) {
            std::vector<std::size_t> lost;
            std::set_difference(all.begin(), all.end(), reached.begin(), reached.end(),
                                std::back_inserter(lost));
            return lost;
        };
        add(all, "none of the unsynced calls reached the disk");
        add({}, "all of them did");
        for (const auto& [group, members] : unsynced) {
            add(allBut(members), "only those of " + group + " did");
            add(members, "all but those of " + group + " did");
        }
        // Trying all subsets would double the disks with each unsynced call; this adds two at
        // most.
        for (const std::size_t call : all) {
            add(allBut({call}), "only call " + std::to_string(call + 1) + " did");
            add({call}, "all but call " + std::to_string(call + 1) + " did");
        }
        if (cut == calls.size()) {
            break;
        }
        const DiskCall& call = calls[cut];
        std::vector<std::size_t>& group = unsynced[groupOf(call)];
        // From the next cut on, the covered calls can no longer be lost; the sync itself is not
        // listed as losable.
        if (isSync(call)) {
            group.clear();
        } else {
            group.push_back(cut);
        }
    }
    return found;
}

DiskImage PowerCutModel::disk(const std::vector<DiskCall>& calls, const Cut& cut) const {
    DiskImage disk = start_;
    for (std::size_t i = 0; i < cut.cut; ++i) {
        // binary_search needs lost sorted, as cuts() leaves it. With cut 3 and lost {1}, calls 0
        // and 2 are replayed.
        if (!std::binary_search(cut.lost.begin(), cut.lost.end(), i)) {
            apply(disk, calls[i]);
        }
    }
    return disk;
}

std::string PowerCutModel::describe(const std::vector<DiskCall>& calls, std::size_t i) const {
    const auto shown = [this](const std::string& path) {
        // The slash keeps a neighbour whole: with root /tmp/a, the path /tmp/ab/x is not
        // shortened.
        return path.starts_with(root_ + "/") ? path.substr(root_.size() + 1) : path;
    };
    const DiskCall& call = calls[i];
    // A file is named by the last name it was given before the call.
    std::string file;
    for (const auto& [name, number] : start_.names) {
        if (number == call.file) {
            file = shown(name);
        }
    }
    // A Remove does not change the name, so a file written or synced after losing its name is
    // still called by it.
    for (std::size_t k = 0; k < i; ++k) {
        const DiskCall& before = calls[k];
        if (before.file == call.file &&
            (before.kind == DiskCall::Kind::Create || before.kind == DiskCall::Kind::Link ||
             before.kind == DiskCall::Kind::Rename)) {
            file = shown(before.path);
        }
    }
    std::string number = "call " + std::to_string(i + 1) + ": ";
    switch (call.kind) {
        case DiskCall::Kind::MakeFolder:
            return number + "make the folder " + shown(call.path);
        case DiskCall::Kind::Create:
            return number + "create " + shown(call.path);
        case DiskCall::Kind::Link:
            return number + "link " + file + " as " + shown(call.path);
        case DiskCall::Kind::Rename:
            return number + "rename " + shown(call.from) + " to " + shown(call.path);
        case DiskCall::Kind::Remove:
            return number + "remove " + shown(call.path);
        case DiskCall::Kind::Write:
            return number + "write " + std::to_string(call.bytes.size()) + " bytes at " +
                   std::to_string(call.offset) + " into " + file;
        case DiskCall::Kind::SyncFile:
            return number + "sync " + file;
        case DiskCall::Kind::SyncFolder:
            return number + "sync the folder " + shown(call.path);
    }
    return number;
}

}  // namespace tv::test
