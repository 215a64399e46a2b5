// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/message.h"

namespace tv::ui {

// A view's translations: the text in the context, in the player's language, or english itself where
// none is known. Every view renders through the two functions below, so they show the same words.
using Translate = std::function<std::string(const char* context, const char* english)>;

// A message in the player's language: its text translated by what it says, each value shown as its
// kind asks (a name as it stands, a field by the window's caption for it, a system failure in the
// player's words).
std::string renderMessage(const Message& message, const Translate& translate);
// A text of the window as the model holds it (a caption, a list entry, the guide): its translation
// line by line; a name or a number, which no translation knows, stays as it is.
std::string renderText(std::string_view english, const Translate& translate);

}  // namespace tv::ui
