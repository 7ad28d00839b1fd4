// The automatic test of stops over runs whose figures are a function of
// the boxes: every best value below is worked by hand from the scores the
// comparisons define.
#include <gtest/gtest.h>

#include <set>

#include "simulator/autoteste_teste.h"
#include "simulator/lista_aleatoria_mlp.h"
#include "common/canal_tarimba_mlp.h"
#include "simulator/nucleo/autoteste_figuras_mlp.h"

namespace qv {
namespace {

using namespace teste_mlp;

// A whole-point contract (steps of 5) whose single test runs over De 0,
// Até 20, Passo 5: candidates 0 to 25.
struct VarreduraFalsa {
  EstadoMLP e;
  OpcoesMLP o;
  AmbienteFalso amb;
  std::vector<OpcoesMLP> rodadas;
  std::unique_ptr<AutoTesteMLP> t;
  VarreduraFalsa(std::function<FigurasFalsas(const OpcoesMLP&)> f, int classe = 0, unsigned threads = 1) {
    e.DecimaisAtivo = classe;
    t = std::make_unique<AutoTesteMLP>(e, o, amb, SimulacaoFalsa(f, &rodadas));
    t->threads = threads;
  }
  // The gains the test ran, in order (the last run, the best one's, left out).
  std::vector<double> Testados(int parametro = kTestaGain) const {
    std::vector<double> v;
    for (size_t i = 0; i + 1 < rodadas.size(); ++i) v.push_back(Val(CaixaDe(rodadas[i], parametro)));
    return v;
  }
  static std::string CaixaDe(const OpcoesMLP& o, int p) {
    OpcoesMLP c = o;
    return std::string(p == kTestaLoss ? c.txtLoss : p == kTestaAjuste ? c.txtAjuste : p == kTestaGainF ? c.txtGainF : p == kTestaLossF ? c.txtLossF : c.txtGain);
  }
};

TEST(AutoTesteMLP, CadaComparacaoEscolheSeuMelhor) {
  // gain: total, SQN, R2, drawdown, % wins, months negative in a row.
  // R2+SQN: t·sqn + t·R2 = 130, 240, 70, 31, 22, 22 → 5.
  // R2: 10000·R2 (+t/1e5) = 3000, 4000, 9000, 1000, 1000, 1000 → 10.
  // SQN: 100·sqn = 100, 200, 50, 300, 100, 100 → 15.
  // >%Lucro: t·% + t = 8100, 4100, 2050, 410, 820, 820 → 0.
  // <DrawD.: −DD = −50, −45, −45, −45, −10, −45 → 20.
  // <MêsNeg: 100 − meses = 97, 97, 97, 97, 97, 99 → 25.
  const std::map<int, FigurasFalsas> tabela = {
      {0, {100, 1.0, 0.3, 50, 80, 3}},  {5, {100, 2.0, 0.4, 45, 40, 3}},  {10, {50, 0.5, 0.9, 45, 40, 3}},
      {15, {10, 3.0, 0.1, 45, 40, 3}}, {20, {20, 1.0, 0.1, 10, 40, 3}}, {25, {20, 1.0, 0.1, 45, 40, 1}}};
  const auto f = [&](const OpcoesMLP& o) { return tabela.at(static_cast<int>(Val(o.txtGain))); };
  const struct {
    ComparaMLP modo;
    const char* melhor;
  } casos[] = {{ComparaMLP::R2SQN, "5"}, {ComparaMLP::R2, "10"},      {ComparaMLP::SQN, "15"},
               {ComparaMLP::Lucro, "0"}, {ComparaMLP::DrawDown, "20"}, {ComparaMLP::MesNeg, "25"}};
  for (const auto& c : casos) {
    VarreduraFalsa v(f);
    v.t->compara = c.modo;
    const auto r = v.t->Testa(kTestaGain, {5, 0, 20});
    EXPECT_EQ(r.melhor, c.melhor) << static_cast<int>(c.modo);
    EXPECT_EQ(v.o.txtGain, c.melhor);
    // The box's value ran last, after the six candidates.
    EXPECT_EQ(v.Testados(), (std::vector<double>{0, 5, 10, 15, 20, 25}));
    EXPECT_EQ(v.rodadas.back().txtGain, c.melhor);
  }
}

TEST(AutoTesteMLP, DesempateFicaComOPrimeiro) {
  // <DrawD.: gains 0 and 10 without drawdown (score 0, the top): the first
  // stays best, 5 (drawdown 10) never replaces it. Equal scores elsewhere
  // keep the smaller value too.
  const std::map<int, double> dd = {{0, 0}, {5, 10}, {10, 0}, {15, 30}};
  VarreduraFalsa v([&](const OpcoesMLP& o) { return FigurasFalsas{10, 1, 0.5, dd.at(static_cast<int>(Val(o.txtGain)))}; });
  v.t->compara = ComparaMLP::DrawDown;
  EXPECT_EQ(v.t->Testa(kTestaGain, {5, 0, 10}).melhor, "0");
  VarreduraFalsa w([](const OpcoesMLP&) { return FigurasFalsas{10, 1, 0.5, 5}; });
  w.t->compara = ComparaMLP::SQN;
  EXPECT_EQ(w.t->Testa(kTestaGain, {5, 0, 10}).melhor, "0");
}

TEST(AutoTesteMLP, FigurasDaRodada) {
  // Years 2011 "1.234,50" and 2012 "−34,50": total 1200, the "Total" row
  // left out. SQN: (10·2,0 + 30·1,0) / 40 = 1.25; "#" of the first row 10.
  ResultadoRodadaMLP r;
  r.tabelas[kTabAno].linhas = {{"A2011", "2011", false, false, {"1.234,50", "10", "0"}},
                               {"A2012", "2012", false, false, {"-34,50", "30", "0"}},
                               {"ATotal", "Total", false, false, {"1.200,00", "40", "0"}}};
  std::vector<std::string> q1(10, "0"), q2(10, "0");
  q1[6] = "10", q1[9] = "2,0", q2[6] = "30", q2[9] = "1,0";
  r.sqn.linhas = {{"A2011", "2011", false, false, q1}, {"A2012", "2012", false, false, q2}};
  EstadoMLP e;
  e.R2Evolucao = 0.75;
  const auto f = FigurasDoTesteMLP(r, e);
  ASSERT_TRUE(f);
  EXPECT_DOUBLE_EQ(f->total, 1200);
  EXPECT_DOUBLE_EQ(f->sqn, 1.25);
  EXPECT_DOUBLE_EQ(f->tradesPrimeira, 10);
  EXPECT_DOUBLE_EQ(f->R2, 0.75);
  // No year with trades: SQN 0, not what the candidate before had.
  for (auto& l : r.sqn.linhas) l.celulas[6] = "0";
  EXPECT_DOUBLE_EQ(FigurasDoTesteMLP(r, e)->sqn, 0);
  // No year row at all: no figures (the candidate is skipped).
  r.tabelas[kTabAno].linhas.clear();
  EXPECT_FALSE(FigurasDoTesteMLP(r, e));
}

TEST(AutoTesteMLP, CandidatoSemAnosNaoPontua) {
  // Gain 5 leaves the year table empty: no row, never best although the
  // others score less.
  VarreduraFalsa v([](const OpcoesMLP& o) {
    FigurasFalsas f{10, 1};
    f.semAnos = Val(o.txtGain) == 5;
    return f;
  });
  v.t->compara = ComparaMLP::SQN;
  const auto r = v.t->Testa(kTestaGain, {5, 0, 10});
  EXPECT_EQ(r.melhor, "0");
  std::vector<std::string> linhas;
  for (const auto& l : v.t->tabela.linhas) linhas.push_back(l.texto);
  EXPECT_EQ(linhas, (std::vector<std::string>{"0", "10", "15"}));
}

// SQN peaks at gain 355: 10 − |g − 355| / 100; the total breaks the
// rounding of the SQN text (1 decimal).
FigurasFalsas Pico355(const OpcoesMLP& o) {
  const double g = Val(o.txtGain);
  const double s = 10 - std::fabs(g - 355) / 100;
  return {1000 * s, s};
}

TEST(AutoTesteMLP, DoGrossoAoFino) {
  // Automatic gain on a whole-point contract: 55 to 1055 by 100, then
  // around the best by 50, 25 and 5 (12,5 is not whole).
  VarreduraFalsa v(Pico355);
  v.t->compara = ComparaMLP::SQN;
  v.t->ConfigAutoTeste = "@";
  std::vector<std::vector<double>> passadas;
  v.t->aoPasso = [&](const std::vector<OpcoesMLP>& l, bool candidatos) {
    if (!candidatos) return;
    passadas.emplace_back();
    for (const auto& o : l) passadas.back().push_back(Val(o.txtGain));
  };
  const auto r = v.t->Testa(kTestaGain);
  EXPECT_EQ(r.melhor, "355");
  ASSERT_EQ(passadas.size(), 4u);
  EXPECT_EQ(passadas[0], (std::vector<double>{55, 155, 255, 355, 455, 555, 655, 755, 855, 955, 1055}));
  EXPECT_EQ(passadas[1], (std::vector<double>{255, 305, 355, 405, 455, 505}));
  EXPECT_EQ(passadas[2], (std::vector<double>{305, 330, 355, 380, 405, 430}));
  EXPECT_EQ(passadas[3], (std::vector<double>{330, 335, 340, 345, 350, 355, 360, 365, 370, 375, 380, 385}));
  // A value met again adds no row: 11 + 3 + 3 + 9 distinct gains, and the
  // best one's row is in bold, once.
  ASSERT_EQ(v.t->tabela.linhas.size(), 26u);
  int negrito = 0;
  for (const auto& l : v.t->tabela.linhas) negrito += l.negrito;
  EXPECT_EQ(negrito, 1);
  EXPECT_EQ(v.t->tabela.linhas[3].texto, "355");
  EXPECT_TRUE(v.t->tabela.linhas[3].negrito);
  EXPECT_EQ(v.t->tabela.cabecalhos[0], "Gain");
  // The first pass's range is what the channel keeps.
  EXPECT_EQ(v.amb.chaves["EstepeINI"], "55");
  EXPECT_EQ(v.amb.chaves["Estepe"], "100");
  EXPECT_EQ(v.amb.chaves["EstepeMin"], "5");
  EXPECT_EQ(v.amb.chaves["EstepeMax"], "955");
  EXPECT_EQ(v.amb.chaves["ijT"], "35");  // 11 + 6 + 6 + 12 candidates begun
  EXPECT_EQ(v.amb.chaves.count("ij"), 0u);  // the full test's stages write it
}

TEST(AutoTesteMLP, PassoUmAteCentesimos) {
  // Two decimals, step 1, coarse to fine: a pass at 1, then at 0,01 around
  // the best (0,5 is not whole). Best at 1: the second pass runs 0 to 2,01.
  VarreduraFalsa v([](const OpcoesMLP& o) {
    const double s = 5 - std::fabs(Val(o.txtGain) - 1);
    return FigurasFalsas{1000 * s, s};
  }, 2);
  v.t->compara = ComparaMLP::SQN;
  std::vector<std::vector<double>> passadas;
  v.t->aoPasso = [&](const std::vector<OpcoesMLP>& l, bool candidatos) {
    if (!candidatos) return;
    passadas.emplace_back();
    for (const auto& o : l) passadas.back().push_back(Val(o.txtGain));
  };
  EXPECT_EQ(v.t->Testa(kTestaGain, {1, 0, 2}).melhor, "1");
  ASSERT_EQ(passadas.size(), 2u);
  EXPECT_EQ(passadas[0], (std::vector<double>{0, 1, 2, 3}));
  EXPECT_EQ(passadas[1][0], 0);
  EXPECT_EQ(passadas[1][1], 0.01);
  // The step adds up in binary: the last candidate is 2 or 2,01.
  EXPECT_GE(passadas[1].back(), 2 - 1e-9);
  EXPECT_EQ(v.amb.perguntas, 1);
}

TEST(AutoTesteMLP, TesteInterativoDeZeroADez) {
  // De 0, Até 10, Passo 5 at full resolution: 0, 5, 10 and 15; the start
  // keys, the tool, "ij" 1 then 99.
  VarreduraFalsa v(Pico355);
  v.t->compara = ComparaMLP::SQN;
  v.t->Testa(kTestaGain, {5, 0, 10});
  EXPECT_EQ(v.Testados(), (std::vector<double>{0, 5, 10, 15}));
  EXPECT_EQ(v.amb.Valores("ij"), (std::vector<std::string>{"1", "99"}));
  EXPECT_EQ(v.amb.chaves["Pontual"], "S");
  EXPECT_EQ(v.amb.chaves["Aborta"], "0");
  EXPECT_EQ(v.amb.chaves["Tipo"], "Gain");
  EXPECT_EQ(v.amb.ids, 1);
  EXPECT_EQ(v.amb.aberturas, 1);
  EXPECT_EQ(v.amb.chaves["EstepeMax"], "10");
  EXPECT_EQ(v.amb.chaves["ijT"], "4");
}

TEST(AutoTesteMLP, AbortoDevolveAsCaixas) {
  // "Aborta" = "OK" at its third read: two candidates ran; the boxes are
  // back as before and run again; "ij" stays 1.
  VarreduraFalsa v(Pico355);
  v.o.txtGain = "77";
  v.amb.abortaNaLeitura = 3;
  v.amb.passoTique = 1000;  // every candidate looks
  const auto r = v.t->Testa(kTestaGain, {5, 0, 20});
  EXPECT_TRUE(r.abortada);
  EXPECT_EQ(v.o.txtGain, "77");
  EXPECT_EQ(v.rodadas.back().txtGain, "77");
  EXPECT_EQ(v.rodadas.size(), 3u);
  EXPECT_EQ(v.amb.Valores("ij"), (std::vector<std::string>{"1"}));
}

TEST(AutoTesteMLP, GainAjustadoPulado) {
  // Adjusted gain 0 to 15 by 5. Gain "0": every candidate runs. Gain 100
  // without adjustment: all skipped, no "Tipo", the box ends "0".
  VarreduraFalsa v([](const OpcoesMLP&) { return FigurasFalsas{10, 1}; });
  v.t->Testa(kTestaGainF, {5, 0, 10});
  EXPECT_EQ(v.Testados(kTestaGainF), (std::vector<double>{0, 5, 10, 15}));
  VarreduraFalsa w([](const OpcoesMLP&) { return FigurasFalsas{10, 1}; });
  w.o.txtGain = "100";
  const auto r = w.t->Testa(kTestaGainF, {5, 0, 10});
  EXPECT_EQ(r.melhor, "0");
  EXPECT_EQ(w.o.txtGainF, "0");
  EXPECT_EQ(w.rodadas.size(), 1u);  // only the last run, with "0"
  EXPECT_EQ(w.amb.chaves.count("Tipo"), 0u);
  EXPECT_EQ(w.amb.chaves["ijT"], "4");
  // Gain 8, adjustment 2: adjusted gains above 10 are skipped (8 < 15 − 2).
  VarreduraFalsa x([](const OpcoesMLP&) { return FigurasFalsas{10, 1}; });
  x.o.txtGain = "8";
  x.o.txtAjuste = "2";
  x.t->Testa(kTestaGainF, {5, 0, 10});
  EXPECT_EQ(x.Testados(kTestaGainF), (std::vector<double>{0, 5, 10}));
}

TEST(AutoTesteMLP, PerdaAjustadaPulada) {
  // Loss 10, adjustment 5: an adjusted loss above 5 is skipped (10 < 10 + 5).
  VarreduraFalsa v([](const OpcoesMLP&) { return FigurasFalsas{10, 1}; });
  v.o.txtLoss = "10";
  v.o.txtAjuste = "5";
  v.t->Testa(kTestaLossF, {5, 0, 10});
  EXPECT_EQ(v.Testados(kTestaLossF), (std::vector<double>{0, 5}));
}

// The full test's figures: SQN 5 − |G − 3| − |L − 2| − |A − 1| − ½·|GF − 2|
// on two decimals (steps 1 then 0,01), total 1000 × SQN.
FigurasFalsas Tigela(const OpcoesMLP& o) {
  const double s = 5 - std::fabs(Val(o.txtGain) - 3) - std::fabs(Val(o.txtLoss) - 2) -
                   std::fabs(Val(o.txtAjuste) - 1) - 0.5 * std::fabs(Val(o.txtGainF) - 2);
  return {1000 * s, s};
}

TEST(AutoTesteMLP, TesteCompletoSeisEtapas) {
  // Stage 1 (loss, adjustment, adjusted gain "0"): gain 3, SQN 1 → best
  // "0|0|0". Stage 2: loss 2, SQN 3 → "0|2|0". Stage 3: adjustment 1, SQN 4
  // → "0|2|1". Stages 4 and 5 find the same (not better). Stage 6: adjusted
  // gain 2 (above 4 = gain + adjustment skipped), SQN 5 → "2|2|1". Then
  // the adjusted gain once more from the restored boxes.
  VarreduraFalsa v(Tigela, 2);
  v.t->compara = ComparaMLP::SQN;
  v.o.txtLoss = "7";
  v.o.txtAjuste = "4";
  v.o.txtGainF = "9";
  const auto r = v.t->ExecutaCompleto();
  EXPECT_FALSE(r.cancelado);
  EXPECT_DOUBLE_EQ(r.melhorSQN, 5);
  EXPECT_EQ(v.o.txtGain, "3");
  EXPECT_EQ(v.o.txtLoss, "2");
  EXPECT_EQ(v.o.txtAjuste, "1");
  EXPECT_EQ(v.o.txtGainF, "2");
  EXPECT_TRUE(v.t->ConfigAutoTeste.empty());
  EXPECT_EQ(v.amb.Valores("ij"), (std::vector<std::string>{"1", "2", "9", "10", "17", "18", "19", "99"}));
  EXPECT_EQ(v.amb.chaves["Pontual"], "N");
  EXPECT_EQ(v.amb.aberturas, 1);
  EXPECT_EQ(v.amb.perguntas, 0);
  EXPECT_EQ(v.t->tabela.cabecalhos[0], "Gain$");
  // The last run is the whole one (no test flag), with the best boxes.
  EXPECT_FALSE(v.rodadas.back().testeAutomatico);
  EXPECT_EQ(v.rodadas.back().txtGainF, "2");
}

TEST(AutoTesteMLP, TesteCompletoCancelado) {
  // The abort is seen inside stage 2's sweep: that stage ends, the stage's
  // check reads it, the test is cancelled and the boxes are put back.
  VarreduraFalsa v(Tigela, 2);
  v.o.txtGain = "6";
  v.o.txtLoss = "7";
  v.amb.passoTique = 1000;
  v.amb.abortaNaLeitura = 250;
  const auto r = v.t->ExecutaCompleto();
  EXPECT_TRUE(r.cancelado);
  EXPECT_EQ(v.o.txtGain, "6");
  EXPECT_EQ(v.o.txtLoss, "7");
  EXPECT_TRUE(v.t->ConfigAutoTeste.empty());
  EXPECT_EQ(v.amb.Valores("ij"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(v.rodadas.back().txtGain, "6");
  EXPECT_FALSE(v.rodadas.back().testeAutomatico);
}

TEST(AutoTesteMLP, GainTravadoNaoVarre) {
  // The strategy locks the gain: stage 1 sweeps nothing, and its check
  // stores the boxes as they stand as the first best.
  VarreduraFalsa v(Tigela, 2);
  v.t->compara = ComparaMLP::SQN;
  v.o.txtGain = "3";
  v.o.txtGainHabilitado = false;
  v.t->ExecutaCompleto();
  for (const auto& o : v.rodadas) EXPECT_EQ(o.txtGain, "3");
  EXPECT_EQ(v.o.txtLoss, "2");
}

TEST(AutoTesteMLP, MelhorRodadoDeNovoRepeteSuaLinha) {
  // The strategy sets a stop gain of 300: every run locks it, so the run
  // of the best loss after the sweep gives the figures of that loss's row.
  EstadoMLP e = ListaAleatoriaMLP(7, 40, 0);
  e.LogOperacoes += "Stop Gain: LIGADO (300)\r\n";
  OpcoesMLP o;
  o.DataFinal = "31/12/2022";
  RodaMLP(e, o);
  ASSERT_FALSE(o.txtGainHabilitado);
  AmbienteFalso amb;
  AutoTesteMLP t(e, o, amb);
  t.ConfigAutoTeste = "@";
  t.compara = ComparaMLP::SQN;
  const auto r = t.Testa(kTestaLoss);
  EXPECT_FALSE(o.txtGainHabilitado);
  EXPECT_EQ(o.txtGain, "300");
  const LinhaTabelaMLP* melhor = nullptr;
  for (const auto& l : t.tabela.linhas)
    if (l.negrito) melhor = &l;
  ASSERT_NE(melhor, nullptr);
  EXPECT_EQ(melhor->texto, r.melhor);
  const auto f = FigurasDoTesteMLP(t.rodada, e);
  ASSERT_TRUE(f);
  EXPECT_EQ(melhor->celulas[0], Formatado(ArredondaMLP(f->sqn, 2), 2));
  EXPECT_EQ(melhor->celulas[1], Arredondado(f->total, 0));
}

TEST(AutoTesteMLP, FaixasDoQuadro) {
  const struct {
    int classe;
    const char* legenda;
    double de, passo, ate;
  } casos[] = {{1, "GAIN", 1, 0.5, 15},        {2, "LOSS", 0, 1, 10},           {0, "Ajuste Neg.", 0, 5, 150},
               {0, "GAIN  Aj.", 55, 100, 955}, {0, "LOSS  Aj.", 105, 100, 905}, {0, "LOSS", 105, 100, 905}};
  for (const auto& c : casos) {
    const FaixaTesteMLP f = FaixaDoQuadroMLP(c.classe, c.legenda, "Ajuste Neg.");
    EXPECT_EQ(f.inicio, c.de) << c.legenda;
    EXPECT_EQ(f.passo, c.passo) << c.legenda;
    EXPECT_EQ(f.fim, c.ate) << c.legenda;
  }
}

TEST(AutoTesteMLP, ValidacaoDoIniciar) {
  const struct {
    const char *de, *ate, *passo;
    int classe;
    const char *De, *Ate, *Passo, *erro;
  } casos[] = {
      {"abc", "10", "5", 0, "0", "10", "5", ""},
      {"-3", "10", "5", 0, "0", "10", "5", ""},
      {"2,5", "10,25", "0,125", 2, "2,5", "10,25", "0,12", ""},  // half to even
      {"0", "0", "5", 0, "0", "0", "5", "O campo \"Até\" deve ter um número positivo."},
      {"0", "10", "0,4", 0, "0", "10", "0", "O campo \"Passo\" deve ter um número positivo."},
      {"0", "x", "x", 1, "0", "0", "0", "O campo \"Até\" deve ter um número positivo."},
  };
  for (const auto& c : casos) {
    const QuadroTesteMLP q = ValidaQuadroMLP(c.de, c.ate, c.passo, c.classe);
    EXPECT_EQ(q.De, c.De) << c.de;
    EXPECT_EQ(q.Ate, c.Ate) << c.ate;
    EXPECT_EQ(q.Passo, c.Passo) << c.passo;
    EXPECT_EQ(q.erro, c.erro) << c.passo;
  }
  // The whole-point contract's typed step: 12 → 10, 2 → 5.
  EXPECT_EQ(PassoInterativoMLP(12, 0), 10);
  EXPECT_EQ(PassoInterativoMLP(2, 0), 5);
  EXPECT_EQ(PassoInterativoMLP(0.3, 1), 0.3);
}

TEST(AutoTesteMLP, NomesDoCanal) {
  EXPECT_EQ(SecaoTesteMLP(3, DataHora{2025, 1, 9}), "3.202519");
  EXPECT_EQ(DataTarimbaMLP(DataHora{2025, 1, 9}), "202519");
  EXPECT_EQ(SecaoTesteMLP(1, DataHora{2024, 3, 5}), "1.202435");
  EXPECT_EQ(DataTarimbaMLP(DataHora{2024, 11, 12}), "20241112");
}

}  // namespace
}  // namespace qv
