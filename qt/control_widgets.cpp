// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/control_widgets.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

#include "qt/language.h"
#include "qt/look.h"

namespace tv::ui::qt {

QString pictureResource(const QString& name) {
    // A picture with a word on it has one of its own in each language the window speaks.
    const std::string language = currentLanguage();
    if (language != "en") {
        QString own = QStringLiteral(":/pictures/%1/%2").arg(QString::fromStdString(language), name);
        if (QFile::exists(own)) {
            return own;
        }
    }
    return QStringLiteral(":/pictures/") + name;
}

QString pictureFile(const QString& path) {
    const std::string language = currentLanguage();
    if (language != "en") {
        const QFileInfo file(path);
        QString own =
            file.dir().filePath(QString::fromStdString(language) + QLatin1Char('/') + file.fileName());
        if (QFile::exists(own)) {
            return own;
        }
    }
    return path;
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPictures(const QString& normal, const QString& pressed, const QString& disabled) {
    normal_ = Picture{normal, {}, normal.isEmpty()};
    pressed_ = Picture{pressed, {}, pressed.isEmpty()};
    disabled_ = Picture{disabled, {}, disabled.isEmpty()};
    update();
}

const QPixmap& PictureButton::Picture::picture() const {
    if (!decoded) {
        decoded = true;
        pixmap = QPixmap(pictureResource(name));
    }
    return pixmap;
}

const PictureButton::Picture& PictureButton::current() const {
    if (!isEnabled() && !disabled_.name.isEmpty()) {
        return disabled_;
    }
    if (isDown() && !pressed_.name.isEmpty()) {
        return pressed_;
    }
    return normal_;
}

QString PictureButton::currentPictureName() const {
    return current().name;
}

QSize PictureButton::sizeHint() const {
    const QPixmap& normal = normal_.picture();
    return normal.isNull() ? QSize(32, 32) : normal.size() + QSize(4, 4);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const QPixmap& pixmap = current().picture();
    if (pixmap.isNull()) {
        return;
    }
    // The pictures are larger than some buttons: shrink to fit, keep the proportions, centre.
    const QRect area = rect().adjusted(2, 2, -2, -2);
    const QSize size = pixmap.size().scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    if (isDown()) {
        target.translate(1, 1);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, pixmap);
    if (hasFocus()) {
        // A dark ring with a light one inside shows on the pale pictures and the dark window alike.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.setPen(QPen(focusColour(), 2));
        painter.drawRect(rect().adjusted(3, 3, -3, -3));
    }
}

CheckButton::CheckButton(QWidget* parent) : QPushButton(parent) {
    setCheckable(true);
}

void CheckButton::setCaption(const QString& caption) {
    caption_ = caption;
    wrapCaption();
}

QRect CheckButton::contents() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

QRect CheckButton::checkMarkRect() const {
    if (!isChecked()) {
        return {};
    }
    // As wide as a digit and as high as a capital: the size of a letter beside the caption.
    const QRect area = contents();
    const QSize mark(fontMetrics().horizontalAdvance(QLatin1Char('0')), fontMetrics().capHeight());
    return {area.left() + 1, area.center().y() - mark.height() / 2, mark.width(), mark.height()};
}

QRect CheckButton::captionRect() const {
    QRect area = contents();
    if (isChecked()) {
        area.setLeft(checkMarkRect().right() + 1 + fontMetrics().horizontalAdvance(QLatin1Char(' ')) / 2);
    }
    return area;
}

void CheckButton::wrapCaption() {
    const QString wrapped = wrapToWidth(caption_, fontMetrics(), captionRect().width());
    if (text() != wrapped) {
        setText(wrapped);
    }
}

void CheckButton::checkStateSet() {
    QPushButton::checkStateSet();
    wrapCaption();  // the mark takes its strip, or gives it back
}

void CheckButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    wrapCaption();
}

void CheckButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // An edit marks the button in bold: the lines are broken anew for the wider letters.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        wrapCaption();
    }
}

void CheckButton::paintEvent(QPaintEvent*) {
    // A push button's own drawing (bevel, label, focus), with the label kept to the caption's room.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QStyleOptionButton label = option;
    label.rect = captionRect();
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    const QRectF mark = checkMarkRect();
    if (mark.isEmpty()) {
        return;
    }
    QPainterPath tick(QPointF(mark.left(), mark.top() + mark.height() * 0.55));
    tick.lineTo(mark.left() + mark.width() * 0.4, mark.bottom());
    tick.lineTo(mark.right(), mark.top());
    QPen pen(palette().color(QPalette::ButtonText), std::max(1.5, mark.width() / 4.0));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawPath(tick);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setSource(const QString& source) {
    if (source == source_) {
        return;
    }
    source_ = source;
    pixmap_ = QPixmap();
    // An embedded picture never changes: it is decoded when first drawn (the right half's picture
    // not before the window is widened). A file is read now, as it is when the player chose it.
    decoded_ = !source.startsWith(QLatin1String(":/"));
    if (decoded_ && !source.isEmpty()) {
        pixmap_ = QPixmap(source);
    }
    update();
}

const QPixmap& PictureBox::picture() const {
    if (!decoded_) {
        decoded_ = true;
        pixmap_ = QPixmap(source_);
    }
    return pixmap_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap& pixmap = picture();
    if (pixmap.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
}

}  // namespace tv::ui::qt
