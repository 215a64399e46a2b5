// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <stdexcept>

#include "form/window_model.h"
#include "qt/look.h"
#include "qt/roster_window.h"
#include "qt/save_watcher.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

// Answers the program's requests to the desktop with Qt: modal boxes, the open dialog, a test read
// of a picture, and event handling during long scans. The file name last chosen or opened is
// shared state: showOpenDialog starts from its folder and returns it, and saveOpened replaces it
// before telling the recent list, the watcher and the roster window, each of which may be unset.
// The clock behind yieldToEvents starts here, since elapsed() has no meaning on a timer that was
// never started.
QtPlatform::QtPlatform() {
    sinceLastPump_.start();
}

QWidget* QtPlatform::boxParent() const {
    QWidget* active = QApplication::activeWindow();
    // The QPointer turns null once the window is destroyed; the box then has no parent instead of
    // a dangling one.
    return active != nullptr ? active : window_.data();
}

void QtPlatform::showMessage(const Message& message, MessageIcon icon) {
    showMessageWithDetails(message, icon, {});
}

void QtPlatform::showMessageWithDetails(const Message& message, MessageIcon icon,
                                        const std::vector<Message>& details) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    if (icon == MessageIcon::Information) {
        qtIcon = QMessageBox::Information;
    } else if (icon == MessageIcon::Exclamation) {
        qtIcon = QMessageBox::Warning;
    }
    QMessageBox box(qtIcon, QString::fromUtf8(WindowModel::kTitle), shown(message), QMessageBox::Ok,
                    boxParent());
    // Otherwise Qt guesses the format, and a text with angle brackets could be taken for rich
    // text.
    box.setTextFormat(Qt::PlainText);
    if (!details.empty()) {
        QString lines;
        for (const Message& line : details) {
            lines += shown(line) + QLatin1Char('\n');
        }
        box.setDetailedText(lines);
    }
    box.exec();
}

Platform::EditsChoice QtPlatform::askAboutUnappliedEdits() {
    QMessageBox box(
        QMessageBox::Question, QString::fromUtf8(WindowModel::kTitle),
        QCoreApplication::translate("Window", "The values you changed have not been written to the save."),
        QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel, boxParent());
    box.setInformativeText(
        QCoreApplication::translate("Window", "Apply them now, discard them, or go back to them?"));
    box.setDefaultButton(QMessageBox::Apply);
    box.setEscapeButton(QMessageBox::Cancel);
    // Escape and closing the box also end in Cancel, so neither applies nor discards the edits.
    switch (box.exec()) {
        case QMessageBox::Apply:
            return EditsChoice::Apply;
        case QMessageBox::Discard:
            return EditsChoice::Discard;
        default:
            return EditsChoice::Cancel;
    }
}

std::string QtPlatform::showOpenDialog(const std::string& filter) {
    QString folder;
    // The folder of the current file name comes first, then the remembered one; left empty, Qt
    // starts in the working directory.
    if (!fileName_.empty()) {
        folder = QFileInfo(toQString(fileName_)).absolutePath();
    } else if (recent_ != nullptr) {
        folder = recent_->lastFolder();
    }
    const QString chosen = QFileDialog::getOpenFileName(window_.data(), QString(), folder,
                                                        toQtFileFilter(toStdString(shownText(filter))),
                                                        nullptr, QFileDialog::HideNameFilterDetails);
    // A cancelled dialog keeps the file name chosen before.
    if (!chosen.isEmpty()) {
        fileName_ = toStdString(chosen);
    }
    // A cancel therefore looks like choosing the same file again; the result is empty only while
    // no name is held.
    return fileName_;
}

void QtPlatform::saveOpened(const std::string& path) {
    fileName_ = path;
    if (recent_ != nullptr) {
        recent_->add(toQString(path));
    }
    if (watcher_ != nullptr) {
        watcher_->watch(toQString(path));
    }
    if (roster_ != nullptr) {
        roster_->saveOpened();
    }
}

void QtPlatform::checkPicture(const std::string& path) {
    // Decodes the whole picture rather than just its header, so damage further in is found too.
    QImageReader reader(toQString(path));
    if (reader.read().isNull()) {
        throw std::runtime_error(toStdString(reader.errorString()) + ": " + path);
    }
}

std::string QtPlatform::programFolder() {
    return toStdString(QCoreApplication::applicationDirPath());
}

void QtPlatform::yieldToEvents() {
    // The count starts at 32, so 31 calls return here and the 32nd looks at the clock.
    if (--callsUntilClockCheck_ > 0) {
        return;
    }
    callsUntilClockCheck_ = kCallsPerClockCheck;
    if (sinceLastPump_.elapsed() < kPumpIntervalMs) {
        return;
    }
    QCoreApplication::processEvents();
    // Restarted after the events, so the time they took does not count towards the next interval.
    sinceLastPump_.restart();
}

}  // namespace tv::ui::qt
