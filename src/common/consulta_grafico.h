#pragma once
// What the shared utilities need to know of chart window 1 of the process.
// The chart lives in a folder above this one, implements GraficoConsultado
// and registers it; the routines that ask receive it from whoever holds it.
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

}  // namespace qv
