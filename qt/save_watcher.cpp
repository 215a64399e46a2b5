// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/save_watcher.h"

#include <sys/stat.h>

#include <QFileInfo>

namespace tv::ui::qt {

namespace {

std::tuple<qint64, qint64, std::uint64_t> stampOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return {};
    }
    const qint64 nanoseconds =
        static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    return {static_cast<qint64>(info.st_size), nanoseconds, static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace

SaveWatcher::SaveWatcher(WindowModel& model, QObject* parent) : QObject(parent), model_(model) {
    settled_.setSingleShot(true);
    // A little after the settling time, so that the look finds the file settled.
    settled_.setInterval(static_cast<int>(kSnapshotSettle.count()) + 250);
    connect(&settled_, &QTimer::timeout, this, [this] { lookForSnapshot(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { changed(true); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { changed(false); });
}

void SaveWatcher::watch(const QString& path) {
    if (!watcher_.files().isEmpty()) {
        watcher_.removePaths(watcher_.files());
    }
    if (!watcher_.directories().isEmpty()) {
        watcher_.removePaths(watcher_.directories());
    }
    path_ = path;
    stamp_ = stampOf(path);
    settled_.stop();
    model_.history.watchSave(path.toStdString());
    if (!path.isEmpty()) {
        watcher_.addPath(path);
        watcher_.addPath(QFileInfo(path).absolutePath());
    }
}

void SaveWatcher::changed(bool saveItself) {
    if (path_.isEmpty()) {
        return;
    }
    // A file renamed over the save is a new file: watch it.
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) {
        watcher_.addPath(path_);
    }
    // The stamp spares a read for a change elsewhere in the folder only: a rewrite in place within one
    // tick of the file system's clock keeps size, time and inode, and only the content tells.
    const auto stamp = stampOf(path_);
    if (stamp == stamp_ && !saveItself) {
        return;
    }
    stamp_ = stamp;
    model_.checkSaveOnDisk();
    lookForSnapshot();
    settled_.start();
}

void SaveWatcher::lookForSnapshot() {
    const auto settled = model_.history.lookForSnapshot(SnapshotWatch::Clock::now());
    if (settled && settled->outcome == SnapshotWatch::Settled::Outcome::Failed) {
        model_.snapshotKept(settled->failure);
    }
    // The file changed again without a signal of its own (or the look came early): look once more.
    if (!settled && model_.history.snapshotSettling()) {
        settled_.start();
    }
}

}  // namespace tv::ui::qt
