// The runs' report windows over real runs: the rows, the total rows in
// bold, and the parameter search best final capital first.
#include "strategy/corridas/frm_rel_conj.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "platform/numeros.h"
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
  FrmRelConj frm(FrmRelConj::Tipo::Conjunto);
  frm.MostraCorrida(*corrida, {}, "P");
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
  FrmRelConj frm(FrmRelConj::Tipo::Calibracao);
  frm.MostraCorrida(*corrida, grade, "P");
  ASSERT_EQ(frm.i(), 18 + 6);
  for (int k = 1; k < 18; ++k) EXPECT_GE(Reais(frm.Celula(k - 1, 14)), Reais(frm.Celula(k, 14))) << k;
  EXPECT_EQ(frm.Celula(18, 1), "TOTAL - 4(3, 15)");
  EXPECT_EQ(frm.Celula(23, 1), "TOTAL - 4(8, 25)");
  EXPECT_EQ(frm.Celula(18, 3).substr(frm.Celula(18, 3).size() - 6), "/Calib");
  // The best row is the run's best line.
  const RelatorioConjunto& rel = corrida->Resultado().relatorio;
  EXPECT_EQ(frm.Celula(0, 1), rel.linhas[static_cast<size_t>(CorridaEstrategia::MelhorLinha(rel))].Papel);
}

}  // namespace
}  // namespace qv
