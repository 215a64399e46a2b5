// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/file_access.h"
#include "engine/types.h"
#include "testing/save_builder.h"

// Broken, missing and hostile saves for the sweeps that drive them through the engine, the window
// and the companion: each must end in a clear message or outcome, and touch no byte it was not
// asked to write.
namespace tv::test {

// The general the sweeps read (Tavrin, roster list index 1), the castle they look up.
inline constexpr std::uint8_t kSweepGeneral = 125;
inline constexpr const char* kSweepCastle = "Odawara";

// An input that cannot be made on this machine; the sweeps report it and go on.
class SweepSkip : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stops every write to a file while it lives. As root, where the permission bits do not stop a
// write, the file is made immutable, or else bound read-only onto itself in a private mount
// namespace; elsewhere its write bits are cleared. On Windows it gets the read-only attribute.
class Unwritable {
public:
    // nullptr, with the reason in `why`, when neither works here.
    static std::unique_ptr<Unwritable> make(const std::string& path, std::string& why);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

private:
    enum class How { WriteBits, Immutable, ReadOnlyMount, Locked };
    Unwritable(std::string path, How how) : path_(std::move(path)), how_(how) {}
    std::string path_;
    How how_;
    files::File lock_;
};

struct BadSave {
    std::string name;
    // Creates the input inside folder and returns the path to open.
    std::function<std::string(const std::string& folder)> make;
    // Done to the path after a successful read and before the apply; may return a guard that keeps
    // its effect until the apply is over. Unset for inputs that are bad from the start.
    std::function<std::unique_ptr<Unwritable>(const std::string& path)> betweenReadAndApply = nullptr;
};

// The sweep's inputs, in a fixed order.
const std::vector<BadSave>& badSaves();

// The save the inputs are made from, and its layout.
SaveBuilder sweepBuilder();
const SaveLayout& sweepLayout();

// The file's bytes, or "<none>" when there is no ordinary file at path.
std::string snapshot(const std::string& path);

// A folder removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace tv::test
