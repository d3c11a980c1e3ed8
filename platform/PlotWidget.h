#pragma once

#include "platform/Plot.h"

#include <QWidget>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace talvane {

// Where the frame of the plot lies inside bounds: room round it for the tick labels, above it
// for the plot's lines of text, wrapped to the width.
QRectF plotArea(const QRectF& bounds, const CPlot& plot, const QFontMetricsF& metrics);
// A point of the plot's range in the frame: the range's corners on the frame's corners.
QPointF mapToArea(const CPlot& plot, const QRectF& area, double x, double y);
// The radius of a marked point's dot, from the face, so that it grows with the text.
qreal markRadius(const QFontMetricsF& metrics);
// Where each mark's label goes, in the order of the marks: inside the frame, and at the first of
// its four places beside its dot (to the right first; a root's below the axis, any other point's
// above) that is clear of every dot and of the labels placed before it.
std::vector<QRectF> labelPlaces(const CPlot& plot, const QRectF& area,
                                const QFontMetricsF& metrics);
// The whole picture in bounds, in the palette's colours: the page in Base, text, frame, axes and
// dots in Text, the grid half way between, the curve in Highlight.
void paintPlot(QPainter& painter, const QRectF& bounds, const CPlot& plot, const QPalette& palette,
               const QFont& font);

// The picture as a widget: it never takes the focus, and a screen reader reads its description.
class PlotWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PlotWidget(QWidget* parent = nullptr);

    void setPlot(const CPlot& plot);
    const CPlot& plot() const { return m_plot; }
    // The frame inside the widget as it is now.
    QRectF plotArea() const;
    // The picture at the screen's pixel ratio, as it shows.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPlot m_plot;
};

} // namespace talvane
