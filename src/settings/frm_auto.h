#pragma once
// The options dialog of the automatic analysis (frmAuto, "Auto Análise -
// Funções"), opened modally by the chart's automatic-analysis switch, its
// "CONFIG" label and the studies-at-start window. OK makes the six-character
// options text and keeps the triangle style for this window number
// (Quorvex\AutoAnal_TRI\<window>: "0" Simples, "1" Borboleta, "2" Denso),
// which the triangle painter reads at its next paint; closing it any other
// way writes nothing.
#include "studies/menu_estudos.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace qv {
class GraficoConsultado;
class GraficosDoProcesso;
}

namespace qv {

// `ConfigAnal`: the options text to edit; empty shows the design defaults.
// The style shown is always the stored one, so OK never changes it unasked.
// The text made on OK, nothing when the window was closed otherwise.
std::optional<std::string> MostraOpcoesAnalise(QWidget* dono, std::string_view ConfigAnal);

// The study commands' windows with the analysis' options dialog and the
// studies-at-start window built; the others still wait for their
// subsystems.
class RecursosEstudosComOpcoes : public RecursosEstudosPendentes {
 public:
  // `janela1`: chart window 1 of the process, whose alarm sounds are
  // tested; `graficos`: the windows the alarm window opens over.
  RecursosEstudosComOpcoes(Dialogos& dialogos, GraficoConsultado& janela1, const GraficosDoProcesso& graficos)
      : RecursosEstudosPendentes(dialogos), janela1_(janela1), graficos_(graficos) {}
  // Leaves the text as it was when the window is closed without OK.
  void Mostra(std::string& ConfigAnal) override;
  void EscolherEstudos() override;
  // The alarm window, modeless over chart window 1; asked again while it
  // is open, it comes forward as it is.
  void AlarmeMM() override;

 private:
  GraficoConsultado& janela1_;
  const GraficosDoProcesso& graficos_;
  QPointer<QDialog> alarme_;
};

}  // namespace qv
