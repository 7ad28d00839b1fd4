#pragma once
// The chart windows' table as the registry holds it (LigaChart): the
// windows it creates get that registry's services.
#include "chart/janela/graficos_do_processo.h"

namespace qv {

class frmGraphic1;

class TabelaGraficos : public GraficosDoProcesso {
 public:
  explicit TabelaGraficos(const Registro& servicos) : servicos_(servicos) {}
  ComandosGrafico* Janela(int i) const override;
  ComandosGrafico* DoNumero(int janela) const override;
  ComandosGrafico* Cria(int i, std::unique_ptr<QWidget> adiantados = nullptr) override;
  // The window of slot i itself, for the chart's own code and its tests.
  frmGraphic1* SeExiste(int i) const;

 private:
  const Registro& servicos_;
};

}  // namespace qv
