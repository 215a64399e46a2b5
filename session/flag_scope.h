// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tv::ui {

// Raises a flag for one operation and restores its previous state on every exit.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

}  // namespace tv::ui
