// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <iostream>
#include <string>
#include <vector>

#include "app/arguments.h"
#include "app/editor.h"
#include "app/font_warmup.h"
#include "qt/language.h"

namespace {

std::vector<std::string> argumentsAfterName(const QStringList& arguments) {
    std::vector<std::string> result;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        result.push_back(arguments[i].toStdString());
    }
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer before Qt looks for a display.
    const tv::app::Arguments early = tv::app::readArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (early.action == tv::app::Arguments::Action::Help) {
        std::cout << tv::app::usageText("tavrin-velmor");
        return 0;
    }
    if (early.action == tv::app::Arguments::Action::Version) {
        std::cout << tv::app::versionText();
        return 0;
    }

    // fontconfig reads its configuration while the application connects to the display.
    tv::app::FontWarmup fonts;
    QApplication app(argc, argv);
    tv::app::configureApplication();
    // Qt has taken its own options (-platform, -display …) off the line by now.
    const tv::app::Arguments arguments =
        tv::app::readArguments(argumentsAfterName(QApplication::arguments()));
    if (arguments.action == tv::app::Arguments::Action::Refuse) {
        std::cerr << "tavrin-velmor: " << arguments.error
                  << "\nTry 'tavrin-velmor --help' for more information.\n";
        return 2;
    }
    // The language is chosen before the window exists: every caption is translated as it is made.
    const tv::ui::qt::WindowLanguage language(tv::app::languageOfThisRun(arguments.language));
    fonts.wait();
    tv::app::Editor editor;
    if (!editor.start(arguments.save)) {
        return 0;
    }
    return QApplication::exec();
}
