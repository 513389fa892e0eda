/*
 * Turns user units into pixels and paints on an image that Canvas owns. setScale fixes the units,
 * the shapes and texts convert through pixelAt, and text also records what it printed and where.
 * finish ends the painting and hands the picture over, so it comes last. Drawing::render runs the
 * whole sequence on a new Canvas each time.
 */
#include "drawing/canvas.h"

#include <QFontMetricsF>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace brimvex {
namespace {

/// Added to a pixel's corner, it makes a line fill that pixel and no other.
constexpr QPointF pixelCentre(0.5, 0.5);

constexpr double narrowestLetters = 0.75;

} // namespace

QFont typeface(int pixelSize) {
    QFont font(QStringList{"Noto Sans CJK SC", "Microsoft YaHei UI", "PingFang SC"});
    font.setPixelSize(pixelSize);
    return font;
}

Canvas::Canvas(QSize size, double sharpness)
    : size_(size), picture_{.image = QImage(size * sharpness, QImage::Format_RGB32)} {
    // Set before the painter begins, so that it works in the pixels of size whatever the
    // sharpness.
    picture_.image.setDevicePixelRatio(sharpness);
    picture_.image.fill(Qt::white);
    painter_.begin(&picture_.image);
    painter_.setRenderHint(QPainter::Antialiasing);
}

void Canvas::setScale(double width, double height) {
    unit_ = {size_.width() / width, size_.height() / height};
}

void Canvas::background(const QString& svgFile) {
    QSvgRenderer(svgFile).render(&painter_, QRectF({}, size_));
}

void Canvas::line(QPointF from, QPointF to, const QColor& colour) {
    painter_.setPen(colour);
    painter_.drawLine(pixelAt(from) + pixelCentre, pixelAt(to) + pixelCentre);
}

void Canvas::box(QPointF corner, QPointF opposite, const QColor& outline, const QColor& fill) {
    painter_.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(fill);
    // normalized lets the corners come in either order; a bottom corner given first would
    // otherwise make a negative height.
    painter_.drawRect(QRectF(pixelAt(corner), pixelAt(opposite)).normalized().translated(pixelCentre));
}

void Canvas::circle(QPointF centre, double radius, const QColor& fill) {
    const double pixels = radius * unit_.width();
    painter_.setPen(QPen(Qt::black, 0.8));
    painter_.setBrush(fill);
    // Only y is snapped to a pixel; the unsnapped x keeps a row of circles evenly spaced.
    painter_.drawEllipse(QPointF(centre.x() * unit_.width(), pixelAt(centre).y()) + pixelCentre, pixels,
                         pixels);
}

QPointF Canvas::text(QPointF topLeft, const QString& text, const Lettering& lettering) {
    QFont font = typeface(lettering.pixelSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias); // coloured fringes would be saved and printed
    const QFontMetricsF metrics(font);

    const QPointF origin = pixelAt(topLeft) + QPointF(0, std::round(0.9 * lettering.pixelSize));
    const double room = lettering.room > 0 ? lettering.room * unit_.width() : size_.width() - origin.x() - 1;
    // Text may shrink to 0.75 of its width before it is cut. In 60 pixels of room, a text of 70
    // stays whole at 60 / 70 = 0.86, while one of 100 is first elided to at most 80.
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room / narrowestLetters);
    // The inner max avoids a division by zero for empty text.
    const double narrowing = std::min(1.0, room / std::max(1.0, metrics.horizontalAdvance(shown)));
    const QTransform placement = QTransform::fromTranslate(origin.x(), origin.y()).scale(narrowing, 1);

    painter_.setTransform(placement);
    painter_.setFont(font);
    painter_.setPen(lettering.colour);
    painter_.drawText(QPointF(), shown);
    painter_.resetTransform();

    if (!shown.isEmpty())
        picture_.texts.append({shown, placement.mapRect(metrics.tightBoundingRect(shown))});
    return {0, topLeft.y() + (lettering.pixelSize + 1) / unit_.height()};
}

Picture Canvas::finish() {
    // The painter must let go of the image before it is moved out.
    painter_.end();
    return std::move(picture_);
}

QPointF Canvas::pixelAt(QPointF point) const {
    return {std::round(point.x() * unit_.width()), std::round(point.y() * unit_.height())};
}

Picture Drawing::render(double sharpness) const {
    Canvas canvas(size, sharpness);
    draw(canvas);
    return canvas.finish();
}

Drawing resourcePicture(const QString& name) {
    const QString file = ":/pictures/" + name + ".svg";
    // The file is opened here for its size and again at each render.
    return {QSvgRenderer(file).defaultSize(), [file](Canvas& canvas) { canvas.background(file); }};
}

} // namespace brimvex
