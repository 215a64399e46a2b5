// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tv::ui::qt {

// The window's and the notification area's icon, from the six-image icon file the build draws
// (16, 32 and 48 px, each at 4 and 8 bits per pixel): one picture per size, the 8-bit one.
QIcon windowIcon();

}  // namespace tv::ui::qt
