/*
 * Draws the window as a stack of bands that grows upward from the bobbin wall. Since y runs
 * downward, each layer's base is the previous one less layerHeight, and the first label ends up
 * next to the wall. The drawing keeps its own copy of the BuildUp, so it can be rendered after the
 * caller's is gone.
 */
#include "drawing/build_up.h"

namespace brimvex {
namespace {

constexpr double wallTop = 170;
constexpr double layerHeight = 10;

void drawCoreAndWall(Canvas& canvas, const BuildUp& buildUp) {
    canvas.box({0, 195}, {120, 180}, Qt::black);
    canvas.text({buildUp.coreLabelX, 183}, buildUp.coreLabel, {.room = 119 - buildUp.coreLabelX});

    // The wall is thinner than a readable letter, so its label stands on a tab that reaches the core.
    canvas.box({0, 175}, {120, wallTop}, Qt::blue, Qt::blue);
    canvas.box({48, 179}, {97, wallTop}, Qt::blue, Qt::blue);
    canvas.text({50, wallTop}, "Bobbin Wall", {.room = 46, .colour = Qt::white});
}

void drawLayer(Canvas& canvas, const BuildUp& buildUp, const QString& label, double base) {
    const double top = base - layerHeight;
    canvas.box({15, base}, {105, top}, buildUp.shields == Shields::None ? Qt::blue : Qt::black, Qt::yellow);
    for (int wire = 1; wire <= 5; ++wire) {
        canvas.circle({13.0 + 5 * wire, base - 5}, 2.5, Qt::red);
        canvas.circle({78.0 + 5 * wire, base - 5}, 2.5, Qt::red);
    }
    // The wires fill 15.5 to 40.5 and 80.5 to 105.5 units, so a label from 50 with room for 30
    // stays between them.
    canvas.text({50, top + 1}, label, {.room = 30});

    for (const double left : {0.0, 105.0}) {
        canvas.box({left, base}, {left + 15, top}, Qt::blue, buildUp.tapeFill);
        canvas.text({left + 1, top + 1}, buildUp.tapeLabel, {.room = 14.5});
    }
}

} // namespace

Drawing buildUpDrawing(const BuildUp& buildUp) {
    return {QSize(161, 241), [buildUp](Canvas& canvas) {
                canvas.setScale(125, buildUp.shields == Shields::None ? 200 : 205);
                drawCoreAndWall(canvas, buildUp);
                // Seventeen layers of 10 units fit between here and the top edge.
                double base = wallTop;
                for (const QString& label : buildUp.layers) {
                    drawLayer(canvas, buildUp, label, base);
                    base -= layerHeight;
                }
            }};
}

} // namespace brimvex
