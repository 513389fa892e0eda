#pragma once

#include <QColor>
#include <QIcon>

/// The one look of all windows.
namespace brimvex::theme {

inline constexpr QColor ink(0x1C, 0x24, 0x30);
inline constexpr QColor quietInk(0x5A, 0x64, 0x72);
inline constexpr QColor accent(0x14, 0x54, 0xB4);
inline constexpr QColor alert(0xC8, 0x00, 0x00);
inline constexpr QColor resultPaper(0xDF, 0xEA, 0xF7);

inline constexpr int controlHeight = 25;
inline constexpr int boxWidth = 84;
inline constexpr int wideBoxWidth = 136; ///< holds 15 digits
inline constexpr int spacing = 6;
inline constexpr int rowSpacing = 4;

/// One of the pictures in resources/pictures.
QIcon icon(const QString& name);

/// Gives the application its style, colours, typeface, icon and Chinese standard buttons.
void apply();

} // namespace brimvex::theme
