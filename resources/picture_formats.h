// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>

#include <vector>

namespace tv {

// A 16-bit 5-6-5 BMP (BI_BITFIELDS); Qt's own writer knows only 24 and 32 bits. The colours are
// ordered-dithered so that gradients do not band.
QByteArray encodeBmp565(const QImage& image);

// An icon file holding every given picture twice, at 4 and at 8 bits per pixel with its own
// palette and a 1-bit transparency mask, in the order of the list (4 bits first).
QByteArray encodePalettedIco(const std::vector<QImage>& images);

}  // namespace tv
