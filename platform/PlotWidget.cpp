/*
 * Draws a CPlot with QPainter: notes on top, then grid, ticks, axes, curve, marked points with
 * their labels, and the frame last. paintPlot gets the frame from plotArea, which first sets aside
 * room for notes and tick labels, places values with mapToArea and takes the label rectangles from
 * labelPlaces. PlotWidget keeps a copy of the plot and uses paintPlot both for the screen and for
 * image(), so the two agree. Lengths are in logical pixels.
 */
#include "platform/PlotWidget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace talvane {

namespace {

constexpr qreal kGap = 4;  // between a label and what it labels, in pixels
constexpr qreal kTick = 3; // the length of a tick outside the frame

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// The plot's lines of text as one paragraph, a line each.
QString notesText(const CPlot& plot)
{
    QStringList lines;
    for (const std::string& note : plot.notes)
        lines << text(note);
    return lines.join(u'\n');
}

// The rectangle's huge height leaves the width as the only limit, so the result is the height of
// the wrapped text. The width is kept at 1 or more for a very narrow widget.
qreal notesHeight(const CPlot& plot, const QFontMetricsF& metrics, qreal width)
{
    if (plot.notes.empty())
        return 0;
    return metrics
        .boundingRect(QRectF(0, 0, std::max<qreal>(width, 1), 1e6), Qt::TextWordWrap,
                      notesText(plot))
        .height();
}

// Share 0 gives a and 1 gives b. The grid takes 0.2 of the way from page to ink, so it stays faint
// on light and dark palettes alike: white and black give 0.8 grey.
QColor between(const QColor& a, const QColor& b, qreal share)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                            a.greenF() + (b.greenF() - a.greenF()) * share,
                            a.blueF() + (b.blueF() - a.blueF()) * share);
}

} // namespace

// The frame is what remains of bounds: the widest y label decides the left edge, so labels 30 wide
// in bounds starting at 0 put it at 30 + 4 + 3 = 37.
QRectF plotArea(const QRectF& bounds, const CPlot& plot, const QFontMetricsF& metrics)
{
    qreal labels = 0;
    for (const CPlotTick& tick : plot.yTicks)
        labels = std::max(labels, metrics.horizontalAdvance(text(tick.label)));
    qreal lastLabel = 0;
    if (!plot.xTicks.empty())
        lastLabel = metrics.horizontalAdvance(text(plot.xTicks.back().label)) / 2;
    const qreal left = bounds.left() + labels + kGap + kTick;
    // The last x label is centred on its tick and may stick out by half its width: one 20 wide
    // needs 10 + 2 = 12 pixels on the right.
    const qreal right = bounds.right() - std::max(kGap, lastLabel + kGap / 2);
    const qreal notes = notesHeight(plot, metrics, bounds.width() - 2 * kGap);
    // Without notes, half a line stays free for a y label centred on a tick at the very top.
    const qreal top = bounds.top() + kGap + (notes > 0 ? notes + kGap : metrics.height() / 2);
    const qreal bottom = bounds.bottom() - metrics.height() - kGap - kTick;
    // Bounds too small for the labels still give a frame at least 1 by 1, never an inverted one.
    return QRectF(QPointF(left, top),
                  QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
}

// Needs xMax and yMax to differ from their minimums, as it divides by the spans. Widget y grows
// downwards, so v counts from the bottom: in a range of -1 to 1, y 0.5 gives v 0.75, or 150 pixels
// up in a frame 200 high. Values outside the range land outside the area.
QPointF mapToArea(const CPlot& plot, const QRectF& area, double x, double y)
{
    const double u = (x - plot.xMin) / (plot.xMax - plot.xMin);
    const double v = (y - plot.yMin) / (plot.yMax - plot.yMin);
    return {area.left() + u * area.width(), area.bottom() - v * area.height()};
}

qreal markRadius(const QFontMetricsF& metrics)
{
    return std::max<qreal>(2.5, metrics.height() / 4);
}

// Returns one rectangle per mark in the order of the marks, which paintPlot relies on when it
// pairs them by index. The points' own squares are taken first, so that a label also avoids points
// whose labels come later.
std::vector<QRectF> labelPlaces(const CPlot& plot, const QRectF& area, const QFontMetricsF& metrics)
{
    const qreal r = markRadius(metrics);
    std::vector<QRectF> taken;
    for (const CPlotMark& mark : plot.marks) {
        const QPointF at = mapToArea(plot, area, mark.x, mark.y);
        taken.emplace_back(at.x() - r, at.y() - r, 2 * r, 2 * r);
    }
    std::vector<QRectF> places;
    for (const CPlotMark& mark : plot.marks) {
        const QPointF at = mapToArea(plot, area, mark.x, mark.y);
        const QSizeF size(metrics.horizontalAdvance(text(mark.label)), metrics.height());
        // The rectangle is pushed back inside the frame where it would stick out. The inner max
        // keeps the upper limit from falling below the lower one, which std::clamp does not allow,
        // when a label is larger than the frame.
        const auto place = [&](bool right, bool below) {
            const qreal left = right ? at.x() + r + kGap / 2 : at.x() - r - kGap / 2 - size.width();
            const qreal top = below ? at.y() + r : at.y() - r - size.height();
            return QRectF(
                QPointF(std::clamp(left, area.left() + 1,
                                   std::max(area.left() + 1, area.right() - size.width())),
                        std::clamp(top, area.top(),
                                   std::max(area.top(), area.bottom() - size.height()))),
                size);
        };
        // Roots label below the axis, other points above; to the right first.
        const bool below = mark.onAxis;
        const QRectF choices[] = {place(true, below), place(false, below), place(true, !below),
                                  place(false, !below)};
        // The first choice stands when all four collide: an overlapping label is preferred to
        // none.
        const QRectF* chosen = &choices[0];
        for (const QRectF& choice : choices) {
            if (std::none_of(taken.begin(), taken.end(),
                             [&](const QRectF& t) { return t.intersects(choice); })) {
                chosen = &choice;
                break;
            }
        }
        // Later labels must avoid this one too, so earlier marks get the better places.
        taken.push_back(*chosen);
        places.push_back(*chosen);
    }
    return places;
}

void paintPlot(QPainter& painter, const QRectF& bounds, const CPlot& plot, const QPalette& palette,
               const QFont& font)
{
    painter.save();
    painter.setFont(font);
    // Measured for the device painted on, so that widths match the text as drawn there.
    const QFontMetricsF metrics(font, painter.device());
    const QColor page = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    const QColor grid = between(page, ink, 0.2);
    const QColor curve = palette.color(QPalette::Highlight);
    // Filled even when there is nothing to draw, because the widget promises Qt to paint all of
    // its surface.
    painter.fillRect(bounds, page);
    if (!plot.drawn) {
        painter.restore();
        return;
    }
    const QRectF area = plotArea(bounds, plot, metrics);

    // The lines of text above the frame.
    painter.setPen(ink);
    if (!plot.notes.empty())
        painter.drawText(QRectF(bounds.left() + kGap, bounds.top() + kGap,
                                bounds.width() - 2 * kGap, area.top() - bounds.top()),
                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, notesText(plot));

    // The grid and the ticks with their labels; a label that would run into the one before it
    // is left out, its tick stays.
    const qreal lineHeight = metrics.height();
    // Starts far to the left so that the first label fits. The test relies on ascending ticks: a
    // label 40 wide at 100 ends at 120, so the next one, at 140 and also starting at 120, is left
    // out because it does not clear 124.
    qreal labelEnd = -1e9;
    for (const CPlotTick& tick : plot.xTicks) {
        const qreal px = mapToArea(plot, area, tick.value, 0).x();
        // Width 0 is a cosmetic pen: one device pixel at whatever scale.
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
        painter.setPen(QPen(ink, 0));
        painter.drawLine(QPointF(px, area.bottom()), QPointF(px, area.bottom() + kTick));
        const QString label = text(tick.label);
        const qreal width = metrics.horizontalAdvance(label);
        if (px - width / 2 > labelEnd + kGap) {
            painter.drawText(QRectF(px - width / 2, area.bottom() + kTick, width, lineHeight),
                             Qt::AlignCenter, label);
            labelEnd = px + width / 2;
        }
    }
    qreal labelTop = 1e9;
    for (const CPlotTick& tick : plot.yTicks) {
        const qreal py = mapToArea(plot, area, 0, tick.value).y();
        painter.setPen(QPen(grid, 0));
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
        painter.setPen(QPen(ink, 0));
        painter.drawLine(QPointF(area.left() - kTick, py), QPointF(area.left(), py));
        if (py + lineHeight / 2 < labelTop) {
            const QRectF box(bounds.left(), py - lineHeight / 2,
                             area.left() - kTick - kGap / 2 - bounds.left(), lineHeight);
            painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text(tick.label));
            labelTop = py - lineHeight / 2;
        }
    }

    // Keeps curve pieces that leave the range inside the frame; the extra pixel spares lines lying
    // on the edge.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    // The axes where the range holds them.
    painter.setPen(QPen(ink, 1));
    if (plot.yMin <= 0 && plot.yMax >= 0) {
        const qreal py = mapToArea(plot, area, 0, 0).y();
        painter.drawLine(QPointF(area.left(), py), QPointF(area.right(), py));
    }
    if (plot.xMin <= 0 && plot.xMax >= 0) {
        const qreal px = mapToArea(plot, area, 0, 0).x();
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    }
    painter.setPen(QPen(ink, 1, Qt::DashLine));
    for (double x : plot.dashedX) {
        const qreal px = mapToArea(plot, area, x, 0).x();
        painter.drawLine(QPointF(px, area.top()), QPointF(px, area.bottom()));
    }

    // The curve, each piece joined within itself only.
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen curvePen(curve, 2);
    curvePen.setCapStyle(Qt::RoundCap);
    curvePen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(curvePen);
    // A point less than half a device pixel from the last one drawn adds nothing but work for
    // the stroker; a piece's last point is always drawn. The rest goes in short runs that share
    // their ends (the stroker's cost grows faster than a run's length), round caps hiding the
    // seams.
    constexpr qsizetype kRun = 32;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    // At ratio 2 this is 0.0625, a distance of 0.25 logical pixels, which is half a device pixel.
    const qreal nearby = 0.25 / (ratio * ratio); // squared distance, in logical pixels
    QPolygonF line;
    QPolygonF run;
    for (const std::vector<CPlotPoint>& piece : plot.pieces) {
        line.clear();
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const QPointF at = mapToArea(plot, area, piece[i].x, piece[i].y);
            // Measured from the last point kept, not the last one seen, so many tiny steps add up
            // until one is drawn.
            if (!line.isEmpty() && i + 1 < piece.size()) {
                const QPointF d = at - line.back();
                if (d.x() * d.x() + d.y() * d.y() < nearby)
                    continue;
            }
            line << at;
        }
        // Each run takes 33 points and the next starts on its last one: 70 points give 0 to 32, 32
        // to 64 and 64 to 69. A piece with a single point draws nothing.
        for (qsizetype start = 0; start + 1 < line.size(); start += kRun) {
            run = line.mid(start, kRun + 1);
            painter.drawPolyline(run);
        }
    }
    // Marks and labels at the edge are drawn whole, not cut by the frame.
    painter.setClipping(false);

    // The marked points, then their labels.
    const qreal r = markRadius(metrics);
    // The outline in the page's colour sets a mark off from the curve beneath it.
    painter.setPen(QPen(page, 1));
    painter.setBrush(ink);
    for (const CPlotMark& mark : plot.marks)
        painter.drawEllipse(mapToArea(plot, area, mark.x, mark.y), r, r);
    painter.setPen(ink);
    const std::vector<QRectF> places = labelPlaces(plot, area, metrics);
    for (std::size_t i = 0; i < plot.marks.size(); ++i)
        painter.drawText(places[i], Qt::AlignLeft | Qt::AlignVCenter, text(plot.marks[i].label));

    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without this the frame would be filled with ink and cover the picture; it comes last so that
    // it lies over the ends of the grid lines and the curve.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0));
    painter.drawRect(area);
    painter.restore();
}

PlotWidget::PlotWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("График"));
    // Qt then does not clear the widget before painting, which spares flicker; paintPlot's fill
    // covers the whole rectangle instead.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotWidget::setPlot(const CPlot& plot)
{
    // "Ответ" pressed again on the same exercise draws nothing new.
    if (plot == m_plot)
        return;
    m_plot = plot;
    setAccessibleDescription(text(plot.description));
    update();
}

// Computed from the same rectangle, plot and font as paintEvent uses, so it matches the frame on
// the screen.
QRectF PlotWidget::plotArea() const
{
    return talvane::plotArea(QRectF(rect()), m_plot, QFontMetricsF(font(), this));
}

// Sized in device pixels but painted in logical ones through the ratio: a widget of 400 by 300 at
// 1.5 gives 600 by 450 pixels, as sharp as on the screen.
QImage PlotWidget::image() const
{
    const qreal ratio = devicePixelRatioF();
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    paintPlot(painter, QRectF(rect()), m_plot, palette(), font());
    return picture;
}

void PlotWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPlot(painter, QRectF(rect()), m_plot, palette(), font());
}

} // namespace talvane
