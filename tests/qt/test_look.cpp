// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

#include "qt/bindings.h"
#include "qt/look.h"

namespace tv::ui::qt {
namespace {

// Checks the conversions between the model's values and Qt's: colours, fonts, file filters,
// wrapped captions, line ends and progress ranges. Each is a plain call from input to result,
// mostly run over a table of cases, with a trace naming the case that failed. The font tests look
// at the families installed on the machine and name DejaVu faces outright, so they need those
// fonts present.
TEST(Look, ReadsColoursAsBlueGreenRed) {
    struct Case {
        Colour colour;
        QColor expected;
    };
    // The lowest byte is red: 0x0080FFFF splits into blue 0x80, green 0xFF and red 0xFF, which
    // QColor takes in the opposite order.
    const Case cases[] = {
        {0x0080FFFFu, QColor(0xFF, 0xFF, 0x80)},  // light-yellow field text
        {0x0000FFFFu, QColor(0xFF, 0xFF, 0x00)},  // the path label
        {0x0080FF80u, QColor(0x80, 0xFF, 0x80)}, {0x00C0FFC0u, QColor(0xC0, 0xFF, 0xC0)},
        {0x00000000u, QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colour);
        EXPECT_EQ(toQColor(c.colour), c.expected);
    }
}

// Values with the top bit set name a system colour by index instead of holding blue, green and
// red, so they need a lookup. Lightness runs from 0 to 255, and below 64 counts as dark here.
TEST(Look, DrawsSystemTextColoursDarkUnderLightYellowText) {
    for (Colour system : {0x80000007u, 0x80000008u, 0x80000012u}) {
        SCOPED_TRACE(system);
        EXPECT_LT(toQColor(system).lightness(), 64);
    }
}

TEST(Look, SubstitutesMissingFacesButKeepsSizeWeightAndSlant) {
    const QFont base;
    const QFont font = toQFont(Font{"宋体", 10.5, 700, false, 134}, base);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.5);
    EXPECT_EQ(font.weight(), QFont::Bold);
    // Which substitute is found depends on the machine, so the test asks just that the family is
    // an installed one.
    EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << font.family().toStdString();

    const QFont bookman = toQFont(Font{"Bookman Old Style", 9, 600, true, 0}, base);
    EXPECT_EQ(bookman.weight(), QFont::DemiBold);
    EXPECT_TRUE(bookman.italic());
    EXPECT_TRUE(QFontDatabase::hasFamily(bookman.family())) << bookman.family().toStdString();
}

TEST(Look, AFaceWithNoInstalledLookAlikeKeepsEachCallersOwnFace) {
    // Asked twice: the second answer comes from what the first one learnt about the installed faces.
    for (int round = 0; round < 2; ++round) {
        // Both callers ask for the same missing face with different base fonts. If the first
        // caller's fallback were remembered as the answer for that face, the second would get
        // DejaVu Serif instead of DejaVu Sans Mono.
        for (const char* family : {"DejaVu Serif", "DejaVu Sans Mono"}) {
            SCOPED_TRACE(family);
            const QFont base(QString::fromUtf8(family));
            EXPECT_EQ(toQFont(Font{"No Such Face 9z", 9, 400, false, 0}, base).family(), base.family());
        }
        // An installed face wins over the base font, even after the misses above.
        EXPECT_EQ(
            toQFont(Font{"DejaVu Sans", 9, 400, false, 0}, QFont(QStringLiteral("DejaVu Serif"))).family(),
            QStringLiteral("DejaVu Sans"));
    }
}

TEST(Look, ConvertsWindowsFileFiltersToQtFilters) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    // Captions and patterns alternate between the bars. Each pair becomes "caption (patterns)",
    // pairs are joined by ";;", semicolons turn into blanks and "*.*" becomes "*". A last caption
    // without a pattern stays as it is.
    const Case cases[] = {
        {"save files(*.sav)|*.sav|all files(*.*)|*.*", "save files(*.sav) (*.sav);;all files(*.*) (*)"},
        {"pictures|*.jpg;*.bmp", "pictures (*.jpg *.bmp)"},
        {"", ""},
        {"save files(*.sav)|*.sav|dangling", "save files(*.sav) (*.sav);;dangling"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(toQtFileFilter(c.filter).toStdString(), c.expected);
    }
}

TEST(Look, WrapsButtonCaptionsAtBlanksToTheirWidth) {
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    // Measured with the same metrics the call gets, so "Join in" fits to the pixel and the limit
    // itself counts as fitting. At width 1 each word still stays whole on its own line.
    const int twoWords = metrics.horizontalAdvance(QStringLiteral("Join in"));
    struct Case {
        const char* label;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"wide enough for all", 10 * twoWords, "Join in me"},
        {"two words a line", twoWords, "Join in\nme"},
        {"narrower than any word", 1, "Join\nin\nme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(wrapToWidth(QStringLiteral("Join in me"), metrics, c.width).toStdString(), c.expected);
    }
}

TEST(Look, KeepsCrLfInTheModelAndLfInTheWidget) {
    const std::string model = "line one\r\nline two\r\n";
    EXPECT_EQ(toWidgetText(model), QStringLiteral("line one\nline two\n"));
    EXPECT_EQ(toModelText(toWidgetText(model)), model);
}

TEST(ProgressScale, MirrorsSmallIntegerRangesAndClampsOverruns) {
    const ProgressScale scale{1, 200};
    EXPECT_EQ(scale.widgetMinimum(), 1);
    EXPECT_EQ(scale.widgetMaximum(), 200);
    EXPECT_EQ(scale.widgetValue(57), 57);
    EXPECT_EQ(scale.widgetValue(201), 200);  // a scan reports length + 1 at its end
    EXPECT_EQ(scale.widgetValue(0), 1);
}

TEST(ProgressScale, ScalesLargeOrFractionalRangesIntoTheWidgetsInts) {
    // The ranges cover a maximum beyond a 32-bit int, a fractional one and one in the millions;
    // the checks compare ends and middle, not exact steps.
    for (const ProgressScale scale : {ProgressScale{1, 5e9}, ProgressScale{0, 2.5}, ProgressScale{1, 2e6}}) {
        SCOPED_TRACE(scale.maximum);
        EXPECT_EQ(scale.widgetValue(scale.minimum), scale.widgetMinimum());
        EXPECT_EQ(scale.widgetValue(scale.maximum), scale.widgetMaximum());
        EXPECT_EQ(scale.widgetValue(scale.maximum * 2), scale.widgetMaximum());
        const int middle = scale.widgetValue((scale.minimum + scale.maximum) / 2);
        // A tolerance of one step allows for rounding where the range has no whole middle.
        EXPECT_NEAR(middle, (scale.widgetMinimum() + scale.widgetMaximum()) / 2.0, 1.0);
        // NaN compares false with both ends, so an ordinary clamp would let it through to the
        // conversion to int.
        EXPECT_EQ(scale.widgetValue(std::nan("")), scale.widgetMinimum());
    }
}

}  // namespace
}  // namespace tv::ui::qt
