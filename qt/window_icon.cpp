// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/window_icon.h"

#include <QImageReader>
#include <QPixmap>

#include <map>

namespace tv::ui::qt {

QIcon windowIcon() {
    QImageReader reader(QStringLiteral(":/pictures/tavrin.ico"));
    // The file holds each size at 4 bits first, then at 8 bits: the later image of a size wins. Read
    // from the end, the directory's size skips the 4-bit pictures without decoding them.
    std::map<int, QImage> bySize;
    for (int i = reader.imageCount() - 1; i >= 0; --i) {
        if (!reader.jumpToImage(i)) {
            break;
        }
        const QSize size = reader.size();
        if (size.isValid() && bySize.contains(size.width())) {
            continue;
        }
        const QImage image = reader.read();
        if (!image.isNull()) {
            bySize.emplace(image.width(), image);
        }
    }
    QIcon icon;
    for (const auto& [side, image] : bySize) {
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace tv::ui::qt
