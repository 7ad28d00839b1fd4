// The close of a pass replayed: the stop groups' financial stops, the
// totals of robots, groups, contracts, variants and the global result, the
// closed replays' money, the position display, and the stop shield.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "robos/epilogo_vx.h"
#include "robos/texto_vx.h"

namespace qv::teste {
namespace {

// Sold at 125400 (signal 125400, adjustment 0) by the robot of row i.
struct DiaEpilogo : DiaVX {
  DiaEpilogo() { Liga(); }
  void Vende(const std::string& preco = "125400") {
    Sinal("Z26#" + DiaVX::Item(1, 'V', preco, "20261215", "0935") + "#" + DiaVX::Item(2, 'V', preco, "20261215", "0935"));
    Tique(2);
  }
  void Grupo(int g, const std::string& gain, const std::string& loss) {
    e.grupos[g] = GrupoStopVX{true, std::string(1, static_cast<char>('A' + g))};
    e.grupos[g].l2Gain = gain;
    e.grupos[g].l2Loss = loss;
  }
  void Cotacao(double win, double ind) {
    Cotacoes(win, ind);
    Tique();
  }
};

TEST(EpilogoVX, SemRobosDesligaComUmAviso) {
  struct Caso {
    const char* nome;
    const char* papeis[3];
    bool desliga;
  };
  // A row in use without a contract counts for neither contract.
  const Caso casos[] = {{"só WIN", {"WIN", "WIN", "WIN"}, false},
                        {"nenhum", {nullptr, nullptr, nullptr}, true},
                        {"sem contrato", {"", nullptr, nullptr}, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaEpilogo d;
    for (int i = 0; i < 3; ++i)
      if (k.papeis[i]) d.Robo(i, k.papeis[i], "1", "VX1N16A0G900");
    d.e.lblFinGlobal = "antes";
    SaidasRobosVX s;
    ProcessaRobosVX(d.e, d.c, s);
    EXPECT_EQ(d.e.lblON, k.desliga ? kVXDesligado : kVXLigado);
    EXPECT_EQ(s.desligou, k.desliga);
    ASSERT_EQ(s.avisos.size(), k.desliga ? 1u : 0u);
    if (k.desliga) {
      EXPECT_EQ(s.avisos[0].texto, "Não há Robôs para controlar. Varelux DESLIGADO.");
      EXPECT_EQ(s.avisos[0].titulo, "Sem Robôs");
    }
    // The money stage runs only when the pass goes on.
    EXPECT_EQ(d.e.lblFinGlobal, k.desliga ? "antes" : "R$ -");
  }
}

TEST(EpilogoVX, StopDoGrupoNoGainENoLoss) {
  // Five WIN contracts sold at 125400: a point is worth 5 x R$ 0.20 = R$ 1,
  // so the group's money is 125400 minus the quote. Gain 500, loss -300.
  struct Caso {
    double cotacao;
    double dinheiro;
    bool sai;
  };
  const Caso casos[] = {{124900, 500, true}, {124901, 499, false}, {125700, -300, true}, {125699, -299, false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.cotacao);
    DiaEpilogo d;
    d.Grupo(1, "500", "-300");
    d.Robo(0, "WIN", "5", "VX1N16A0G900", "0", "B");
    d.Vende();
    ASSERT_EQ(d.R(0).lStatus, "Ativo");
    d.Cotacao(k.cotacao, k.cotacao);
    EXPECT_EQ(d.e.grupos[1].l2Financ, "R$ " + TextoVX(k.dinheiro));
    EXPECT_EQ(d.R(0).lStatus, k.sai ? "Envio.C" : "Ativo");
    bool log = false;
    for (const ArquivoVX& a : d.arquivos) log |= a.caminho.find("Saída de Stop Financeiro B - Varelux") != std::string::npos;
    EXPECT_EQ(log, k.sai);
  }
}

TEST(EpilogoVX, GrupoSemLimitesNumericosSaiSempreQueOferece) {
  // Both limits count as 0: money 0 is at the gain already.
  DiaEpilogo d;
  d.Grupo(0, "", "x");
  d.Robo(0, "WIN", "1", "VX1N16A0G900", "0", "A");
  d.Robo(1, "WIN", "1", "VX3N16A0G900", "0", "A");  // waits: no VX3 signal
  d.Tique();
  EXPECT_EQ(d.R(1).lStatus, "Pronto") << "nothing offered an exit yet";
  d.Vende();
  EXPECT_EQ(d.R(0).lStatus, "Envio.C");
  EXPECT_EQ(d.R(1).lStatus, "Fora");
}

TEST(EpilogoVX, SomasDosRobosIguaisAosTotais) {
  // Row 0: WIN 5 at 125400, quote 125300: 5 x 100 x 0.2 = R$ 100 (VX1, A).
  // Row 1: IND 2 at 125400, quote 125450: 2 x -50 x 1 = R$ -100 (VX2, A).
  // Row 2: WIN 10 at 125400: 10 x 100 x 0.2 = R$ 200 (VX2, B).
  // Replays 1 and 3 hold R$ 50 and 25,5; "PLAY" (0) is not added.
  // Global: 100 - 100 + 200 + 50 + 25.5 = 275.5 -> "R$ +276" (half to even).
  DiaEpilogo d;
  d.Grupo(0, "100000", "-100000");
  d.Grupo(1, "100000", "-100000");
  d.Robo(0, "WIN", "5", "VX1N16A0G900", "0", "A");
  d.Robo(1, "IND", "2", "VX2N16A0G900", "0", "A");
  d.Robo(2, "WIN", "10", "VX2N16A0G900", "0", "B");
  d.e.rplFinanc = {"R$ 999", "R$ 50", "Financeiro", "25,5", "", "-"};
  d.Vende();
  d.Cotacao(125300, 125450);
  EXPECT_EQ(d.R(0).lFinanc, "R$ 100");
  EXPECT_EQ(d.R(1).lFinanc, "R$ -100");
  EXPECT_EQ(d.R(2).lFinanc, "R$ 200");
  EXPECT_EQ(d.e.grupos[0].l2Financ, "R$ 0");
  EXPECT_EQ(d.e.grupos[1].l2Financ, "R$ 200");
  EXPECT_EQ(d.e.win.Financ, "R$ 300");
  EXPECT_EQ(d.e.ind.Financ, "R$ -100");
  EXPECT_EQ(d.e.ind.corFinanc, kVermelhoVX);
  EXPECT_EQ(d.e.variantes[1].lvxFinanc, "R$ 100");
  EXPECT_EQ(d.e.variantes[2].lvxFinanc, "R$ 100");
  EXPECT_DOUBLE_EQ(d.e.TotalRobos, 275.5);
  EXPECT_EQ(d.e.lblFinGlobal, "R$ +276");
  EXPECT_EQ(d.e.corFinGlobal, (CorVX{0, 255, 0}));
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(EpilogoVX, BarraDePosicao) {
  struct Caso {
    const char *indVend, *winVend, *indQtde, *winQtde;
    std::string legenda;
    CorVX fundo, cor;
    double largura;
  };
  const CorVX cinza{64, 64, 64}, laranja{255, 192, 128}, amarelo{255, 255, 0}, aco{90, 138, 190}, ciano{0, 255, 255};
  // P = (IND sold x 5 + WIN sold) x 100 / (IND qty x 5 + WIN qty).
  const Caso casos[] = {
      {"1", "5", "2", "10", "50 % posicionado", cinza, aco, 50},  // 10 / 20: 50 is not below 50
      {"2", "10", "2", "10", "ALL-IN", {0, 255, 0}, laranja, 0},
      {"0", "0", "2", "10", "0 %", cinza, laranja, 0},
      {"0", "3", "0", "10", "30 % posicionado", cinza, amarelo, 30},
      {"0", "49", "0", "200", "24 % posicionado", cinza, laranja, 24},  // 24.5 to the even 24
      {"0", "151", "0", "200", "76 % posicionado", cinza, ciano, 76},   // 75.5 to 76
      {"0", "2499", "0", "2500", "ALL-IN", {0, 255, 0}, laranja, 0},    // 99.96 is 100.0
      {"0", "0", "0", "0", "0 %", cinza, laranja, 0},                   // nothing configured
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.legenda + " " + k.winVend + "/" + k.winQtde);
    EstadoGerenciadorVX e;
    e.ind.Vend = k.indVend;
    e.win.Vend = k.winVend;
    e.ind.Qtde = k.indQtde;
    e.win.Qtde = k.winQtde;
    MostraPosicaoVX(e);
    EXPECT_EQ(e.lblPos, k.legenda);
    EXPECT_EQ(e.picPosFundo, k.fundo);
    if (k.legenda != "ALL-IN") {
      EXPECT_EQ(e.picPosCor, k.cor);
      EXPECT_DOUBLE_EQ(e.picPosLargura, k.largura);
    }
  }
}

TEST(EpilogoVX, EscudoSegueAMaximaDisparaESaiAMercado) {
  // WIN 5 sold at 125400: the money is 125400 minus the quote (R$ 1 a
  // point). Activation R$ 400, shield 50 %.
  //   quote   money  Max  Min  level  fires
  //   125400      0    0    0   -      -
  //   124800    600  600    0  300     no (armed: 600 >= 400)
  //   124600    800  800    0  400     no
  //   124900    500  800    0  400     no (the level never falls)
  //   125005    395  800    0  400     yes: 400 > 395
  DiaEpilogo d;
  d.e.chkEscudo = true;
  d.e.txtEscudo = "400";
  d.e.cboEscudo = "50%";
  d.e.chkEscudoM = true;
  d.Robo(0, "WIN", "5", "VX1N16A0G900");
  d.Robo(1, "WIN", "1", "VX3N16A0G900");  // waits for a VX3 signal
  d.Vende();
  struct Passo {
    double cotacao;
    std::string global, max, nivel;
    bool armado;
    std::string status0;
  };
  const Passo passos[] = {{125400, "R$ -", "0", "0", false, "Ativo"},
                          {124800, "R$ +600", "600", "300", true, "Ativo"},
                          {124600, "R$ +800", "800", "400", true, "Ativo"},
                          {124900, "R$ +500", "800", "400", true, "Ativo"},
                          {125005, "R$ +395", "800", "400", true, "Envio.C"}};
  for (const Passo& k : passos) {
    SCOPED_TRACE(k.cotacao);
    d.Cotacao(k.cotacao, k.cotacao);
    EXPECT_EQ(d.e.lblFinGlobal, k.global);
    EXPECT_EQ(d.e.lblMaxRS, k.max);
    EXPECT_EQ(d.e.lblMinRS, "0");
    EXPECT_EQ(d.e.lblEscudo, k.nivel);
    EXPECT_EQ(d.e.escudoVisivel, k.armado);
    EXPECT_EQ(d.R(0).lStatus, k.status0);
  }
  EXPECT_EQ(d.R(1).lStatus, "Fora");
  EXPECT_EQ(d.R(0).PrecoSaida, "125.005");
  EXPECT_EQ(d.e.EscudoMercado, 1);
  // The next pass sends the buy 30 points above its exit price: 125035.
  d.Tique();
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_TRUE(d.ordens[1].compra);
  EXPECT_EQ(d.ordens[1].precoCentavos, "12503500");
  EXPECT_EQ(d.ordens[1].qtde, "5");
  // Max 800, Min 0 on the scale from 120 to 3720 twips: 395 lies at
  // 395 x 3600 / 800 + 120 = 1897.5, and zero at the left end.
  EXPECT_DOUBLE_EQ(d.e.linePrecoX, 1897.5);
  EXPECT_DOUBLE_EQ(d.e.lineRedX2, 120);
  std::vector<std::string> logs;
  for (const ArquivoVX& a : d.arquivos)
    if (a.caminho.find("ESCUDO") != std::string::npos) logs.push_back(a.caminho.substr(a.caminho.rfind('/') + 1));
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_TRUE(logs[0].starts_with("STOP ESCUDO ATIVADO - Varelux - 15-12-2026 09.30.")) << logs[0];
  EXPECT_TRUE(logs[1].starts_with("ESCUDO disparo WIN - R$ 400- Varelux - 15-12-2026 09.30.")) << logs[1];
  for (const ArquivoVX& a : d.arquivos)
    if (a.caminho.find("ESCUDO disparo WIN") != std::string::npos) {
      EXPECT_TRUE(a.texto.starts_with("ESCUDO disparo WINZ26 + R$ 400\r\nMax: R$ 800\r\nQtde: -5\r\nPreço: 125.005\r\nHora: "))
          << a.texto;
    }
    else if (a.caminho.find("ATIVADO") != std::string::npos) {
      EXPECT_TRUE(a.texto.starts_with("STOP ESCUDO ATIVADO + R$ 300\r\nMax: R$ 600\r\nEscudo: R$ 400\r\nPreço (WIN): "
                                      "124.800\r\nHora: "))
          << a.texto;
    }
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(EpilogoVX, EscudoComAtivacaoZeroDisparaNoPrimeiroPrejuizo) {
  // Armed in the first pass with level 0; IND only positioned: only the
  // IND exit runs. Without chkEscudoM the exits stay at their price.
  DiaEpilogo d;
  d.e.chkEscudo = true;
  d.e.txtEscudo = "0";
  d.Robo(0, "IND", "1", "VX1N16A0G900");
  d.Vende();
  EXPECT_TRUE(d.e.escudoVisivel);
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  d.Cotacao(125405, 125405);
  EXPECT_EQ(d.R(0).lStatus, "Envio.C");
  EXPECT_EQ(d.e.EscudoMercado, 0);
  bool ind = false, win = false;
  for (const ArquivoVX& a : d.arquivos) {
    ind |= a.caminho.find("ESCUDO disparo IND - R$ 0 - Varelux - ") != std::string::npos;
    win |= a.caminho.find("ESCUDO disparo WIN") != std::string::npos;
  }
  EXPECT_TRUE(ind);
  EXPECT_FALSE(win);
}

TEST(EpilogoVX, EscudoDesmarcadoNaoDisparaEVoltaAoMarcar) {
  DiaEpilogo d;
  d.e.chkEscudo = true;
  d.e.txtEscudo = "0";
  d.Robo(0, "WIN", "5", "VX1N16A0G900");
  d.Vende();
  d.e.chkEscudo = false;
  d.Cotacao(125500, 125500);
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  EXPECT_TRUE(d.e.escudoVisivel);
  d.e.chkEscudo = true;
  d.Tique();
  EXPECT_EQ(d.R(0).lStatus, "Envio.C");
}

TEST(EpilogoVX, ReinicioDiarioVoltaODinheiroDoDia) {
  DiaEpilogo d;
  d.e.chkEscudo = true;
  d.e.txtEscudo = "0";
  d.e.rplFinanc = {"R$ 9", "R$ 50", "R$ 1", "R$ 2", "R$ 3", "R$ 4"};
  d.Robo(0, "WIN", "5", "VX1N16A0G900");
  d.Vende();
  d.Cotacao(125300, 125300);
  ASSERT_EQ(d.e.lblFinGlobal, "R$ +160");  // 100 of the robot and the replays' 60
  ASSERT_EQ(d.e.lblPos, "ALL-IN");
  SaidasRobosVX s;
  ReinicioDiarioVX(d.e, d.c, s);
  EXPECT_EQ(d.e.lblFinGlobal, "R$ -");
  EXPECT_EQ(d.e.corFinGlobal, kBrancoVX);
  EXPECT_EQ(d.e.lblMaxRS, "0");
  EXPECT_DOUBLE_EQ(d.e.linePrecoX, 1920);
  EXPECT_DOUBLE_EQ(d.e.lineRedX2, 1920);
  EXPECT_EQ(d.e.lblPos, "0 %");
  EXPECT_EQ(d.e.picPosFundo, (CorVX{64, 64, 64}));
  EXPECT_FALSE(d.e.escudoVisivel);
  EXPECT_EQ(d.e.rplFinanc, (std::array<std::string, 6>{"R$ 9", "0", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace qv::teste
