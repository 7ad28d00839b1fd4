#pragma once
// What start-up and the session hand-over need to know of chart window 1 of
// the process, asked through Janela1Consultada, which the chart folder above
// this one implements and the composition root hands over. Until then there
// is no rectangle to give.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// A window's outer rectangle in twips, in the order the settings keep it.
struct RetanguloTwips {
  int topo = 0, esquerda = 0, altura = 0, largura = 0;
  bool operator==(const RetanguloTwips&) const = default;
};

// The text form every settings key and window-configuration item keeps a
// rectangle in: "top_left_height_width", whole twips.
std::string TextoRetangulo(const RetanguloTwips& r);
// Exactly four whole numbers (optional "-", digits, each within 32 bits)
// joined by "_"; nothing for any other text.
std::optional<RetanguloTwips> LeTextoRetangulo(std::string_view texto);

class Janela1Consultada {
 public:
  static constexpr const char* kNomeServico = "consultas da janela 1";
  virtual ~Janela1Consultada() = default;
  // Chart window 1's outer rectangle; nothing while it does not exist.
  virtual std::optional<RetanguloTwips> RetanguloJanela1() = 0;
};
void DefineJanela1Consultada(Janela1Consultada* janela);
Janela1Consultada* Janela1ConsultadaAtual();
std::optional<RetanguloTwips> RetanguloJanela1();

}  // namespace qv
