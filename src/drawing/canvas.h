#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>

#include <functional>

namespace brimvex {

/// The program's typeface, which has Chinese, at a height in pixels.
QFont typeface(int pixelSize);

struct Lettering {
    double room = 0;    ///< width in user units that the text must keep within; 0 is up to the right edge
    int pixelSize = 10; ///< the smallest that can still be read in a bitmap
    QColor colour = Qt::black;
};

struct PlacedText {
    QString text;
    QRectF ink; ///< in pixels
};

struct Picture {
    QImage image;
    QList<PlacedText> texts;
};

/// Draws on a white image in user units, x to the right and y downward.
class Canvas {
public:
    /// The image gets `sharpness` dots for each pixel of `size`.
    Canvas(QSize size, double sharpness);

    /// Sets the user coordinates of the bottom-right corner; until then a unit is a pixel.
    void setScale(double width, double height);

    void background(const QString& svgFile);
    void line(QPointF from, QPointF to, const QColor& colour);
    void box(QPointF corner, QPointF opposite, const QColor& outline, const QColor& fill = Qt::transparent);
    /// Outlined in black; the radius is in units of x.
    void circle(QPointF centre, double radius, const QColor& fill);

    /// Prints the text, narrowed or shortened to its room, and returns the start of the next line.
    QPointF text(QPointF topLeft, const QString& text, const Lettering& lettering = {});

    Picture finish();

private:
    QPointF pixelAt(QPointF point) const;

    QSize size_;
    QSizeF unit_{1, 1};
    Picture picture_;
    QPainter painter_;
};

/// A drawing that can be made again at any sharpness: as a bitmap, for a dense screen, for paper.
struct Drawing {
    QSize size; ///< in pixels
    std::function<void(Canvas&)> draw;

    Picture render(double sharpness = 1) const;
};

/// One of the pictures in resources/pictures, at its own size.
Drawing resourcePicture(const QString& name);

} // namespace brimvex
