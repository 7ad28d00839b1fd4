#pragma once
// The busy notice frmAbrindo: a borderless lilac box with the white words
// "Abrindo Layout - Aguarde ...", centred on the chart window whose layout
// loads, painted before the load goes on.
#include "chart/janela/aviso_abrindo.h"

#include <memory>

class QWidget;

namespace qv {

class GraficosDoProcesso;

class frmAbrindo : public AvisoAbrindo {
 public:
  // Over the window of `graficos` that carries the number it is shown for.
  explicit frmAbrindo(const GraficosDoProcesso& graficos);
  ~frmAbrindo() override;
  void Mostra(int janela) override;
  void Esconde() override;
  // The notice's window while it shows; null otherwise.
  QWidget* Janela() const;

 private:
  const GraficosDoProcesso& graficos_;
  std::unique_ptr<QWidget> janela_;
};

}  // namespace qv
