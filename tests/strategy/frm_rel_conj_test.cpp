// The runs' report windows over real runs: the rows, the total rows in
// bold, and the parameter search best final capital first.
#include "strategy/corridas/frm_rel_conj.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>

#include "platform/numeros.h"
#include "platform/relogio.h"
#include "platform/dialogos_roteiro.h"
#include "strategy/corridas_teste.h"

namespace qv {
namespace {

std::unique_ptr<CorridaEstrategia> CorridaRelConj(TipoCorrida tipo, const CruzamentoMedias& fonte,
                                                  const std::vector<ConjuntoParametros>& grade, bool conjunto) {
  EstrategiaCorrida e = teste::EstrategiaMedias(fonte);
  e.parametros[3] = {5, 17, 0, 0};
  std::vector<SimboloCorrida> simbolos;
  for (int k = 0; k < 3; ++k)
    simbolos.push_back(teste::SimboloOnda(std::string("SIMB") + char('A' + k) + "3", 350, k * 0.9, k + 1));
  OpcoesCorrida op;
  op.conjunto = conjunto;
  op.prefixo = "P";
  op.linhasLista = 3;
  auto c = std::make_unique<CorridaEstrategia>(tipo, e, simbolos, grade, op);
  c->ExecutaAteOFim();
  return c;
}

double Reais(const std::string& t) {
  std::string x = t.substr(t.find("R$ ") + 3);
  return LeNumero(x).value_or(NAN);
}

TEST(FrmRelConj, BuscaComTotalEmNegrito) {
  const CruzamentoMedias fonte;
  auto corrida = CorridaRelConj(TipoCorrida::BuscaLista, fonte, {}, false);
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Conjunto, d, relogio);
  ResumoEstrategia resumo;
  resumo.AplicInicial = 10000;
  frm.MostraCorrida(*corrida, {}, "P", resumo);
  ASSERT_EQ(frm.i(), 4);
  EXPECT_EQ(frm.Celula(0, 1), "SIMBA3.D");
  EXPECT_EQ(frm.Celula(2, 1), "SIMBC3.D");
  EXPECT_EQ(frm.Celula(3, 1), "TOTAL");
  for (int sub : {1, 2, 12, 14}) EXPECT_TRUE(frm.Negrito(3, sub)) << sub;
  EXPECT_FALSE(frm.Negrito(3, 3));
  // The total's capital is the common capital plus the summed results,
  // added here from the rows' own capitals.
  double soma = 0;
  for (int k = 0; k < 3; ++k) soma += Reais(frm.Celula(k, 14)) - 10000;
  EXPECT_NEAR(Reais(frm.Celula(3, 14)), 10000 + soma, 0.006);
  EXPECT_NEAR(Reais(frm.Celula(3, 12)), soma, 0.006);
}

TEST(FrmRelConj, CalibracaoMelhorCapitalPrimeiro) {
  const CruzamentoMedias fonte;
  std::vector<ConjuntoParametros> grade;
  for (int p1 : {3, 5, 8})
    for (int p2 : {15, 25}) {
      ConjuntoParametros c{};
      c[3] = {static_cast<int16_t>(p1), static_cast<int16_t>(p2), 0, 0};
      grade.push_back(c);
    }
  auto corrida = CorridaRelConj(TipoCorrida::Otimizacao, fonte, grade, true);
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Calibracao, d, relogio);
  ResumoEstrategia resumo;
  resumo.AplicInicial = 10000;
  frm.MostraCorrida(*corrida, grade, "P", resumo);
  ASSERT_EQ(frm.i(), 18 + 6);
  // Every row, the sets' total rows among them, best final balance first.
  for (int k = 1; k < frm.i(); ++k) EXPECT_GE(Reais(frm.Celula(k - 1, 14)), Reais(frm.Celula(k, 14))) << k;
  std::vector<std::string> totais, linhas;
  for (int k = 0; k < frm.i(); ++k)
    (frm.Modelo().Linha(k).total ? totais : linhas).push_back(frm.Celula(k, 1));
  ASSERT_EQ(totais.size(), 6u);
  EXPECT_NE(std::find(totais.begin(), totais.end(), "TOTAL - 4(3, 15)"), totais.end());
  EXPECT_NE(std::find(totais.begin(), totais.end(), "TOTAL - 4(8, 25)"), totais.end());
  // The best row of the sets is the run's best line.
  const RelatorioConjunto& rel = corrida->Resultado().relatorio;
  EXPECT_EQ(linhas.front(), rel.linhas[static_cast<size_t>(CorridaEstrategia::MelhorLinha(rel))].Papel);
}

}  // namespace
}  // namespace qv
