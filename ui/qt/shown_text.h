// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace tv::ui::qt {

// The model's English as the window shows it, in the language whose translations are installed. A
// text the translations do not know stays as it is: names of generals, castles and clans, numbers,
// paths, and everything while the window speaks English.

// A caption, list entry or the guide, as a whole (a text of several lines line by line): what the
// translations do not know as it stands (a path, a name) stays as it is.
QString shownText(std::string_view english);
// A tool tip or a name for assistive tools, which the model may build from values ("soldiers (0 to
// 32767)", "top, bow").
QString shownDescription(std::string_view english);
// A message: whole where the translations know it, else by the pattern it was built from (its
// values put into the translated pattern, each shown as its kind says), else line by line.
QString shownMessage(std::string_view english);
// The journal's description of a change ("Tavrin Sadaharu: men, armyType; castle Odawara").
QString shownChange(std::string_view description);

}  // namespace tv::ui::qt
