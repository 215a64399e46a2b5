// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "form/controls.h"

namespace tv::ui {

// The guide's place in the right half, and the biography's: small at design, over the lower left half
// (the leadership, birth-year, live/dead and campaign fields) while the bio panel shows.
inline constexpr Rect kGuidePanel{4680, 4560, 4335, 1455};
inline constexpr Rect kBiographyAtDesign{3720, 3960, 735, 735};
inline constexpr Rect kBioPanel{120, 3130, 4335, 2165};

// The faces the window's design uses.
enum class FontStyle { Default, Song, SongBold, Bookman };
Font fontOf(FontStyle style);

// Where a control sits and how it looks at design time, found by its objectName.
struct ControlLayout {
    std::string_view objectName;
    Rect geometry;
    int tabIndex = -1;
    std::string_view toolTip{};
    std::optional<Colour> back{};
    std::optional<Colour> fore{};
    FontStyle font = FontStyle::Default;
    bool transparent = false;  // labels drawn over the background pictures
};

// Every control of the window, bottom of the z-order first: the background pictures lie beneath all
// others, and a frame comes before the controls it holds.
std::span<const ControlLayout> windowLayout();

}  // namespace tv::ui
