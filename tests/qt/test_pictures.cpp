// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>

#include "resources/pictures.h"

namespace tv {
namespace {

// Checks the program's artwork both as raw bytes and as Qt decodes it. The portraits are plain
// files in a folder beside the executable, while the other pictures come from Qt resources under
// :/pictures/, read after the fixture has called initPictures. The bitmap and icon tests load a
// whole file with readAll and pick header fields out of it with le. A file that can't be opened
// comes back as an empty array, which the size assertion at the start of those tests turns into a
// failure before a field is read.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a little-endian number by starting at its last, most significant byte: 10 27 (hex) with
// width 2 gives 0x27, then 0x2710. The caller keeps at + width inside the array and width at 4 or
// less. The cast stops a byte of 0x80 or more from being sign-extended into the upper bits.
std::uint32_t le(const QByteArray& bytes, qsizetype at, int width) {
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
    return v;
}

class Pictures : public ::testing::Test {
protected:
    void SetUp() override { initPictures(); }
};

TEST_F(Pictures, PortraitFolderHoldsExactlyTheNinetySevenFilesByTheirExactNames) {
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/Portrait"));
    ASSERT_TRUE(folder.exists()) << folder.path().toStdString();

    QSet<QString> expected{QStringLiteral("Default.jpg")};
    const int clanSizes[] = {14, 13, 13, 17, 13, 13, 13};  // Uesugi .. Murakami, prefixes 2_ .. 8_
    for (int clan = 0; clan < 7; ++clan) {
        for (int index = 0; index < clanSizes[clan]; ++index) {
            // Indexes start at 0, so the first clan gives 2_0.JPG to 2_13.JPG.
            expected.insert(QStringLiteral("%1_%2.JPG").arg(clan + 2).arg(index));
        }
    }
    // Checks the list built above before it is used: the seven sizes add up to 96, and Default.jpg
    // makes 97.
    ASSERT_EQ(expected.size(), 97);
    // Compared as listed, so a wrongly cased name fails even where the file system ignores case.
    const QStringList listed = folder.entryList(QDir::Files);
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), expected);
    // The default portrait's words once more in each language the window speaks, at the same size.
    const QStringList languages = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(QSet<QString>(languages.begin(), languages.end()),
              (QSet<QString>{QStringLiteral("ja"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")}));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const QDir own(folder.filePath(language));
        // AllEntries lists folders as well as files, so a stray subfolder fails too.
        EXPECT_EQ(own.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Default.jpg")});
        // Two unreadable files would compare equal here, but the loop below holds the folder's own
        // Default.jpg to real dimensions.
        EXPECT_EQ(QImageReader(own.filePath(QStringLiteral("Default.jpg"))).size(),
                  QImageReader(folder.filePath(QStringLiteral("Default.jpg"))).size());
    }

    for (const QString& name : expected) {
        SCOPED_TRACE(name.toStdString());
        QImageReader reader(folder.filePath(name));
        EXPECT_EQ(reader.format(), "jpeg");
        // Decodes the whole picture instead of trusting its header. A failed read gives a null
        // image of 0 x 0, which the lower bounds reject.
        const QSize size = reader.read().size();
        EXPECT_GE(size.width(), 40);
        EXPECT_LE(size.width(), 200);
        EXPECT_GE(size.height(), 40);
        EXPECT_LE(size.height(), 200);
    }
}

TEST_F(Pictures, EmbeddedPicturesHaveTheirSizesAndFormats) {
    struct Case {
        const char* name;
        const char* format;
        int width, height;
    };
    const Case cases[] = {
        {"icon_16.png", "png", 16, 16},        {"icon_32.png", "png", 32, 32},
        {"icon_48.png", "png", 48, 48},        {"Image1.bmp", "bmp", 207, 209},
        {"Image2.jpg", "jpeg", 257, 440},      {"Command1.jpg", "jpeg", 62, 49},
        {"Command1_down.jpg", "jpeg", 69, 50}, {"about.jpg", "jpeg", 64, 55},
        {"bio.jpg", "jpeg", 61, 63},           {"bio_down.jpg", "jpeg", 83, 53},
        {"bio_disabled.jpg", "jpeg", 61, 57},  {"Command2.jpg", "jpeg", 103, 40},
        {"Command2_down.jpg", "jpeg", 83, 35}, {"Command2_disabled.jpg", "jpeg", 122, 54},
        {"Command3.jpg", "jpeg", 83, 31},      {"ImageList1/31.jpg", "jpeg", 46, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImageReader reader(QStringLiteral(":/pictures/") + QLatin1String(c.name));
        EXPECT_EQ(reader.format(), c.format);
        const QImage image = reader.read();
        // The size is taken from the decoded image, so a picture that can't be decoded shows up as
        // 0 x 0 along with the reader's reason.
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << reader.errorString().toStdString();
    }
    // Pictures 1 to 30 share a narrow range of sizes. Number 31 is 46 x 43, outside that range,
    // and so has its own row in the table above.
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        QImageReader reader(QStringLiteral(":/pictures/ImageList1/%1.jpg").arg(n));
        EXPECT_EQ(reader.format(), "jpeg");
        const QSize size = reader.read().size();
        EXPECT_GE(size.width(), 61);
        EXPECT_LE(size.width(), 64);
        EXPECT_GE(size.height(), 61);
        EXPECT_LE(size.height(), 65);
    }
}

TEST_F(Pictures, GreyedButtonPicturesHaveNoColour) {
    for (const char* name : {"bio_disabled.jpg", "Command2_disabled.jpg"}) {
        SCOPED_TRACE(name);
        const QImage image(QStringLiteral(":/pictures/") + QLatin1String(name));
        // Without this stop a picture that failed to load would skip both loops, leave worst at 0
        // and pass.
        ASSERT_FALSE(image.isNull());
        int worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A grey pixel has equal channels, so the largest gap between neighbouring
                // channels measures the colour left. For (120, 124, 118) the gaps are 4 and 6,
                // which counts as 6.
                worst = std::max({worst, std::abs(c.red() - c.green()), std::abs(c.green() - c.blue())});
            }
        }
        EXPECT_LE(worst, 8);  // JPEG noise only
    }
}

TEST_F(Pictures, BackgroundBitmapIsSixteenBitFiveSixFive) {
    const QByteArray bmp = readAll(QStringLiteral(":/pictures/Image1.bmp"));
    // The last field read below is four bytes at offset 62, so 66 bytes cover them all.
    ASSERT_GE(bmp.size(), 66);
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(le(bmp, 2, 4), static_cast<std::uint32_t>(bmp.size()));
    const std::uint32_t pixelOffset = le(bmp, 10, 4);
    EXPECT_EQ(le(bmp, 18, 4), 207u);
    EXPECT_EQ(le(bmp, 22, 4), 209u);
    EXPECT_EQ(le(bmp, 28, 2), 16u);  // bits per pixel
    EXPECT_EQ(le(bmp, 30, 4), 3u);   // BI_BITFIELDS
    // The three masks give red the top five bits, green the middle six and blue the low five.
    EXPECT_EQ(le(bmp, 54, 4), 0xF800u);
    EXPECT_EQ(le(bmp, 58, 4), 0x07E0u);
    EXPECT_EQ(le(bmp, 62, 4), 0x001Fu);
    // Rows of 207 two-byte pixels are padded to 416 bytes.
    EXPECT_EQ(bmp.size() - static_cast<qsizetype>(pixelOffset), 416 * 209);
}

TEST_F(Pictures, IconHoldsSixPalettedImagesThatDecode) {
    const QByteArray ico = readAll(QStringLiteral(":/pictures/tavrin.ico"));
    // Six bytes of header and six 16-byte directory entries make 102 bytes, enough for the
    // directory reads below.
    ASSERT_GE(ico.size(), 6 + 6 * 16);
    EXPECT_EQ(le(ico, 0, 2), 0u);
    EXPECT_EQ(le(ico, 2, 2), 1u);
    ASSERT_EQ(le(ico, 4, 2), 6u);

    std::set<std::pair<int, int>> shapes;  // side, bits per pixel
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const qsizetype entry = 6 + 16 * i;
        const int side = static_cast<std::uint8_t>(ico.at(entry));
        const int bits = static_cast<int>(le(ico, entry + 6, 2));
        const std::uint32_t size = le(ico, entry + 8, 4), offset = le(ico, entry + 12, 4);
        // Stops before the image's header is read if the directory points past the end of the
        // file.
        ASSERT_LE(static_cast<qsizetype>(offset) + size, ico.size());
        EXPECT_EQ(static_cast<std::uint8_t>(ico.at(entry + 1)), side);
        // A palette of 256 colours doesn't fit in this one-byte field, so the 8-bit images store
        // 0.
        EXPECT_EQ(static_cast<std::uint8_t>(ico.at(entry + 2)), bits == 4 ? 16 : 0);  // colours in palette
        // The image's own header agrees: square, doubled height for the mask, same depth.
        EXPECT_EQ(le(ico, offset + 4, 4), static_cast<std::uint32_t>(side));
        EXPECT_EQ(le(ico, offset + 8, 4), static_cast<std::uint32_t>(2 * side));
        EXPECT_EQ(le(ico, offset + 14, 2), static_cast<std::uint32_t>(bits));
        // Each palette colour takes four bytes: 4 << 4 is 64 bytes for 16 colours, 4 << 8 is 1024
        // for 256.
        const std::uint32_t palette = 4u << bits;
        // Rows of the picture and of its one-bit mask are rounded up to whole 32-bit words. For
        // side 48 at 4 bits they take 24 and 8 bytes, so the image is 40 + 64 + 32 * 48 = 1640
        // bytes.
        const std::uint32_t xorRow = (side * bits + 31) / 32 * 4, andRow = (side + 31) / 32 * 4;
        EXPECT_EQ(size, 40 + palette + (xorRow + andRow) * side);
        shapes.emplace(side, bits);
    }
    // The order in the file doesn't matter, but a repeated shape would leave fewer than six in the
    // set and fail.
    EXPECT_EQ(shapes, (std::set<std::pair<int, int>>{{16, 4}, {16, 8}, {32, 4}, {32, 8}, {48, 4}, {48, 8}}));

    QImageReader reader(QStringLiteral(":/pictures/tavrin.ico"));
    EXPECT_EQ(reader.imageCount(), 6);
    for (int i = 0; i < reader.imageCount(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        // Corners are masked out, the centre is drawn.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
    }
}

}  // namespace
}  // namespace tv
