#pragma once
// The strategy window's report: the back-test of the chart's applied
// strategy over its loaded bars, with the window's capital, quantity,
// factor and accumulation.
#include "platform/dialogos.h"
#include "strategy/backtest/backtest.h"
#include "chart/janela/leituras_estrategia.h"
#include "chart/pintura/definicao_estrategia.h"

#include <string>
#include <vector>

class QWidget;

namespace qv {

class SerieBarras;
struct JanelaPintura;

// The chart's signal list in its text form ("Comp-05/03/12-2345_...", the
// price in hundredths) as typed signals; an item that does not read is
// skipped. The bar of each is the first bar of that date text.
ListaSinaisExecutados SinaisDoTexto(const std::string& ListaSinais, const SerieBarras& serie);

EntradaBacktest EntradaDoGrafico(const DefinicaoEstrategia& d, const JanelaPintura& j, const PedidoRelatorio& p);

// The bars as the back-test reads them: the date texts kept alongside.
// Moved, never copied: the spans point into the texts.
struct BarrasDoGrafico {
  std::vector<std::string> datas;
  BarrasBacktest barras;
  BarrasDoGrafico() = default;
  BarrasDoGrafico(BarrasDoGrafico&&) = default;
  BarrasDoGrafico(const BarrasDoGrafico&) = delete;
};
BarrasDoGrafico BarrasDoGraficoDe(const SerieBarras& serie);

// What a back-test leaves on its chart window: the start of the tested
// period (D0) and the signal list, consumed (the next full paint lists the
// signals again). True when there were signals, so the results were handed
// over: the caller then unchecks the chart's cursor.
bool DevolveAoGrafico(const ResultadoBacktest& r, JanelaPintura& j);

// The back-test of the applied strategy in report mode, shown in the
// process's report window (owned by `dono`) when a trade was closed.
// `descricao`: the applied strategy's short description (lines each ended
// by "|"), the spreadsheet's summary rows.
RelatorioDaJanela MostraRelatorioDaEstrategia(QWidget* dono, Dialogos& dialogos, const DefinicaoEstrategia& d,
                                              JanelaPintura& j, const PedidoRelatorio& p, const SerieBarras& serie,
                                              const std::string& ticker, const std::string& descricao);

}  // namespace qv
