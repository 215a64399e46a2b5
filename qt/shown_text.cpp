// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/shown_text.h"

#include <QCoreApplication>

#include <string>

#include "form/shown_message.h"

namespace tv::ui::qt {

namespace {

// The installed translators, through the renderer every view shares.
std::string translated(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace

QString shown(const Message& message) {
    return QString::fromStdString(renderMessage(message, translated));
}

QString shownText(std::string_view english) {
    return QString::fromStdString(renderText(english, translated));
}

}  // namespace tv::ui::qt
