#pragma once
// The one place where the Windows font faces the windows name become the
// families installed on Linux (fonts-dejavu-core, installed by the setup
// script). Plain C++: no Qt type.
#include <string>
#include <string_view>

namespace qv {

// The installed family for a Windows face name, compared without regard to
// case or surrounding blanks: proportional sans-serif faces give
// "DejaVu Sans", fixed-pitch faces "DejaVu Sans Mono", serif faces
// "DejaVu Serif". A face not in the table (or empty) gives "DejaVu Sans".
// The symbol faces (Wingdings, Webdings, Symbol, Marlett) also give
// "DejaVu Sans": their characters are not translated to the symbols they
// stood for.
std::string FamiliaFonte(std::string_view nomeWindows);

// Pixel size of a point size at 96 dpi, rounded to the nearest whole pixel
// (8.25 pt = 11 px), at least 1: the size the old run time drew at.
int PixelsDaFonte(double pontos);

}  // namespace qv
