#include <QApplication>
#include <QStyleFactory>

#include "tray/tray_behaviour.h"
#include "ui/main_window.h"
#include "ui/qt/main_view.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_tray_service.h"
#include "ui/qt/window_icon.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Message boxes have no title of their own and show the application's name instead.
    QApplication::setApplicationName(QString::fromUtf8(tv::ui::MainWindow::kTitle));
    // Ties the window to the installed .desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TV_APP_ID));
    // Fusion honours the controls' own colours on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The program ends when its window unloads; a hidden window or a closed pop-up ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    const QIcon icon = tv::ui::qt::windowIcon();
    QApplication::setWindowIcon(icon);

    // The view and the tray exist before the window loads: the load's last step has the tray listen.
    tv::ui::qt::QtPlatform platform;
    tv::ui::MainWindow model(platform);
    tv::ui::qt::MainView view(model, platform);
    platform.setWindow(&view);
    tv::ui::qt::QtTrayService tray(model, view, icon);
    tv::tray::TrayBehaviour trayBehaviour(model, tray);
    QObject::connect(&view, &tv::ui::qt::MainView::unloaded, &app, &QApplication::quit, Qt::QueuedConnection);
    model.load();
    if (model.unloaded()) {
        return 0;
    }
    view.show();
    return QApplication::exec();
}
