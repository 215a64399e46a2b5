// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include "qt/qt_platform.h"

namespace tv::ui::qt {
namespace {

// Exercises QtPlatform against real Qt objects: temporary picture files, a modal message box, the
// event queue and the executable's folder. Each test builds its own platform, so they share no
// state of the fixture kind. Work that must happen while a platform call is running is queued
// before that call.
TEST(QtPlatform, ChecksPicturesWithTheReasonAndThePath) {
    QtPlatform platform;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("2_0.JPG"));
    QImage(8, 8, QImage::Format_RGB32).save(good, "JPG");
    EXPECT_NO_THROW(platform.checkPicture(good.toStdString()));

    const QString broken = dir.filePath(QStringLiteral("3_0.JPG"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the buffered bytes, so the check below sees the broken content rather than
    // an empty file.
    file.close();
    for (const QString& path : {broken, dir.filePath(QStringLiteral("missing.JPG"))}) {
        SCOPED_TRACE(path.toStdString());
        try {
            platform.checkPicture(path.toStdString());
            // Records a failure without throwing, so the handler below can't mistake it for the
            // expected error.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.toStdString()), std::string::npos) << error.what();
            // The message must be more than two characters longer than the path, so the path with
            // just a separator is not enough.
            EXPECT_GT(std::string(error.what()).size(), path.size() + 2) << "no reason given";
        }
    }
}

TEST(QtPlatform, TitlesMessageBoxesWithTheWindowsTitleNotTheProgramsName) {
    QtPlatform platform;
    QString title;
    // Queued before showMessage, because the box has to be read and closed from inside its own
    // event loop; the title is compared once the call has returned.
    QTimer::singleShot(0, [&title] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->close();
    });
    platform.showMessage(verbatim("hello"), Platform::MessageIcon::Information);
    EXPECT_EQ(title, QStringLiteral("tavrin velmor V2.0"));
}

TEST(QtPlatform, YieldLetsQueuedEventsRun) {
    QtPlatform platform;
    bool ran = false;
    // A queued call doesn't run on the spot even in the same thread, so ran can only turn true
    // through event processing.
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    // The time limit turns a yield that delivers nothing into a failed expectation instead of an
    // endless loop.
    while (!ran && waited.elapsed() < 5000) {
        platform.yieldToEvents();
    }
    EXPECT_TRUE(ran);
}

TEST(QtPlatform, ProgramFolderIsTheExecutablesFolder) {
    QtPlatform platform;
    EXPECT_EQ(QDir(QString::fromStdString(platform.programFolder())),
              QDir(QCoreApplication::applicationDirPath()));
}

}  // namespace
}  // namespace tv::ui::qt
