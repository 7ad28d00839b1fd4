#pragma once
// A table of chart windows that a test fills itself: the windows it puts
// in the janelas, and nothing created.
#include "chart/carga/valores_grafico.h"
#include "chart/janela/graficos_do_processo.h"

#include <array>
#include <memory>

namespace qv::teste {

class GraficosFalsos : public GraficosDoProcesso {
 public:
  ComandosGrafico* Janela(int i) const override {
    return i >= 1 && i <= 10 ? janelas[static_cast<size_t>(i)] : nullptr;
  }
  ComandosGrafico* DoNumero(int janela) const override {
    for (int i = 1; i <= 10; ++i)
      if (ComandosGrafico* j = Janela(i); j && j->Valores().janela == janela) return j;
    return nullptr;
  }
  ComandosGrafico* Cria(int i, std::unique_ptr<QWidget>) override { return Janela(i); }

  std::array<ComandosGrafico*, 11> janelas{};
};

}  // namespace qv::teste
