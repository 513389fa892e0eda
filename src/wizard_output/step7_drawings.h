#pragma once

#include "core/design_state.h"
#include "drawing/build_up.h"

namespace brimvex {

/// The transformer with its turns and wires, and each output's rectifier and capacitor.
Drawing transformerSchematic(const Tarq& state);

/// The primary in two halves around the outputs, with the shields and the auxiliary winding.
BuildUp wizardBuildUp(const Tarq& state, Shields shields);

} // namespace brimvex
