#pragma once

#include "core/design_state.h"
#include "core/site.h"

#include <QDir>
#include <QImage>

namespace brimvex {

inline constexpr auto reportPageName = "design.html";

/// Writes the design report into `folder`: the page and its two bitmaps. Returns whether it could.
[[nodiscard]] bool WriteReport(Tarq& state, const Site& site, const QDir& folder, const QImage& schematic,
                               const QImage& buildUp);

} // namespace brimvex
