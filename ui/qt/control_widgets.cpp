#include "ui/qt/control_widgets.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>

#include "ui/qt/look.h"

namespace tv::ui::qt {

QString pictureResource(const QString& name) {
    return QStringLiteral(":/pictures/") + name;
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPictures(const QString& normal, const QString& pressed, const QString& disabled) {
    auto load = [](const QString& name) {
        return Picture{name, name.isEmpty() ? QPixmap() : QPixmap(pictureResource(name))};
    };
    normal_ = load(normal);
    pressed_ = load(pressed);
    disabled_ = load(disabled);
    update();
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
    return normal_.pixmap.isNull() ? QSize(32, 32) : normal_.pixmap.size() + QSize(4, 4);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const QPixmap& pixmap = current().pixmap;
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
    pixmap_ = source.isEmpty() ? QPixmap() : QPixmap(source);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (pixmap_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap_);
}

}  // namespace tv::ui::qt
