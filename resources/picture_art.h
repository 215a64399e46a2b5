// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <cstdint>

namespace tv {

// The emblem drawn for a clan: a ring around one of a few simple crest figures.
enum class MonFigure { Commas, Petals4, Bars, Scales, Petals5, Leaves, BarAndStars, Wheel };

struct PortraitLook {
    QString initials;
    QString subtitle;   // a smaller line under the initials; empty: none
    QString clanLabel;  // the band along the bottom; empty: none
    QColor colour;
    MonFigure mon = MonFigure::Commas;
    std::uint32_t seed = 1;  // small variations between generals of one clan
};

enum class ButtonState { Normal, Pressed, Disabled };
enum class ButtonSymbol { Scroll, Circle, Brush, Seal, Gate };

QImage drawWindowIcon(int side);
QImage drawLeftBackground(int width, int height);
QImage drawRightBackground(int width, int height);
// A picture button with its word; hanFamily names the face for a word in Han characters or kana.
QImage drawButton(int width, int height, const QString& word, ButtonSymbol symbol, ButtonState state,
                  const QString& hanFamily = {});
QImage drawPortrait(int width, int height, const PortraitLook& look);
// The portrait of a general without one, with the caption under it (none when empty); hanFamily as for
// drawButton.
QImage drawNoPortrait(int width, int height, const QString& caption, const QString& hanFamily = {});

}  // namespace tv
