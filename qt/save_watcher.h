// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <tuple>

#include "form/window_model.h"

namespace tv::ui::qt {

// Watches the open save's file and its folder (a game often writes a new file and renames it over the
// old one, which ends a watch on the file itself) and has the window check the save when either
// changes. The file system's signals drive it; nothing polls. Each change also goes to the history's
// snapshots, which look once more when the file has had time to settle.
class SaveWatcher final : public QObject {
    Q_OBJECT
public:
    explicit SaveWatcher(WindowModel& model, QObject* parent = nullptr);

    // Watches this save from now on (an empty path: none).
    void watch(const QString& path);

private:
    // saveItself: the signal came for the save's own file, not its folder.
    void changed(bool saveItself);

    // Looks for a snapshot of the game's save.
    void lookForSnapshot();

    WindowModel& model_;
    QFileSystemWatcher watcher_;
    // Started again at each change: fires once the file has stayed unchanged long enough.
    QTimer settled_;
    QString path_;
    // Size, modification time and inode as last checked: a change elsewhere in the folder costs no read.
    std::tuple<qint64, qint64, std::uint64_t> stamp_{};
};

}  // namespace tv::ui::qt
