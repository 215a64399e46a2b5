// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/font_warmup.h"

#include <fontconfig/fontconfig.h>

namespace tv::app {

// Runs fontconfig's initialisation on a thread started at construction and joined by wait().
FontWarmup::FontWarmup() : reader_([] { FcInit(); }) {}

FontWarmup::~FontWarmup() {
    wait();
}

void FontWarmup::wait() {
    // False once joined, so the destructor may wait again after main has.
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace tv::app
