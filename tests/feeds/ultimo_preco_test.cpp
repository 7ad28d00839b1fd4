/*
 * Checks the marker drawn for the newest bar: its candle, shadow, price text and colours.
 * CalculaMarcador turns prices and view limits into coordinates, and is tested on one base input
 * that the cases alter. DesenhaUltimoPreco is then run on a canvas that records its calls, which
 * are compared with the same formulas. The y coordinate grows with the price.
 */
#include "feeds/ultimo_preco.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart/carga/serie_barras.h"
#include "chart/pintura/contexto_pintura.h"
#include "platform/canvas_gravador.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

// A candle of the last of 100 bars shown over 100 bars: prices 20 to 30.
EntradaMarcador UpBase() {
  EntradaMarcador e;
  e.dias = 100;
  // A range of 10 gives a factor of 10, so a price p lands at y = 10 + 10 * (p - 20): the open 24
  // at 50, the close 26 at 70, the high 28 at 90 and the low 22 at 30.
  e.maximo = 30;
  e.minimo = 20;
  // Zoom is text and is compared with n as a number. Being unequal here, it puts the bar in slot
  // 500 - 400 - 1 = 99.
  e.zoom = "100";
  e.n = 500;
  e.co = 400;
  e.cf = 500;
  e.abert = 24;
  e.fech = 26;
  e.max = 28;
  e.min = 22;
  e.fechAnterior = 23;
  // Decides where the shadow ends: at 0 it stops at the lower end of the body, y 50, instead of
  // going down to 30.
  e.minPreco = 22;
  e.fechPreco = 26;
  return e;
}

TEST(Marcador, GeometriaDaBarraViva) {
  const Marcador m = CalculaMarcador(UpBase());
  // The formulas written out: s = 100 / Dias, w = 0.6 s, Fator = 100 / (Max - Min),
  // k = Cf - Co (the zoom equals n? no: 100 != 500, so Cf - Co - 1).
  const double s = 100.0 / 100, w = s * 0.6, fator = 100.0 / 10;
  // With s = 1 and w = 0.6 this is 99 + 0.1992 = 99.1992.
  const double x = (500 - 400 - 1) * s + 0.332 * w;
  EXPECT_DOUBLE_EQ(m.fator, fator);
  EXPECT_DOUBLE_EQ(m.x, x);
  EXPECT_DOUBLE_EQ(m.yClose, 10 + fator * (26 - 20));
  EXPECT_DOUBLE_EQ(m.yOpen, 10 + fator * (24 - 20));
  EXPECT_TRUE(m.corpoVisivel);
  EXPECT_DOUBLE_EQ(m.corpoTopo, m.yClose) << "a rising body spans from the close down";
  // From 50 to 70, a height of 20.
  EXPECT_DOUBLE_EQ(m.corpoAltura, m.yClose - m.yOpen);
  // Colours keep red in the lowest byte, which is why the yellow box further down is 0x00FFFF.
  EXPECT_EQ(m.corpoCor, 0x00FF00u);
  // The shadow stands in the middle of the body, at 99.1992 + 0.3.
  EXPECT_DOUBLE_EQ(m.lx1, x + w / 2);
  EXPECT_DOUBLE_EQ(m.ly1, 10 + fator * (28 - 20));
  EXPECT_DOUBLE_EQ(m.ly2, 10 + fator * (22 - 20));
  EXPECT_EQ(m.texto, "26,00");
  EXPECT_FALSE(m.ultimoVisivel);
}

TEST(Marcador, CasosDaEscalaDoTipoEDasCores) {
  // A case changes the base input and then checks the result. Its check also gets the changed
  // input, so it can compare with colours that keep their defaults. The lambdas capture nothing,
  // which lets them convert to plain function pointers.
  struct Caso {
    const char* nome;
    void (*ajusta)(EntradaMarcador&);
    void (*confere)(const EntradaMarcador&, const Marcador&);
  };
  // With Maximo equal to Minimo the factor would be a division by zero; 100 is what a range of 1
  // would give.
  const std::vector<Caso> casos = {
      {"Maximo equal to Minimo gives Fator 100", [](EntradaMarcador& e) { e.maximo = e.minimo = 20; },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_DOUBLE_EQ(m.fator, 100); }},
      {"the zoom equal to n: slot Cf - Co", [](EntradaMarcador& e) { e.zoom = "500"; },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_DOUBLE_EQ(m.x, 100 * 1.0 + 0.332 * 0.6); }},
      {"a zoom that is no number: slot Cf - Co - 1", [](EntradaMarcador& e) { e.zoom = "x"; },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_DOUBLE_EQ(m.x, 99 * 1.0 + 0.332 * 0.6); }},
      {"an unchanged bar is a rising candle of height 0", [](EntradaMarcador& e) { e.abert = e.fech; },
       [](const EntradaMarcador& e, const Marcador& m) {
         // Equal open and close go to the rising side, so the colour is corAlta even though there
         // is no height.
         EXPECT_DOUBLE_EQ(m.corpoAltura, 0);
         EXPECT_EQ(m.corpoCor, e.corAlta);
       }},
      {"a falling body spans from the open", [](EntradaMarcador& e) { e.abert = 27; },
       [](const EntradaMarcador& e, const Marcador& m) {
         EXPECT_DOUBLE_EQ(m.corpoTopo, m.yOpen);
         // The open 27 lies at y 80 and the close at 70, so the height is 10 and stays positive
         // for a falling bar.
         EXPECT_DOUBLE_EQ(m.corpoAltura, m.yOpen - m.yClose);
         EXPECT_EQ(m.corpoCor, e.corBaixa);
       }},
      {"a low of 0 ends the shadow at the body's lower end", [](EntradaMarcador& e) { e.minPreco = 0; },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_DOUBLE_EQ(m.ly2, m.yOpen); }},
      {"shadows coloured: a white body on the light theme gets a black shadow",
       [](EntradaMarcador& e) {
         // The pane colour differs from the body's, here and in the next case, so that the rule
         // for a body of the pane's colour does not come into play.
         e.corSombra = true;
         e.corAlta = 0xFFFFFF;
         e.fundoP = 0xC0C0C0;
       },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_EQ(m.linhaCor, 0u); }},
      {"shadows coloured: a black body on the black background gets a white shadow",
       [](EntradaMarcador& e) {
         e.corSombra = true;
         e.corAlta = 0;
         e.zqBlack = 0xFFFFFF;
         e.fundoP = 0x404040;
       },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_EQ(m.linhaCor, 0xFFFFFFu); }},
      {"shadows coloured: a body of the pane's colour takes the ink colour",
       [](EntradaMarcador& e) {
         e.corSombra = true;
         e.corAlta = 0x123456;
         e.fundoP = 0x123456;
       },
       [](const EntradaMarcador& e, const Marcador& m) {
         EXPECT_EQ(m.corpoBorda, e.zqBlack);
         EXPECT_EQ(m.linhaCor, e.zqBlack);
       }},
      {"the line chart's last segment", [](EntradaMarcador& e) { e.tipo = 2; },
       [](const EntradaMarcador&, const Marcador& m) {
         EXPECT_FALSE(m.corpoVisivel);
         EXPECT_EQ(m.linhaLargura, 2);
         // The segment starts at the previous close and reaches 0.4 w beyond the body's width on
         // both sides: 1.8 * 0.6 = 1.08, slightly more than one slot.
         EXPECT_DOUBLE_EQ(m.lx1, m.x - 0.4 * m.w);
         EXPECT_DOUBLE_EQ(m.ly1, m.yPrev);
         EXPECT_DOUBLE_EQ(m.lx2, m.x + m.w + 0.4 * m.w);
       }},
      {"the bar chart's close tick", [](EntradaMarcador& e) { e.tipo = 0; },
       [](const EntradaMarcador&, const Marcador& m) {
         EXPECT_FALSE(m.corpoVisivel);
         // The tick goes from the middle of the bar to its right edge, at the height of the close.
         EXPECT_DOUBLE_EQ(m.lx1, m.x + m.w / 2);
         EXPECT_DOUBLE_EQ(m.lx2, m.x + m.w);
         EXPECT_DOUBLE_EQ(m.ly1, m.yClose);
       }},
      {"the last-price line runs to (Z - 0.8) / Z of the pane", [](EntradaMarcador& e) { e.linhaUlt = true; },
       [](const EntradaMarcador&, const Marcador& m) {
         EXPECT_TRUE(m.ultimoVisivel);
         // Z is 100 here, so the line stops at 99.2.
         EXPECT_DOUBLE_EQ(m.ux2, (100 - 0.8) / 100 * 100);
       }},
      {"a yellow box stays yellow", [](EntradaMarcador& e) { e.caixaAmarela = true; },
       [](const EntradaMarcador&, const Marcador& m) { EXPECT_EQ(m.caixaFundo, 0x00FFFFu); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A fresh input for every case keeps one case's changes out of the next.
    EntradaMarcador e = UpBase();
    c.ajusta(e);
    c.confere(e, CalculaMarcador(e));
  }
}

// The marker of a paint on a recording canvas: the body, the shadow and the
// price box where the formulas put them, and nothing repainted besides.
TEST(Marcador, DesenhaPelaTelaGravada) {
  // Declared before the window, which keeps a pointer to it, so it is destroyed after the window.
  ServicoAcoes acoes;
  JanelaPintura janela{teste::RelogioDaMaquina()};
  janela.acoes = &acoes;
  janela.sessao = &SessaoAtual();
  SerieBarras& serie = janela.grafico.serie;
  // The last row repeats the base candle's prices, so the y values are again 50, 70, 90 and 30.
  const double barras[3][4] = {{21, 23, 20, 22}, {22, 25, 21, 23}, {24, 28, 22, 26}};  // open, high, low, close
  for (int i = 0; i < 3; ++i) {
    Barra b;
    b.data = {20130710 + i, 0, FormaData::Dia};
    b.abert = barras[i][0];
    b.max = barras[i][1];
    b.min = barras[i][2];
    b.fech = barras[i][3];
    ASSERT_TRUE(serie.Acrescenta(b));
  }
  // Three bars and a zoom of 3 are equal, so the slot is Cf - Co = 3, without the 1 taken off in
  // the base case.
  janela.grafico.zoom = "3";
  CanvasGravador P;
  P.DefineEscala(-1, 111, 112, -121);
  ContextoPintura c(janela, P);
  c.visao.Co = 0;
  c.visao.Cf = 3;
  c.visao.Dias = 3;
  c.visao.Maximo = 30;
  c.visao.Minimo = 20;
  // Index 0 is filler: bars 1 to 3 hold the same prices as the series above.
  c.xAb = {0, 21, 22, 24};
  c.xMa = {0, 23, 25, 28};
  c.xMI = {0, 20, 21, 22};
  c.xFe = {0, 22, 23, 26};
  DesenhaUltimoPreco(c);

  const double s = 100.0 / 3, w = s * 0.6, fator = 100.0 / 10;
  // s is 33.33 and w is 20, so x = 100 + 6.64 = 106.64.
  const double x = (3 - 0) * s + 0.332 * w;  // the zoom equals n: slot Cf - Co
  auto y = [&](double v) { return 10 + fator * (v - 20); };
  // Writes numbers the way they are searched for in the recorded calls, without trailing zeros or
  // a bare point: 106.6400 becomes 106.64 and 70.0000 becomes 70.
  auto n4 = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", v);
    std::string t = b;
    while (t.back() == '0') t.pop_back();
    if (t.back() == '.') t.pop_back();
    return t;
  };
  const std::vector<std::string>& chamadas = P.Chamadas();
  // Matches the start of a call, so later arguments are not checked. The comma that ends the
  // searched coordinates keeps 50 from matching 500.
  auto tem = [&](const std::string& inicio) {
    for (const std::string& ch : chamadas)
      if (ch.rfind(inicio, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(tem("Caixa(" + n4(x) + "," + n4(y(26)) + "," + n4(x + w) + "," + n4(y(24)) + ","))
      << "the rising body from the close down to the open\n" << P.Texto();
  // Vertical at 106.64 + 10 = 116.64, from y 90 down to 30.
  EXPECT_TRUE(tem("Linha(" + n4(x + w / 2) + "," + n4(y(28)) + "," + n4(x + w / 2) + "," + n4(y(22)) + ","))
      << "the shadow from the high to the low\n" << P.Texto();
  EXPECT_TRUE(tem("Imprime(\"26,00\")")) << P.Texto();
  // The view was given no factor here, so this shows that the paint writes the computed one back.
  EXPECT_DOUBLE_EQ(c.visao.Fator, fator);
  EXPECT_TRUE(janela.controles.picBarVisivel);
  EXPECT_TRUE(janela.controles.txtUltVisivel);
  EXPECT_FALSE(tem("Limpa(")) << "the pane is not wiped";
}

}  // namespace
}  // namespace qv
