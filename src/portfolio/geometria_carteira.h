#pragma once
// Where the portfolio window opens: the remembered size and place (twips,
// as stored under Pref), cut to the screen and pulled back onto it.
#include <string_view>

namespace qv {

struct GeometriaCarteira {
  double altura = 0, largura = 0, esquerda = 0, topo = 0;  // twips
};

// Each remembered value that reads as a number replaces the current one;
// then a size beyond the screen or not above 0 becomes the screen's, and a
// place beyond 90 % of the screen or before its edge becomes 0.
GeometriaCarteira RestauraGeometria(GeometriaCarteira atual, std::string_view altura, std::string_view largura,
                                    std::string_view esquerda, std::string_view topo, double alturaTela,
                                    double larguraTela);

}  // namespace qv
