// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/recent_saves.h"

#include <QFileInfo>

namespace tv::ui::qt {

namespace {

// Stores the saves opened last and the folder of the newest under two settings keys, reading the
// list from the settings at each use.
const QString kSavesKey = QStringLiteral("recent/saves");
const QString kFolderKey = QStringLiteral("recent/folder");

}  // namespace

void RecentSaves::add(const QString& path) {
    const QFileInfo file(path);
    const QString absolute = file.absoluteFilePath();
    QStringList saves = settings_.value(kSavesKey).toStringList();
    // Removed before it is put in front, so a save opened again moves up instead of appearing
    // twice.
    saves.removeAll(absolute);
    saves.prepend(absolute);
    while (saves.size() > kKept) {
        saves.removeLast();
    }
    settings_.setValue(kSavesKey, saves);
    settings_.setValue(kFolderKey, file.absolutePath());
}

QStringList RecentSaves::paths() const {
    QStringList existing;
    for (const QString& path : settings_.value(kSavesKey).toStringList()) {
        // A missing file is skipped but stays in the settings, so it is listed again once it is
        // back.
        if (QFileInfo(path).isFile()) {
            existing << path;
        }
    }
    return existing;
}

QString RecentSaves::lastFolder() const {
    return settings_.value(kFolderKey).toString();
}

}  // namespace tv::ui::qt
