#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "ui/main_window.h"
#include "ui/qt/main_view.h"
#include "ui/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Message boxes have no title of their own and show the application's name instead.
    QApplication::setApplicationName(QString::fromUtf8(tv::ui::MainWindow::kTitle));
    // Fusion honours the controls' own colours on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/pictures/icon_%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);

    tv::ui::qt::QtPlatform platform;
    tv::ui::MainWindow model(platform);
    model.load();
    tv::ui::qt::MainView view(model, platform);
    platform.setWindow(&view);
    QObject::connect(&view, &tv::ui::qt::MainView::unloaded, &app, &QApplication::quit, Qt::QueuedConnection);
    if (model.unloaded()) {
        return 0;
    }
    view.show();
    return QApplication::exec();
}
