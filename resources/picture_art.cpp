// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/picture_art.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tv {
namespace {

// Paints the pictures with QPainter on 32-bit images. The public functions start from a filled
// image, draw back to front in fractions of the given size, and end the painter before pixels are
// edited directly. Speckle is then added by addGrain, except on the window icon, which stays
// transparent around its disc. No state is shared between calls: randomness comes from hashes of
// pixel positions or from an Rng made on the spot with a fixed or derived seed. The text helpers
// need a running QGuiApplication, because they measure with real fonts.
constexpr double kPi = std::numbers::pi;
const QColor kInk(0x1c, 0x19, 0x16);
const QColor kPaper(0xf1, 0xe6, 0xcc);
const QColor kVermilion(0xb8, 0x3a, 0x2a);
const QColor kNight(0x14, 0x18, 0x21);
const QString kFace = QStringLiteral("DejaVu Serif");

// A small deterministic generator: the same seed draws the same picture on every machine.
class Rng {
public:
    // Shifts and xors alone can never leave a state of zero, so the added constant matters: seed 0
    // starts from 0x9E3779B9 instead. The multiplication spreads neighbouring seeds apart, and the
    // first value is thrown away.
    explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) { next(); }
    // The three shifts are a 32-bit xorshift step, and the new state is also the result. Callers
    // depend on the number of draws: one draw more or less changes what is drawn afterwards from
    // the same generator.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Dividing by 2^32 gives a fraction from 0 up to but not including 1, so lo can come out and
    // hi marks the open end.
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

private:
    std::uint32_t state_;
};

// Hashes a lattice point to a value without storing a table, so any pixel can be asked for in any
// order. Negative coordinates are fine, since the casts and products wrap modulo 2^32.
double hashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits run from 0 to 65535; dividing by 32767.5 maps them to 0..2, and subtracting
    // 1 gives -1..1 with both ends included.
    return (h & 0xFFFF) / 32767.5 - 1.0;
}

// Smooth noise in -1..1 from a coarse lattice, for the mottling of paper and mist.
double valueNoise(double x, double y, std::uint32_t seed) {
    // Floor rather than a plain cast, because brushStroke passes negative y: -0.5 must fall in
    // cell -1 with a fraction of 0.5, where truncation would give cell 0 and a negative fraction.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    // The smoothstep curve has zero slope at 0 and 1, so neighbouring cells join without a visible
    // crease; a fraction of 0.25 becomes 0.15625, and 0.5 stays 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = hashNoise(x0, y0, seed), b = hashNoise(x0 + 1, y0, seed);
    const double c = hashNoise(x0, y0 + 1, seed), d = hashNoise(x0 + 1, y0 + 1, seed);
    // Blends the corners along x first and then along y. The weights add up to 1, so the result
    // stays within the -1..1 of the corners.
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Paper grain: fine speckle plus a slow mottling, added to every channel alike.
void addGrain(QImage& image, double fine, double mottle, double cell, std::uint32_t seed) {
    // Needs a 32-bit image, as blank() makes, because scan lines are read as QRgb. The image
    // should also be opaque: alpha is kept while channels may rise, and a premultiplied pixel must
    // not have a channel above its alpha. No painter should be active on the image meanwhile.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mottling weights 0.65 and 0.35 sum to 1, so the change is at most fine + mottle:
            // 2.2 and 4.0 for a background give no more than 6.2 levels either way. The second
            // layer has cells a third as wide, and the seed offsets keep the layers from repeating
            // each other.
            const double n = fine * hashNoise(x, y, seed) +
                             mottle * (0.65 * valueNoise(x / cell, y / cell, seed + 7) +
                                       0.35 * valueNoise(x / (cell / 3), y / (cell / 3), seed + 11));
            const QRgb p = line[x];
            // The clamp keeps near-black and near-white pixels from wrapping round when the noise
            // pushes them past 0 or 255.
            auto ch = [n](int v) { return std::clamp(static_cast<int>(std::lround(v + n)), 0, 255); };
            line[x] = qRgba(ch(qRed(p)), ch(qGreen(p)), ch(qBlue(p)), qAlpha(p));
        }
    }
}

// The fill is what shows wherever later painting leaves gaps, such as outside the rounded corners
// of a button.
QImage blank(int width, int height, QColor fill) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

// Angles start at the right and grow clockwise, because y points down in the image: 0 is right, 90
// is down and -90 is up. The arcs drawn by Qt's own arcTo and drawArc count the other way round.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double a = degrees * kPi / 180.0;
    return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

// hanFamily, when given, draws the Han characters and kana the Latin face has none of.
QFont face(double pixelSize, int weight, bool italic = false, const QString& hanFamily = {}) {
    QFont font(kFace);
    if (!hanFamily.isEmpty()) {
        // The order matters: the Latin face is tried first, and the second family is used for
        // characters it lacks, so mixed text keeps its Latin letters in the usual face.
        font.setFamilies({kFace, hanFamily});
    }
    // Qt takes whole pixel sizes above zero, hence the rounding and the floor of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest font up to maxPixel whose text fits the box.
QFont fittedFont(const QString& text, QSizeF box, double maxPixel, int weight, double spacing = 0,
                 const QString& hanFamily = {}) {
    // Half-pixel steps, counted whole: the same sizes as subtracting 0.5 each time, which is exact.
    for (int step = 0; maxPixel - step * 0.5 > 5; ++step) {
        // Sizes fall from maxPixel while they stay above 5: a maxPixel of 7 tries 7, 6.5, 6 and
        // 5.5. With 5 or less the loop does not run at all.
        const double px = maxPixel - step * 0.5;
        QFont font = face(px, weight, false, hanFamily);
        // Spacing has to be set before measuring, since it widens the advance compared with the
        // box below.
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        const QFontMetricsF fm(font);
        // Capitals need only the ascent; lower-case words need room for their descenders too.
        const double tall = text == text.toUpper() ? fm.ascent() * 0.95 : fm.ascent() + fm.descent() * 0.8;
        // Both width and height must fit. Text without upper and lower case, such as Han
        // characters, equals its own toUpper() and so is measured by the ascent alone, like
        // capitals.
        if (fm.horizontalAdvance(text) <= box.width() && tall <= box.height())
            return font;
    }
    // The last resort is returned unmeasured and without the letter spacing, so a very long text
    // can still be wider than its box.
    return face(5, weight, false, hanFamily);
}

// The shadow goes down first, a little to the lower right, so that the text covers it; the
// transparent default skips it. Font and pen stay changed on the painter afterwards.
void drawCentredText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, QColor colour,
                     QColor shadow = Qt::transparent) {
    p.setFont(font);
    if (shadow.alpha() > 0) {
        p.setPen(shadow);
        p.drawText(box.translated(0.8, 0.9), Qt::AlignCenter, text);
    }
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// A tapered stroke along a quadratic curve: pressed at the start, drying out towards the end.
void brushStroke(QPainter& p, QPointF a, QPointF control, QPointF b, double width, QColor colour, Rng& rng) {
    constexpr int kSteps = 60;
    std::vector<QPointF> centre, normal;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // A point on the quadratic Bezier curve, followed by its derivative. Turning the
        // derivative a quarter gives the normal: a stroke running right has its normal pointing
        // down, so side 1 is its lower edge.
        const QPointF pt = (1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b;
        const QPointF d = 2 * (1 - t) * (control - a) + 2 * t * (b - control);
        // The lower bound avoids a division by zero where the control point coincides with an end
        // and the derivative vanishes.
        const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
        centre.push_back(pt);
        normal.emplace_back(-d.y() / len, d.x() / len);
    }
    const auto seed = rng.next();
    // Half the stroke's width at step i. The head grows from 0 as a quarter circle over the first
    // 8 percent, and the tail shrinks to 0 from 55 percent on: at t = 0.775 it is 0.5 to the power
    // 0.7, about 0.62. The wobble changes this by up to a tenth, and side picks another row of
    // noise so that the two edges do not mirror each other.
    auto half = [&](int i, double side) {
        const double t = static_cast<double>(i) / kSteps;
        const double head = t < 0.08 ? std::sqrt(1 - std::pow(1 - t / 0.08, 2)) : 1.0;
        const double tail = t > 0.55 ? std::pow(1 - (t - 0.55) / 0.45, 0.7) : 1.0;
        const double wobble = 1 + 0.1 * valueNoise(t * 7, side * 3, seed);
        return width * 0.5 * head * tail * wobble;
    };
    // The outline runs along one edge to the end and back along the other, which makes one closed
    // shape that can be filled.
    QPainterPath body;
    body.moveTo(centre[0] + normal[0] * half(0, 1));
    for (int i = 1; i <= kSteps; ++i) body.lineTo(centre[i] + normal[i] * half(i, 1));
    for (int i = kSteps; i >= 0; --i) body.lineTo(centre[i] - normal[i] * half(i, -1));
    body.closeSubpath();
    // The fade follows the straight line from a to b, not the curve, so it suits strokes that bend
    // gently.
    QLinearGradient ink(a, b);
    QColor dry = colour;
    dry.setAlphaF(colour.alphaF() * 0.35f);
    ink.setColorAt(0, colour);
    ink.setColorAt(0.6, colour);
    ink.setColorAt(1, dry);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(body);

    // Dry-brush streaks trailing off the fading end.
    QColor streak = colour;
    streak.setAlphaF(colour.alphaF() * 0.3f);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(streak, std::max(0.5, width * 0.04), Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        const double offset = rng.uniform(-0.7, 0.7);
        // The streaks start at steps 33 to 47 of 60, inside the part where the body is narrowing.
        const int from = static_cast<int>(rng.uniform(kSteps * 0.55, kSteps * 0.8));
        QPainterPath line(centre[static_cast<std::size_t>(from)] +
                          normal[static_cast<std::size_t>(from)] * half(from, 1) * offset);
        // The width is taken once, at the starting step, so the streak does not narrow with the
        // body and comes out beyond its edge. It even spreads: from step 33 to 60 its offset grows
        // by 0.6 * 27 / 60, or 27 percent.
        for (int i = from + 1; i <= kSteps; ++i) {
            line.lineTo(centre[static_cast<std::size_t>(i)] + normal[static_cast<std::size_t>(i)] *
                                                                  half(from, 1) * offset *
                                                                  (1 + 0.6 * (i - from) / kSteps));
        }
        p.drawPath(line);
    }
}

// One comma: a round head whose tail spirals clockwise, tapering, out towards the ring, so that
// three of them nest with each tail passing outside the next head.
QPainterPath commaShape(QPointF c, double r, double angle) {
    // The sizes are chosen together: head centre and radius reach 0.7 r, and the outer edge of the
    // tail peaks near 0.95 r before closing to a point at 0.9 r. The whole comma therefore stays
    // within r.
    const double headR = r * 0.3, headD = r * 0.4, reach = r * 0.9;
    constexpr int kSteps = 40;
    std::vector<QPointF> outer, inner;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double a = angle + 130 * t;
        // The sine moves the tail outwards quickly at first and lets it level off, so its end runs
        // along the ring instead of hitting it. Half the thickness falls from headR to 0
        // meanwhile.
        const double rho = headD + (reach - headD) * std::sin(kPi / 2 * t);
        const double half = headR * std::pow(1 - t, 0.85);
        outer.push_back(polar(c, rho + half, a));
        inner.push_back(polar(c, rho - half, a));
    }
    QPainterPath tail(outer.front());
    for (std::size_t i = 1; i < outer.size(); ++i) tail.lineTo(outer[i]);
    // Counts an unsigned index down: the test comes before the decrement, so the loop visits the
    // last element through 0 and stops without wrapping.
    for (std::size_t i = inner.size(); i-- > 0;) tail.lineTo(inner[i]);
    tail.closeSubpath();
    QPainterPath head;
    head.addEllipse(polar(c, headD, angle), headR, headR);
    // A real union is needed: with the default odd-even filling, two overlapping subpaths would
    // leave a hole where head and tail overlap.
    return head.united(tail);
}

// Two curves from the inner point to the tip and back, mirrored about the axis at angle. widthDeg
// places the control points, which the curves only lean towards, so the petal is narrower than
// twice that angle.
QPainterPath petal(QPointF c, double inner, double outer, double widthDeg, double angle) {
    QPainterPath path(polar(c, inner, angle));
    path.quadTo(polar(c, outer * 1.05, angle - widthDeg), polar(c, outer, angle));
    path.quadTo(polar(c, outer * 1.05, angle + widthDeg), polar(c, inner, angle));
    return path;
}

// A clan emblem: a ring and one figure inside, filled with one colour.
void drawMon(QPainter& p, QPointF c, double r, MonFigure figure, QColor colour, double rotation) {
    // The ring is 0.86 r to r and the figures are sized by inner, 0.78 r, which leaves a gap
    // between them. Rotation turns the commas, petals, leaves and wheel; the bars, the scales and
    // the bar with its discs stay upright.
    QPainterPath ring;
    ring.addEllipse(c, r, r);
    QPainterPath hole;
    hole.addEllipse(c, r * 0.86, r * 0.86);
    ring = ring.subtracted(hole);

    QPainterPath shape;
    const double inner = r * 0.78;
    switch (figure) {
        case MonFigure::Commas:
            for (int k = 0; k < 3; ++k) shape = shape.united(commaShape(c, inner, rotation + 120 * k));
            break;
        case MonFigure::Petals4:
        case MonFigure::Petals5: {
            const int n = figure == MonFigure::Petals4 ? 4 : 5;
            for (int k = 0; k < n; ++k) {
                // The control points spread by 80 percent of half the spacing: 36 degrees each
                // side for four petals, whose axes are 90 degrees apart, and 28.8 for five at 72.
                // Neighbours so remain apart outside the centre.
                shape = shape.united(
                    petal(c, inner * 0.12, inner * 0.98, 180.0 / n * 0.8, rotation + 360.0 / n * k));
            }
            QPainterPath eye;
            eye.addEllipse(c, inner * 0.14, inner * 0.14);
            shape = shape.subtracted(eye);
            break;
        }
        case MonFigure::Bars:
            for (int k : {-1, 1}) {
                // The bars lie from 0.15 to 0.49 inner above and below the centre. Their corners
                // are about 1.02 inner away, which is 0.80 r and still clear of the ring.
                shape.addRect(QRectF(c.x() - inner * 0.9, c.y() + k * inner * 0.32 - inner * 0.17,
                                     inner * 1.8, inner * 0.34));
            }
            break;
        case MonFigure::Scales: {
            // Three scales filling one large triangle, each shrunk a little about its own centre.
            const double h = inner * 1.38, w = h * 2 / std::numbers::sqrt3;
            // The corners below are measured from half height, but the centroid of a triangle lies
            // h / 6 lower. Moving up by that much puts the centroid on c, and the corners end 2h /
            // 3 = 0.92 inner from it.
            const QPointF shift = c - QPointF(0, h / 6);
            const std::array<std::array<QPointF, 3>, 3> scales = {{
                {QPointF(0, -h / 2), QPointF(-w / 4, 0), QPointF(w / 4, 0)},
                {QPointF(-w / 4, 0), QPointF(-w / 2, h / 2), QPointF(0, h / 2)},
                {QPointF(w / 4, 0), QPointF(0, h / 2), QPointF(w / 2, h / 2)},
            }};
            for (const auto& tri : scales) {
                // Shrinking about each small triangle's own centroid opens even gaps, where
                // scaling about c would leave the three touching.
                const QPointF mid = (tri[0] + tri[1] + tri[2]) / 3;
                QPainterPath path(shift + mid + (tri[0] - mid) * 0.88);
                path.lineTo(shift + mid + (tri[1] - mid) * 0.88);
                path.lineTo(shift + mid + (tri[2] - mid) * 0.88);
                path.closeSubpath();
                shape.addPath(path);
            }
            break;
        }
        case MonFigure::Leaves:
            for (int k = 0; k < 3; ++k) {
                // Subtracting 90 makes one leaf point straight up at rotation 0.
                const double a = rotation - 90 + 120 * k;
                shape = shape.united(petal(c, inner * 0.1, inner * 0.92, 34, a));
                QPainterPath vein(polar(c, inner * 0.15, a));
                vein.lineTo(polar(c, inner * 0.8, a));
                QPainterPathStroker stroker;
                stroker.setWidth(inner * 0.06);
                // The vein is widened to an outline first, because a bare line has no area to cut
                // out. The cut leaves the background showing through.
                shape = shape.subtracted(stroker.createStroke(vein));
            }
            break;
        case MonFigure::BarAndStars:
            shape.addRect(QRectF(c.x() - inner * 0.8, c.y() - inner * 0.62, inner * 1.6, inner * 0.26));
            for (QPointF o : {QPointF(0, 0.02), QPointF(-0.42, 0.5), QPointF(0.42, 0.5)}) {
                shape.addEllipse(c + o * inner, inner * 0.25, inner * 0.25);
            }
            break;
        case MonFigure::Wheel: {
            QPainterPath rim;
            rim.addEllipse(c, inner * 0.92, inner * 0.92);
            QPainterPath rimHole;
            rimHole.addEllipse(c, inner * 0.74, inner * 0.74);
            shape = rim.subtracted(rimHole);
            QPainterPathStroker stroker;
            stroker.setWidth(inner * 0.11);
            for (int k = 0; k < 8; ++k) {
                QPainterPath spoke(c);
                // The spokes are 45 degrees apart and end at 0.8 inner, inside the rim's 0.74 to
                // 0.92, so the union joins them without a gap.
                spoke.lineTo(polar(c, inner * 0.8, rotation + 22.5 * k * 2));
                shape = shape.united(stroker.createStroke(spoke));
            }
            QPainterPath hub;
            hub.addEllipse(c, inner * 0.2, inner * 0.2);
            shape = shape.united(hub);
            break;
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Ring and figure are filled as one path, so a translucent colour, as used for watermarks, has
    // the same strength everywhere.
    p.drawPath(ring.united(shape));
}

// Layered ridges fading into mist below, as in an ink-wash landscape.
void drawRidge(QPainter& p, double width, double height, double baseY, double amplitude, QColor colour,
               std::uint32_t seed) {
    // Must be a power of two plus one. The ridge is built by midpoint displacement: with 65 points
    // the steps 32, 16, 8, 4, 2 and 1 set each point between the ends exactly once, and both
    // neighbours are already set by then.
    constexpr int kPoints = 65;
    std::vector<double> ys(kPoints, 0.0);
    Rng rng(seed);
    ys.front() = rng.uniform(-1, 1) * amplitude;
    ys.back() = rng.uniform(-1, 1) * amplitude;
    for (int step = (kPoints - 1) / 2; step >= 1; step /= 2) {
        for (int i = step; i < kPoints; i += 2 * step) {
            // The random shift halves with the step, from 1.1 amplitude at step 32 to about 0.03
            // at step 1, which gives broad hills with a little roughness.
            const double scale = amplitude * step / (kPoints - 1) * 2.2;
            ys[static_cast<std::size_t>(i)] =
                (ys[static_cast<std::size_t>(i) - static_cast<std::size_t>(step)] +
                 ys[static_cast<std::size_t>(i) + static_cast<std::size_t>(step)]) /
                    2 +
                rng.uniform(-1, 1) * scale;
        }
    }
    QPainterPath path(QPointF(0, height));
    for (int i = 0; i < kPoints; ++i) {
        // The absolute value folds dips upwards, so the outline never falls below baseY.
        path.lineTo(width * i / (kPoints - 1), baseY - std::abs(ys[static_cast<std::size_t>(i)]));
    }
    path.lineTo(width, height);
    path.closeSubpath();
    QLinearGradient fade(0, baseY - amplitude, 0, baseY + amplitude * 1.6);
    QColor clear = colour;
    clear.setAlphaF(colour.alphaF() * 0.15f);
    fade.setColorAt(0, colour);
    fade.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(path);
}

void drawMoon(QPainter& p, QPointF c, double r) {
    // The glow reaches zero alpha exactly at the edge of its ellipse, so no rim shows.
    QRadialGradient glow(c, r * 3);
    glow.setColorAt(0, QColor(0xd8, 0xcf, 0xa8, 38));
    glow.setColorAt(1, QColor(0xd8, 0xcf, 0xa8, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 3, r * 3);
    p.setBrush(QColor(0xc9, 0xbf, 0x95, 44));
    p.drawEllipse(c, r, r);
}

QImage finishBackground(QImage image, std::uint32_t seed) {
    // The grain goes on before a painter is opened, and the vignette then darkens it along with
    // the picture.
    addGrain(image, 2.2, 4.0, 24, seed);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft vignette keeps the edges quiet under the controls.
    QRadialGradient vignette(QPointF(image.width() * 0.5, image.height() * 0.45),
                             std::max(image.width(), image.height()) * 0.75);
    // Up to 55 percent of the radius nothing changes. For 257 x 440 the radius is 330, so
    // darkening begins about 181 px from the centre; the bottom corners, 274 px away, get an alpha
    // of about 56.
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(image.rect(), vignette);
    return image;
}

}  // namespace

QImage drawWindowIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(side / 2.0, side / 2.0);
    // Leaves room for half of the outline: at side 16 the radius is 7.5 and the pen 1, which
    // together reach exactly 8; at 48 they are 22.5 and 2.4, reaching 23.7.
    const double r = side / 2.0 - std::max(0.5, side / 32.0);
    QRadialGradient disc(c - QPointF(r * 0.3, r * 0.35), r * 1.4);
    disc.setColorAt(0, kVermilion.lighter(128));
    disc.setColorAt(1, kVermilion.darker(135));
    p.setPen(QPen(kInk, std::max(1.0, side / 20.0)));
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    if (side <= 16) {
        // Three commas blur into a smudge at this size; a single comma reads better.
        p.setPen(Qt::NoPen);
        p.setBrush(kPaper);
        p.drawPath(commaShape(c, r * 1.25, -100));
    } else {
        // Starting at -90 puts one comma's head at the top.
        drawMon(p, c, r * 0.8, MonFigure::Commas, kPaper, -90);
    }
    return image;
}

QImage drawLeftBackground(int width, int height) {
    QImage image = blank(width, height, kNight);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height);
        sky.setColorAt(0, QColor(0x1e, 0x25, 0x33));
        sky.setColorAt(0.55, QColor(0x17, 0x1b, 0x25));
        sky.setColorAt(1, QColor(0x10, 0x12, 0x17));
        p.fillRect(image.rect(), sky);
        drawMoon(p, QPointF(width * 0.8, height * 0.2), width * 0.065);
        // The ridges go from far to near, lower and more opaque each time, so each one covers the
        // foot of the last. The seeds only choose the outlines.
        drawRidge(p, width, height, height * 0.42, height * 0.12, QColor(0x2b, 0x33, 0x42, 150), 11);
        drawRidge(p, width, height, height * 0.58, height * 0.10, QColor(0x22, 0x28, 0x33, 190), 23);
        drawRidge(p, width, height, height * 0.80, height * 0.07, QColor(0x15, 0x18, 0x1e, 220), 37);
        // The house crest as a watermark behind the troop fields.
        drawMon(p, QPointF(width * 0.3, height * 0.72), width * 0.26, MonFigure::Commas,
                QColor(0x6a, 0x2a, 0x22, 30), -30);
        Rng rng(5);
        brushStroke(p, QPointF(width * 0.04, height * 0.965), QPointF(width * 0.5, height * 0.92),
                    QPointF(width * 0.97, height * 0.955), height * 0.035, QColor(0x6e, 0x2c, 0x22, 90), rng);
    }
    // The block above has ended its painter, since finishBackground edits pixels and opens a
    // painter of its own.
    return finishBackground(image, 101);
}

QImage drawRightBackground(int width, int height) {
    QImage image = blank(width, height, kNight);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height);
        sky.setColorAt(0, QColor(0x1c, 0x22, 0x2e));
        sky.setColorAt(0.6, QColor(0x16, 0x1a, 0x23));
        sky.setColorAt(1, QColor(0x0f, 0x11, 0x16));
        p.fillRect(image.rect(), sky);
        // The order gives the depth: this far ridge, then the keep standing on it, then the nearer
        // ridge over the foot of the hill.
        drawRidge(p, width, height, height * 0.34, height * 0.06, QColor(0x29, 0x30, 0x3e, 130), 41);

        // A castle keep on the far hill: stacked storeys under curved eaves.
        const QColor keep(0x2e, 0x35, 0x44, 120);
        p.setPen(Qt::NoPen);
        p.setBrush(keep);
        const double cx = width * 0.7, groundY = height * 0.31;
        p.drawRect(QRectF(cx - width * 0.11, groundY - height * 0.02, width * 0.22, height * 0.02));
        for (int storey = 0; storey < 3; ++storey) {
            // Each storey is narrower, 0.17, 0.13 and 0.09 of the width, and its top lies 0.028 of
            // the height above the last, the same as its own height, so the walls stack without a
            // gap.
            const double w = width * (0.17 - 0.04 * storey),
                         y = groundY - height * (0.02 + 0.028 * (storey + 1));
            p.drawRect(QRectF(cx - w / 2 * 0.8, y, w * 0.8, height * 0.028));
            QPainterPath roof(QPointF(cx - w / 2 - width * 0.02, y + height * 0.004));
            roof.quadTo(QPointF(cx - w * 0.3, y - height * 0.002), QPointF(cx - w * 0.25, y - height * 0.01));
            roof.lineTo(QPointF(cx + w * 0.25, y - height * 0.01));
            roof.quadTo(QPointF(cx + w * 0.3, y - height * 0.002),
                        QPointF(cx + w / 2 + width * 0.02, y + height * 0.004));
            roof.closeSubpath();
            p.drawPath(roof);
        }
        drawRidge(p, width, height, height * 0.52, height * 0.08, QColor(0x20, 0x26, 0x31, 170), 43);

        // Pine bough reaching in from the upper left, its needles in fanned tufts.
        Rng rng(17);
        const QColor bark(0x0b, 0x0c, 0x10, 190);
        // The bough starts left of the image, so its rounded beginning is cut off and it seems to
        // grow in from outside.
        brushStroke(p, QPointF(-width * 0.05, height * 0.05), QPointF(width * 0.22, height * 0.03),
                    QPointF(width * 0.46, height * 0.1), height * 0.016, bark, rng);
        brushStroke(p, QPointF(width * 0.2, height * 0.045), QPointF(width * 0.27, height * 0.07),
                    QPointF(width * 0.3, height * 0.115), height * 0.008, bark, rng);
        const QPointF tufts[] = {{0.1, 0.045}, {0.2, 0.035}, {0.31, 0.12}, {0.35, 0.07}, {0.45, 0.1}};
        for (const QPointF& t : tufts) {
            const QPointF base(width * t.x(), height * t.y());
            p.setBrush(QColor(0x0d, 0x10, 0x12, 120));
            p.setPen(Qt::NoPen);
            p.drawEllipse(base + QPointF(0, -height * 0.008), width * 0.075, height * 0.018);
            for (int k = 0; k < 15; ++k) {
                // Fifteen needles fan over the upper half, from -175 to -5 degrees. They are about
                // 12.1 degrees apart, so a jitter of up to 5 each way never makes two swap places.
                const double a = -175 + 170.0 * k / 14 + rng.uniform(-5, 5);
                p.setPen(QPen(QColor(0x0d, 0x10, 0x12, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(base, polar(base, width * rng.uniform(0.06, 0.09), a));
            }
        }

        // Waves along the bottom, in the old overlapping-arc pattern.
        p.setBrush(Qt::NoBrush);
        const double waveR = width / 9.0;
        for (int row = 0; row < 5; ++row) {
            const double y = height * 0.8 + row * waveR * 0.5;
            // Nine wave widths fill the picture; the extra columns on both sides cover the edges,
            // also in the odd rows, which are shifted by half a wave.
            for (int col = -1; col <= 10; ++col) {
                const QPointF c(col * waveR * 1.0 + (row % 2) * waveR * 0.5, y);
                for (int ringNo = 0; ringNo < 3; ++ringNo) {
                    const double rr = waveR * 0.5 * (1 - 0.28 * ringNo);
                    p.setPen(QPen(QColor(0x34, 0x3e, 0x52, 45 + 10 * row), 1.0));
                    // Qt counts these angles in sixteenths of a degree, counter-clockwise from the
                    // right, so this is the upper half of the circle.
                    p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 0, 180 * 16);
                }
            }
        }
    }
    return finishBackground(image, 202);
}

QImage drawButton(int width, int height, const QString& word, ButtonSymbol symbol, ButtonState state,
                  const QString& hanFamily) {
    QImage image = blank(width, height, kNight);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        const bool pressed = state == ButtonState::Pressed;
        // Half a pixel inwards keeps the outline within the image.
        const QRectF plaque = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = std::min(width, height) * 0.16;
        QLinearGradient paper(0, 0, 0, height);
        // A pressed plaque has its gradient turned round, dark at the top, so that it looks hollow
        // rather than raised.
        paper.setColorAt(0, pressed ? QColor(0xcf, 0xba, 0x90) : QColor(0xf4, 0xea, 0xd2));
        paper.setColorAt(1, pressed ? QColor(0xe2, 0xd2, 0xae) : QColor(0xd6, 0xc3, 0x9a));
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(paper);
        p.drawRoundedRect(plaque, radius, radius);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(kVermilion.red(), kVermilion.green(), kVermilion.blue(), 170), 1.0));
        const double inset = std::max(2.5, std::min(width, height) * 0.08);
        p.drawRoundedRect(plaque.adjusted(inset, inset, -inset, -inset), radius * 0.6, radius * 0.6);
        if (pressed) {
            // The plaque sinks: a shadow under its top and left edges.
            p.setPen(QPen(QColor(0, 0, 0, 70), 2.0));
            p.drawLine(QPointF(radius, 2), QPointF(width - radius, 2));
            p.drawLine(QPointF(2, radius), QPointF(2, height - radius));
        }

        // Symbol and word are both laid out in this box, so moving it by one pixel when pressed
        // shifts them together against the fixed frame.
        QRectF content = plaque.adjusted(inset + 2, inset + 1, -inset - 2, -inset - 1);
        if (pressed)
            content.translate(1, 1);
        // Wide buttons put the symbol left of the word, others above it. At 103 x 40 the content
        // is 91.6 x 30.6, a ratio of about 3, so it goes beside; at 62 x 49 it is about 49.2 x
        // 38.2, a ratio of 1.29, so it goes above.
        const bool besideWord = content.width() > content.height() * 1.6;
        QRectF symbolBox, wordBox;
        if (besideWord) {
            const double s = std::min(content.height(), content.width() * 0.3);
            symbolBox = QRectF(content.left(), content.center().y() - s / 2, s, s);
            wordBox = content.adjusted(s + 2, 0, 0, 0);
        } else {
            const double s = content.height() * 0.5;
            symbolBox = QRectF(content.center().x() - s / 2, content.top(), s, s);
            wordBox = content.adjusted(0, s, 0, 0);
        }
        const QPointF sc = symbolBox.center();
        const double sr = symbolBox.width() / 2 * 0.85;
        // Only the Brush symbol draws from this. The word's length is part of the seed, so a
        // translated word can change the shape of the stroke.
        Rng rng(static_cast<std::uint32_t>(word.size() * 31 + width));
        switch (symbol) {
            case ButtonSymbol::Scroll: {
                const QRectF sheet(sc.x() - sr, sc.y() - sr * 0.55, sr * 2, sr * 1.1);
                p.setPen(QPen(kInk, 1.0));
                p.setBrush(QColor(0xfb, 0xf5, 0xe6));
                p.drawRect(sheet);
                p.setBrush(kVermilion.darker(110));
                p.drawRoundedRect(
                    QRectF(sheet.left() - sr * 0.18, sheet.top() - 1, sr * 0.3, sheet.height() + 2), 1, 1);
                p.drawRoundedRect(
                    QRectF(sheet.right() - sr * 0.12, sheet.top() - 1, sr * 0.3, sheet.height() + 2), 1, 1);
                p.setPen(QPen(QColor(kInk.red(), kInk.green(), kInk.blue(), 150), 0.8));
                for (int k = 0; k < 3; ++k) {
                    const double x = sheet.left() + sr * (0.5 + 0.45 * k);
                    p.drawLine(QPointF(x, sheet.top() + sr * 0.25), QPointF(x, sheet.bottom() - sr * 0.25));
                }
                break;
            }
            case ButtonSymbol::Circle: {
                // An ink circle left open at the end of the stroke.
                QPainterPath enso;
                // Without this move the arc would be joined to the path's start at the origin by a
                // line. The sweep of 320 degrees from 80 ends at 40, leaving the gap at the upper
                // right.
                enso.arcMoveTo(QRectF(sc.x() - sr, sc.y() - sr, 2 * sr, 2 * sr), 80);
                enso.arcTo(QRectF(sc.x() - sr, sc.y() - sr, 2 * sr, 2 * sr), 80, 320);
                QPen pen(kInk, std::max(1.4, sr * 0.22));
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawPath(enso);
                p.setPen(Qt::NoPen);
                p.setBrush(kVermilion);
                p.drawEllipse(sc, sr * 0.28, sr * 0.28);
                break;
            }
            case ButtonSymbol::Brush: {
                brushStroke(p, sc + QPointF(-sr, sr * 0.7), sc + QPointF(-sr * 0.1, sr * 0.1),
                            sc + QPointF(sr, -sr * 0.8), sr * 0.55,
                            QColor(kInk.red(), kInk.green(), kInk.blue(), 230), rng);
                p.setPen(Qt::NoPen);
                p.setBrush(kVermilion);
                p.drawEllipse(sc + QPointF(sr * 0.6, sr * 0.55), sr * 0.2, sr * 0.2);
                break;
            }
            case ButtonSymbol::Seal: {
                // A square red seal with the house crest cut into it.
                const QRectF seal(sc.x() - sr, sc.y() - sr, 2 * sr, 2 * sr);
                p.setPen(Qt::NoPen);
                p.setBrush(kVermilion);
                p.drawRoundedRect(seal, sr * 0.15, sr * 0.15);
                drawMon(p, sc, sr * 0.72, MonFigure::Commas, QColor(0xf6, 0xe9, 0xd6), -90);
                break;
            }
            case ButtonSymbol::Gate: {
                // A shrine gate: two posts under a curved lintel.
                QPen pen(kVermilion, std::max(1.2, sr * 0.2));
                pen.setCapStyle(Qt::FlatCap);
                p.setPen(pen);
                p.drawLine(sc + QPointF(-sr * 0.55, -sr * 0.45), sc + QPointF(-sr * 0.6, sr));
                p.drawLine(sc + QPointF(sr * 0.55, -sr * 0.45), sc + QPointF(sr * 0.6, sr));
                p.drawLine(sc + QPointF(-sr * 0.8, -sr * 0.2), sc + QPointF(sr * 0.8, -sr * 0.2));
                QPainterPath lintel(sc + QPointF(-sr * 1.05, -sr * 0.78));
                // The control point is lower than the ends, so the beam sags in the middle and its
                // ends turn up.
                lintel.quadTo(sc + QPointF(0, -sr * 0.5), sc + QPointF(sr * 1.05, -sr * 0.78));
                p.setPen(QPen(kInk, std::max(1.3, sr * 0.24), Qt::SolidLine, Qt::RoundCap));
                p.drawPath(lintel);
                break;
            }
        }
        const QFont font =
            fittedFont(word, wordBox.size(), wordBox.height() * 1.05, QFont::Bold, 0.3, hanFamily);
        drawCentredText(p, wordBox, word, font, kInk, QColor(0xff, 0xff, 0xff, 90));
    }
    if (state == ButtonState::Disabled) {
        // Greyed: no colour and half the contrast, around a light grey.
        for (int y = 0; y < image.height(); ++y) {
            // Works on the finished pixels, after the painter's block, so plaque, symbol and word
            // are all greyed alike.
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(line[x]);
                // Black becomes 59 and white 186, so no clamping is needed.
                const int v = 118 + (grey - 118) / 2;
                line[x] = qRgb(v, v, v);
            }
        }
    }
    // Grain comes last, so the greying does not flatten it; a disabled button gets weaker
    // mottling. The seed is the area, so a button has the same grain in each language.
    addGrain(image, 1.6, state == ButtonState::Disabled ? 1.0 : 3.0, 14,
             static_cast<std::uint32_t>(width * height));
    return image;
}

QImage drawPortrait(int width, int height, const PortraitLook& look) {
    // All variation in a portrait comes from this one generator, so adding or removing a draw
    // changes everything drawn after it, in every portrait.
    Rng rng(look.seed);
    QColor base = look.colour.toHsv();
    // Adding 360 before the remainder keeps the hue from going negative: hue 2 with a jitter of -5
    // gives 357. The value is clamped because it has no such wrap.
    base.setHsv((base.hue() + static_cast<int>(rng.uniform(-6, 6)) + 360) % 360, base.saturation(),
                std::clamp(base.value() + static_cast<int>(rng.uniform(-14, 14)), 0, 255));
    QImage image = blank(width, height, base);
    // An empty label takes no room. For 114 x 98 with both texts the band is 18 px and the
    // subtitle 14; for 64 x 64 with a label only, they are 12 and 0.
    const double bandH = look.clanLabel.isEmpty() ? 0 : std::max(10.0, std::round(height * 0.18));
    const double subH = look.subtitle.isEmpty() ? 0 : std::max(8.0, std::round(height * 0.14));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        QRadialGradient wash(QPointF(width * rng.uniform(0.25, 0.45), height * 0.25),
                             std::max(width, height) * 1.1);
        wash.setColorAt(0, base.lighter(135));
        wash.setColorAt(1, base.darker(175));
        p.fillRect(image.rect(), wash);

        // Everything but the band is placed by this height, so the emblem, stroke and initials
        // move up to make room for it.
        const double field = height - bandH;
        drawMon(p, QPointF(width * rng.uniform(0.64, 0.72), field * rng.uniform(0.4, 0.5)), field * 0.42,
                look.mon, QColor(0, 0, 0, 46), rng.uniform(-40, 40));

        // The subtitle's height is taken off as well, which keeps the stroke behind the initials.
        // It is painted before them as a dark ground for the light letters.
        const double midY = (field - subH) * rng.uniform(0.58, 0.66);
        const double tilt = rng.uniform(-0.07, 0.05) * height;
        brushStroke(p, QPointF(width * rng.uniform(0.03, 0.1), midY - tilt),
                    QPointF(width * 0.45, midY + rng.uniform(-0.06, 0.04) * height),
                    QPointF(width * rng.uniform(0.88, 0.98), midY + tilt), field * rng.uniform(0.22, 0.27),
                    QColor(0x12, 0x0f, 0x0c, 150), rng);

        const QRectF textBox(width * 0.05 + rng.uniform(-1, 1), 2, width * 0.9, field - subH - 2);
        const QFont font =
            fittedFont(look.initials, textBox.size(), textBox.height() * 0.7, QFont::Bold, 0.5);
        drawCentredText(p, textBox, look.initials, font, QColor(0xf6, 0xec, 0xd6), QColor(0, 0, 0, 200));
        if (subH > 0) {
            const QRectF subBox(3, field - subH - 1, width - 6, subH);
            const QFont small = fittedFont(look.subtitle, subBox.size(), subH * 0.95, QFont::Bold, 0.2);
            drawCentredText(p, subBox, look.subtitle, small, QColor(0xf1, 0xe2, 0xbf), QColor(0, 0, 0, 170));
        }
        if (bandH > 0) {
            const QRectF band(0, field, width, bandH);
            p.fillRect(band, QColor(0x17, 0x14, 0x11, 228));
            p.fillRect(QRectF(0, band.top(), width, 1), QColor(0xd7, 0xb4, 0x6a, 150));
            const QFont small =
                fittedFont(look.clanLabel, band.size() - QSizeF(6, 2), bandH * 0.85, QFont::Normal, 0.6);
            // Moved down one pixel to clear the thin gold line along the top of the band.
            drawCentredText(p, band.adjusted(0, 1, 0, 0), look.clanLabel, small, QColor(0xe9, 0xdc, 0xbc));
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0xd7, 0xb4, 0x6a, 110), 1.0));
        // The gold frame at 1.5 and the ink frame at 0.5 fill two neighbouring rings of pixels,
        // and are drawn last so that the band does not cover them.
        p.drawRect(QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(kInk, 1.0));
        p.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    addGrain(image, 2.5, 5, 10, look.seed + 99);
    return image;
}

QImage drawNoPortrait(int width, int height, const QString& caption, const QString& hanFamily) {
    QImage image = blank(width, height, QColor(0xd9, 0xce, 0xb4));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Without a caption the circle uses the full height. At 114 x 98 with one, 19.6 px go to
        // the caption and the radius is 78 * 0.38, about 29.6.
        const double capH = caption.isEmpty() ? 0 : height * 0.2;
        const QPointF c(width / 2.0, (height - capH) / 2.0 + 0.5);
        const double r = std::min(width, static_cast<int>(height - capH)) * 0.38;
        QPainterPath enso;
        const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
        enso.arcMoveTo(circle, 100);
        // A sweep of 325 degrees from 100 leaves a gap of 35 degrees near the top.
        enso.arcTo(circle, 100, 325);
        QPen pen(QColor(0x2a, 0x25, 0x20, 210), std::max(1.6, r * 0.2));
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(enso);
        // A figure without a face: head and shoulders as a flat grey shape.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6e, 0x66, 0x5a, 170));
        p.drawEllipse(c + QPointF(0, -r * 0.22), r * 0.26, r * 0.28);
        // The lower corners of the shoulders are about 0.86 r from the centre, while the circle's
        // line begins near 0.9 r, so the figure stays inside it.
        QPainterPath shoulders(c + QPointF(-r * 0.6, r * 0.62));
        shoulders.quadTo(c + QPointF(-r * 0.55, r * 0.12), c + QPointF(0, r * 0.12));
        shoulders.quadTo(c + QPointF(r * 0.55, r * 0.12), c + QPointF(r * 0.6, r * 0.62));
        shoulders.closeSubpath();
        p.drawPath(shoulders);
        if (!caption.isEmpty()) {
            const QRectF band(0, height - capH, width, capH);
            const QFont font =
                fittedFont(caption, band.size() - QSizeF(6, 1), capH * 0.8, QFont::Normal, 0.5, hanFamily);
            drawCentredText(p, band, caption, font, QColor(0x3a, 0x33, 0x2b));
        }
        p.setPen(QPen(QColor(0x3a, 0x33, 0x2b), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // The seed is fixed, so the grain does not depend on the caption or its language.
    addGrain(image, 3, 6, 9, 4242);
    return image;
}

}  // namespace tv
