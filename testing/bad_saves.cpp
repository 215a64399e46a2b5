// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/bad_saves.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/file_access.h"

namespace tv::test {

namespace {

#ifdef _WIN32
// Open for reading with no one else allowed to write, the way a program that keeps its file locked
// holds it.
std::intptr_t lockAgainstWriting(const std::string& path) {
    // Sharing only reading makes other attempts to open the file for writing fail while this
    // handle is open. OPEN_EXISTING means a missing file is an error and is not created.
    const HANDLE handle = ::CreateFileW(files::nativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return reinterpret_cast<std::intptr_t>(handle);
}
#else
// Reads the flags first and changes one bit, so the file's other flags survive. Returns false if
// the file cannot be opened or the file system or privileges refuse.
bool setImmutable(const std::string& path, bool on) {
    // Read-only access is enough to change flags, and it is needed to clear the flag again,
    // because an immutable file cannot be opened for writing. O_NONBLOCK keeps the open from
    // waiting on a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
#endif

// Replaces any earlier content. The folder must already exist.
void putBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(files::nativePath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors still hidden in the buffer; a failed open or write also ends up
    // here.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

// Writes under the same default name each time, so a second save in one folder replaces the first.
std::string saveOf(const std::string& folder, const SaveBuilder& builder,
                   const std::string& name = "game.sav") {
    std::string path = folder + "/" + name;
    putBytes(path, builder.build());
    return path;
}

std::string good(const std::string& folder) {
    return saveOf(folder, sweepBuilder());
}

// Returns a recipe, not a file: the shortened save is built when the recipe is called with a
// folder. The length is an offset from sweepLayout, which describes the same builder.
std::function<std::string(const std::string&)> cutAt(FilePos length) {
    return [length](const std::string& folder) {
        SaveBuilder b = sweepBuilder();
        b.truncateTo = length;
        return saveOf(folder, b);
    };
}

// Each call starts from a fresh builder, so a change made for one case cannot leak into another.
std::function<std::string(const std::string&)> with(const std::function<void(SaveBuilder&)>& change) {
    return [change](const std::string& folder) {
        SaveBuilder b = sweepBuilder();
        change(b);
        return saveOf(folder, b);
    };
}

// Each case has a name and a function that makes the file in a given folder and returns its path.
// The last four add a function that takes that path and interferes with the good save; it returns
// a guard to keep alive, or null when there is nothing to undo.
std::vector<BadSave> makeBadSaves() {
    // Offsets come from the untouched sweep save, so every cut is placed relative to a block of
    // the very bytes being cut.
    const SaveLayout& l = sweepLayout();
    const GeneralLayout& g = l.generals.at(kSweepGeneral);
    std::vector<BadSave> saves{
        {"empty file",
         [](const std::string& f) {
             putBytes(f + "/empty.sav", {});
             return f + "/empty.sav";
         }},
        {"one-byte file",
         [](const std::string& f) {
             putBytes(f + "/one.sav", {0x1F});
             return f + "/one.sav";
         }},
        {"cut in the record header", cutAt(g.signatureStart + 4)},
        {"cut in the troops block", cutAt(g.troopsPos + 10)},
        {"cut in the abilities block", cutAt(g.abilityPos + 40)},
        {"cut in the castle marker", cutAt(l.castleMarker + 3)},
        {"cut in the castle records", cutAt(l.castleOwnerPos.at(kSweepCastle) - 5)},
        {"cut in the stage anchor", cutAt(l.anchorStart + 5)},
        {"cut in the stage record", cutAt(l.stagePos + 3)},
        {"no \"CCastle\"", with([](SaveBuilder& b) { b.withCastleMarker = false; })},
        {"no stage anchor", with([](SaveBuilder& b) { b.withAnchor = false; })},
        {"\"CBattle\" before the anchor", with([](SaveBuilder& b) { b.beforeCastles = "CBattle"; })},
        {"\"CBattle\" before the stage record", with([](SaveBuilder& b) { b.battleBeforeStage = true; })},
        {"a folder",
         [](const std::string& f) {
             std::filesystem::create_directory(files::nativePath(f + "/folder.sav"));
             return f + "/folder.sav";
         }},
        {"a missing path", [](const std::string& f) { return f + "/missing.sav"; }},
        {"an empty path", [](const std::string&) { return std::string(); }},
#ifdef _WIN32
        // Windows' null device, opened as a file opens: no ordinary file either.
        {"a device", [](const std::string&) { return std::string("\\\\.\\NUL"); }},
#else
        {"a named pipe",
         [](const std::string& f) {
             std::string path = f + "/pipe.sav";
             // A pipe has a path like a file, but a plain open for reading waits until some writer
             // appears.
             if (::mkfifo(path.c_str(), 0600) != 0) {
                 throw std::runtime_error("mkfifo: " + std::string(std::strerror(errno)));
             }
             return path;
         }},
#endif
        {"a path with spaces and non-ASCII letters",
         [](const std::string& f) {
             // The escapes spell out UTF-8 bytes, so the name does not depend on the source file's
             // encoding. The folder has to be made first, as saveOf does not create it.
             std::filesystem::create_directory(files::nativePath(f + "/my saves \xE6\x88\xA6\xE5\x9B\xBD"));
             return saveOf(f + "/my saves \xE6\x88\xA6\xE5\x9B\xBD", sweepBuilder(),
                           "J\xC3\xBCrgen's game.sav");
         }},
#ifdef _WIN32
        // The temporary folder's path starts with a drive letter; spelled with backslashes alone, and
        // with forward slashes alone.
        {"a path with backslashes and a drive letter",
         [](const std::string& f) {
             const std::string path = saveOf(f, sweepBuilder());
             // saveOf joins with a forward slash; make_preferred turns every slash into a
             // backslash.
             return files::utf8Path(files::nativePath(path).make_preferred());
         }},
        {"a path with forward slashes and a drive letter",
         [](const std::string& f) {
             const std::string path = saveOf(f, sweepBuilder());
             return files::utf8Path(files::nativePath(path).generic_wstring());
         }},
#endif
        {"unwritable at apply", good,
         [](const std::string& path) {
             std::string why;
             auto guard = Unwritable::make(path, why);
             if (!guard) {
                 // If the file cannot be protected the case stops with the reason, rather than
                 // going on with a file that is still writable.
                 throw SweepSkip(why);
             }
             return guard;
         }},
        {"replaced by another save between read and apply", good,
         [](const std::string& path) {
             SaveBuilder other = sweepBuilder();
             // A complete save built the same way, with just this general's men changed, takes
             // over the same path.
             other.general(kSweepGeneral).men = 4321;
             putBytes(path, other.build());
             return std::unique_ptr<Unwritable>();
         }},
        {"shortened between read and apply", good,
         [](const std::string& path) {
             // Cuts at the start of the general's troops block, so offsets found in the full file
             // now point past its end.
             std::filesystem::resize_file(
                 path, static_cast<std::uintmax_t>(sweepLayout().generals.at(kSweepGeneral).troopsPos));
             return std::unique_ptr<Unwritable>();
         }},
        {"grown between read and apply", good,
         [](const std::string& path) {
             // The old bytes and their offsets stay as they were; only the length grows. The
             // temporary stream closes at the end of this statement, so the bytes are handed over
             // before the return.
             std::ofstream(path, std::ios::binary | std::ios::app) << std::string(100, 'x');
             return std::unique_ptr<Unwritable>();
         }},
    };
    return saves;
}

}  // namespace

#ifdef _WIN32
std::unique_ptr<Unwritable> Unwritable::make(const std::string& path, std::string& why) {
    // The read-only attribute would not stop Wine run as root; a lock stops every program.
    files::File lock(lockAgainstWriting(path));
    // Failure is reported through a null result and the text in why, not by an exception.
    if (!lock.isOpen()) {
        why = "cannot lock " + path + " against writing: Windows error " + std::to_string(::GetLastError());
        return nullptr;
    }
    auto guard = std::unique_ptr<Unwritable>(new Unwritable(path, How::Locked));
    // The lock must move into the guard; left in the local variable, it would not last beyond this
    // function.
    guard->lock_ = std::move(lock);
    return guard;
}

Unwritable::~Unwritable() = default;
#else
// Picks the first means that works for the current user. An ordinary user is stopped by cleared
// write bits; root ignores those, so it gets the immutable flag or, failing that, a read-only
// mount. The mount tree is made private first so that the bind does not spread to other
// namespaces. The guard records the means, so that the destructor can undo it.
std::unique_ptr<Unwritable> Unwritable::make(const std::string& path, std::string& why) {
    if (::geteuid() != 0) {
        if (::chmod(path.c_str(), 0444) == 0) {
            return std::unique_ptr<Unwritable>(new Unwritable(path, How::WriteBits));
        }
        why = "cannot clear the write bits of " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (setImmutable(path, true)) {
        return std::unique_ptr<Unwritable>(new Unwritable(path, How::Immutable));
    }
    // Kept as text now, because the calls below overwrite errno.
    const std::string immutableError = std::strerror(errno);
    // The file bound read-only onto itself, in a mount namespace of this process and its children.
    if (::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0) {
        // A bind mount ignores the read-only flag when first made, so a second call has to remount
        // it.
        if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) {
            return std::unique_ptr<Unwritable>(new Unwritable(path, How::ReadOnlyMount));
        }
        ::umount(path.c_str());
    }
    why = "as root, neither the immutable flag (" + immutableError + ") nor a read-only bind mount (" +
          std::strerror(errno) + ") can stop writes to " + path;
    return nullptr;
}

// Undoes only what make did. The guard must go before the TempFolder that holds the file, since an
// immutable file cannot be deleted.
Unwritable::~Unwritable() {
    switch (how_) {
        case How::WriteBits:
            ::chmod(path_.c_str(), 0644);
            break;
        case How::Immutable:
            setImmutable(path_, false);
            break;
        // Uncovers the same file underneath; the process stays in its own mount namespace.
        case How::ReadOnlyMount:
            ::umount(path_.c_str());
            break;
        case How::Locked:
            break;
    }
}
#endif

// The common starting point of the sweep: the layout and the damaged saves rely on it giving the
// same save each time.
SaveBuilder sweepBuilder() {
    return {};
}

// Built on the first call and kept until the program ends, so references into it stay valid. The
// build is run for the positions it fills in; its bytes are dropped.
const SaveLayout& sweepLayout() {
    static const SaveLayout layout = [] {
        SaveLayout l;
        sweepBuilder().build(&l);
        return l;
    }();
    return layout;
}

// The table is made once, on first use. That writes no files; they appear when a case's function
// is called.
const std::vector<BadSave>& badSaves() {
    static const std::vector<BadSave> saves = makeBadSaves();
    return saves;
}

std::string snapshot(const std::string& path) {
    std::error_code error;
    // The type is checked before opening, since opening a pipe could block. The error argument
    // makes a failed check count as no file instead of throwing.
    if (path.empty() || !std::filesystem::is_regular_file(files::nativePath(path), error)) {
        return "<none>";
    }
    std::ifstream in(files::nativePath(path), std::ios::binary);
    // Stream buffer iterators copy every byte, white space included.
    return {std::istreambuf_iterator<char>(in), {}};
}

TempFolder::TempFolder() : path_(makeTemporaryFolder("tv-sweep-")) {}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Removes the folder with everything in it. The error argument keeps a failed removal from
    // throwing out of the destructor; what could not be deleted stays behind.
    std::filesystem::remove_all(files::nativePath(path_), ignored);
}

}  // namespace tv::test
