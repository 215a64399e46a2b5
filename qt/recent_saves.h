// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

namespace tv::ui::qt {

// The saves opened last, newest first, and the folder the open dialog starts in, kept in the
// program's settings so that they outlive the run.
class RecentSaves {
public:
    static constexpr int kKept = 5;

    explicit RecentSaves(QSettings& settings) : settings_(settings) {}

    void add(const QString& path);
    // The kept saves that still exist, newest first.
    QStringList paths() const;
    // The folder of the save opened last; empty before any.
    QString lastFolder() const;

private:
    QSettings& settings_;
};

}  // namespace tv::ui::qt
