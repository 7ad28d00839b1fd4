#pragma once
// The values of a chart window that the series routines read or leave
// behind: the chart window owns one of these beside its series and hands it
// to the routines, so none of them reads a control or a global.
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Items of the period box, by list index.
enum class Periodo : int { Diario = 0, Semanal = 1, Mensal = 2, Intraday = 3 };

// "Diário", "Semanal", "Mensal", "Intraday".
std::string_view TextoPeriodo(Periodo periodo);

struct ValoresGrafico {
  int janela = 1;               // window number, 1 to 99
  Periodo periodo = Periodo::Diario;
  std::string intervalo;        // intraday bar interval in minutes (cboIntra)
  std::string ticker;           // text of the ticker box (may end with "$")
  std::string titulo;           // caption of the title label (carries "(BMF)", "(LOTE PADRAO)")

  // Left by the load for the view and the live update.
  int32_t chkLogTag = 1;        // log-scale multiplier
  std::string baseBarraAgrupada;  // base of the newest weekly/monthly bar
};

// True when the chart is shown in dollars: the ticker text ends with "$".
bool GraficoEmDolar(std::string_view ticker);
// The ticker text with every "$" removed.
std::string SimboloSemDolar(std::string_view ticker);

}  // namespace qv
