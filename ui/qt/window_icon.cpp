#include "ui/qt/window_icon.h"

#include <QImageReader>
#include <QPixmap>

#include <map>

namespace tv::ui::qt {

QIcon windowIcon() {
    QImageReader reader(QStringLiteral(":/pictures/tavrin.ico"));
    // The file holds each size at 4 bits first, then at 8 bits: the later image of a size wins.
    std::map<int, QImage> bySize;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i)) {
            break;
        }
        const QImage image = reader.read();
        if (!image.isNull()) {
            bySize[image.width()] = image;
        }
    }
    QIcon icon;
    for (const auto& [side, image] : bySize) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace tv::ui::qt
