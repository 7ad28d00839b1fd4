/*
 * Checks the triangle figure and its trading signals against values worked out by hand. Chart
 * supplies a series and pane settings, and its Figura turns four hand-picked pivots into a figure,
 * or into nothing when they are refused. That figure then goes either to DesenhaTriangulo, whose
 * calls a recording canvas keeps as text, or through Sinais to SinaisTriangulo, where Registros
 * notes each order as a text such as "C50" and updates the position flags. The pivots are not
 * searched for in the bars, so a flat series is enough for the geometry tests.
 */
#include "studies/auto_triangulos.h"

#include "studies/auto_sinais_triangulo.h"
#include "platform/canvas_gravador.h"
#include "serie_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace qv {
namespace {

// 100 bars, all shown (w = 1), prices 0 to 30 on the pane.
struct Chart {
  SerieBarras serie = teste::SeriePlana(100, 15);
  QuadroFiguras q;
  explicit Chart(SerieBarras s = teste::SeriePlana(100, 15)) : serie(std::move(s)) {
    // The frame points at this object's own series, so a Chart stays where it was built: a copy
    // would go on reading the source's bars.
    q.serie = &serie;
    q.Co = 1;
    q.Dias = 100;
    q.escala.Maximo = 30;
    q.escala.Minimo = 0;
  }
  std::optional<FiguraTriangulo> Figura(const char* seq, std::array<int, 4> barras, std::array<double, 4> P) const {
    std::array<PivoFigura, 4> p;
    for (size_t k = 0; k < 4; ++k) p[k] = {barras[k], P[k]};
    // The range is worked out on each call because tests change Co, Dias or the scale after
    // construction.
    return FiguraDoTriangulo(q, FaixaDoTriangulo(q, false), seq, p);
  }
};

TEST(FiguraTriangulo, Aceitacao) {
  Chart c;
  // In seq, 1 marks a high and 0 a low. The first row's lines start 6 apart (18 and 12) and close
  // 0.2 a bar, so they meet in 30 steps. The nearly parallel ones start 9.98 apart and close 0.001
  // a bar, about 9980 steps. With both highs on bar 10 the upper line has no run to take a slope
  // from.
  struct Caso {
    const char* nome;
    const char* seq;
    std::array<int, 4> barras;
    std::array<double, 4> P;
    bool aceita;
  } casos[] = {
      {"altas caindo, baixas subindo", "1010", {10, 20, 30, 40}, {20, 10, 18, 12}, true},
      {"invertido", "0101", {10, 20, 30, 40}, {10, 20, 12, 18}, true},
      {"segundo topo igual ao primeiro", "1010", {10, 20, 30, 40}, {20, 10, 20, 12}, false},
      {"segundo fundo igual ao primeiro", "1010", {10, 20, 30, 40}, {20, 10, 18, 10}, false},
      {"segundo topo abaixo do segundo fundo", "1010", {10, 20, 30, 40}, {20, 10, 12, 13}, false},
      {"outra ordem", "1100", {10, 20, 30, 40}, {20, 10, 18, 12}, false},
      {"três pivôs", "101", {10, 20, 30, 40}, {20, 10, 18, 12}, false},
      {"pivô 4 a 11 barras do pivô 3", "1010", {10, 20, 30, 41}, {20, 10, 18, 12}, true},
      {"pivô 4 a 12 barras do pivô 3", "1010", {10, 20, 30, 42}, {20, 10, 18, 12}, false},
      {"linhas quase paralelas: mais de 500 passos", "1010", {10, 20, 30, 40}, {20, 10, 19.99, 10.01}, false},
      {"pivôs na mesma barra", "1010", {10, 20, 10, 40}, {20, 10, 18, 12}, false},
      {"pivôs fora de ordem (duas fases da busca)", "1010", {30, 40, 10, 20}, {20, 10, 18, 12}, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    EXPECT_EQ(c.Figura(k.seq, k.barras, k.P).has_value(), k.aceita);
  }
}

TEST(FiguraTriangulo, ApiceAlturaEAlvos) {
  Chart c;
  const std::optional<FiguraTriangulo> f = c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12});
  ASSERT_TRUE(f);
  // Highs fall 0,1 and lows rise 0,1 a bar; followed from bars 30 and 40,
  // the lows' line passes the highs' after 31 bars.
  EXPECT_DOUBLE_EQ(f->xa, 59.5);
  EXPECT_DOUBLE_EQ(f->xb, 69.5);
  // After 30 steps both lines read 15 (18 - 3 and 12 + 3). Bar b is centred at b - 0.5, so xa is
  // 29.5 + 30 and xb is 39.5 + 30; the apex lies halfway between them.
  EXPECT_DOUBLE_EQ(f->xA, 64.5);
  EXPECT_NEAR(f->PA, 15, 1e-12);
  // K is read at pivot 2's bar on the line from pivot 1 to the apex: 20 at bar 10 down to 15 at
  // bar 66 is 5 over 56 bars, and bar 20 is 46 bars before the apex, giving 19.107. H is then
  // 9.107 and the levels 24.107 and 5.893.
  const double K = 15 + 5.0 / 56 * 46;
  EXPECT_NEAR(f->K, K, 1e-12);
  EXPECT_NEAR(f->H, K - 10, 1e-12);
  EXPECT_NEAR(f->NivelAlto(), 15 + (K - 10), 1e-12);
  EXPECT_NEAR(f->NivelBaixo(), 15 - (K - 10), 1e-12);
  EXPECT_EQ(f->barraApice, 66);  // 65,5 rounds to the even bar
  // The 66th day of 2020: 31 + 29 + 6.
  EXPECT_EQ(MarcaDoApice(c.q, *f), "202003060000");
  // The inverted figure has a negative height.
  const std::optional<FiguraTriangulo> g = c.Figura("0101", {10, 20, 30, 40}, {10, 20, 12, 18});
  ASSERT_TRUE(g);
  // Mirrored around 15, K is 10.893 against a high of 20, so H is -9.107 and PA + H lies below the
  // apex.
  EXPECT_LT(g->H, 0);
  // An apex beyond the loaded bars leaves no stamp.
  Chart curto(teste::SeriePlana(50, 15));
  const std::optional<FiguraTriangulo> h = curto.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12});
  ASSERT_TRUE(h);
  EXPECT_EQ(MarcaDoApice(curto.q, *h), "");
}

TEST(FiguraTriangulo, PivoAntesDaPrimeiraBarraVisivelFicaNaBorda) {
  Chart c;
  // Bars 15 to 100 are visible (15 + 86 - 1); pivot 1, at bar 10, lies to their left and is held
  // at x = 0.
  c.q.Co = 15;
  c.q.Dias = 86;
  const std::optional<FiguraTriangulo> f = c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->x[0], 0);
  EXPECT_GT(f->x[1], 0);
}

TEST(FiguraTriangulo, RotulosNoTickDoContrato) {
  Chart c;
  c.q.simbolo = "WINZ25";
  c.q.escala.Maximo = 30000;
  const std::optional<FiguraTriangulo> f = c.Figura("1010", {10, 20, 30, 40}, {20000, 10000, 18000, 12000});
  ASSERT_TRUE(f);
  CanvasGravador P(500, 300);
  P.DefineEscalaCantos(0, 110, 100, 0);
  const std::array<NivelTriangulo, 2> niveis =
      DesenhaTriangulo(P, c.q, FaixaDoTriangulo(c.q, false), *f, 2, true, true);
  EXPECT_EQ(niveis[0].chave, "24.105,00");  // 24.107,14 on the 5-point tick
  // 5.892,86 goes up while the upper level goes down, so prices round to the nearest tick and are
  // not truncated.
  EXPECT_EQ(niveis[1].chave, "5.895,00");
  EXPECT_EQ(niveis[0].rotulo, "TRI (2)");
  EXPECT_NE(P.Texto().find("Imprime(\"TRI (2) = 24.105,00\")"), std::string::npos);
  EXPECT_EQ(P.EstiloTraco(), EstiloLinha::Solido);
  EXPECT_EQ(P.LarguraTraco(), 1);
}

TEST(FiguraTriangulo, LequeSoNoEstiloDenso) {
  Chart c;
  const std::optional<FiguraTriangulo> f = c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12});
  ASSERT_TRUE(f);
  auto linhas = [&](bool bb, bool lodo) {
    CanvasGravador P(500, 300);
    P.DefineEscalaCantos(0, 110, 100, 0);
    DesenhaTriangulo(P, c.q, FaixaDoTriangulo(c.q, false), *f, 0, bb, lodo);
    int k = 0;
    for (const std::string& ch : P.Chamadas()) k += ch.rfind("Linha(", 0) == 0;
    return k;
  };
  const int simples = linhas(false, false);
  EXPECT_EQ(linhas(false, true), simples);  // dense without butterfly draws no fan
  EXPECT_EQ(linhas(true, false), simples + 2);
  // Two of the 22 extra lines already come with bb alone, so the fan itself is 20.
  EXPECT_EQ(linhas(true, true), simples + 22);
}

// Registrations as the strategy keeps them for one side.
struct Registros : RegistroSinaisTriangulo {
  // Must equal the CV of the frame given to SinaisTriangulo. With 0 a buy opens the long and a
  // sale closes it; otherwise a sale opens the short and a buy closes it.
  int CV = 0;
  std::vector<std::string> feitos;
  void Compra(int barra, bool& comprado, bool& vendido, double preco) override {
    // A price of 0 is left out of the text; expected texts must use to_string too, to get the same
    // six decimals.
    feitos.push_back("C" + std::to_string(barra) + (preco != 0 ? "@" + std::to_string(preco) : ""));
    if (CV == 0) comprado = true;
    else vendido = false;
  }
  void Venda(int barra, bool& comprado, bool& vendido, double preco) override {
    feitos.push_back("V" + std::to_string(barra) + (preco != 0 ? "@" + std::to_string(preco) : ""));
    if (CV == 0) comprado = false;
    else vendido = true;
  }
  void Zera(int barra, bool& comprado, bool& vendido) override {
    feitos.push_back("Z" + std::to_string(barra));
    comprado = vendido = false;
  }
  std::vector<std::string> Ate(int barra) const {
    std::vector<std::string> r;
    for (const std::string& f : feitos)
      if (std::stoi(f.substr(1)) <= barra) r.push_back(f);
    return r;
  }
};

// The triangle of bars 10, 20, 30, 40 (apex 15), flat at the apex price,
// a breakout above the upper line at bar 50, the target reached at bar 60
// (and, for a short strategy, the mirror image below).
std::vector<teste::BarraOHLC> BarrasDaFuga(bool paraCima) {
  std::vector<teste::BarraOHLC> b(100, {15, 15, 15, 15});
  auto espelho = [&](teste::BarraOHLC x) {
    // Reflects prices around 15. The reflected low becomes the high and the reverse, which keeps
    // max above min: bar 50 becomes 13.7, 13.8, 12.8, 13.0.
    return paraCima ? x : teste::BarraOHLC{30 - x.abert, 30 - x.min, 30 - x.max, 30 - x.fech};
  };
  b[49] = espelho({16.3, 17.2, 16.2, 17.0});
  for (int i = 51; i < 60; ++i) b[static_cast<size_t>(i - 1)] = espelho({17.5, 17.5, 17.5, 17.5});
  // The high of 24.5 passes the target of 24.107 but the close of 18 does not, so the exit has to
  // come from the bar's range.
  b[59] = espelho({17.5, 24.5, 17.4, 18});
  for (int i = 61; i <= 100; ++i) b[static_cast<size_t>(i - 1)] = espelho({17.5, 17.5, 17.5, 17.5});
  return b;
}

// The strategy's answers: the bar that closes the session and the sides
// sent out, by bar.
struct EstrategiaFixa : EstrategiaSinaisTriangulo {
  // Bars count from 1, so 0 matches none of them.
  int fechamento = 0;
  std::map<int, std::string> enviados;
  bool HorarioFechamento(int barra) const override { return barra == fechamento; }
  std::string SinalEnviado(int barra) const override {
    const auto it = enviados.find(barra);
    return it == enviados.end() ? std::string() : it->second;
  }
};

std::vector<std::string> Sinais(const SerieBarras& serie, const FiguraTriangulo& f, int CV,
                                const EstrategiaFixa* estrategia = nullptr, bool dayTrade = false) {
  QuadroSinaisTriangulo q;
  q.serie = &serie;
  q.CV = CV;
  q.estrategia = estrategia;
  q.booDayTrade = dayTrade;
  Registros r;
  r.CV = CV;
  SinaisTriangulo(f, 45, q, r);
  return r.feitos;
}

TEST(SinaisTriangulo, EntradaNaFugaESaidaNoAlvo) {
  for (const bool paraCima : {true, false}) {
    SCOPED_TRACE(paraCima ? "compra" : "venda");
    const auto barras = BarrasDaFuga(paraCima);
    Chart c(teste::SerieDe(barras));
    const std::optional<FiguraTriangulo> f =
        paraCima ? c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12})
                 : c.Figura("0101", {10, 20, 30, 40}, {10, 20, 12, 18});
    ASSERT_TRUE(f);
    const std::vector<std::string> s = Sinais(c.serie, *f, paraCima ? 0 : 1);
    std::vector<std::string> esperado;
    // Nothing before confirmation (bar 45); from there, while the close
    // sits on the apex price, every bar is flat.
    for (int i = 45; i <= 49; ++i) esperado.push_back("Z" + std::to_string(i));
    if (paraCima) {
      esperado.push_back("C50");
      esperado.push_back("V60@" + std::to_string(f->NivelAlto()));
    } else {
      esperado.push_back("V50");
      esperado.push_back("C60@" + std::to_string(f->PA + f->H));
    }
    // Comparing whole lists also shows that nothing is registered after the exit, although the
    // closes stay beyond the line up to bar 100.
    EXPECT_EQ(s, esperado);
  }
}

TEST(SinaisTriangulo, FechamentoDoPregaoESinalJaEnviado) {
  const auto barras = BarrasDaFuga(true);
  Chart c(teste::SerieDe(barras));
  const std::optional<FiguraTriangulo> f = c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12});
  ASSERT_TRUE(f);
  const std::vector<std::string> base = Sinais(c.serie, *f, 0);
  const std::string alvo = "V60@" + std::to_string(f->NivelAlto());
  // Without the target exit in the plain run, its absence below would prove nothing.
  ASSERT_NE(std::find(base.begin(), base.end(), alvo), base.end());
  auto tem = [](const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  };
  {
    SCOPED_TRACE("fechamento do pregão com day-trade");
    EstrategiaFixa e;
    e.fechamento = 55;
    const auto s = Sinais(c.serie, *f, 0, &e, true);
    // The long position opened at 50 is closed flat at 55: no target exit.
    EXPECT_TRUE(tem(s, "C50"));
    EXPECT_TRUE(tem(s, "Z55"));
    EXPECT_FALSE(tem(s, alvo));
  }
  {
    SCOPED_TRACE("fechamento do pregão sem day-trade");
    EstrategiaFixa e;
    e.fechamento = 55;
    EXPECT_EQ(Sinais(c.serie, *f, 0, &e, false), base);
  }
  {
    SCOPED_TRACE("venda já enviada na barra da fuga");
    EstrategiaFixa e;
    e.enviados = {{50, "V"}};
    const auto s = Sinais(c.serie, *f, 0, &e);
    // The sale already sent on bar 50 wins over the breakout buy of the same bar.
    EXPECT_TRUE(tem(s, "V50"));
    EXPECT_FALSE(tem(s, "C50"));
  }
  {
    SCOPED_TRACE("compra enviada não conta para quem opera comprado");
    EstrategiaFixa e;
    e.enviados = {{53, "C"}};
    EXPECT_EQ(Sinais(c.serie, *f, 0, &e), base);
  }
}

TEST(SinaisTriangulo, FugaLongeDemaisDaLinhaNaoEntra) {
  auto barras = BarrasDaFuga(true);
  // On bar 50 the upper line is at 20 - 0.1 * 40 = 16 and the target near 24.1, so a third of the
  // way is about 18.7. The closes of 17.5 that follow are within it, yet must not bring a late
  // entry.
  barras[49] = {16.3, 19.5, 16.2, 19.4};  // closes more than a third of the way to the target
  Chart c(teste::SerieDe(barras));
  const std::optional<FiguraTriangulo> f = c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12});
  ASSERT_TRUE(f);
  for (const std::string& s : Sinais(c.serie, *f, 0)) EXPECT_NE(s.front(), 'C') << s;
}

TEST(SinaisTriangulo, SemOlharAFrente) {
  // For every bar i, the signals dated up to i are the same whether the
  // series ends at i or goes on.
  for (const bool paraCima : {true, false}) {
    SCOPED_TRACE(paraCima ? "compra" : "venda");
    const auto barras = BarrasDaFuga(paraCima);
    Chart c(teste::SerieDe(barras));
    const std::optional<FiguraTriangulo> f =
        paraCima ? c.Figura("1010", {10, 20, 30, 40}, {20, 10, 18, 12})
                 : c.Figura("0101", {10, 20, 30, 40}, {10, 20, 12, 18});
    ASSERT_TRUE(f);
    // Used here only to hold the list and filter it with Ate. Both runs share one figure, so a
    // difference can come only from the signal pass.
    Registros completa;
    completa.feitos = Sinais(c.serie, *f, paraCima ? 0 : 1);
    for (int i = 45; i <= 100; ++i) {
      const SerieBarras ate = teste::SerieDe({barras.begin(), barras.begin() + i});
      Registros parcial;
      parcial.feitos = Sinais(ate, *f, paraCima ? 0 : 1);
      EXPECT_EQ(parcial.feitos, completa.Ate(i)) << "série até a barra " << i;
    }
  }
}

}  // namespace
}  // namespace qv
