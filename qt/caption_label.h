// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tv::ui::qt {

// A label drawn as the window's design face draws captions: wrapped at blanks, one em from line to
// line. The faces that stand in for the design face have line boxes half as tall again, which would
// push a caption's second line out of its label.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The distance from one line's top to the next: the font's em.
    int linePitch() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tv::ui::qt
