// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/picture_formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace tv {
namespace {

// Turns Qt images into the bytes of two Windows picture formats: a 16-bit BMP and an icon with
// palettes. Both encoders append to one byte array strictly in file order, lowest byte first, so
// the order of the put calls is the file layout. The BMP path dithers each pixel straight to
// 5-6-5. The icon path encodes each picture at two depths, choosing colours by median cut, and
// writes the directory only once the entry sizes are known.
void put16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>(v >> 8));
}

// Lowest byte first: 2835, which is 0x0B13, becomes 13 0B 00 00.
void put32(QByteArray& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.append(static_cast<char>((v >> shift) & 0xFF));
    }
}

// Both encoders pass a positive height, which in this format means that rows run from the bottom
// up; their row loops must match.
void putInfoHeader(QByteArray& out, int width, int height, int bitCount, std::uint32_t compression,
                   std::uint32_t imageSize, std::uint32_t colorsUsed) {
    // The header's own length: nine 4-byte fields and two 2-byte ones.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(bitCount));
    put32(out, compression);
    put32(out, imageSize);
    // The unit is pixels per metre: 72 / 0.0254 is 2834.6, rounded up.
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, colorsUsed);
    put32(out, 0);
}

// Rows are padded to whole 4-byte units. Five pixels at 16 bits are 80 bits: (80 + 31) / 32 = 3
// units, so 12 bytes, two of them padding.
int rowBytes(int width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

// Each threshold from 0 to 15 occurs once in the 4 by 4 tile, indexed by row * 4 + column.
constexpr std::array<int, 16> kBayer4 = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// Rounds an 8-bit channel down to `bits` bits, nudged by the ordered-dither threshold.
int quantise(int value, int bits, int threshold) {
    const int levels = (1 << bits) - 1;
    // The nudge runs from -0.47 to +0.47 of a step and averages zero over the tile. Value 100 at 5
    // bits scales to 12.16, so thresholds 13 to 15 give 13 and the others 12.
    const double scaled = value * levels / 255.0 + (threshold + 0.5) / 16.0 - 0.5;
    // The result must fit its bit field, as encodeBmp565 joins the fields without masking. The
    // nudge is under half a step, so 0 and 255 keep the end levels at every threshold.
    return std::clamp(static_cast<int>(std::lround(scaled)), 0, levels);
}

struct Rgb {
    int r, g, b;
};

// Squared distance with green weighted most. It is only compared, so no root is needed, and the
// largest value, 9 * 255 * 255, fits an int.
int distance2(const Rgb& a, const Rgb& b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Median cut: split the box with the widest channel range at its median until `count` boxes.
std::vector<Rgb> medianCut(std::vector<Rgb> pixels, int count) {
    // A half-open range of the pixel list. A split reorders pixels only inside its own box, so the
    // other boxes stay valid.
    struct Box {
        std::size_t begin, end;
    };
    std::vector<Box> boxes{{0, pixels.size()}};
    // Returns the widest spread and sets the channel that has it; a tie goes to the earlier of
    // red, green and blue.
    auto range = [&](const Box& box, int& channel) {
        std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i) {
            const std::array<int, 3> c{pixels[i].r, pixels[i].g, pixels[i].b};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], c[k]);
                hi[k] = std::max(hi[k], c[k]);
            }
        }
        channel = 0;
        for (int k = 1; k < 3; ++k) {
            if (hi[k] - lo[k] > hi[channel] - lo[channel])
                channel = k;
        }
        return hi[channel] - lo[channel];
    };
    while (static_cast<int>(boxes.size()) < count) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int channel = 0;
            const int r = boxes[i].end - boxes[i].begin > 1 ? range(boxes[i], channel) : 0;
            if (r > bestRange) {
                best = static_cast<int>(i);
                bestRange = r;
                bestChannel = channel;
            }
        }
        // Every box now holds a single colour, so the palette ends up shorter than asked.
        if (best < 0)
            break;
        Box box = boxes[static_cast<std::size_t>(best)];
        auto key = [bestChannel](const Rgb& c) {
            return bestChannel == 0 ? c.r : bestChannel == 1 ? c.g : c.b;
        };
        std::stable_sort(pixels.begin() + static_cast<std::ptrdiff_t>(box.begin),
                         pixels.begin() + static_cast<std::ptrdiff_t>(box.end),
                         [&](const Rgb& a, const Rgb& b) { return key(a) < key(b); });
        // Only boxes of two or more pixels get here, so both halves are non-empty: 0 to 5 splits
        // into 2 and 3 pixels. Equal colours may fall on both sides, so the palette can repeat a
        // colour.
        const std::size_t mid = (box.begin + box.end) / 2;
        boxes[static_cast<std::size_t>(best)] = {box.begin, mid};
        boxes.push_back({mid, box.end});
    }
    std::vector<Rgb> palette;
    for (const Box& box : boxes) {
        // Happens only when no pixels were given; it avoids a division by zero and leaves the
        // palette empty.
        if (box.begin == box.end)
            continue;
        long r = 0, g = 0, b = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += pixels[i].r;
            g += pixels[i].g;
            b += pixels[i].b;
        }
        const long n = static_cast<long>(box.end - box.begin);
        palette.push_back({static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)});
    }
    return palette;
}

// Builds one icon entry: header, palette, colour rows, then mask rows. The depth must be 4 or 8,
// as the packing below treats anything but 8 as two pixels per byte.
QByteArray encodeIconImage(const QImage& source, int bitCount) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    const int colours = 1 << bitCount;
    // The mask has one bit per pixel, so partial alpha is cut at the halfway point.
    auto opaque = [&](int x, int y) { return qAlpha(image.pixel(x, y)) >= 128; };

    std::vector<Rgb> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (opaque(x, y)) {
                const QRgb p = image.pixel(x, y);
                pixels.push_back({qRed(p), qGreen(p), qBlue(p)});
            }
        }
    }
    // Entry 0 stays black: masked pixels must be black so that the mask makes them clear.
    std::vector<Rgb> palette{{0, 0, 0}};
    for (const Rgb& c : medianCut(pixels, colours - 1)) palette.push_back(c);
    // A colour count of 0 in the header means a full table, so all 16 or 256 entries must be
    // present.
    palette.resize(static_cast<std::size_t>(colours), Rgb{0, 0, 0});

    const int xorStride = rowBytes(w, bitCount), andStride = rowBytes(w, 1);
    QByteArray out;
    // The height is doubled because it covers colour rows and mask rows. For 32 by 32 at 4 bits
    // the strides are 16 and 4, so the size is 20 * 32 = 640 bytes.
    putInfoHeader(out, w, h * 2, bitCount, 0, static_cast<std::uint32_t>((xorStride + andStride) * h), 0);
    for (const Rgb& c : palette) {
        out.append(static_cast<char>(c.b));
        out.append(static_cast<char>(c.g));
        out.append(static_cast<char>(c.r));
        out.append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(xorStride, '\0');
        for (int x = 0; x < w; ++x) {
            int index = 0;
            if (opaque(x, y)) {
                const QRgb p = image.pixel(x, y);
                const Rgb c{qRed(p), qGreen(p), qBlue(p)};
                // The search starts at 1, leaving entry 0 to masked pixels; a tie keeps the lower
                // index.
                int best = 1;
                for (int i = 2; i < colours; ++i) {
                    if (distance2(c, palette[static_cast<std::size_t>(i)]) <
                        distance2(c, palette[static_cast<std::size_t>(best)])) {
                        best = i;
                    }
                }
                index = best;
            }
            if (bitCount == 8) {
                row[x] = static_cast<char>(index);
            } else {
                // The left pixel of a pair takes the high half of the byte: indices 3 and 10 give
                // 0x3A.
                const int shift = x % 2 == 0 ? 4 : 0;
                row[x / 2] = static_cast<char>(static_cast<unsigned char>(row[x / 2]) | (index << shift));
            }
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y)) {
                // A set bit means clear, and the leftmost pixel is the top bit: x = 10 sets 0x20
                // in byte 1.
                row[x / 8] = static_cast<char>(static_cast<unsigned char>(row[x / 8]) | (0x80 >> (x % 8)));
            }
        }
        out.append(row);
    }
    return out;
}

}  // namespace

QByteArray encodeBmp565(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int stride = rowBytes(w, 16);
    // File header, info header and three colour masks: the pixels start at byte 66.
    constexpr int kHeaderSize = 14 + 40 + 12;
    const auto imageSize = static_cast<std::uint32_t>(stride * h);

    QByteArray out;
    out.append("BM");
    // The whole file's length: a 3 by 2 picture has 8-byte rows, so 66 + 16 = 82.
    put32(out, kHeaderSize + imageSize);
    put32(out, 0);
    put32(out, kHeaderSize);
    putInfoHeader(out, w, h, 16, 3 /* BI_BITFIELDS */, imageSize, 0);
    // The red, green and blue masks must agree with the shifts used to pack each pixel below.
    put32(out, 0xF800);
    put32(out, 0x07E0);
    put32(out, 0x001F);
    for (int y = h - 1; y >= 0; --y) {
        const qsizetype rowStart = out.size();
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            // All three channels share the pixel's threshold, and the pattern repeats every four
            // pixels both ways.
            const int t = kBayer4[static_cast<std::size_t>((y % 4) * 4 + x % 4)];
            const int r = quantise(qRed(p), 5, t), g = quantise(qGreen(p), 6, t),
                      b = quantise(qBlue(p), 5, t);
            put16(out, static_cast<std::uint16_t>((r << 11) | (g << 5) | b));
        }
        while (out.size() - rowStart < stride) out.append('\0');
    }
    return out;
}

QByteArray encodePalettedIco(const std::vector<QImage>& images) {
    std::vector<QByteArray> entries;
    std::vector<std::pair<int, int>> shapes;  // side, bits
    for (const QImage& image : images) {
        // The directory has a single byte for each side.
        if (image.width() > 255 || image.height() > 255) {
            throw std::invalid_argument("icon pictures must be at most 255 pixels wide and high");
        }
        for (int bits : {4, 8}) {
            entries.push_back(encodeIconImage(image, bits));
            // Width goes in the low byte and height in the high one: 48 by 32 becomes 0x2030.
            shapes.emplace_back(image.width() | (image.height() << 8), bits);
        }
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);  // icon, not cursor
    put16(out, static_cast<std::uint16_t>(entries.size()));
    // Data follows the 6-byte header and 16 bytes per entry: two pictures make four entries, so
    // the first starts at 70.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [size, bits] = shapes[i];
        out.append(static_cast<char>(size & 0xFF));
        out.append(static_cast<char>(size >> 8));
        // 256 colours do not fit in the byte and are written as 0.
        out.append(static_cast<char>(bits == 4 ? 16 : 0));
        out.append('\0');
        put16(out, 1);
        put16(out, static_cast<std::uint16_t>(bits));
        put32(out, static_cast<std::uint32_t>(entries[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(entries[i].size());
    }
    // Must keep the directory's order, since the offsets were summed that way.
    for (const QByteArray& entry : entries) out.append(entry);
    return out;
}

}  // namespace tv
