// The stages of a row visit: Stats rule, adjustment limits and the code
// name, name colours, counters, money.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "robos/passo_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv::teste {
namespace {

// A pass of a switched-on manager over the robots the test placed.
struct PassoLigado : DiaVX {
  PassoLigado() {
    e.lblON = kVXLigado;
    e.cmdON = kDesligarVX;
  }
  void Passo() {
    SaidasRobosVX s;
    ProcessaRobosVX(e, c, s);
  }
};

TEST(PassoVX, RegraStats) {
  struct Caso {
    int opcao;
    std::string nivel, data, entrada;
    std::string status;
  };
  // Today is 15/12/2026. A robot that prepared an entry today is never skipped.
  const Caso casos[] = {
      {0, "M", "20261215", "", "Pronto"},        {1, "L", "20261215", "", "PulaStat"},
      {1, "m", "20261216", "", "PulaStat"},      {2, "L", "20261215", "", "Pronto"},
      {2, "M", "20261215", "", "PulaStat"},      {1, "L", "20261214", "", "Pronto"},
      {1, "L", "20261215", "15/12/2026", "Wait.V"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::to_string(k.opcao) + " " + k.nivel + " " + k.data);
    PassoLigado d;
    d.Robo(0, "WIN", "1", "VX1N16A0G900");
    d.e.robos[0].DataEntrada = k.entrada;
    d.e.optStats = k.opcao;
    d.e.StatsNivel = k.nivel;
    d.e.StatsData = k.data;
    d.Passo();
    EXPECT_EQ(d.R(0).lStatus, k.status);
  }
  // A skipped robot comes back through "OFF" to "Pronto" in one visit.
  PassoLigado d;
  d.Robo(0, "WIN", "1", "VX1N16A0G900");
  d.e.robos[0].lStatus = "PulaStat";
  d.Passo();
  EXPECT_EQ(d.R(0).lStatus, "Pronto");
}

TEST(PassoVX, LimitesDeAjusteENomeDeCodigo) {
  struct Caso {
    std::string nome, ajusteE, ajusteS;
    std::string nomeDepois, ajusteEDepois, ajusteSDepois;
  };
  const Caso casos[] = {
      {"VX1N16A80G1100", "80", "0", "VX1N16A50G1100", "50", "0"},
      {"VX1N16A50G1100", "50", "120", "VX1N16A50G1100", "50", "100"},
      {"VX1N16A0G1100", "", "Pré-Envio", "VX1N16A50G1100", "50", "Pré-Envio"},
      // The adjusted stop gain "F" keeps its tail too.
      {"VX1N16A80F900", "80", "abc", "VX1N16A50F900", "50", "abc"},
      {"VXXP12A75G-", "75", "100", "VXXP12A50G-", "50", "100"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    PassoLigado d;
    d.Robo(0, "WIN", "1", k.nome, k.ajusteE);
    d.e.robos[0].rAjusteS = k.ajusteS;
    d.Passo();
    EXPECT_EQ(d.R(0).lNome, k.nomeDepois);
    EXPECT_EQ(d.R(0).rAjusteE, k.ajusteEDepois);
    EXPECT_EQ(d.R(0).rAjusteS, k.ajusteSDepois);
  }
}

TEST(PassoVX, CoresDoNome) {
  struct Caso {
    std::string nome;
    bool opaco;
    CorVX fundo, texto;
  };
  const Caso casos[] = {
      {"VX1N16A0F900", true, kAmareloVX, kPretoVX},
      {"VX1P16A0G900", true, kMagentaVX, kBrancoVX},
      {"VX1N16A0G900", true, kVerdeVX, kBrancoVX},
      {"VX1X16A0G900", false, {0, 0, 0}, kBrancoVX},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    LinhaRoboVX r;
    r.lNome = k.nome;
    CoresNomeVX(r);
    EXPECT_EQ(r.nomeOpaco, k.opaco);
    EXPECT_EQ(r.nomeFundo, k.fundo);
    EXPECT_EQ(r.nomeTexto, k.texto);
  }
}

TEST(PassoVX, Contadores) {
  PassoLigado d;
  d.Robo(0, "WINZ26", "5", "VX1N16A0G900", "0", "C");
  d.Robo(1, "WIN", "10", "VX2N16A0G900", "0", "C");
  d.Robo(2, "IND", "5", "VX1N16A0G900", "0", "-");
  d.Robo(3, "DOL", "3", "VZZN16A0G900", "0", "a");
  d.Passo();
  EXPECT_EQ(d.R(0).rPapel, "WIN");
  EXPECT_EQ(d.e.win.Qtde, "15");
  EXPECT_EQ(d.e.win.Robos, "2");
  EXPECT_EQ(d.e.ind.Qtde, "5");
  EXPECT_EQ(d.e.ind.Robos, "1");
  EXPECT_EQ(d.e.variantes[1].lvxQt, "10");
  EXPECT_EQ(d.e.variantes[1].lvxRobos, "2");
  EXPECT_EQ(d.e.variantes[2].lvxQt, "10");
  EXPECT_EQ(d.e.grupos[2].l2Nro, "2");
  EXPECT_EQ(d.e.grupos[0].l2Nro, "0");
  EXPECT_EQ(d.R(3).lStatus, "OFF");  // neither WIN nor IND: never armed
  EXPECT_EQ(d.R(0).lStatus, "Pronto");
  EXPECT_EQ(d.e.lblControlRobos, "CONTROLES DE ROBÔS (4)");
}

TEST(PassoVX, ValoresDaPosicao) {
  EXPECT_DOUBLE_EQ(DinheiroAbertoVX(2, 100000, 99900, ValorPontoVX("WIN")), 40);
  EXPECT_DOUBLE_EQ(DinheiroFechadoVX(1, 100000, 100300, ValorPontoVX("IND")), -300);
  EXPECT_DOUBLE_EQ(DinheiroParcialVX(5, 1000, 2, 990, 995, ValorPontoVX("WIN")), 7);
  EXPECT_DOUBLE_EQ(ValorPontoVX("DOL"), 0.2);
  EXPECT_EQ(DinheiroVX(-1250), "R$ -1.250");
  EXPECT_EQ(DinheiroVX(12.6), "R$ 13");
  EXPECT_EQ(DinheiroVX(12.5), "R$ 12");
  EXPECT_EQ(DinheiroVX(13.5), "R$ 14");
}

TEST(PassoVX, DinheiroDoRoboContadoUmaVezNoPasso) {
  // A WIN robot that sold 2 at 100000 with WIN at 99937.5 makes 2 x 62.5 x
  // 0.2 = 25: the contract total gets 25, the variant total the caption's
  // 25, the group C total 25, however often the position's money step is
  // asked for in the pass (the exit record written in the same pass asks
  // for it again).
  PassoLigado d;
  d.Robo(0, "WIN", "2", "VX1N16A0G900", "0", "C");
  LinhaRoboVX& r = d.e.robos[0];
  r.lStatus = "Ativo";
  r.venda = {"77", "4", "100000", "10:00:00", "2", "2"};
  d.config.Grava("RoboGrafico", "0V#VX1N16A0G900-0@15/12/2026", "OK", "77");
  d.config.Grava("GetExecStatus", "77", "Status", "4");
  d.config.Grava("GetExec", "77", "4", "10000000");
  d.config.Grava("GetExecQt", "77", "4", "2");
  d.e.win.cotacao = "99.937,5";
  SaidasRobosVX s;
  PassoVX p{d.e, d.c, s, d.relogio.Agora()};
  p.IdxSinal = 1;
  PassoDinheiroVX(p, 0);
  PassoDinheiroVX(p, 0);
  FechaSomasVX(p);
  EXPECT_EQ(r.lFinanc, "R$ 25");
  EXPECT_EQ(d.e.win.Financ, "25");
  EXPECT_EQ(d.e.variantes[1].lvxFinanc, "25");
  // The whole pass: the same amounts, once.
  d.Passo();
  EXPECT_EQ(d.e.win.Financ, "R$ 25");
  EXPECT_EQ(d.e.variantes[1].lvxFinanc, "R$ 25");
  EXPECT_EQ(d.e.grupos[2].l2Financ, "R$ 25");
  EXPECT_DOUBLE_EQ(d.e.TotalRobos, 25);
}

TEST(PassoVX, TotaisDoGrupo) {
  PassoLigado d;
  SaidasRobosVX s;
  PassoVX p{d.e, d.c, s, d.relogio.Agora()};
  const std::pair<std::string, std::string> robos[] = {{"R$ 40", "C"}, {"R$ -300", "C"}, {"R$ -", "C"}, {"R$ -1.250", "a"}};
  for (int i = 0; i < 4; ++i) {
    d.e.robos[i].lFinanc = robos[i].first;
    d.e.robos[i].l2N = robos[i].second;
    SomaFinanceiroVX(p, i);
  }
  EXPECT_EQ(d.e.grupos[2].l2Financ, "R$ -260");
  EXPECT_EQ(d.e.grupos[2].corFinanc, kVermelhoVX);
  EXPECT_EQ(d.e.robos[1].corFinanc, kVermelhoVX);
  EXPECT_EQ(d.e.robos[2].corFinanc, kBrancoVX);
  EXPECT_DOUBLE_EQ(d.e.TotalRobos, -1510);
  EXPECT_EQ(d.e.grupos[0].l2Financ, "R$ -");
}

TEST(PassoVX, PrecosNoTickMetadeParaOPar) {
  struct Caso {
    double sinal, ajuste, centavos;
  };
  const Caso casos[] = {
      {125437, 10, 12542500}, {125432.5, 0, 12543000}, {125437.5, 0, 12544000},
      {125422.5, 7, 12541500}, {125400, 2.5, 12540000}, {125400, 12.5, 12539000},
  };
  for (const Caso& k : casos) EXPECT_DOUBLE_EQ(PrecoEntradaCentavosVX(k.sinal, k.ajuste), k.centavos) << k.sinal;
}

}  // namespace
}  // namespace qv::teste
