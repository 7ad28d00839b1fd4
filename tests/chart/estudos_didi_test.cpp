#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_medias.h"

#include "estudos_serie_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv {
namespace {

using teste::SerieEstudo;

struct Didi {
  std::vector<Agulhada> tipo;
  std::vector<int> barra;
};

Didi Calcula(const SerieEstudo& s, const std::vector<double>& m1, const std::vector<double>& m2,
             const std::vector<double>& m3, int ultima) {
  Didi r{std::vector<Agulhada>(s.fech.size()), std::vector<int>(s.fech.size())};
  EXPECT_TRUE(AgulhadasDidi(s.abert, s.max, s.min, s.fech, m1, m2, m3, ultima, {r.tipo, r.barra}));
  return r;
}

// The scan as written, over averages where 0 marks a bar without value.
Didi Referencia(const SerieEstudo& s, const std::vector<double>& A1, const std::vector<double>& A2,
                const std::vector<double>& A3, int ultima) {
  Didi r{std::vector<Agulhada>(s.fech.size()), std::vector<int>(s.fech.size())};
  auto passa = [&](int b) {
    const double O = s.abert[b], C = s.fech[b];
    if (C >= O) return O <= A1[b] && A1[b] <= C && O <= A2[b] && A2[b] <= C && O <= A3[b] && A3[b] <= C;
    return C <= A1[b] && A1[b] <= O && C <= A2[b] && A2[b] <= O && C <= A3[b] && A3[b] <= O;
  };
  for (int i = 1; i <= std::min(ultima, s.n()); ++i) {
    int b = i - 1;
    if (b < 1 || !passa(b)) {
      b = i - 2;
      if (b < 1 || !passa(b)) continue;
    }
    if (A1[i] >= A2[i] && A1[i] >= A3[i] && A2[i] >= A3[i]) {
      if (s.fech[i] >= s.max[b]) r.tipo[i] = Agulhada::Compra, r.barra[i] = b;
    } else if (A1[i] <= A2[i] && A1[i] <= A3[i] && A2[i] <= A3[i]) {
      if (s.fech[i] <= s.min[b]) r.tipo[i] = Agulhada::Venda, r.barra[i] = b;
    }
  }
  return r;
}

std::vector<double> SemZeros(std::vector<double> v) {
  for (double& x : v)
    if (std::isnan(x)) x = 0;
  return v;
}

TEST(EstudoDidi, SegueAReferenciaSobreMediasDoGrafico) {
  const SerieEstudo series[] = {teste::SerieAleatoria(3000, 17), teste::SerieAleatoria(3000, 18),
                                teste::SerieFixa()};
  for (const auto& s : series)
    for (int inicio : {1, 40}) {
      const size_t t = s.fech.size();
      std::vector<double> m1(t), m2(t), m3(t);
      MediaSimples(s.fech, 3, inicio, s.n(), 1, m1);
      MediaSimples(s.fech, 8, inicio, s.n(), 1, m2);
      MediaSimples(s.fech, 20, inicio, s.n(), 1, m3);
      const Didi obtido = Calcula(s, m1, m2, m3, s.n());
      const Didi esperado = Referencia(s, SemZeros(m1), SemZeros(m2), SemZeros(m3), s.n());
      EXPECT_EQ(obtido.tipo, esperado.tipo);
      EXPECT_EQ(obtido.barra, esperado.barra);
      int achadas = 0;
      for (auto a : obtido.tipo) achadas += a != Agulhada::Nenhuma;
      if (s.n() > 100) {
        EXPECT_GT(achadas, 0);  // the random walk does have needles
      }
    }
}

// Five bars with averages given by hand.
struct Caso {
  SerieEstudo s;
  std::vector<double> m1{NAN}, m2{NAN}, m3{NAN};
  void Barra(double a, double h, double l, double c, double x1, double x2, double x3) {
    s.Acrescenta(a, h, l, c);
    m1.push_back(x1), m2.push_back(x2), m3.push_back(x3);
  }
};

TEST(EstudoDidi, AgulhadaConfirmadaNaBarraSeguinteOuNaOutra) {
  Caso c;
  c.Barra(10, 10.5, 9.5, 10.2, 9, 9.5, 11);       // 1: no needle (9 outside the body)
  c.Barra(10, 10.6, 9.8, 10.4, 10.1, 10.2, 10.3); // 2: needle, body 10..10.4
  c.Barra(10.4, 10.6, 10.3, 10.5, 10.3, 10.4, 10.2); // 3: no fan (m1 < m2), no needle itself
  c.Barra(10.5, 10.9, 10.5, 10.8, 10.7, 10.5, 10.3); // 4: rising fan, closes over bar 2's high
  c.Barra(10.8, 10.9, 10.6, 10.7, 10.7, 10.7, 10.7); // 5: equal averages
  const Didi r = Calcula(c.s, c.m1, c.m2, c.m3, 5);
  EXPECT_EQ(r.tipo[3], Agulhada::Nenhuma);
  EXPECT_EQ(r.tipo[4], Agulhada::Compra);  // second candidate: bar 2
  EXPECT_EQ(r.barra[4], 2);
  EXPECT_EQ(r.tipo[5], Agulhada::Nenhuma);
}

TEST(EstudoDidi, DojiSoComMediasIguaisEFanIgualSoCompra) {
  Caso c;
  c.Barra(10, 10.5, 9.5, 10, 10, 10, 10);       // 1: doji holding three equal averages
  c.Barra(10, 10.2, 9.0, 9.1, 9.0, 9.0, 9.0);   // 2: equal averages = rising fan; close under bar 1's low
  c.Barra(10, 10.5, 9.5, 10, 10, 10, 10.01);    // 3: doji with one average off: no needle
  c.Barra(10, 10.6, 9.0, 10.6, 10.3, 10.2, 10.1); // 4: rising fan, closes at bar 3's high
  const Didi r = Calcula(c.s, c.m1, c.m2, c.m3, 4);
  EXPECT_EQ(r.tipo[2], Agulhada::Nenhuma);  // the sell is not tried on a rising fan
  EXPECT_EQ(r.tipo[4], Agulhada::Nenhuma);  // bar 3 fails, bar 2 (candidate b-2) fails too
  // Same bars, a falling fan at bar 2: the doji's sell is confirmed.
  c.m1[2] = 8.9, c.m2[2] = 9.0, c.m3[2] = 9.1;
  const Didi venda = Calcula(c.s, c.m1, c.m2, c.m3, 4);
  EXPECT_EQ(venda.tipo[2], Agulhada::Venda);
  EXPECT_EQ(venda.barra[2], 1);
}

TEST(EstudoDidi, MediasSemValorNaoFazemAgulhada) {
  // A missing bar (all zeros) whose averages have no value is no needle,
  // even though its zero body would hold zeros.
  Caso c;
  c.Barra(0, 0, 0, 0, NAN, NAN, NAN);
  c.Barra(10, 11, 9, 10.5, NAN, NAN, NAN);
  c.Barra(10, 11, 9, 10.5, NAN, NAN, NAN);
  const Didi r = Calcula(c.s, c.m1, c.m2, c.m3, 3);
  for (auto a : r.tipo) EXPECT_EQ(a, Agulhada::Nenhuma);
  // Averages of other sizes, or outputs too short: nothing.
  std::vector<Agulhada> tipo(4);
  std::vector<int> barra(4);
  EXPECT_FALSE(AgulhadasDidi(c.s.abert, c.s.max, c.s.min, c.s.fech, std::vector<double>(2), c.m2, c.m3, 3,
                             {tipo, barra}));
  std::vector<Agulhada> curto(2);
  EXPECT_FALSE(AgulhadasDidi(c.s.abert, c.s.max, c.s.min, c.s.fech, c.m1, c.m2, c.m3, 3, {curto, barra}));
}

}  // namespace
}  // namespace qv
