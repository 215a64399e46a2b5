// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "form/window_arguments.h"

namespace tv::app {

using Arguments = ui::Arguments;

// The command line of the Qt window: the shared reading, with the languages the Qt window speaks.
Arguments readArguments(const std::vector<std::string>& arguments);

std::string usageText(const std::string& program);
std::string versionText();

}  // namespace tv::app
