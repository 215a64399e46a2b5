// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

#include <string>

#include "form/controls.h"

namespace tv::ui::qt {

// 15 twips make one pixel at 96 dpi; Qt scales logical pixels for other densities.
constexpr int kTwipsPerPixel = 15;
// The original window's border: outer width = client width + 90 twips.
constexpr int kBorderTwips = 90;

int twipsToPixels(int twips);
QRect toPixels(const Rect& rect);
// Client width in pixels for a model outer width in twips.
int clientWidthForOuter(int outerTwips);

// 0x00BBGGRR, or one of the dark system colours 0x800000nn.
QColor toQColor(Colour colour);
// Marks the focused control: light enough to stand out on the dark fields.
QColor focusColour();

// The named faces are rarely installed; an installed look-alike stands in, size and weight kept.
QFont toQFont(const Font& font, const QFont& base);
// The window's own face for controls that name none: a small sans serif, as the design assumes.
QFont windowFont(const QFont& base);
// The installed CJK face, serif (Song style) or sans, whose glyph forms are those of the default
// locale's script: Japanese forms for Japanese, Traditional Chinese forms for Traditional Chinese,
// Simplified Chinese forms otherwise.
QString cjkFamily(bool serif);

// "desc|pattern|desc|pattern" (patterns split by ';') into Qt's "desc (pattern);;..." form.
QString toQtFileFilter(const std::string& filter);

// A caption broken into lines at blanks so that each line fits width pixels, as a button drawn by
// the platform wraps its caption; a word longer than the width keeps a line of its own.
QString wrapToWidth(const QString& caption, const QFontMetrics& metrics, int width);

QString toQString(const std::string& text);
std::string toStdString(const QString& text);

// Multi-line boxes hold CR LF line ends in the model and plain LF in the widget.
QString toWidgetText(const std::string& modelText);
std::string toModelText(const QString& widgetText);

}  // namespace tv::ui::qt
