// The MACD histogram's divergence strategy, bar by bar, over small crafted
// histograms and prices: an armed long entry triggered by the next bar's
// breakout, the same trigger refused at 17 h, and an exit at the second
// lower histogram peak under rising highs.
#include "studies/osciladores_divergencia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv {
namespace {

// Records the calls as "Z3", "C10*" (a highlighted entry or exit)...; the
// position flags follow the calls as the signal routines would move them.
class Registro : public AcoesDivergencia {
 public:
  void Compra(int i) override { Anota("C", i, false); }
  void Venda(int i) override { Anota("V", i, false); }
  void Zera(int i) override { Anota("Z", i, false); }
  void CompraDestacada(int i) override { Anota("C", i, true); }
  void VendaDestacada(int i) override { Anota("V", i, true); }
  void RegistraEntrada(double p) override { entrada = p; }
  bool Comprado() const override { return comprado; }
  bool Vendido() const override { return vendido; }
  bool Estopa() const override { return estopa; }
  void LimpaEstopa() override { estopa = false; }

  std::vector<std::string> chamadas;
  bool comprado = false, vendido = false, estopa = false;
  double entrada = 0;

 private:
  void Anota(const char* t, int i, bool destacada) {
    chamadas.push_back(t + std::to_string(i) + (destacada ? "*" : ""));
    if (*t == 'C' && destacada) comprado = true;
    if (*t == 'V' && destacada) comprado = false;
  }
};

struct Precos {
  std::vector<double> h, min, max, fech;
};

// Two histogram troughs below 0, the second shallower, under falling lows;
// bar 10 breaks the high of bar 9, where the entry was armed.
Precos EntradaComprada() {
  Precos p;
  p.h = {NAN, NAN, 0.2, 0.1, -1, -2, -1.5, -1.0, -1.2, -0.9, -0.8, -0.7};
  for (int i = 0; i <= 11; ++i) {
    p.min.push_back(100 - i);
    p.max.push_back(102 - i);
    p.fech.push_back(101 - i);
  }
  p.max[10] = p.max[9] + 1;
  return p;
}

void Roda(DivergenciaMACD& d, const Precos& p, Registro& r, int barraSemEntrada = 0) {
  const SeriesDivergencia s{p.h, p.min, p.max, p.fech};
  for (int i = 1; i < static_cast<int>(p.h.size()); ++i) d.Passo(i, s, i != barraSemEntrada, r);
}

TEST(DivergenciaMACD, EntradaArmadaDisparaNoRompimentoSeguinte) {
  DivergenciaMACD d(false, 0, 11);
  Registro r;
  Roda(d, EntradaComprada(), r);
  // Bars 3 and 4 lie on the far side; the entry at bar 10 is highlighted and
  // records the bar's close; bar 11 is on the far side of the exit, which
  // keeps the position twice.
  EXPECT_EQ(r.chamadas, (std::vector<std::string>{"Z3", "Z4", "C10*", "C11", "C11"}));
  EXPECT_EQ(r.entrada, 91);
}

TEST(DivergenciaMACD, GatilhoDepoisDas17HorasNaoEntraEDesarma) {
  DivergenciaMACD d(false, 0, 11);
  Registro r;
  Roda(d, EntradaComprada(), r, 10);
  EXPECT_EQ(r.chamadas, (std::vector<std::string>{"Z3", "Z4"}));
  EXPECT_EQ(r.entrada, 0);
}

TEST(DivergenciaMACD, SaidaNoSegundoPicoMenorComMaximasSubindo) {
  Precos p;
  p.h = {NAN, NAN, 0.5, 1.0, 2.0, 1.5, 1.0, 1.4, 1.2, 1.3, 1.1};
  for (int i = 0; i <= 10; ++i) {
    p.max.push_back(100 + i);
    p.min.push_back(98 + i);
    p.fech.push_back(99 + i);
  }
  DivergenciaMACD d(false, 0, 10);
  Registro r;
  r.comprado = true;
  Roda(d, p, r);
  EXPECT_EQ(r.chamadas, (std::vector<std::string>{"C3", "C4", "C5", "C6", "C7", "C8", "C9", "V10*"}));
  EXPECT_FALSE(r.comprado);
}

TEST(DivergenciaMACD, FatoresDoAtenuador) {
  struct Caso {
    double atenue, f, g;
  } casos[] = {{-10, 0.5, 0.1}, {0, 0.75, 1}, {10, 1, 10}, {5, 0.875, std::sqrt(10.0)}};
  for (const Caso& c : casos) {
    DivergenciaMACD d(false, c.atenue, 5);
    EXPECT_DOUBLE_EQ(d.F(), c.f) << c.atenue;
    EXPECT_NEAR(d.G(), c.g, 1e-12) << c.atenue;
  }
}

}  // namespace
}  // namespace qv
