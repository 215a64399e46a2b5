// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

#include "engine/message.h"

namespace tv::ui::qt {

// A message in the player's language: its text translated by what it says, each value shown as its
// kind asks (a name as it stands, a field by the window's caption for it, a system failure in the
// player's words).
QString shown(const Message& message);
// A text of the window as the model holds it (a caption, a list entry, the guide): its translation
// line by line; a name or a number, which no translation knows, stays as it is.
QString shownText(std::string_view english);

}  // namespace tv::ui::qt
