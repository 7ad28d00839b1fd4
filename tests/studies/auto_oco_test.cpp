#include "studies/auto_oco.h"

#include "platform/canvas_gravador.h"
#include "serie_teste.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// 60 bars, bars 1 to 50 shown (w = 2), prices 10 to 30 on the pane (Fator 5).
struct Chart {
  SerieBarras serie = teste::SeriePlana(60, 20);
  QuadroFiguras q;
  Chart() {
    q.serie = &serie;
    q.Co = 1;
    q.Dias = 50;
    q.escala.Maximo = 30;
    q.escala.Minimo = 10;
  }
};

std::array<PivoFigura, 5> Pivos(std::array<int, 5> barras, std::array<double, 5> precos) {
  std::array<PivoFigura, 5> p;
  for (size_t k = 0; k < 5; ++k) p[k] = {barras[k], precos[k]};
  return p;
}

// The neckline's rise from pivot 2 (bar 20) to pivot 4 (bar 30) that gives
// this angle on the pane: 20 pane units apart, 5 pane units per price unit.
double SubidaParaAngulo(double graus) { return std::tan(graus * 0.0174532925) * 20 / 5; }

TEST(FiguraOCO, Aceitacao) {
  Chart c;
  const std::array<int, 5> barras{10, 20, 25, 30, 40};
  struct Caso {
    const char* nome;
    const char* seq;
    std::array<double, 5> P;
    bool aceita;
  } casos[] = {
      {"topo", "10101", {20, 15, 25, 15, 20}, true},
      {"invertido", "01010", {20, 25, 15, 25, 20}, true},
      {"cabeça igual ao ombro esquerdo", "10101", {25, 15, 25, 15, 20}, false},
      {"cabeça igual ao ombro direito", "10101", {20, 15, 25, 15, 25}, false},
      {"fundo acima do ombro", "10101", {20, 21, 25, 15, 20}, false},
      {"ombro esquerdo abaixo do segundo fundo", "10101", {20, 15, 25, 21, 22}, false},
      {"invertido com cabeça igual", "01010", {15, 25, 15, 25, 20}, false},
      {"outra sequência", "10100", {20, 15, 25, 15, 20}, false},
      {"pescoço de 40,00 graus", "10101", {22, 15, 25, 15 + SubidaParaAngulo(40.004), 22}, true},
      {"pescoço de 40,01 graus", "10101", {22, 15, 25, 15 + SubidaParaAngulo(40.012), 22}, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    EXPECT_EQ(FiguraHOCO(c.q, k.seq, Pivos(barras, k.P)).has_value(), k.aceita);
  }
}

TEST(FiguraOCO, PosicoesNaTela) {
  Chart c;
  const std::array<double, 5> P{20, 15, 25, 15, 20};
  // The left shoulder before the first shown bar: no figure.
  c.q.Co = 11;
  EXPECT_FALSE(FiguraHOCO(c.q, "10101", Pivos({10, 20, 25, 30, 40}, P)));
  c.q.Co = 1;
  // Pivots out of time order (a window joining two phases of a scan).
  EXPECT_FALSE(FiguraHOCO(c.q, "10101", Pivos({10, 25, 20, 30, 40}, P)));
  // The same figure zoomed out: a neckline that was flat enough gets too
  // steep once the bars are narrower.
  const std::array<double, 5> inclinado{22, 15, 25, 15 + SubidaParaAngulo(35), 22};
  EXPECT_TRUE(FiguraHOCO(c.q, "10101", Pivos({10, 20, 25, 30, 40}, inclinado)));
  c.q.Dias = 70;
  EXPECT_FALSE(FiguraHOCO(c.q, "10101", Pivos({10, 20, 25, 30, 40}, inclinado)));
}

TEST(FiguraOCO, PescocoEAlvo) {
  Chart c;
  // Neckline rising from 15 (bar 20) to 16 (bar 30): 0,05 per pane unit.
  const std::optional<FiguraOCO> f = FiguraHOCO(c.q, "10101", Pivos({10, 20, 25, 30, 40}, {20, 15, 25, 16, 21}));
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->topo);
  EXPECT_DOUBLE_EQ(f->X[0], 17);  // (10 - 1 - 1/2) x 2
  EXPECT_DOUBLE_EQ(f->X[4], 77);
  EXPECT_DOUBLE_EQ(f->s, 0.05);
  EXPECT_DOUBLE_EQ(f->N1, 14);
  EXPECT_DOUBLE_EQ(f->N5, 17);
  EXPECT_DOUBLE_EQ(f->Xp, 137);
  EXPECT_DOUBLE_EQ(f->NXp, 20);
  // The head's fall to the neckline (25 -> 16, over 10 pane units) repeated
  // from the neckline at the right shoulder.
  EXPECT_DOUBLE_EQ(f->XAlvo, 87);
  EXPECT_DOUBLE_EQ(f->PAlvo, 8);
  EXPECT_DOUBLE_EQ(f->XFim, 147);
  EXPECT_DOUBLE_EQ(f->PFim, 11);
}

TEST(FiguraOCO, DesenhoDeixaTintaDoTema) {
  Chart c;
  c.q.zqBlack = 0xFFFFFF;  // dark theme
  CanvasGravador P(500, 300);
  P.DefineEscalaCantos(0, 110, 100, 0);
  ASSERT_TRUE(TracaOCO(P, c.q, "01010", Pivos({10, 20, 25, 30, 40}, {20, 25, 15, 25, 20}), 2));
  const std::string gravado = P.Texto();
  EXPECT_NE(gravado.find("C (2)"), std::string::npos);
  // The inverted figure in light green, its continuation in cyan.
  EXPECT_NE(gravado.find("DefineCorCaneta(&HC0FFC0)"), std::string::npos);
  EXPECT_NE(gravado.find("DefineCorCaneta(&HFFFF00)"), std::string::npos);
  EXPECT_EQ(P.CorCaneta(), 0xFFFFFFu);
  EXPECT_EQ(P.LarguraTraco(), 1);
  EXPECT_EQ(P.EstiloTraco(), EstiloLinha::Solido);
  // Nothing drawn for a figure that is not one.
  CanvasGravador vazio(500, 300);
  EXPECT_FALSE(TracaOCO(vazio, c.q, "10101", Pivos({10, 20, 25, 30, 40}, {25, 15, 25, 15, 20}), 2));
  EXPECT_EQ(vazio.Texto().find("Linha"), std::string::npos);
}

}  // namespace
}  // namespace qv
