#pragma once

#include "drawing/canvas.h"

#include <QStringList>

namespace brimvex {

enum class Shields { None, Two, Four };

/// One side of the bobbin window in cross-section. It shows the order of the layers, not their size.
struct BuildUp {
    QStringList layers; ///< their labels, from the bobbin wall outward
    Shields shields = Shields::None;
    QString coreLabel;
    double coreLabelX = 0; ///< of the 125 units across
    QString tapeLabel;
    QColor tapeFill = Qt::transparent;
};

Drawing buildUpDrawing(const BuildUp& buildUp);

} // namespace brimvex
