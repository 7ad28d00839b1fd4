#include "customstudy/runner/painel_preco.h"

#include "studies/pintura_auto.h"
#include "customstudy/estudo_teste.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::N;

// Bars 1..n closing at 10 + i/10, viewed over Co..Cf.
SerieBarras Barras(int n) { return teste::SerieCaminhada(n, 3); }

ExecucaoEstudoPers Execucao(const teste::PinturaAuto& p, int n) {
  ExecucaoEstudoPers e;
  e.Index = 3;
  e.Co = p.j.grafico.visao.Co;
  e.Cf = p.j.grafico.visao.Cf;
  e.n = n;
  e.CatWidth = p.c->W;
  for (SerieEstudo& s : e.L) s.Redimensiona(kPosicoesEstudo);
  return e;
}

// The drawn segments as "x1,y1,x2,y2" after pen calls.
std::vector<std::string> Linhas(const teste::PinturaAuto& p) { return p.Chamadas("Linha"); }

std::string Seg(double x1, double y1, double x2, double y2) {
  return "Linha(" + N(x1) + "," + N(y1) + "," + N(x2) + "," + N(y2) + ")";
}

TEST(PainelPreco, SegmentoSoOndeUmaPontaEPositiva) {
  teste::PinturaAuto p(Barras(80), 40, 60);
  ExecucaoEstudoPers e = Execucao(p, 80);
  e.aparencia[0].cor = 0x0000FF;
  for (int i = 1; i <= 80; ++i) e.L[0].Define(i, i < 50 ? 0.0 : p.j.grafico.serie.Fech(i));
  PintaEstudoPainelPreco(*p.c, e, nullptr);
  const auto linhas = Linhas(p);
  // Bars 41..49 give nothing; bar 50 rises from the bottom edge; 51..60 follow.
  ASSERT_EQ(linhas.size(), 11u);
  const double W = e.CatWidth;
  EXPECT_EQ(linhas[0], Seg((49 - 40) * W, 10, (50 - 40) * W, p.Y(p.j.grafico.serie.Fech(50))));
  // The pen is back to the foreground, solid, width 1.
  const auto& ch = p.Chamadas();
  ASSERT_GE(ch.size(), 3u);
  EXPECT_EQ(ch[ch.size() - 3], "DefineCorCaneta(&H000000)");
  EXPECT_EQ(ch[ch.size() - 2], "DefineEstiloTraco(Solido)");
  EXPECT_EQ(ch[ch.size() - 1], "DefineLarguraTraco(1)");
}

TEST(PainelPreco, LinhaSemCorNaoEDesenhadaEEscada) {
  teste::PinturaAuto p(Barras(30), 10, 20);
  ExecucaoEstudoPers e = Execucao(p, 30);
  e.aparencia[0].cor = 0x00FF00;
  e.aparencia[0].estilo = 2;
  e.aparencia[0].espessura = 3;
  e.Escada = true;
  for (int i = 1; i <= 30; ++i) {
    e.L[0].Define(i, i % 2 ? 10 : 12);
    e.L[2].Define(i, 11);  // no colour: never drawn
  }
  PintaEstudoPainelPreco(*p.c, e, nullptr);
  const auto linhas = Linhas(p);
  ASSERT_EQ(linhas.size(), 20u);  // bars 11..20, two strokes each
  const double W = e.CatWidth;
  // Bar 12: from 10 (bar 11) to 12, vertical at x(11), then across to x(12).
  EXPECT_EQ(linhas[2], Seg(W, p.Y(10), W, p.Y(12)));
  EXPECT_EQ(linhas[3], Seg(W, p.Y(12), 2 * W, p.Y(12)));
  const auto& ch = p.Chamadas();
  EXPECT_NE(std::find(ch.begin(), ch.end(), "DefineEstiloTraco(Pontilhado)"), ch.end());
  EXPECT_NE(std::find(ch.begin(), ch.end(), "DefineLarguraTraco(3)"), ch.end());
}

TEST(PainelPreco, FatorDaFaixaVisivelNuncaODeOutroPainel) {
  teste::PinturaAuto p(Barras(30), 10, 20);
  VisaoGrafico& v = p.j.grafico.visao;
  v.Fator = 3.7;  // what another pane left behind
  EXPECT_DOUBLE_EQ(EscalaEstudoPainelPreco(*p.c).Fator, 100 / (v.Maximo - v.Minimo));
  v.Maximo = v.Minimo = 20;
  EXPECT_DOUBLE_EQ(EscalaEstudoPainelPreco(*p.c).Fator, 100);
  ExecucaoEstudoPers e = Execucao(p, 30);
  e.aparencia[1].cor = 0;
  for (int i = 1; i <= 30; ++i) e.L[1].Define(i, 20);
  PintaEstudoPainelPreco(*p.c, e, nullptr);
  EXPECT_EQ(Linhas(p).size(), 10u);  // a flat range still draws
  EXPECT_EQ(v.Fator, 3.7);            // and the window's factor stays
}

class RegrasGravadas : public PassoRegrasBarra {
 public:
  explicit RegrasGravadas(Canvas& P, bool tem = true) : P_(P), tem_(tem) {}
  bool TemRegra() const override { return tem_; }
  void Barra(int i) override {
    barras.push_back(i);
    canetas.push_back(P_.CorCaneta());
  }
  std::vector<int> barras;
  std::vector<Cor> canetas;

 private:
  Canvas& P_;
  bool tem_;
};

TEST(PainelPreco, RegrasDesdeABarra1NaEstrategiaLinhasDesdeCoMais1) {
  teste::PinturaAuto p(Barras(400), 300, 320);
  p.j.zqBlack = 0xFFFFFF;
  ExecucaoEstudoPers e = Execucao(p, 400);
  e.Strat = true;
  e.aparencia[0].cor = 0x0000FF;
  for (int i = 1; i <= 400; ++i) e.L[0].Define(i, 15);
  RegrasGravadas r(p.P);
  PintaEstudoPainelPreco(*p.c, e, &r);
  ASSERT_EQ(r.barras.size(), 320u);
  EXPECT_EQ(r.barras.front(), 1);
  EXPECT_EQ(r.barras.back(), 320);
  EXPECT_EQ(Linhas(p).size(), 20u);  // bars 301..320
  // The rule pass of every bar starts with the foreground pen.
  for (Cor cor : r.canetas) EXPECT_EQ(cor, 0xFFFFFFu);

  // Outside strategy mode the rules start at Co + 1; another signal study
  // of the strategy owning the pane's signals leaves them out.
  teste::PinturaAuto q(Barras(400), 300, 320);
  ExecucaoEstudoPers f = Execucao(q, 400);
  RegrasGravadas r2(q.P);
  PintaEstudoPainelPreco(*q.c, f, &r2);
  ASSERT_FALSE(r2.barras.empty());
  EXPECT_EQ(r2.barras.front(), 301);
  RegrasGravadas r3(q.P);
  ParametrosDe(q.j.partes).MCompVendHiLo = true;
  PintaEstudoPainelPreco(*q.c, f, &r3);
  EXPECT_TRUE(r3.barras.empty());
}

}  // namespace
}  // namespace qv
