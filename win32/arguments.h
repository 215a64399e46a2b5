// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "form/window_arguments.h"

namespace tv::ui::win32 {

using Arguments = ui::Arguments;

// The command line of the Windows window: the shared reading, with its languages, "/?" for the help.
Arguments readArguments(const std::vector<std::string>& arguments);
std::string usageText();
std::string versionText();

}  // namespace tv::ui::win32
