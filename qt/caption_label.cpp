// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/caption_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace tv::ui::qt {

namespace {

// Where the baseline lies in a line's em box, as in the CJK faces' ideographic em box.
constexpr double kBaselineInEm = 0.88;

}  // namespace

int CaptionLabel::linePitch() const {
    return QFontInfo(font()).pixelSize();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    // An empty caption asks nothing of the font: the save's path label has no face to load at start.
    if (text().isEmpty()) {
        return;
    }
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    const int pitch = linePitch();
    const double baseline = std::round(pitch * kBaselineInEm);
    layout.beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, i * pitch + baseline - line.ascent()));
    }
    layout.endLayout();

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

}  // namespace tv::ui::qt
