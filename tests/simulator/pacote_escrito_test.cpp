// The package the simulator's button writes: each section worked by hand
// from a small state, the failures that write nothing, the proposed name,
// and the package read back by the one reader and loaded again by the
// simulator's load, which gives the same trades, boxes, filters and yearly
// baseline.
#include "simulator/nucleo/pacote_escrito_mlp.h"

#include <gtest/gtest.h>

#include "common/base64.h"
#include "simulator/nucleo/carga_mlp.h"

namespace qv {
namespace {

const std::string kSep = "\xC3\xB1";  // ñ, the columns' separator

// Three trades entered at 2/1/2020 10:00, 3/1/2020 11:15 and 6/1/2020
// 09:30; the last still open.
EstadoMLP TresOperacoes() {
  EstadoMLP e;
  e.TabOperMLP = {
      {"2/1/2020 10:00", "100", "2/1/2020 15:00", "103", "", "104", "", "99", "PETR4"},
      {"3/1/2020 11:15", "101", "3/1/2020 16:00", "100", "", "102", "", "98", "PETR4"},
      {"6/1/2020 09:30", "99", "", "", "", "", "", "", "PETR4"},
  };
  e.TextoMLP = "_E(202001021000)[1]Ma104Mi99";
  e.LogOperacoes = "Op. Comprado\r\nComprados: MACD\r\n";
  e.DecimaisAtivo = 2;
  e.ModoDisparo = 1;
  e.BaseQtd[119] = 3;
  e.BaseSoma[119] = 4.5;
  e.BaseQuad[119] = 12.25;
  e.BaseSQN[119] = 1.2;
  e.BaseQtd[120] = 2;
  e.BaseSoma[120] = -1;
  e.BaseQuad[120] = 5;
  e.BaseSQN[120] = -0.3;
  return e;
}

JanelaPacoteMLP Janela() {
  JanelaPacoteMLP j;
  j.layout = "[Janela]\r\nTicker=PETR4\r\n";
  j.primeiraSerie = "PETR4";
  j.caixas = {"100", "50", "0", "0", "0", "10"};
  j.anosQualidade = {"2019", "2020"};
  return j;
}

TEST(PacoteEscritoMLP, ColunasAteAPrimeiraVazia) {
  const EstadoMLP e = TresOperacoes();
  EXPECT_EQ(CorpoColunaMLP(e.TabOperMLP, 1),
            kSep + "2/1/2020 10:00" + kSep + "3/1/2020 11:15" + kSep + "6/1/2020 09:30" + kSep);
  // The open third trade ends the exit date's column after the second.
  EXPECT_EQ(CorpoColunaMLP(e.TabOperMLP, 3), kSep + "2/1/2020 15:00" + kSep + "3/1/2020 16:00" + kSep);
  // A column the back-test leaves empty, and a table without trades.
  EXPECT_EQ(CorpoColunaMLP(e.TabOperMLP, 5), kSep);
  EXPECT_EQ(CorpoColunaMLP({}, 1), kSep);
}

TEST(PacoteEscritoMLP, SecoesDoEstadoEDaJanela) {
  const PacoteEscritoMLP r = MontaPacoteMLP(TresOperacoes(), Janela());
  ASSERT_TRUE(r.pacote) << r.falha;
  const PacoteMLP& p = *r.pacote;
  EXPECT_EQ(p.layout, "[Janela]\r\nTicker=PETR4\r\n");
  EXPECT_EQ(p.secoes[0], "PETR4|6/1/2020 09:30");
  EXPECT_EQ(p.secoes[1], "_E(202001021000)[1]Ma104Mi99");
  EXPECT_EQ(p.secoes[2], "2|1|0||3");
  EXPECT_EQ(p.secoes[3], "Op. Comprado\r\nComprados: MACD\r\n");
  EXPECT_EQ(p.secoes[12], kSep + "PETR4" + kSep + "PETR4" + kSep + "PETR4" + kSep);
  // All lists empty: the six boxes, then 22 empty lists (table 16 has none).
  EXPECT_EQ(p.filtros, "100|50|0|0|0|10|" + std::string(22, '|'));
  EXPECT_EQ(p.orig, "2019_3_4,5_12,25_1,2|2020_2_-1_5_-0,3|");
  EXPECT_EQ(p.hist, "0");
  const std::string texto = EscrevePacoteMLP(p);
  EXPECT_NE(texto.find("[HIST]MA==[/HIST]\r\n"), std::string::npos);
  EXPECT_EQ(texto.rfind("[LAYOUT]", 0), 0u);
  EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
  // Tags go in front of the lists, table by table, 16 left out.
  JanelaPacoteMLP j = Janela();
  j.tags[1] = ".2019.";
  j.tags[16] = ".5.";
  j.tags[22] = ".64K.";
  const PacoteEscritoMLP t = MontaPacoteMLP(TresOperacoes(), j);
  ASSERT_TRUE(t.pacote);
  EXPECT_EQ(t.pacote->filtros, "100|50|0|0|0|10||.2019.|" + std::string(19, '|') + ".64K.|");
}

TEST(PacoteEscritoMLP, SemOperacaoSoOSeparador) {
  EstadoMLP e;
  const PacoteEscritoMLP r = MontaPacoteMLP(e, Janela());
  ASSERT_TRUE(r.pacote);
  for (int n = 4; n <= 12; ++n) EXPECT_EQ(r.pacote->secoes[static_cast<size_t>(n)], kSep) << n;
  EXPECT_EQ(r.pacote->secoes[2], "2|0|0||0");
  EXPECT_EQ(r.pacote->secoes[0], "PETR4|");
}

// A row that reads as 0 is no year; a year the baseline does not hold, a
// series table without rows and a text that hides a tag write nothing.
TEST(PacoteEscritoMLP, FalhasNaoDaoPacote) {
  JanelaPacoteMLP zero = Janela();
  zero.anosQualidade = {"0", "2020"};
  const PacoteEscritoMLP z = MontaPacoteMLP(TresOperacoes(), zero);
  ASSERT_TRUE(z.pacote);
  EXPECT_EQ(z.pacote->orig, "2020_2_-1_5_-0,3|");

  struct Caso {
    const char* nome;
    JanelaPacoteMLP j;
  };
  std::vector<Caso> casos;
  casos.push_back({"sem séries", Janela()});
  casos.back().j.primeiraSerie.reset();
  casos.push_back({"ano 1899", Janela()});
  casos.back().j.anosQualidade = {"1899"};
  casos.push_back({"ano 2101", Janela()});
  casos.back().j.anosQualidade = {"2019", "2101"};
  casos.push_back({"marca no layout", Janela()});
  casos.back().j.layout = "texto [/LAYOUT] mais";
  casos.push_back({"seção no layout", Janela()});
  casos.back().j.layout = "[DADOS.05]";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const PacoteEscritoMLP r = MontaPacoteMLP(TresOperacoes(), c.j);
    EXPECT_FALSE(r.pacote);
    EXPECT_FALSE(r.falha.empty());
  }
}

TEST(PacoteEscritoMLP, NomeDoRotulo) {
  struct Caso {
    std::string rotulo;
    std::optional<std::string> nome;
  };
  const std::string linha1 = "Operando Comprado - PETR4 (D) - Até 6-1-2020\r\n";
  const Caso casos[] = {
      {linha1 + "Comprados: MACD(12,26,9)\r\nVendidos: MACD(12,26,9)",
       "MLP MACD(12,26,9) - Comprado - PETR4 (D) - Até 6-1-2020"},
      // Every ":" of the strategy text goes, and the blanks around it.
      {linha1 + "Comprados:  [1] IFR: 14 \r\nVendidos:", "MLP [1] IFR 14 - Comprado - PETR4 (D) - Até 6-1-2020"},
      // The name stays a name in the chosen folder.
      {"Operando ../../etc/x\r\nComprados: a/b\\c\r\nVendidos:", "MLP a b c - . . etc x"},
      // "Vendidos:" less than 12 characters after "Comprados:".
      {linha1 + "Comprados:Vendidos:", std::nullopt},
      // Exactly 12 characters on: an empty strategy text.
      {linha1 + "Comprados:\r\nVendidos:", "MLP  - Comprado - PETR4 (D) - Até 6-1-2020"},
      {linha1 + "Comprados: MACD", std::nullopt},
      // No line break.
      {"Operando Comprado Comprados: MACD(12,26,9) Vendidos: x", std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rotulo);
    EXPECT_EQ(NomePropostoPacoteMLP(c.rotulo), c.nome);
  }
  // Without "Comprados:" the text is counted from position 0: "Vendidos:"
  // at 29 gives the 17 characters from the tenth.
  const auto t = TituloDoRotuloMLP("Operando X\r\n0123456789012345Vendidos:");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->comprados, "X\r\n01234567890123");
  EXPECT_EQ(t->primeiraLinha, "X");
}

// The package read back by the package opening's reader and loaded by the
// simulator: the same trades, boxes, tags, trigger class and baseline.
TEST(PacoteEscritoMLP, LidoECarregadoDeVolta) {
  const EstadoMLP e = TresOperacoes();
  JanelaPacoteMLP j = Janela();
  j.chkContra = true;
  j.tags[4] = ".2..6.";
  j.tags[7] = ".0930.";
  const PacoteEscritoMLP r = MontaPacoteMLP(e, j);
  ASSERT_TRUE(r.pacote);
  const LeituraPacoteMLP l = LePacoteMLP(EscrevePacoteMLP(*r.pacote));
  ASSERT_TRUE(l.pacote) << l.tag;
  EXPECT_EQ(*l.pacote, *r.pacote);
  EntradaCargaMLP c;
  c.ModoMLP = true;
  c.SecoesMLP = l.pacote->secoes;
  c.FiltrosMLP = l.pacote->filtros;
  c.OrigMLP = l.pacote->orig;
  EstadoMLP lido;
  const ResultadoCargaMLP rc = CarregaMLP(c, lido);
  ASSERT_EQ(lido.TabOperMLP.size(), 3u);
  for (size_t k = 0; k < 3; ++k)
    for (size_t col : {0u, 1u, 8u}) EXPECT_EQ(lido.TabOperMLP[k][col], e.TabOperMLP[k][col]) << k << col;
  EXPECT_EQ(lido.TabOperMLP[1][3], "100");
  EXPECT_EQ(lido.TabOperMLP[2][2], "");
  ASSERT_TRUE(rc.caixas);
  EXPECT_EQ(*rc.caixas, j.caixas);
  EXPECT_EQ(rc.tags[4], ".2..6.");
  EXPECT_EQ(rc.tags[7], ".0930.");
  EXPECT_EQ(rc.tags[5], "");
  EXPECT_EQ(rc.chkContraMarcado, std::optional<bool>(true));
  EXPECT_EQ(lido.ModoDisparo, 1);
  EXPECT_EQ(lido.LogOperacoes, e.LogOperacoes);
  EXPECT_EQ(lido.BaseSoma[119], 4.5);
  EXPECT_EQ(lido.BaseSQN[120], -0.3);
}

}  // namespace
}  // namespace qv
