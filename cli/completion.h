// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace tv::cli {

// A bash completion script for the companion, written from its own command table (subcommands and
// their options), the roster's general names, the castle names and the fields `set` takes.
std::string bashCompletion(const CLI::App& app);

}  // namespace tv::cli
