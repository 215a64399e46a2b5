// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/control_widgets.h"

#include <QFile>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/qt/language.h"
#include "ui/qt/look.h"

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
