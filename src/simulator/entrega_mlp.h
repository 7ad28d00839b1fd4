#pragma once
// What the simulator window opens on: the trades of a list search in the
// MLP mode with the strategy window's values that came with them, and an
// opened package. The last one handed over is kept, so the main menu opens
// the window again on the chart's last search.
#include <optional>
#include <string>
#include <vector>

#include "simulator/nucleo/carga_mlp.h"
#include "strategy/backtest/tabela_oper_mlp.h"
#include "strategy/corridas/pacote_mlp.h"
#include "strategy/corridas/simulador_mlp.h"

namespace qv {

struct UltimaEntregaMLP {
  TabelaOperMLP tabela;
  int modoDisparo = 0;
  std::string lblFator, txtLote, DataFinal;
  int CV = 0;
  std::string titulo;
  std::optional<PacoteMLP> pacote;
  // The trade list as the window first read it: the chart's next paint
  // deletes the file once the window has closed.
  std::string textoLista;
  // Chart window 1's symbol and bars as the search left them: their
  // opens fill the gaps through a stop of the trades on that symbol.
  std::vector<BarraGraficoMLP> barrasGrafico;
  std::string simboloGrafico;
};

UltimaEntregaMLP CopiaEntrega(const EntregaSimuladorMLP& e);

// The load's inputs: the kept trades and values, and the trade list file's
// text (`textoArquivo`, empty when the file is gone: the text kept from an
// earlier load of the same trades is taken then).
EntradaCargaMLP EntradaDaCarga(const UltimaEntregaMLP& u, int NumJanela, const std::string& textoArquivo);

}  // namespace qv
