#include "wizard_output/step7_drawings.h"

#include "core/numbers.h"

namespace brimvex {
namespace {

constexpr int bandHeight = 900;

QString wireText(double diameter, double strands) {
    return Format(diameter, 2) + "mm x" + toText(strands) + "P";
}

void drawWinding(Canvas& canvas, QPointF corner, QPointF opposite) {
    canvas.box(corner, opposite, Qt::red, Qt::black);
}

void drawPolarityDot(Canvas& canvas, QPointF centre) {
    canvas.circle(centre, 30, Qt::black);
}

void drawDiode(Canvas& canvas, double anodeX, double cathodeX, double y) {
    canvas.line({anodeX, y - 50}, {anodeX, y + 50}, Qt::blue);
    canvas.line({anodeX, y - 50}, {cathodeX, y}, Qt::blue);
    canvas.line({anodeX, y + 50}, {cathodeX, y}, Qt::blue);
    canvas.line({cathodeX, y - 50}, {cathodeX, y + 50}, Qt::blue);
}

void drawGround(Canvas& canvas, QPointF top, double halfWidth) {
    const QPointF foot = top + QPointF(0, 100);
    canvas.line(top, foot, Qt::blue);
    canvas.line(foot - QPointF(halfWidth, 0), foot + QPointF(halfWidth, 0), Qt::blue);
}

void drawPrimary(Canvas& canvas, const Tarq& state) {
    for (const double y : {200.0, 700.0, 1200.0})
        canvas.line({1100, y}, {500, y}, Qt::black);
    drawWinding(canvas, {1100, 200}, {1050, 700});
    drawWinding(canvas, {1100, 700}, {1050, 1200});
    drawPolarityDot(canvas, {1000, 1150});

    const double firstHalf = Round(state.Np / 2, 0);
    const QString wire = wireText(state.Wire_Pri, state.P_Pri);
    const Lettering besideWinding{.room = 930};
    canvas.text({200, 150}, "0");
    canvas.text({90, 320}, "Np1/2: " + toText(firstHalf) + "T", besideWinding);
    canvas.text({90, 500}, wire, besideWinding);
    const QPointF nextLine =
        canvas.text({90, 720}, "Np2/2: " + toText(state.Np - firstHalf) + "T", besideWinding);
    canvas.text(nextLine, wire, besideWinding);
    canvas.text({50, 1100}, toText(state.DCinputVoltMin) + "-" + toText(state.DCinputVoltMax) + "V",
                {.room = 440});
}

void drawAuxiliary(Canvas& canvas, const Tarq& state) {
    drawWinding(canvas, {1100, 1300}, {1050, 1600});
    canvas.line({1100, 1300}, {500, 1300}, Qt::blue);
    drawDiode(canvas, 800, 700, 1300);
    canvas.line({700, 1600}, {1100, 1600}, Qt::blue);
    drawGround(canvas, {700, 1600}, 50);
    drawPolarityDot(canvas, {1000, 1550});

    const QPointF nextLine =
        state.P_Vcc == 1 ? canvas.text({250, 1315}, Format(state.Wire_Vcc, 2) + "mm", {.room = 435})
                         : canvas.text({0, 1315}, wireText(state.Wire_Vcc, state.P_Vcc), {.room = 685});
    canvas.text(nextLine, toText(state.Va) + "v/" + toText(Round(state.Na, 0)) + "T", {.room = 680});
    canvas.text({790, 1615}, "Vcc");
}

void drawOutput(Canvas& canvas, const Tarq& state, int k) {
    const double y = bandHeight * k;
    drawDiode(canvas, 2100, 2200, y + 100);
    canvas.line({1300, y + 100}, {3000, y + 100}, Qt::black);

    canvas.line({2800, y + 100}, {2800, y + 300}, Qt::black);
    canvas.line({2800, y + 400}, {2800, y + 600}, Qt::black);
    for (const double plate : {300, 400, 600})
        canvas.line({2700, y + plate}, {2900, y + plate}, Qt::black);

    drawWinding(canvas, {1300, y + 100}, {1350, y + 600});
    canvas.line({1300, y + 600}, {2000, y + 600}, Qt::black);
    drawGround(canvas, {2000, y + 600}, 100);
    drawPolarityDot(canvas, {1400, y + 150});

    // The voltage hangs below the rail: above the first one there is no room for a readable letter.
    canvas.text({2400, y + 125}, toText(state.Vo[k]) + "v", {.room = 385});
    canvas.text({1500, y + 160}, "Ns" + toText(k + 1));
    canvas.text({1385, y + 330},
                wireText(state.Wire_Sec[k], state.P_Sec[k]) + "/" + toText(state.Ns[k]) + "Ts",
                {.room = 1290});
    canvas.text({2130, y + 580}, "0");
}

} // namespace

Drawing transformerSchematic(const Tarq& state) {
    constexpr int border = 4; // the picture box's, in pixels across and down
    const int height = bandHeight * std::max(2, state.OutQ);
    return {QSize(257 - border, height / 15 - border), [state, height](Canvas& canvas) {
                canvas.setScale(3000, height);
                drawPrimary(canvas, state);
                drawAuxiliary(canvas, state);
                for (int k = 0; k < state.OutQ; ++k)
                    drawOutput(canvas, state, k);
                const double coreEnd = bandHeight * std::max(0, state.OutQ - 1) + 200;
                canvas.box({1150, 200}, {1250, coreEnd}, Qt::blue, Qt::black);
            }};
}

BuildUp wizardBuildUp(const Tarq& state, Shields shields) {
    QStringList outputs;
    for (int k = 0; k < state.OutQ; ++k)
        outputs << "Ns " + toText(k + 1);

    // The uneven blanks and capitals are the established labels.
    using Layers = QStringList;
    const bool vcc = state.VccOn;
    Layers layers;
    switch (shields) {
    case Shields::None:
        layers = Layers{"Np 1/2"} + outputs + (vcc ? Layers{"Np 2/2", "Vcc"} : Layers{"Np1 /2"});
        break;
    case Shields::Two:
        layers = Layers{"Np 1/2", "SH1"} + outputs +
                 (vcc ? Layers{"SH2", "Np2/2", "Vcc"} : Layers{"SH2", "Np2 /2"});
        break;
    case Shields::Four:
        layers = vcc ? Layers{"SH1", "NP1/2", "SH2"} + outputs + Layers{"SH3", "Np2/2", "Vcc", "SH4"}
                     : Layers{"SH1", "Np1/2", "SH2"} + outputs + Layers{"SH3", "NP2/2", "SH4"};
        break;
    }
    return {.layers = layers,
            .shields = shields,
            .coreLabel = "Core:" + state.CoreSize + state.CoreCz,
            .coreLabelX = 10,
            .tapeLabel = toPaddedText(Round(state.Margin, 1)),
            .tapeFill = state.Margin > 0 ? Qt::green : Qt::yellow};
}

} // namespace brimvex
