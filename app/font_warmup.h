// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace tv::app {

// Has fontconfig read its configuration and font caches on a second thread while the application
// connects to the display and loads its plugins: the first text the window lays out waits for that
// reading otherwise. The destructor waits for it; let it go before the first font is asked for.
class FontWarmup {
public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;
    void wait();

private:
    std::thread reader_;
};

}  // namespace tv::app
