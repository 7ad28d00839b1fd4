// The window's load from plain inputs: the contract divisor, the class and
// trigger mode, a package's trades put in front of the table's, its
// filters and yearly baseline; and the index history sorted into rising and
// falling band days and the days next to a holiday.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/nucleo/carga_mlp.h"

namespace qv {
namespace {

LinhaTabOperMLP LinhaCarga(const char* data, const char* entrada, const char* saida, const char* simbolo) {
  LinhaTabOperMLP l;
  l[0] = data, l[1] = entrada, l[2] = data, l[3] = saida, l[5] = "0", l[7] = "0", l[8] = simbolo;
  return l;
}

TEST(CargaMLP, DivisorDoContrato) {
  const struct {
    const char* nome;
    std::vector<LinhaTabOperMLP> tabela;
    std::vector<std::string> entradas;  // column 2 after the load
    int classe;
  } casos[] = {
      // The first trade on WIN: nothing is divided, not even a later IND.
      {"primeira WIN", {LinhaCarga("05/03/12", "60000", "60100", "WINQ10"), LinhaCarga("06/03/12", "300000", "300500", "INDQ10")},
       {"60000", "300000"}, 0},
      // First IND: divided by 5; a later stock by factor 10 × lot 200.
      {"primeira IND", {LinhaCarga("05/03/12", "300000", "300500", "INDQ10"), LinhaCarga("06/03/12", "4000", "4200", "PETR4")},
       {"60000", "2"}, 0},
      // A five-character "INDQ1" is no contract: factor × lot.
      {"IND de cinco letras", {LinhaCarga("05/03/12", "4000", "4200", "INDQ1")}, {"2"}, 2},
      // WDO by 10, DOL by 1000: dollar class.
      {"dólar", {LinhaCarga("05/03/12", "52000", "52100", "WDOJ21"), LinhaCarga("06/03/12", "5200000", "5201000", "DOLJ21")},
       {"5200", "5200"}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EntradaCargaMLP e;
    e.TabOperMLP = c.tabela;
    e.lblFator = "Fator: 10";
    e.txtLote = "200";
    EstadoMLP estado;
    const ResultadoCargaMLP r = CarregaMLP(e, estado);
    ASSERT_EQ(estado.TabOperMLP.size(), c.entradas.size());
    for (size_t i = 0; i < c.entradas.size(); ++i) EXPECT_EQ(estado.TabOperMLP[i][1], c.entradas[i]) << i;
    EXPECT_EQ(estado.DecimaisAtivo, c.classe);
    EXPECT_EQ(r.caption, "1 - MLP - Manipulador de Lógicas Puláveis (VUD)");
  }
}

TEST(CargaMLP, PacoteDivideAsOperacoesDaTabela) {
  // With a package open the table's own trades are divided as without one
  // (an INDQ10 trade at 300000 → 300500 becomes 60000 → 60100 points),
  // whether or not the trade list holds records: the load divides a fresh
  // copy of the search's table, so an empty list is no sign of a table an
  // earlier load already divided. The package's trade comes first, as
  // written.
  const std::string s = "\xC3\xB1";
  const struct {
    const char* nome;
    const char* arquivo;
  } casos[] = {
      {"lista com registros", "_E(201203070000)[3]Ma300500Mi300000_S(201203070000)[3]Ma300500Mi300000#"},
      {"lista vazia", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EntradaCargaMLP e;
    e.ModoMLP = true;
    e.TabOperMLP = {LinhaCarga("07/03/12", "300000", "300500", "INDQ10")};
    e.textoArquivo = c.arquivo;
    e.lblFator = "Fator: 10";
    e.txtLote = "200";
    e.SecoesMLP[2] = "0|1|0||1";
    const char* colunas[9] = {"05/03/12", "59000", "05/03/12", "59100", "", "0", "", "0", "INDQ10"};
    for (int k = 0; k < 9; ++k) e.SecoesMLP[static_cast<size_t>(k + 4)] = s + colunas[k] + s;
    EstadoMLP estado;
    CarregaMLP(e, estado);
    ASSERT_EQ(estado.TabOperMLP.size(), 2u);
    EXPECT_EQ(estado.TabOperMLP[0][1], "59000");
    EXPECT_EQ(estado.TabOperMLP[1][1], "60000");
    EXPECT_EQ(estado.TabOperMLP[1][3], "60100");
  }
}

TEST(CargaMLP, ModoDeDisparoEArquivo) {
  EntradaCargaMLP e;
  e.TabOperMLP = {LinhaCarga("05/03/12", "10", "11", "PETR4")};
  e.textoArquivo = "_E(201203050000)[1]Ma10Mi9\r\n_S(201203060000)[1]Ma11Mi10#\r\n";
  e.optDisparo = 2;
  e.lblFator = "Fator: 1";
  e.txtLote = "1";
  EstadoMLP estado;
  const ResultadoCargaMLP r = CarregaMLP(e, estado);
  EXPECT_EQ(estado.ModoDisparo, 2);
  EXPECT_FALSE(r.chkContraVisivel);
  EXPECT_EQ(estado.TextoMLP, "_E(201203050000)[1]Ma10Mi9_S(201203060000)[1]Ma11Mi10#");
  EXPECT_EQ(EnderecoHistoricoIBOV(estado), "/ibov/?Dt=20120300");
}

TEST(CargaMLP, PacoteNaFrenteDaTabela) {
  const std::string s = "\xC3\xB1";  // the column separator, character 241
  EntradaCargaMLP e;
  e.ModoMLP = true;
  e.TabOperMLP = {LinhaCarga("07/03/12", "12", "13", "WINJ21")};
  e.SecoesMLP[1] = "_E(201203050000)[1]Ma1Mi1_S(201203050000)[1]Ma1Mi1#";
  e.SecoesMLP[2] = "1|2|1||37";
  e.SecoesMLP[3] = "Log - Op. Vendido";
  const char* colunas[9][2] = {{"05/03/12", "06/03/12"}, {"10", "11"}, {"05/03/12", "06/03/12"}, {"10,5", "10"},
                               {"", ""},                   {"0", "0"},  {"", ""},                   {"0", "0"},
                               {"WINJ21", "WINJ21"}};
  for (int k = 0; k < 9; ++k) e.SecoesMLP[static_cast<size_t>(k + 4)] = s + colunas[k][0] + s + colunas[k][1] + s;
  e.FiltrosMLP = "50|30|0|0|5|1|.21.J.WIN.|||.03.||||||||||||||||";
  e.OrigMLP = "2012_3_12_200_3,4|1850_1_1_1_1|";
  EstadoMLP estado;
  const ResultadoCargaMLP r = CarregaMLP(e, estado);
  // Header 1|2|1||37: dollar class, trigger mode 2, the contra-trend box
  // hidden but ticked; the count follows the merge, 3 trades.
  EXPECT_EQ(estado.DecimaisAtivo, 1);
  EXPECT_EQ(estado.ModoDisparo, 2);
  EXPECT_FALSE(r.chkContraVisivel);
  EXPECT_EQ(r.chkContraMarcado, true);
  ASSERT_EQ(estado.TabOperMLP.size(), 3u);
  EXPECT_EQ(estado.TabOperMLP[0][0], "05/03/12");
  EXPECT_EQ(estado.TabOperMLP[1][3], "10");
  EXPECT_EQ(estado.TabOperMLP[2][0], "07/03/12");
  EXPECT_EQ(estado.LogOperacoes, "Log - Op. Vendido");
  EXPECT_EQ(estado.TextoMLP.substr(0, 3), "_E(");
  ASSERT_TRUE(r.caixas);
  EXPECT_EQ((*r.caixas)[0], "50");
  EXPECT_EQ((*r.caixas)[5], "1");
  EXPECT_EQ(r.tags[kTabSerie], ".21.J.WIN.");
  EXPECT_EQ(r.tags[kTabMes], ".03.");
  EXPECT_FALSE(r.tags[kTabAjuste]);
  // The baseline of 2012; the record of 1850 lies outside 1900 to 2100.
  EXPECT_EQ(estado.BaseQtd[112], 3);
  EXPECT_EQ(estado.BaseSoma[112], 12);
  EXPECT_EQ(estado.BaseSQN[112], 3.4);
}

// A history record: "@", the day, one character, the band and five digits.
std::string R(const char* amd, const char* banda) { return std::string("@") + amd + "|" + banda + "12345_"; }

TEST(CargaMLP, HistoricoDoIndice) {
  // Thu 01/03, Fri 02/03, Mon 05/03, Tue 06/03, Thu 08/03 (Wednesday 07 a
  // holiday), Fri 09/03. Bands 60, 61, 61, 59, 59, 62, then the tail 63.
  EstadoMLP e;
  const std::string h = R("20120301", "60") + R("20120302", "61") + R("20120305", "61") + R("20120306", "59") +
                        R("20120308", "59") + R("20120309", "62") + "6312345";
  LeHistoricoIBOV(h, e);
  // Before a holiday: Tuesday 06 (the next day is Thursday); after one:
  // Thursday 08 (the day before was Tuesday). The first and last records
  // are never classified.
  EXPECT_EQ(e.Feriados[0], "@20120306");
  EXPECT_EQ(e.Feriados[1], "@20120308");
  // Rising: 02 (61 > 60), 05 (equal after a rise), 09 (62 > 59); falling:
  // 06 (59 < 61), 08 (equal after a fall). The tail 63 > 62: "63A".
  EXPECT_EQ(e.IbovA, R("20120302", "61") + R("20120305", "61") + R("20120309", "62"));
  EXPECT_EQ(e.IbovB, R("20120306", "59") + R("20120308", "59"));
  EXPECT_EQ(e.FaixaAtual, "63A");
  // A reply that is not a history changes nothing.
  EstadoMLP v;
  LeHistoricoIBOV("<html>erro</html>", v);
  EXPECT_TRUE(v.IbovA.empty() && v.IbovB.empty() && v.FaixaAtual.empty());
}

TEST(CargaMLP, HistoricoDeFechamentos) {
  // 64,512 points: band 64, then 512 × 100 in five digits.
  EXPECT_EQ(HistoricoIBOVDeFechamentos({{"20120301", 64512}, {"20120302", 65001}}),
            "@20120301|6451200_@20120302|6500100_6500100");
}

}  // namespace
}  // namespace qv
