// The simulated trades' sheet read back with SheetJS: the numbers are
// number cells, the texts text cells, each worked by hand from the trades.
#include "simulator/nucleo/exporta_operacoes_mlp.h"

#include <gtest/gtest.h>

#include <map>

#include "support/pasta_temporaria.h"
#include "support/planilha_sheetjs.h"

namespace qv {
namespace exporta_operacoes_teste {

using Celulas = std::map<std::pair<int, int>, std::string>;

// (row, column) counted from 1 -> "s:text" or "n:value".
Celulas Le(const std::string& arquivo) {
  Celulas m;
  const auto l = teste::LeComSheetJS(arquivo);
  if (!l) return m;
  EXPECT_TRUE(l->erro.isEmpty()) << l->erro.toStdString();
  for (const QJsonObject& c : l->celulas) {
    const std::string t = c["t"].toString().toStdString();
    m[{c["r"].toInt() + 1, c["c"].toInt() + 1}] =
        t + ":" + (c["v"].isString() ? c["v"].toString().toStdString()
                                     : QString::number(c["v"].toDouble(), 'g', 15).toStdString());
  }
  return m;
}

std::vector<std::string> Linha(const Celulas& m, int r) {
  std::vector<std::string> v;
  for (int c = 1; c <= 7; ++c) {
    const auto i = m.find({r, c});
    v.push_back(i == m.end() ? "" : i->second);
  }
  return v;
}

LinhaTabOperMLP Operacao(const char* entrada, const char* preco, const char* saida, const char* precoSaida) {
  return {entrada, preco, saida, precoSaida, "", "0", "", "0", "PETR4"};
}

PlanilhaOperacoesMLP Base(int sentido, const char* ajuste) {
  PlanilhaOperacoesMLP p;
  p.titulo = "Dados MLP MACD - Comprado";
  p.SentidoOperacao = sentido;
  p.txtGain = "5";
  p.txtLoss = "3";
  p.txtAjuste = ajuste;
  p.txtGainF = "0";
  p.txtLossF = "0";
  return p;
}

TEST(TituloPlanilhaMLP, DoResumoDaRodada) {
  EXPECT_EQ(TituloPlanilhaMLP("Operando Comprado - PETR4 (D) - Até 02-02-2023\r\nComprados: MACD(12,26,9)\r\n"
                              "Vendidos: IFR(14)\r\n"),
            "Dados MLP MACD(12,26,9) - Comprado - PETR4 (D) - Até 02-02-2023");
  // Colons inside the bought side go; the blanks around it too.
  EXPECT_EQ(TituloPlanilhaMLP("Operando Vendido\r\nComprados:  A: B \r\nVendidos: C"), "Dados MLP A B - Vendido");
  // A trade log without the strategy's sides: the first line alone.
  EXPECT_EQ(TituloPlanilhaMLP("Operando Comprado - PETR4 (D)\r\n\r\nCorretagem: Fixa = R$ 0\r\n"),
            "Dados MLP Comprado - PETR4 (D)");
  EXPECT_EQ(TituloPlanilhaMLP("Operando Comprado\r\nComprados: MACD\r\n"), "Dados MLP Comprado");
  EXPECT_EQ(TituloPlanilhaMLP("Vendidos: IFR\r\nComprados: MACD"), "Dados MLP Vendidos: IFR");
  EXPECT_EQ(TituloPlanilhaMLP("Operando Vendido"), "Dados MLP Vendido");
  EXPECT_EQ(TituloPlanilhaMLP(""), std::nullopt);
}

// Bought with an adjustment of 2: entered at 100 and left at 103.50 gives
// 98, 101.50 and 3.50; a sold trade entered at 100 and left at 96.50 gives
// 102, 98.50 and 3.50 under the sold headers.
TEST(PlanilhaOperacoesMLP, AjusteNosPrecosENosLados) {
  teste::PastaTemporaria pasta;
  struct Caso {
    int sentido;
    const char* saida;
    double P;
    std::vector<std::string> cabecalho, linha;
  };
  for (const Caso& c :
       {Caso{0, "103,5", 103.5,
             {"s:Data Compra", "s:Preço Compra", "s:Data Venda", "s:Preço Venda", "s:Resultado", "s:Acumulado",
              "s:DrawDown"},
             {"s:02/01/23 10:00", "n:98", "s:03/01/23 11:00", "n:101.5", "n:3.5", "n:3.5", "n:0"}},
        Caso{1, "96,5", 96.5,
             {"s:Data Venda", "s:Preço Venda", "s:Data Compra", "s:Preço Compra", "s:Resultado", "s:Acumulado",
              "s:DrawDown"},
             {"s:02/01/23 10:00", "n:102", "s:03/01/23 11:00", "n:98.5", "n:3.5", "n:3.5", "n:0"}}}) {
    SCOPED_TRACE(c.sentido);
    PlanilhaOperacoesMLP p = Base(c.sentido, "2");
    p.operacoes = {Operacao("02/01/23 10:00", "100", "03/01/23 11:00", c.saida)};
    p.PrecoSaidaMLP = {c.P};
    const std::string arquivo = pasta.Arquivo("a.xls");
    ASSERT_EQ(GravaPlanilhaOperacoesMLP(arquivo, p), 0);
    const Celulas m = Le(arquivo);
    EXPECT_EQ(Linha(m, 1), c.cabecalho);
    EXPECT_EQ(Linha(m, 2), c.linha);
    EXPECT_EQ(m.count({3, 1}), 0u);
  }
}

// Results -2, skipped, -1, +5 with the exit moved by a stop, then an open
// trade: the skipped row repeats the figures, the drawdown goes -2, -2, -3
// and back to 0, the open trade ends the table with its entry alone. A
// non-numeric adjustment adjusts nothing and shows as typed.
TEST(PlanilhaOperacoesMLP, PuladaSaidaMovidaDrawDownEAberta) {
  teste::PastaTemporaria pasta;
  PlanilhaOperacoesMLP p = Base(0, "abc");
  p.operacoes = {Operacao("02/01/23", "10", "02/01/23", "8"), Operacao("03/01/23", "10", "03/01/23", "11"),
                 Operacao("04/01/23", "10", "04/01/23", "9"), Operacao("05/01/23", "20", "06/01/23", "26"),
                 Operacao("09/01/23", "30", "", "0"), Operacao("10/01/23", "30", "11/01/23", "31")};
  p.PrecoSaidaMLP = {8, kMarcaMLP, 9, 25, 0, 31};
  const std::string arquivo = pasta.Arquivo("b.xls");
  ASSERT_EQ(GravaPlanilhaOperacoesMLP(arquivo, p), 0);
  const Celulas m = Le(arquivo);
  using V = std::vector<std::string>;
  EXPECT_EQ(Linha(m, 2), (V{"s:02/01/23", "n:10", "s:02/01/23", "n:8", "n:-2", "n:-2", "n:-2"}));
  EXPECT_EQ(Linha(m, 3), (V{"s:03/01/23", "s:Pulada", "s:-", "s:-", "s:-", "n:-2", "n:-2"}));
  EXPECT_EQ(Linha(m, 4), (V{"s:04/01/23", "n:10", "s:04/01/23", "n:9", "n:-1", "n:-3", "n:-3"}));
  EXPECT_EQ(Linha(m, 5), (V{"s:05/01/23", "n:20", "s:Esta data pode ter sido modificada pelo MLP", "n:25", "n:5",
                            "n:2", "n:0"}));
  EXPECT_EQ(Linha(m, 6), (V{"s:09/01/23", "n:30", "", "", "", "", ""}));
  EXPECT_EQ(Linha(m, 7), (V{"", "", "", "", "", "", ""}));
  const std::vector<std::string> bloco = {"s:Dados MLP MACD - Comprado", "s:Stop Gain: 5",      "s:Stop Loss: 3",
                                          "s:Ajuste: abc",               "s:Stop Gain Aj.: 0", "s:Stop Loss Aj.: 0"};
  for (int r = 1; r <= 6; ++r) EXPECT_EQ(m.at({r, 9}), bloco[static_cast<size_t>(r - 1)]);
  EXPECT_EQ(m.count({1, 8}), 0u);
}

TEST(PlanilhaOperacoesMLP, SemOperacoesSoCabecalhosEBloco) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = pasta.Arquivo("c.xls");
  ASSERT_EQ(GravaPlanilhaOperacoesMLP(arquivo, Base(0, "0")), 0);
  const Celulas m = Le(arquivo);
  EXPECT_EQ(m.size(), 7u + 6u);
  // A folder that does not exist is an error, not a sheet.
  EXPECT_NE(GravaPlanilhaOperacoesMLP(pasta.Arquivo("nao/existe/d.xls"), Base(0, "0")), 0);
}

}  // namespace
}  // namespace qv
