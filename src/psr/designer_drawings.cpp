#include "psr/designer_drawings.h"

#include "core/numbers.h"

namespace brimvex {
namespace {

/// Chinese needs more pixels than figures do to stay readable.
constexpr int letterSize = 12;

void annotate(Canvas& canvas, QPointF top, const QString& name, const Annotation::Winding& winding) {
    const Lettering besideWinding{.room = 1000, .pixelSize = letterSize};
    const QPointF line(0, 300);
    canvas.text(top, name, besideWinding);
    canvas.text(top + line, winding.turns + "Ts", besideWinding);
    canvas.text(top + 2 * line, "φ" + Format(winding.wireMm, 2) + "mm", besideWinding);
}

} // namespace

Drawing annotatedSchematic(const Annotation& annotation) {
    Drawing drawing = resourcePicture("transformer");
    drawing.draw = [drawSchematic = drawing.draw, annotation](Canvas& canvas) {
        drawSchematic(canvas);
        canvas.setScale(3045, 3840);
        const Lettering lettering{.pixelSize = letterSize};
        annotate(canvas, {200, 600}, "初级", annotation.primary);
        annotate(canvas, {200, 2400}, "反馈", annotation.feedback);
        canvas.text({1800, 900}, "气隙:" + annotation.gapMm + "mm", lettering);
        canvas.text({1800, 1200}, "电感：" + Format(annotation.inductanceUh, 0) + "uH", lettering);
        annotate(canvas, {2000, 2300}, "次级", annotation.secondary);
        canvas.text({800, 3600}, annotation.coreType, lettering);
    };
    return drawing;
}

BuildUp designerBuildUp(Shields shields, bool withFeedbackWinding) {
    // By shields, without and with the feedback winding. The uneven spellings are the established labels.
    static const QStringList layers[3][2] = {
        {{"Np 1/2", "Ns 2", "Np1 /2"}, {"Np 1/2", "Ns 2", "Np 1/2", "Nb"}},
        {{"Np 1/2", "SH1", "Ns 2", "SH2", "Np1 /2"}, {"Np 1/2", "SH1", "Ns 2", "SH2", "Np1/2", "Nb"}},
        {{"SH1", "Np1/2", "SH2", "Ns 2", "SH3", "NP1/2", "SH4"},
         {"SH1", "NP1/2", "SH2", "Ns 2", "SH3", "Np1/2", "Nb", "SH4"}},
    };
    return {.layers = layers[static_cast<int>(shields)][withFeedbackWinding ? 1 : 0],
            .shields = shields,
            .coreLabel = "Core",
            .coreLabelX = 50,
            .tapeLabel = "M3"}; // half of a fixed margin of 6 mm at each side
}

} // namespace brimvex
