// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/window_layout.h"

#include "engine/message.h"

namespace tv::ui {

namespace {

// Holds the window's design as one constant table, a row per control with its place, tab index,
// tool tip, colours and font style, and turns a font style into a concrete font. windowLayout()
// hands the table out as a view; a row carries only a FontStyle, which fontOf() resolves on
// request. Rows are matched by objectName, with array members written as name, underscore and
// index, such as "Option2_0". Row order is the z-order, so moving a row changes what covers what:
// a frame precedes its buttons, and "biotext" stays last. Controls inside a frame are placed
// relative to that frame.
constexpr Colour kPanelGreen = 0x0080FF80;
// Used as a background only: the "top" buttons, the exact-case box and the roster button.
// kPanelGreen serves on both sides, as the background of boxes and as the letter colour of the
// transparent grid captions.
constexpr Colour kPaleGreen = 0x00C0FFC0;
// Colours are laid out as 0x00BBGGRR, blue before red. Here blue is 0x80, green 0xFF and red 0xFF,
// which gives light yellow; read as RRGGBB the same number would be a pale cyan, so swap the outer
// bytes when copying a web colour.
constexpr Colour kLightYellow = 0x0080FFFF;
// Red and green full, blue zero. Only the save path and the notice use it, both transparent
// labels, so it colours their letters and never a background.
constexpr Colour kYellow = 0x0000FFFF;
// A real colour, not a missing one: zero in a row sets the optional, while {} leaves it unset.
// Only the clan frame's caption asks for it.
constexpr Colour kBlack = 0x00000000;
// With the top bit set the number is no BGR value: the low byte is a Windows system colour index,
// here 7. Despite their names, the three text colours stand in the back position of their rows,
// since back comes before fore, and each is paired with light yellow letters.
constexpr Colour kMenuText = 0x80000007;  // system colours, mapped by the view
constexpr Colour kWindowText = 0x80000008;
// 0x12 is index 18 in decimal, the system's button text colour.
constexpr Colour kButtonText = 0x80000012;

// The Windows character set number for simplified Chinese, passed with the Song faces.
constexpr int kGb2312 = 134;

using F = FontStyle;

// clang-format off
const ControlLayout kLayout[] = {
    {"Image1", {0, 0, 4545, 6255}},
    {"Image2", {4560, 0, 4620, 6255}},

    // --- left half ----------------------------------------------------------------------------
    {"Command1", {120, 120, 735, 615}, 0, TV_TEXT("Window", "open a *.sav file for tavrin")},
    {"Label1", {840, 120, 2775, 615}, 1, {}, {}, kYellow, F::Song, true},
    {"about", {3600, 120, 855, 615}, 23, TV_TEXT("Window", "what's about the tool")},
    {"selectone", {1440, 840, 2055, 300}, 20, {}, kWindowText, kLightYellow},
    {"selecttwo", {1440, 840, 2055, 300}, 27, TV_TEXT("Window", "select a bonus general"), kMenuText, kLightYellow},
    {"other", {3600, 840, 855, 495}, 25, TV_TEXT("Window", "select bonus generals from other clans"), kWindowText, kLightYellow, F::SongBold},
    {"Frame2", {2640, 1200, 975, 1935}, 76, {}, kPanelGreen, kBlack},
    // As wide as the frame lets them be: "Imagaw" needs the room beside the button's circle.
    {"Option2_0", {50, 240, 900, 180}, 77, {}, kPanelGreen},
    {"Option2_1", {50, 480, 900, 180}, 78, {}, kPanelGreen},
    {"Option2_2", {50, 720, 900, 180}, 79, {}, kPanelGreen},
    {"Option2_3", {50, 960, 900, 180}, 80, {}, kPanelGreen},
    {"Option2_4", {50, 1200, 900, 180}, 81, {}, kPanelGreen},
    {"Option2_5", {50, 1440, 900, 180}, 82, {}, kPanelGreen},
    {"Option2_6", {50, 1680, 900, 180}, 83, {}, kPanelGreen},
    {"Image3", {3600, 1440, 855, 735}, -1, TV_TEXT("Window", "portrait of the general")},
    {"join", {3600, 2280, 855, 735}, 26, TV_TEXT("Window", "serve as one of tavrin clan"), kMenuText, kLightYellow, F::SongBold},
    {"Combo2", {1440, 3000, 1215, 300}, 24, TV_TEXT("Window", "his default army type"), kMenuText, kLightYellow},
    {"Frame1", {480, 4440, 3495, 735}, 17, {}, kButtonText, kLightYellow, F::SongBold},
    {"Text3", {480, 330, 1095, 375}, 18, TV_TEXT("Window", "current time in game"), kMenuText, kLightYellow},
    {"Combo1", {2160, 330, 855, 300}, 19, TV_TEXT("Window", "select a campaign number"), kWindowText, kLightYellow},
    {"ProgressBar1", {240, 5280, 4095, 255}, -1, TV_TEXT("Window", "the progress of searching the key data")},
    // Two lines from the campaign frame down to the buttons, over the bar it hides while shown.
    {"notice", {240, 5190, 4095, 435}, -1, {}, {}, kYellow, F::Default, true},
    {"bio", {1920, 5640, 735, 495}, 28, TV_TEXT("Window", "what's the describe about the general")},
    {"Command2", {480, 5760, 1335, 375}, 2, TV_TEXT("Window", "begin to have a modification (Ctrl+Return)")},
    {"Command3", {2760, 5760, 1335, 375}, 16, TV_TEXT("Window", "exit")},
    {"Text2_0", {1440, 1320, 1215, 375}, 3, TV_TEXT("Window", "assign his man quantity"), kMenuText, kLightYellow},
    {"Text2_1", {1440, 1800, 1215, 375}, 4, TV_TEXT("Window", "assign his horse quantity"), kMenuText, kLightYellow},
    {"Text2_2", {1440, 2280, 1215, 375}, 5, TV_TEXT("Window", "assign his musket quantity"), kMenuText, kLightYellow},
    {"Text1_1", {1440, 3360, 1215, 375}, 9, TV_TEXT("Window", "assign the ability of leadership for the general"), kMenuText, kLightYellow},
    {"Text1_2", {1440, 3840, 1215, 375}, 10, TV_TEXT("Window", "assign the birth year for the general"), kMenuText, kLightYellow},
    {"Label2_0", {120, 1320, 1215, 375}, -1, {}, {}, kLightYellow, F::SongBold, true},
    {"Label2_1", {120, 1800, 1215, 375}, -1, {}, kButtonText, kLightYellow, F::SongBold},
    {"Label2_2", {120, 2280, 1215, 375}, -1, {}, kButtonText, kLightYellow, F::SongBold},
    {"Label2_3", {120, 2880, 1335, 495}, -1, {}, kButtonText, kLightYellow, F::SongBold},
    {"Label2_4", {120, 3360, 1335, 375}, -1, {}, kButtonText, kLightYellow, F::SongBold},
    {"Label2_5", {120, 3840, 1335, 375}, -1, {}, kButtonText, kLightYellow, F::SongBold},
    {"Label2_6", {120, 840, 1320, 450}, -1, {}, {}, kLightYellow, F::SongBold, true},
    {"Option1_0", {3000, 3120, 975, 375}, 11, TV_TEXT("Window", "give your general a forever release"), kButtonText, kLightYellow, F::SongBold},
    {"Option1_1", {3000, 3600, 975, 375}, 12, TV_TEXT("Window", "to die another day"), kButtonText, kLightYellow, F::SongBold},

    // --- right half ---------------------------------------------------------------------------
    {"Label3_0", {4680, 600, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_1", {4680, 840, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_2", {4680, 1080, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_3", {4680, 1440, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_4", {4680, 1680, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_5", {4680, 1920, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_6", {4680, 2160, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_7", {4680, 2400, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_8", {5160, 360, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_9", {5880, 360, 735, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_10", {7320, 1320, 975, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_11", {5520, 3840, 2415, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_12", {6720, 600, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_13", {6720, 840, 615, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_14", {5160, 2760, 1935, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"Label3_15", {5160, 3480, 855, 255}, -1, {}, {}, kPanelGreen, F::Default, true},
    {"ability1_0", {5160, 600, 615, 270}, 31},
    {"ability1_1", {5160, 840, 615, 270}, 32},
    {"ability1_2", {5160, 1080, 615, 270}, 33},
    {"ability1_3", {5160, 1440, 615, 270}, 34},
    {"ability1_4", {5160, 1680, 615, 270}, 35},
    {"ability1_5", {5160, 1920, 615, 270}, 36},
    {"ability1_6", {5160, 2160, 615, 270}, 37},
    {"ability1_7", {5160, 2400, 615, 270}, 38},
    {"ability2_0", {5880, 600, 615, 270}, 39},
    {"ability2_1", {5880, 840, 615, 270}, 40},
    {"ability2_2", {5880, 1080, 615, 270}, 41},
    {"ability2_3", {5880, 1440, 615, 270}, 42},
    {"ability2_4", {5880, 1680, 615, 270}, 43},
    {"ability2_5", {5880, 1920, 615, 270}, 44},
    {"ability2_6", {5880, 2160, 615, 270}, 45},
    {"ability2_7", {5880, 2400, 615, 270}, 46},
    {"ability3_0", {7320, 600, 615, 270}, 48},
    {"ability3_1", {7320, 840, 615, 270}, 49},
    {"morale", {7320, 1560, 975, 270}, 47},
    {"CB_0", {6600, 1440, 495, 255}, 50, {}, kPaleGreen, {}, F::Bookman},
    {"CB_1", {6600, 1680, 495, 255}, 51, {}, kPaleGreen, {}, F::Bookman},
    {"CB_2", {6600, 1920, 495, 255}, 52, {}, kPaleGreen, {}, F::Bookman},
    {"CB_3", {6600, 2160, 495, 255}, 53, {}, kPaleGreen, {}, F::Bookman},
    {"CB_4", {6600, 2400, 495, 255}, 54, {}, kPaleGreen, {}, F::Bookman},
    {"Command4_0", {7440, 3000, 855, 375}, 67},
    {"Command4_1", {7320, 2400, 1095, 375}, 55},
    {"Command4_2", {7320, 1920, 1095, 375}, 56},
    {"captain_0", {6720, 3480, 495, 255}, 61},
    {"captain_1", {7320, 3480, 495, 255}, 62},
    {"captain_2", {7920, 3480, 495, 255}, 63},
    {"Text4", {5160, 3000, 1935, 375}, 66, {}, kPanelGreen},
    {"exactCase", {8400, 3000, 555, 375}, 68, TV_TEXT("Window", "letters match only in the case typed"), kPaleGreen},
    {"capnum", {6120, 3480, 375, 255}, 72, {}, {}, kPanelGreen, F::Default, true},
    {"castle", {5160, 4080, 1815, 330}, 59, {}, kPanelGreen, {}, F::Song},
    {"clan", {6960, 4080, 1335, 330}, 60, {}, kPanelGreen, {}, F::Song},
    {"roster", {8040, 600, 975, 375}, 73, TV_TEXT("Window", "every general in one table (Ctrl+T)"), kPaleGreen},
    {"guide", kGuidePanel, 30, {}, kPanelGreen},
    // The biography is laid over the lower left half when shown, so it comes last (topmost).
    {"biotext", kBiographyAtDesign, 29, {}, kPanelGreen},
};
// clang-format on

}  // namespace

// Maps each style to a font built afresh and returned by value. The switch has no default label,
// so a compiler that checks enum switches can point out a style added to FontStyle but not handled
// here.
Font fontOf(FontStyle style) {
    switch (style) {
        case FontStyle::Song:
            // The face name is a non-ASCII literal, so this source must keep its encoding; other
            // bytes would name a face the system does not find.
            return Font{"宋体", 10.5, 400, false, kGb2312};
        case FontStyle::SongBold:
            // Same face, size and character set as Song; only the weight differs, 700 for bold
            // against 400 for normal.
            return Font{"宋体", 10.5, 700, false, kGb2312};
        case FontStyle::Bookman:
            return Font{"Bookman Old Style", 9, 600, true, 0};
        // Leaves the switch rather than returning, so that Default shares the return below it.
        case FontStyle::Default:
            break;
    }
    // Reached for Default, and for a value outside the enumerators, so the function returns a font
    // on every path. It takes the Font type's own initial values.
    return Font{};
}

// Gives a read-only view and copies no row. The table has static storage, so the span and the
// pointers into it stay valid for callers that keep them.
std::span<const ControlLayout> windowLayout() {
    // The span takes its length from the array's type, so a row added to kLayout is included with
    // no count to update.
    return kLayout;
}

}  // namespace tv::ui
