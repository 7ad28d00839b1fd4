// The full automatic test on one thread and on three gives the same test
// table, boxes, channel keys and window state, over random trade lists of
// every contract class: some with a strategy stop, some whose yearly
// baseline is still unset (so the runs of a pass meet new years), some
// with boxes the runs put right (so a pass's guesses fail).
#include <gtest/gtest.h>

#include <random>

#include "simulator/autoteste_teste.h"
#include "simulator/lista_aleatoria_mlp.h"
#include "simulator/nucleo/autoteste_mlp.h"

namespace qv {
namespace {

using namespace teste_mlp;

struct ExecucaoAutoTeste {
  EstadoMLP e;
  OpcoesMLP o;
  AmbienteFalso amb;
  std::vector<std::vector<OpcoesMLP>> passadas;
  AutoTesteMLP::Completo r;
  std::unique_ptr<AutoTesteMLP> t;
};

void ExecutaCompletoEm(ExecucaoAutoTeste& x, unsigned threads, ComparaMLP modo) {
  x.t = std::make_unique<AutoTesteMLP>(x.e, x.o, x.amb);
  x.t->threads = threads;
  x.t->compara = modo;
  x.t->aoPasso = [&x](const std::vector<OpcoesMLP>& l, bool) { x.passadas.push_back(l); };
  x.r = x.t->ExecutaCompleto();
}

void ComparaExecucoes(const ExecucaoAutoTeste& a, const ExecucaoAutoTeste& b, int caso) {
  SCOPED_TRACE(caso);
  EXPECT_EQ(a.o.txtGain, b.o.txtGain);
  EXPECT_EQ(a.o.txtLoss, b.o.txtLoss);
  EXPECT_EQ(a.o.txtAjuste, b.o.txtAjuste);
  EXPECT_EQ(a.o.txtGainF, b.o.txtGainF);
  EXPECT_EQ(a.o.txtLossF, b.o.txtLossF);
  EXPECT_EQ(a.o.txtGainHabilitado, b.o.txtGainHabilitado);
  ASSERT_EQ(a.t->tabela.linhas.size(), b.t->tabela.linhas.size());
  for (size_t i = 0; i < a.t->tabela.linhas.size(); ++i) {
    EXPECT_EQ(a.t->tabela.linhas[i].texto, b.t->tabela.linhas[i].texto);
    EXPECT_EQ(a.t->tabela.linhas[i].celulas, b.t->tabela.linhas[i].celulas);
    EXPECT_EQ(a.t->tabela.linhas[i].negrito, b.t->tabela.linhas[i].negrito);
  }
  EXPECT_EQ(a.t->tabela.cabecalhos, b.t->tabela.cabecalhos);
  EXPECT_EQ(a.t->MelhorSQNTeste, b.t->MelhorSQNTeste);
  EXPECT_EQ(a.r.melhorSQN, b.r.melhorSQN);
  EXPECT_EQ(a.amb.chaves, b.amb.chaves);
  EXPECT_EQ(a.e.BaseQtd, b.e.BaseQtd);
  EXPECT_EQ(a.e.BaseSQN, b.e.BaseSQN);
  EXPECT_EQ(a.e.PrimeiraSerie, b.e.PrimeiraSerie);
  EXPECT_EQ(a.e.Rodadas, b.e.Rodadas);
  EXPECT_EQ(a.e.R2Evolucao, b.e.R2Evolucao);
  EXPECT_EQ(a.t->rodada.Total, b.t->rodada.Total);
  EXPECT_EQ(a.t->rodada.lblMLP, b.t->rodada.lblMLP);
  ASSERT_EQ(a.passadas.size(), b.passadas.size());
  for (size_t i = 0; i < a.passadas.size(); ++i) {
    ASSERT_EQ(a.passadas[i].size(), b.passadas[i].size()) << i;
    for (size_t j = 0; j < a.passadas[i].size(); ++j) {
      EXPECT_EQ(a.passadas[i][j].txtGain, b.passadas[i][j].txtGain);
      EXPECT_EQ(a.passadas[i][j].txtLossF, b.passadas[i][j].txtLossF);
    }
  }
}

TEST(AutoTesteParaleloMLP, TresThreadsComoUma) {
  std::mt19937 g(2025);
  for (int caso = 0; caso < 50; ++caso) {
    const int classe = caso % 3;
    EstadoMLP e = ListaAleatoriaMLP(static_cast<unsigned>(1000 + caso), 30 + caso % 7 * 5, classe);
    OpcoesMLP o;
    o.CV = caso % 4 == 1;
    o.DataFinal = "31/12/2022";
    o.txtCorret = classe == 0 ? "10" : "0";
    if (caso % 5 == 0) e.LogOperacoes += "Stop Gain: LIGADO (" + std::string(classe == 0 ? "300" : "2") + ")\r\n";
    // The adjusted loss is put right ("0") by the first run that reads it.
    if (caso % 4 == 2) o.txtLossF = classe == 0 ? "50" : "1";
    // Most lists come with the load's first run, which sets the baseline.
    if (caso % 3 != 1) RodaMLP(e, o);
    ExecucaoAutoTeste um{e, o}, tres{e, o};
    const auto modo = static_cast<ComparaMLP>(caso % 6);
    ExecutaCompletoEm(um, 1, modo);
    ExecutaCompletoEm(tres, 3, modo);
    ComparaExecucoes(um, tres, caso);
    EXPECT_FALSE(um.passadas.empty());
  }
}

}  // namespace
}  // namespace qv
