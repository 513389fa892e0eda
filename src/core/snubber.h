#pragma once

#include "core/design_state.h"

namespace brimvex {

/// Sizes the RCD clamp: Rp, Rsn, Csn, Cvv and MosUmax from Lk, Vc and Cvp and the earlier steps.
/// A result that its inputs do not determine keeps its value, and feeds the results after it.
void CalcSnubber(Tarq& state);

} // namespace brimvex
