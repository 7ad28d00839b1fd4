#pragma once
// Screen units: window geometry and settings keep twips, as the program
// always did; the screen is taken at 96 dpi.
namespace qv {

inline constexpr double kTwipsPorPixel = 15.0;
inline constexpr double kTwipsPorPonto = 20.0;

}  // namespace qv
