#pragma once
// What the simulator's window tests hand the window: a stock's trades at a
// factor and lot of 1 (so the load divides nothing) with the bars the
// strategy run writes for them, fired on the next bar, and an index history
// that never answers.
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "simulator/entrega_mlp.h"
#include "simulator/frm_mlp.h"

namespace qv::teste {

class HistoricoVazioMLP : public HistoricoIBOVMLP {
 public:
  std::string Resposta(const std::string&) override { return {}; }
};

inline UltimaEntregaMLP EntregaDeAcaoMLP(std::vector<std::array<std::string, 9>> operacoes, std::string log,
                                         std::string dataFinal, std::string textoLista) {
  UltimaEntregaMLP u;
  u.tabela.TabOperMLP = std::move(operacoes);
  u.tabela.LogOperacoes = std::move(log);
  // "Dispara na Próx. Barra": the entry bar is tested against the stops.
  u.modoDisparo = 1;
  u.lblFator = "Fator: 1";
  u.txtLote = "1";
  u.DataFinal = std::move(dataFinal);
  u.titulo = "PETR4 (D) - PETROBRAS PN";
  u.textoLista = std::move(textoLista);
  return u;
}

// Three bought trades: +2 on Monday 2/1/2023 (its exit bar reaches 12), -1
// on Tuesday 3/1/2023 (never above its entry) and +5 on Wednesday 1/2/2023
// (its exit bar reaches 26). `log` follows the strategy's "Comprados:" line.
inline UltimaEntregaMLP TresOperacoesMLP(const std::string& log = "") {
  return EntregaDeAcaoMLP(
      {{{"02/01/23", "10", "02/01/23", "12", "", "0", "", "0", "PETR4"},
        {"03/01/23", "10", "04/01/23", "9", "", "0", "", "0", "PETR4"},
        {"01/02/23", "20", "02/02/23", "25", "", "0", "", "0", "PETR4"}}},
      "Aplic Inicial: R$ 10000 (Lote: 1) - Op. Comprado\r\nComprados: MACD(12,26,9)\r\n" + log, "02/02/2023",
      "_E(202301020000)[5]Ma10Mi10\r\n_S(202301020000)[5]Ma12Mi9,8#\r\n"
      "_E(202301030000)[6]Ma10Mi9,5\r\n_S(202301040000)[6]Ma9Mi9#\r\n"
      "_E(202302010000)[20]Ma20Mi19\r\n_S(202302020000)[20]Ma26Mi19,5#\r\n");
}

inline QTreeWidget* TabelaMLP(QWidget& janela, int t) {
  return janela.findChild<QTreeWidget*>(QStringLiteral("lvwMLP%1").arg(t));
}

}  // namespace qv::teste
