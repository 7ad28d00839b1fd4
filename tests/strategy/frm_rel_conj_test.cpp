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

// Runs the strategy over three generated symbols, SIMBA3, SIMBB3 and SIMBC3, and returns the run
// finished, with results ready for the window. Both callers declare fonte before the run, so it is
// still there when the run is destroyed.
std::unique_ptr<CorridaEstrategia> CorridaRelConj(TipoCorrida tipo, const CruzamentoMedias& fonte,
                                                  const std::vector<ConjuntoParametros>& grade, bool conjunto) {
  EstrategiaCorrida e = teste::EstrategiaMedias(fonte);
  // Index 3 is the fourth slot, written as 4(...) in the labels. The optimisation test's grid
  // gives its own values for this same slot.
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

// An unreadable number becomes NAN, which makes the callers' comparisons fail instead of passing
// on a made-up value.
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
  // Capitals of 10100, 9950 and 10200 would add 100 - 50 + 200 = 250, for a total row of 10250.
  for (int k = 0; k < 3; ++k) soma += Reais(frm.Celula(k, 14)) - 10000;
  EXPECT_NEAR(Reais(frm.Celula(3, 14)), 10000 + soma, 0.006);
  EXPECT_NEAR(Reais(frm.Celula(3, 12)), soma, 0.006);
}

TEST(FrmRelConj, CalibracaoMelhorCapitalPrimeiro) {
  const CruzamentoMedias fonte;
  std::vector<ConjuntoParametros> grade;
  for (int p1 : {3, 5, 8})
    for (int p2 : {15, 25}) {
      // The braces zero the other slots, so the label names slot 4 alone, as in "TOTAL - 4(3,
      // 15)".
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
  // Six sets over three symbols give 18 rows, and each set adds one total row.
  ASSERT_EQ(frm.i(), 18 + 6);
  // Every row, the sets' total rows among them, best final balance first.
  for (int k = 1; k < frm.i(); ++k) EXPECT_GE(Reais(frm.Celula(k - 1, 14)), Reais(frm.Celula(k, 14))) << k;
  // The rows are split with their order kept, so linhas.front() is the best single-symbol row even
  // when a total stands above it.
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

LinhaRelatorioConjunto LinhaPapel(const std::string& papel, int entradas, double aplic) {
  LinhaRelatorioConjunto l;
  l.Papel = papel;
  l.OperEntr = l.OperSaida = entradas;
  l.Aplic = aplic;
  return l;
}

TEST(FrmRelConj, CliquesDeColunaELinha) {
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Conjunto, d, relogio);
  ResumoEstrategia resumo;
  resumo.AplicInicial = 10000;
  frm.Carrega(resumo);
  frm.AcrescentaLinhas({LinhaPapel("PETR4.D", 5, 9000), LinhaPapel("VALE3", 2, 11000), LinhaPapel(".D", 9, 10500)});
  // The figures agree with the three rows: 5 + 2 + 9 = 16 trades, results of -1000 + 1000 + 500 =
  // 500 against 10000, and capitals of 9000 + 11000 + 10500 = 30500.
  frm.AcrescentaTotais({TotalDaBusca({{16, 500, 30500}})});
  EXPECT_EQ(frm.Celula(0, 1), "PETR4.D") << "the order of addition";
  // Column 0 numbers the rows in the order they were added, padded with zeros to 12 digits.
  EXPECT_EQ(frm.Celula(3, 0), "000000000004");
  // "Operações" ascending (the total row has no key there: it comes
  // first), then descending.
  frm.ClicaColuna(3);
  EXPECT_EQ(frm.Celula(0, 1), "TOTAL");
  EXPECT_EQ(frm.Celula(1, 1), "VALE3");
  frm.ClicaColuna(3);
  EXPECT_EQ(frm.Celula(0, 1), ".D");
  frm.ClicaColuna(15);  // another column: ascending
  EXPECT_EQ(frm.Celula(0, 1), "PETR4.D");
  EXPECT_EQ(frm.Celula(3, 1), "TOTAL");

  std::vector<std::pair<std::string, std::string>> abertos;
  // The name is split at the dot: "PETR4.D" arrives as "PETR4" and "D", and "VALE3" with an empty
  // second part.
  frm.abreSimbolo = [&](const std::string& s, const std::string& p) { abertos.emplace_back(s, p); };
  for (int k = 0; k < frm.i(); ++k) {
    // DuploClique takes no row, so it acts on the one ClicaLinha has just picked.
    frm.ClicaLinha(k);
    frm.DuploClique();
  }
  // ".D" names no symbol and TOTAL opens nothing.
  const std::vector<std::pair<std::string, std::string>> esperado = {{"PETR4", "D"}, {"VALE3", ""}};
  EXPECT_EQ(abertos, esperado);
  EXPECT_TRUE(d.Mostrados().empty());
}

TEST(FrmRelConj, CalibracaoNomeiaOConjunto) {
  DialogosRoteiro d;
  RelogioFixo relogio;
  FrmRelConj frm(FrmRelConj::Tipo::Calibracao, d, relogio);
  ResumoEstrategia resumo;
  resumo.AplicInicial = 10000;
  frm.Carrega(resumo);
  // The row with 11000 is added last and still comes first: this kind of window sorts without a
  // column click.
  frm.AcrescentaLinhas({LinhaPapel("PETR4.D - 1(9, 21) ", 5, 9000), LinhaPapel("PETR4.D - 1(9, 22) ", 2, 11000)});
  EXPECT_EQ(frm.Celula(0, 1), "PETR4.D - 1(9, 22) ") << "best final balance first";
  EXPECT_EQ(frm.Resumo(), "Estratégia -     ///    Simulação com 2 calibrações\r\n"
                          "Aplicação Inicial = R$ 10.000,00 por calibração");
  d.RespondeMensagem(RespostaMsg::Ok);
  // Row 1 is now the one with 9000. Its double click names the set in a message, trailing space
  // included, and opens no symbol.
  frm.ClicaLinha(1);
  frm.DuploClique();
  ASSERT_EQ(d.Mostrados().size(), 1u);
  EXPECT_EQ(d.Mostrados()[0].texto, "A calibração selecionada foi:\r\n\r\nPETR4.D - 1(9, 21) ");
  EXPECT_EQ(d.Mostrados()[0].titulo, "Informação");
}

}  // namespace
}  // namespace qv
