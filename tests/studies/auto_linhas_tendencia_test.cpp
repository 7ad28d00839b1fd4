#include "studies/auto_linhas_tendencia.h"

#include "pintura_auto.h"
#include "serie_auto.h"
#include "chart/pintura/parametros_estrategia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv {
namespace {

using teste::PinturaAuto;

TEST(LinhasTendencia, PalavraDoPeriodoPorTabela) {
  struct Caso {
    int digitado;
    bool ligada;
    int guardado, periodo;
    bool tresBarras, crescente;
  } casos[] = {
      {2, true, 12, 2, false, false},  {10, true, 10, 10, false, true}, {20, true, 20, 10, true, false},
      {25, true, 25, 5, true, false},  {0, true, 10, 10, false, true},  {-9, true, 1, 1, false, true},
      {-10, false, 0, 0, false, false}, {-11, false, 0, 0, false, false},
  };
  for (const Caso& c : casos) {
    const RegraLinhas r = LeRegraLinhas(c.digitado);
    EXPECT_EQ(r.ligada, c.ligada) << c.digitado;
    EXPECT_EQ(r.LTend1, c.guardado) << c.digitado;
    if (!c.ligada) continue;
    EXPECT_EQ(r.periodo, c.periodo) << c.digitado;
    EXPECT_EQ(r.tresBarras, c.tresBarras) << c.digitado;
    EXPECT_EQ(r.crescente, c.crescente) << c.digitado;
  }
}

// Two bottoms, at bar 3 (10.00) and bar 8 (10.60), confirmed at bars 5 and
// 10 with the period rule of period 2; the support through them rises 0.12
// a bar. `fech9` and `fech12` set the closes of bars 9 and 12.
SerieBarras SerieSuporte(double fech9, double fech12) {
  SerieBarras s;
  const double barras[][3] = {{12, 13, 12.5},  {11, 12, 11.5},     {10, 11, 10.5},     {10.5, 11.5, 11},
                              {11, 12, 11.5},  {11, 12, 11.5},     {10.8, 11.8, 11.3}, {10.6, 11.6, 11.1},
                              {10.6, 12, fech9}, {11.2, 12.2, 11.7}, {11, 12, 11.5},     {10.5, 11.5, fech12},
                              {11, 12, 11.5},  {11.5, 12.5, 12}};
  for (const auto& b : barras) teste::AcrescentaBarra(s, b[0], b[1], b[2]);
  return s;
}

TEST(LinhasTendencia, SuporteImediatoRompidoEDatadoQuandoConhecido) {
  const RegraLinhas r = LeRegraLinhas(2);
  struct Caso {
    const char* nome;
    double fech9, fech12;
    bool rompida;
    int fim, sinal;
  } casos[] = {
      {"rompida pelo fechamento da barra 12", 11.5, 10.9, true, 12, 12},
      // 11.08 at bar 12 lies on the line (10 + 0.12 x 9): not a break.
      {"fechamento exatamente na linha nao rompe", 11.5, 11.08, false, 14, 0},
      // Bar 9 closes under the line before the second bottom is confirmed
      // (bar 10): the breakout is known, and dated, at bar 10.
      {"rompida antes da confirmacao do toque", 10.65, 11.5, true, 9, 10},
  };
  for (const Caso& c : casos) {
    const SerieBarras s = SerieSuporte(c.fech9, c.fech12);
    const PivosLinhas p = BuscaPivosLinhas(s, r);
    ASSERT_GE(p.fundos.size(), 2u) << c.nome;
    EXPECT_EQ(p.fundos[0], (PivoLinha{3, 10, 5})) << c.nome;
    EXPECT_EQ(p.fundos[1], (PivoLinha{8, 10.6, 10})) << c.nome;
    const std::vector<LinhaTendencia> linhas = BuscaLinhas(s, p.fundos, true, r, 85, 2);
    ASSERT_FALSE(linhas.empty()) << c.nome;
    const LinhaTendencia& l = linhas[0];
    EXPECT_EQ(l.primeiro.barra, 3) << c.nome;
    EXPECT_EQ(l.ultimo.barra, 8) << c.nome;
    EXPECT_NEAR(l.b, 0.12, 1e-9) << c.nome;
    EXPECT_EQ(l.rompida, c.rompida) << c.nome;
    EXPECT_EQ(l.fim, c.fim) << c.nome;
    if (c.rompida) {
      EXPECT_EQ(l.barraSinal, c.sinal) << c.nome;
    }
  }
}

// Three bottoms on one support rising 0.12 a bar: bar 3 (10.00), bar 8
// (10.60) and bar 13 (11.20), confirmed at bars 5, 10 and 15; bar 17 closes
// under the line. `fech14` sets the close of bar 14 (the line is at 11.32).
SerieBarras SerieTresToques(double fech14) {
  SerieBarras s;
  const double barras[][3] = {{12, 13, 12.5},     {11, 12, 11.5},     {10, 11, 10.5},     {10.5, 11.5, 11},
                              {11, 12, 11.5},     {11.2, 12.2, 11.7}, {10.9, 11.9, 11.4}, {10.6, 11.6, 11.1},
                              {11.1, 12.1, 11.6}, {11.6, 12.6, 12.1}, {11.8, 12.8, 12.3}, {11.5, 12.5, 12},
                              {11.2, 12.2, 11.7}, {11.21, 12.2, fech14}, {12, 13, 12.5},   {12, 13, 12.4},
                              {11, 12, 11.2},     {12, 13, 12.5}};
  for (const auto& b : barras) teste::AcrescentaBarra(s, b[0], b[1], b[2]);
  return s;
}

TEST(LinhasTendencia, LinhaCrescenteGuardaOsToquesEnquantoOAjusteVale) {
  struct Linha {
    int primeiro, ultimo, fim, sinal;
  };
  struct Caso {
    const char* nome;
    int LTend1;
    double fech14;
    std::vector<Linha> linhas;
  } casos[] = {
      {"crescente: os tres toques e o rompimento na barra 17", -8, 12.1, {{3, 13, 17, 17}}},
      {"imediata: uma linha a cada par de toques", 2, 12.1, {{3, 8, 17, 17}, {8, 13, 17, 17}}},
      // Bar 14 closes under the line of the first two touches before the
      // third one is known (bar 15): that line ends at bar 14.
      {"crescente rompida antes do toque seguinte ser conhecido", -8, 11.25, {{3, 8, 14, 14}}},
  };
  for (const Caso& c : casos) {
    const SerieBarras s = SerieTresToques(c.fech14);
    const RegraLinhas r = LeRegraLinhas(c.LTend1);
    const PivosLinhas p = BuscaPivosLinhas(s, r);
    ASSERT_EQ(p.fundos.size(), 3u) << c.nome;
    const std::vector<LinhaTendencia> linhas = BuscaLinhas(s, p.fundos, true, r, 85, 2);
    ASSERT_EQ(linhas.size(), c.linhas.size()) << c.nome;
    for (size_t k = 0; k < linhas.size(); ++k) {
      EXPECT_EQ(linhas[k].primeiro.barra, c.linhas[k].primeiro) << c.nome << " " << k;
      EXPECT_EQ(linhas[k].ultimo.barra, c.linhas[k].ultimo) << c.nome << " " << k;
      EXPECT_EQ(linhas[k].fim, c.linhas[k].fim) << c.nome << " " << k;
      EXPECT_TRUE(linhas[k].rompida) << c.nome << " " << k;
      EXPECT_EQ(linhas[k].barraSinal, c.linhas[k].sinal) << c.nome << " " << k;
    }
  }
}

TEST(LinhasTendencia, ListaDeRompimentosERegistroPorBarra) {
  LinhaTendencia sup, res, res2;
  sup.suporte = true, sup.rompida = true, sup.barraSinal = 150;
  res.suporte = false, res.rompida = true, res.barraSinal = 150;
  res2.suporte = false, res2.rompida = false, res2.barraSinal = 0;
  const std::vector<std::string> lista = ListaRompimentos({sup, res, res2});
  EXPECT_EQ(lista, (std::vector<std::string>{"000150-comp", "000150-vend"}));

  // Position flags as a strategy that always follows the registration.
  auto passo = [](int n, const std::vector<std::string>& l, int CV) {
    std::string lados;
    bool comprado = false, vendido = false;
    PassoRegistroLinhas(n, l, CV, comprado, vendido, [&](int, LadoLinha lado) {
      lados.push_back(static_cast<char>(lado));
      comprado = lado == LadoLinha::Compra;
      vendido = lado == LadoLinha::Venda;
    });
    return lados;
  };
  EXPECT_EQ(passo(5, {}, 0), "ZZZZZ");
  // Two breakouts on bar 2: a buy only; bought with CV 0 the buy is kept.
  EXPECT_EQ(passo(5, {"000002-comp", "000002-vend"}, 0), "ZCCCC");
  EXPECT_EQ(passo(6, {"000002-comp", "000004-vend"}, 0), "ZCCVZZ");
  EXPECT_EQ(passo(6, {"000002-vend", "000004-comp"}, 1), "ZVVCZZ");
}

TEST(LinhasTendencia, PinturaDesligaSemMarcaOuComPeriodoNegativo) {
  PinturaAuto p(teste::SerieAleatoria(60), 0, 60);
  p.dados.LTend1 = -10;
  p.j.menus.mnuEstudos[3] = true;
  TracaLinhasTendencia(*p.c, p.dados);
  EXPECT_EQ(p.dados.LTend1, 0);
  EXPECT_FALSE(p.j.menus.mnuEstudos[3]);
  EXPECT_TRUE(p.Chamadas("Linha").empty());
  EXPECT_EQ(p.gravacoes, 0);
}

TEST(LinhasTendencia, PinturaDesenhaSuporteMarcaORompimentoERegistra) {
  PinturaAuto p(SerieSuporte(11.5, 10.9), 0, 14);
  p.dados.LTend1 = 2;
  p.dados.LTend2 = 85;
  p.dados.LTend3 = 2;
  p.j.menus.mnuEstudos[3] = true;
  ParametrosDe(p.j.partes).MCompVendLT = true;
  p.Estrategia();
  TracaLinhasTendencia(*p.c, p.dados);
  EXPECT_EQ(p.dados.LTend1, 12);  // the window keeps the adjusted period
  const double w = 100.0 / 14;
  const std::string linha = "Linha(" + teste::N((3 - 0.5) * w) + "," + teste::N(p.Y(10)) + "," +
                            teste::N((12 - 0.5) * w) + "," + teste::N(p.Y(10 + 0.12 * 9)) + ")";
  const auto& ch = p.Chamadas();
  const auto it = std::find(ch.begin(), ch.end(), linha);
  ASSERT_NE(it, ch.end());
  EXPECT_EQ(*(it - 1), "DefineCorCaneta(&H0000FF)");
  // The support breakout registers a sell at bar 12; the bars before it
  // are flat (nothing bought with a bought strategy).
  EXPECT_EQ(TipoDoSinal(*p.c, 3, 12), TipoSinalBarra::Venda);
  EXPECT_EQ(TipoDoSinal(*p.c, 3, 11), TipoSinalBarra::Zera);
  auto magenta = [](const std::vector<std::string>& chamadas) {
    return std::count(chamadas.begin(), chamadas.end(), "DefineCorCaneta(&HFF00FF)");
  };
  EXPECT_GT(magenta(ch), 0);
  // With "RompLT" off the breakout gets no mark but still trades.
  PinturaAuto q(SerieSuporte(11.5, 10.9), 0, 14);
  q.dados.LTend1 = 2;
  q.j.menus.mnuEstudos[3] = true;
  ParametrosDe(q.j.partes).MCompVendLT = true;
  q.Estrategia();
  q.config["RompLT|RompLT"] = "off";
  TracaLinhasTendencia(*q.c, q.dados);
  EXPECT_EQ(magenta(q.Chamadas()), 0);
  EXPECT_EQ(ListaSinaisDe(q.j.partes), ListaSinaisDe(p.j.partes));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Both visibility tests are strict: a breakout on the last visible bar is
// neither drawn nor marked, and still trades.
TEST(LinhasTendencia, RompimentoNaUltimaBarraVisivelSoNegocia) {
  PinturaAuto p(SerieSuporte(11.5, 10.9), 0, 12);
  p.dados.LTend1 = 2;
  p.j.menus.mnuEstudos[3] = true;
  ParametrosDe(p.j.partes).MCompVendLT = true;
  p.Estrategia();
  TracaLinhasTendencia(*p.c, p.dados);
  const auto& ch = p.Chamadas();
  EXPECT_EQ(std::count(ch.begin(), ch.end(), "DefineCorCaneta(&HFF00FF)"), 0);
  EXPECT_EQ(std::count(ch.begin(), ch.end(), "DefineCorCaneta(&H0000FF)"), 0);  // no support drawn
  EXPECT_EQ(TipoDoSinal(*p.c, 3, 12), TipoSinalBarra::Venda);
}

}  // namespace
}  // namespace qv
