/*
 * Paints one laid-out page onto a target rectangle in the page's own units. paint_page scales the
 * painter to the target, fills the paper white and prints the head lines. It then paints each
 * drawing through paint_drawing, which switches on each command's letter, and then the rows of
 * glyphs run by run. The page number goes last. One GlyphFonts cache is shared by the drawings and
 * the rows, and it must forget its current font whenever a painter.restore() has put back an
 * earlier font. Rows come after drawings, so template text prints over drawing lines.
 */
#include "page_painter.h"

#include "cp932_codec.h"
#include "printed_geometry.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <cmath>
#include <map>
#include <numbers>

namespace wtn::viewer {

namespace {

constexpr double kHeadTitleY = 250.0; // baseline of the page head
constexpr double kHeadStampY = 400.0;
constexpr double kFootY = 7450.0; // baseline of the page number

QFont glyph_font(double size) {
    QFont font(kReportFontFamily);
    // The size is rounded to whole pixels and is never below 1: a size of 0.4 gets a 1-pixel font.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The fonts of one page, built once per pixel size; the painter's font is
// set only when the size changes, not for every glyph.
class GlyphFonts {
  public:
    void use(QPainter& painter, double size) {
        // Fonts are keyed by the rounded pixel size, so sizes 99.6 and 100.4 share one QFont and
        // the second call leaves the painter's font unchanged.
        const int pixels = std::max(1, static_cast<int>(std::lround(size)));
        if (&painter == painter_ && pixels == current_) return;
        auto found = fonts_.find(pixels);
        if (found == fonts_.end()) found = fonts_.emplace(pixels, glyph_font(pixels)).first;
        painter.setFont(found->second);
        painter_ = &painter;
        current_ = pixels;
    }
    // After the painter's state was restored, the next use sets the font again.
    void forget() { painter_ = nullptr; }

  private:
    std::map<int, QFont> fonts_;
    // Compared only by address, to tell whether this painter already holds current_; it is never
    // dereferenced.
    const QPainter* painter_ = nullptr;
    int current_ = 0;
};

// Text of one shift (one font and baseline) from x: a glyph, or a run of
// glyphs on adjacent cells, which the fixed-pitch font advances cell by cell.
void draw_glyphs(QPainter& painter, GlyphFonts& fonts, const std::string& text, Shift shift,
                 double x, double baseline, double size) {
    double scale = 1.0;
    double y = baseline;
    // Raised and lowered glyphs shrink by kShiftedScale and move their baseline in proportion to
    // size/kGlyphSize, so a drawing text at another height shifts by the same share of its height.
    if (shift == Shift::raised) {
        scale = kShiftedScale;
        y -= kRaise * size / kGlyphSize;
    } else if (shift == Shift::lowered) {
        scale = kShiftedScale;
        y += kLower * size / kGlyphSize;
    }
    fonts.use(painter, size * scale);
    painter.drawText(QPointF(x, y), QString::fromStdString(text));
}

void draw_glyph(QPainter& painter, GlyphFonts& fonts, const Glyph& glyph, double x, double baseline,
                double size) {
    draw_glyphs(painter, fonts, glyph.text, glyph.shift, x, baseline, size);
}

// A row's glyphs drawn run by run: adjacent glyphs of one shift are drawn
// with one call; a space ends a run and draws nothing.
void draw_row(QPainter& painter, GlyphFonts& fonts, const TextRow& row, double baseline) {
    const std::vector<PlacedGlyph>& glyphs = row.glyphs;
    std::string text;
    for (std::size_t i = 0; i < glyphs.size();) {
        const PlacedGlyph& first = glyphs[i];
        // A run never starts on a space, and a space is never drawn.
        if (first.glyph.text == " ") {
            ++i;
            continue;
        }
        text = first.glyph.text;
        int next_cell = first.cell + first.glyph.cells;
        std::size_t j = i + 1;
        for (; j < glyphs.size(); ++j) {
            const PlacedGlyph& g = glyphs[j];
            // A run ends at a gap between cells, at a change of shift, or at a space. Every glyph
            // after the first then lands on its own cell only because the font is fixed-pitch.
            if (g.cell != next_cell || g.glyph.shift != first.glyph.shift || g.glyph.text == " ")
                break;
            text += g.glyph.text;
            next_cell += g.glyph.cells;
        }
        draw_glyphs(painter, fonts, text, first.glyph.shift, kBodyLeft + first.cell * kUnitsPerCell,
                    baseline, kGlyphSize);
        i = j;
    }
}

void draw_text_line(QPainter& painter, const std::string& utf8, double x, double baseline,
                    double size) {
    // Sets the font directly on every call, bypassing the GlyphFonts cache.
    painter.setFont(glyph_font(size));
    painter.drawText(QPointF(x, baseline), QString::fromStdString(utf8));
}

// Line types of the drawing commands: 0 solid, 1 dashed, 2 dash-dot.
constexpr int kDashedLine = 1;
constexpr int kDashDotLine = 2;

QPen drawing_pen(int type, int pen) {
    QPen out(Qt::black);
    out.setWidthF(pen_width(pen));
    out.setCapStyle(Qt::FlatCap);
    // Any line type other than 1 or 2 is drawn solid.
    out.setStyle(type == kDashedLine    ? Qt::DashLine
                 : type == kDashDotLine ? Qt::DashDotLine
                                        : Qt::SolidLine);
    return out;
}

void draw_arrow(QPainter& painter, QPointF from, QPointF to, double length, double width) {
    painter.drawLine(from, to);
    const std::optional<std::array<BodyPoint, 3>> head =
        arrow_head({from.x(), from.y()}, {to.x(), to.y()}, length, width);
    // When arrow_head gives no head, only the shaft is drawn.
    if (!head) return;
    QPolygonF triangle;
    for (const BodyPoint& p : *head)
        triangle << QPointF(p.x, p.y);
    // The black fill brush is kept from reaching the commands painted after the arrow.
    painter.save();
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    painter.restore();
}

void draw_angle_mark(QPainter& painter, QPointF first, QPointF vertex, QPointF third) {
    QPolygonF arc;
    for (const BodyPoint& p :
         angle_mark_arc({first.x(), first.y()}, {vertex.x(), vertex.y()}, {third.x(), third.y()}))
        arc << QPointF(p.x, p.y);
    painter.drawPolyline(arc);
}

// K: anchored at its lower left, written along the angle counter-clockwise;
// a full-width glyph advances by the width, a half-width one by half.
void draw_drawing_text(QPainter& painter, GlyphFonts& fonts, const DrawCommand& command,
                       QPointF anchor) {
    const double height = std::max(1, command.numbers[2]);
    const double width = std::max(1, command.numbers[3]);
    const MarkedText text = decode_drawing_text(command.text);
    painter.save();
    // The cache forgets the font here because the restore below returns the painter to the font it
    // had before this save.
    fonts.forget();
    painter.translate(anchor);
    // Qt's rotation turns clockwise when Y points down, so the angle is negated to turn
    // counter-clockwise on the page.
    painter.rotate(-command.numbers[4]);
    // Glyphs are drawn at height size and then squeezed horizontally to the width. With height 200
    // and width 100 the scale is 0.5: a half-width glyph advances 100 units before scaling, 50 on
    // the page, so a full-width glyph advances exactly the width.
    painter.scale(width / height, 1.0);
    const double baseline = -height * kDrawingBaselineLift;
    double x = 0.0;
    for (const Glyph& glyph : text.glyphs) {
        draw_glyph(painter, fonts, glyph, x, baseline, height);
        x += glyph.cells * height / 2.0;
    }
    painter.restore();
    fonts.forget();
}

void paint_drawing(QPainter& painter, GlyphFonts& fonts, const DrawingBox& box, double x,
                   double y) {
    painter.save();
    // A box with no found drawing gets a dashed placeholder rectangle with its name in brackets.
    if (!box.drawing) {
        QPen pen(Qt::black);
        pen.setWidthF(pen_width(1));
        pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        const double height = box.lines * kUnitsPerLine;
        painter.drawRect(QRectF(x + kDrawingOffsetX, y, 3900, height));
        draw_text_line(painter, "〔" + cp932_to_utf8_lossy(box.name) + "〕",
                       x + kDrawingOffsetX + 100, y + 150, kGlyphSize);
        painter.restore();
        return;
    }
    const double ox = x + kDrawingOffsetX;
    // A command's numbers hold x,y pairs measured from the drawing's origin: point i is
    // numbers[2i] and numbers[2i+1].
    auto at = [&](const DrawCommand& c, int i) {
        return QPointF(ox + c.numbers[2 * i], y + c.numbers[2 * i + 1]);
    };
    for (const DrawCommand& c : box.drawing->commands) {
        switch (c.letter) {
        case 'L':
            painter.setPen(drawing_pen(c.numbers[4], c.numbers[5]));
            painter.drawLine(at(c, 0), at(c, 1));
            break;
        case 'Q':
            painter.setPen(drawing_pen(c.numbers[4], c.numbers[5]));
            painter.setBrush(Qt::NoBrush);
            // normalized() gives a positive-size rectangle whichever two opposite corners the
            // command names.
            painter.drawRect(QRectF(at(c, 0), at(c, 1)).normalized());
            break;
        case 'Y':
            // Arrows and angle marks are always solid. Their pen comes from numbers[6].
            painter.setPen(drawing_pen(0, c.numbers[6]));
            draw_arrow(painter, at(c, 0), at(c, 1), c.numbers[4], c.numbers[5]);
            break;
        case 'P':
            painter.setPen(drawing_pen(0, c.numbers[6]));
            draw_angle_mark(painter, at(c, 0), at(c, 1), at(c, 2));
            break;
        case 'K':
            // Text uses a plain black pen, so no width or dash pattern from an earlier command
            // carries over.
            painter.setPen(QPen(Qt::black));
            draw_drawing_text(painter, fonts, c, at(c, 0));
            break;
        default:
            break;
        }
    }
    painter.restore();
}

} // namespace

void paint_page(QPainter& painter, const LaidPage& page, int page_number, const QRectF& target) {
    painter.save();
    painter.translate(target.topLeft());
    // From here on, every coordinate is in page units: kPageWidthUnits spans the target's width.
    painter.scale(target.width() / kPageWidthUnits, target.height() / kPageHeightUnits);
    painter.fillRect(QRectF(0, 0, kPageWidthUnits, kPageHeightUnits), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black));

    // Page head: title, run stamp and data name, printed as written.
    draw_text_line(painter, page.title, kBodyLeft, kHeadTitleY, kGlyphSize);
    draw_text_line(painter, page.stamp + "    " + page.data_name, kBodyLeft, kHeadStampY,
                   kGlyphSize * 0.8);

    GlyphFonts fonts;
    for (const DrawingBox& box : page.drawings)
        paint_drawing(painter, fonts, box, kBodyLeft, kBodyTop + box.line * kUnitsPerLine);
    // The restore at the end of each paint_drawing may have changed the painter's font, so the
    // rows must set their font afresh.
    fonts.forget();

    painter.setPen(QPen(Qt::black));
    for (const TextRow& row : page.rows)
        draw_row(painter, fonts, row, kBodyTop + row.line * kUnitsPerLine + kBaselineDepth);

    const QString number = QString("- %1 -").arg(page_number);
    painter.setFont(glyph_font(kGlyphSize * 0.8));
    // The width is estimated at 0.4 glyph sizes per character, half the 0.8-size font, to centre
    // the number. For example, "- 12 -" has 6 characters, so it is 2.4 glyph sizes wide.
    const double width = number.size() * kGlyphSize * 0.4;
    painter.drawText(QPointF((kPageWidthUnits - width) / 2.0, kFootY), number);
    painter.restore();
}

} // namespace wtn::viewer
