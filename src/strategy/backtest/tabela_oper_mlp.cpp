/*
 * Appends a back-test's trades to the simulator's table and writes the log header that goes with
 * them. AcrescentaTabelaMLP filters each trade against the table's current state: its row limit,
 * the symbol wanted first and the time of the last row.
 */
#include "strategy/backtest/tabela_oper_mlp.h"

#include "common/conversoes.h"
#include "platform/numeros.h"

namespace qv {

std::string LogDasOperacoes(const ResumoEstrategia& resumo) {
  const std::vector<std::string> linhas = LinhasResumo(resumo, true);
  size_t pedacos = 1;
  for (char ch : resumo.descricao) pedacos += ch == '|';
  const size_t indiceVazia = 1 + pedacos + 3;
  std::string log;
  for (size_t k = 0; k < linhas.size(); ++k) {
    // Lines before the empty one end in CR LF and filters begin with one, so the first filter
    // stands after a blank line and the text ends without a line break.
    if (k < indiceVazia) log += linhas[k] + "\r\n";
    else if (k > indiceVazia) log += "\r\n" + linhas[k];
  }
  return log;
}

void AcrescentaTabelaMLP(TabelaOperMLP& t, const ResultadoBacktest& r, const std::string& simbolo,
                         const ResumoEstrategia& resumo) {
  for (const OperacaoBacktest& op : r.operacoes) {
    if (t.TabOperMLP.size() >= kLinhasTabOperMLP) return;
    if (t.TabOperMLP.empty()) {
      t.LogOperacoes = LogDasOperacoes(resumo);
      // While the table is empty, trades of other symbols are passed over if a first symbol is
      // wanted.
      if (!t.PrimoMLP.empty() && t.PrimoMLP != simbolo && !t.ModoMLP) continue;
    } else if (!t.ModoMLP &&
               DataHoraParaAMDHM(op.DataEntrada) < DataHoraParaAMDHM(t.TabOperMLP.back()[0])) {
      continue;
    }
    t.PrimoMLP.clear();
    std::array<std::string, 9> linha;
    linha[0] = op.DataEntrada;
    linha[1] = TextoNumero(op.ValorEntrada);
    if (!op.DataSaida.empty()) {
      linha[2] = op.DataSaida;
      linha[3] = TextoNumero(op.ValorSaida);
      linha[5] = "0";
      linha[7] = "0";
    }
    linha[8] = simbolo;
    t.TabOperMLP.push_back(std::move(linha));
  }
}

}  // namespace qv
