#pragma once

#include "drawing/build_up.h"

namespace brimvex {

/// What is printed over the schematic, as the designer's boxes show it.
struct Annotation {
    struct Winding {
        QString turns;
        double wireMm = 0;
    };
    Winding primary;
    Winding feedback;
    Winding secondary;
    QString gapMm;
    double inductanceUh = 0;
    QString coreType;
};

Drawing annotatedSchematic(const Annotation& annotation);

BuildUp designerBuildUp(Shields shields, bool withFeedbackWinding);

} // namespace brimvex
