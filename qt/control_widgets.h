// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tv::ui::qt {

// A button drawn with a picture, another picture while pressed and a third while disabled
// (a missing state picture falls back to the normal one).
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);
    // Resource names under :/pictures/; empty = none.
    void setPictures(const QString& normal, const QString& pressed, const QString& disabled);
    // The name of the picture drawn in the current state.
    QString currentPictureName() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Decoded when first drawn: most buttons are never pressed or disabled.
    struct Picture {
        QString name;
        mutable QPixmap pixmap;
        mutable bool decoded = false;
        const QPixmap& picture() const;
    };
    const Picture& current() const;
    Picture normal_;
    Picture pressed_;
    Picture disabled_;
};

// A check box drawn as a button that stays down while checked. Checked, it draws a check mark in a strip
// of its own at the left, and the caption, wrapped at blanks, takes the rest: the mark covers no word.
class CheckButton : public QPushButton {
    Q_OBJECT
public:
    explicit CheckButton(QWidget* parent = nullptr);
    // The caption as given; text() holds it as drawn, broken into lines that fit captionRect().
    void setCaption(const QString& caption);
    QRect captionRect() const;
    // Empty while unchecked.
    QRect checkMarkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void checkStateSet() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect contents() const;
    void wrapCaption();

    QString caption_;
};

// An image box: its picture stretched over the whole box.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // A resource path (":/pictures/...") or a file path; empty clears the box.
    void setSource(const QString& source);
    const QString& source() const { return source_; }
    bool hasPicture() const { return !picture().isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& picture() const;

    QString source_;
    mutable QPixmap pixmap_;
    mutable bool decoded_ = true;
};

// An embedded picture (a name under :/pictures/) or a picture file as the window shows it: one with words
// on it has one of its own in each language the window speaks, in a folder named for the language
// (":/pictures/ja/about.jpg", "Portrait/ja/Default.jpg"); a picture without one is shared.
QString pictureResource(const QString& name);
QString pictureFile(const QString& path);

}  // namespace tv::ui::qt
