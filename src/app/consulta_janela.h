#pragma once
// What start-up and the session hand-over need to know of chart window 1 of
// the process, asked through a hook the chart window plugs in when it loads
// (the chart lives in a folder above this one). Until then there is no
// rectangle to give.
#include <functional>
#include <optional>

namespace qv {

// A window's outer rectangle in twips, in the order the settings keep it.
struct RetanguloTwips {
  int topo = 0, esquerda = 0, altura = 0, largura = 0;
  bool operator==(const RetanguloTwips&) const = default;
};

void DefineConsultaRetanguloJanela1(std::function<std::optional<RetanguloTwips>()> consulta);
std::optional<RetanguloTwips> RetanguloJanela1();

}  // namespace qv
