#pragma once
// The line-style dialogs the chart window's colour commands open, built by
// the settings folder above the menus: the moving averages' colours and
// widths and the Fibonacci levels' colours and settings. Until a folder
// registers them the commands answer that the feature is not there yet.
class QWidget;

namespace qv {

class ComandosGrafico;

class JanelasEstilos {
 public:
  static constexpr const char* kNomeServico = "janelas de estilos das linhas";
  virtual ~JanelasEstilos() = default;
  // Each shown modeless, owned by `dono`; `grafico` is repainted after a save.
  virtual void CoresMedias(QWidget* dono, ComandosGrafico* grafico) = 0;
  virtual void CoresFibo(QWidget* dono, ComandosGrafico* grafico) = 0;
};

}  // namespace qv
