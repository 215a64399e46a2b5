// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/pictures.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function and must stand outside any namespace.
static void initPicturesResource() {
    Q_INIT_RESOURCE(pictures);
}

namespace tv {

void initPictures() {
    initPicturesResource();
}

}  // namespace tv
