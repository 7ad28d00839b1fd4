#pragma once
// What the shared utilities need to know of chart window 1 of the process.
// The chart lives in a folder above this one and implements GraficoConsultado;
// the composition root hands it over. Without one the answers are those of
// a process with no chart: no auxiliary pane shown, no symbol.
#include <string>

namespace qv {

class GraficoConsultado {
 public:
  static constexpr const char* kNomeServico = "painéis da janela 1";
  virtual ~GraficoConsultado() = default;
  // True when auxiliary pane `painel` (0 to 2) of chart window 1 is placed
  // on screen.
  virtual bool PainelVisivel(int painel) = 0;
  // The symbol of the chart loaded in chart window 1.
  virtual std::string SimboloGrafico() = 0;
};
void DefineGraficoConsultado(GraficoConsultado* grafico);
GraficoConsultado* GraficoConsultadoAtual();

bool PainelVisivel(int painel);
std::string SimboloGrafico();

}  // namespace qv
