#include "indicadores/estudo_hilo.h"

#include "estudos_serie_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace qv {
namespace {

using teste::SerieEstudo;

struct HiLo {
  std::vector<double> ah, al, preco;
  std::vector<EstadoHiLo> estado;
  std::vector<SinalHiLo> sinal;
  bool ok = false;
};

HiLo Calcula(const SerieEstudo& s, int inicio, const ParametrosHiLo& p, bool sinais = true) {
  const size_t t = s.fech.size();
  HiLo r{std::vector<double>(t), std::vector<double>(t), std::vector<double>(t), std::vector<EstadoHiLo>(t),
         std::vector<SinalHiLo>(t)};
  r.ok = CalculaHiLo(s.abert, s.max, s.min, s.fech, inicio, p, sinais, {r.ah, r.al, r.estado, r.preco, r.sinal});
  return r;
}

// The mean of the window's bars that exist, in bar order, rounded to
// hundredths with halves to even.
double MediaJanela(const std::vector<double>& v, int i, int periodo) {
  double soma = 0;
  int conta = 0;
  for (int k = std::max(1, i - periodo + 1); k <= i; ++k, ++conta) soma += v[k];
  return std::nearbyint(soma / conta * 100) / 100;
}

HiLo Referencia(const SerieEstudo& s, int inicio, const ParametrosHiLo& p) {
  const size_t t = s.fech.size();
  HiLo r{std::vector<double>(t, NAN), std::vector<double>(t, NAN), std::vector<double>(t, NAN),
         std::vector<EstadoHiLo>(t, EstadoHiLo::Nenhum), std::vector<SinalHiLo>(t, SinalHiLo::Nenhum), true};
  const int modo = p.HiLoRomp < 1 || p.HiLoRomp > 3 ? 1 : p.HiLoRomp;
  bool vendidoL = false;  // line starts bought
  int estado = 0;         // 0 idle, 1 waiting buy, 2 bought, 3 waiting sell, 4 sold
  double bh = 0, bl = 0;
  for (int i = std::max(1, inicio - p.HiLo + 1); i <= s.n(); ++i) {
    const double AH = MediaJanela(s.max, i, p.HiLo), AL = MediaJanela(s.min, i, p.HiLo);
    r.ah[i] = AH, r.al[i] = AL;
    r.estado[i] = vendidoL ? EstadoHiLo::Vendido : EstadoHiLo::Comprado;
    const double C = s.fech[i];
    const bool vendeApos = (vendidoL && C <= AH) || (!vendidoL && C <= AL);
    if (vendidoL) {
      if (estado == 0 || estado == 1 || estado == 2) {
        if (modo == 1 || (modo == 2 && p.CV == 0)) {
          r.preco[i] = s.abert[i], estado = 4;
        } else {
          bh = s.max[i - 1], bl = s.min[i - 1], estado = 3;
        }
      }
      if (estado == 3 && s.min[i] < bl) r.preco[i] = s.abert[i] < bl ? s.abert[i] : bl, estado = 4;
      if (estado == 4) r.sinal[i] = SinalHiLo::Venda;
    } else {
      if (estado == 0 || estado == 3 || estado == 4) {
        if (modo == 1 || (modo == 2 && p.CV == 1)) {
          r.preco[i] = s.abert[i], estado = 2;
        } else {
          bh = s.max[i - 1], bl = s.min[i - 1], estado = 1;
        }
      }
      if (estado == 1 && s.max[i] > bh) r.preco[i] = s.abert[i] > bh ? s.abert[i] : bh, estado = 2;
      if (estado == 2) r.sinal[i] = SinalHiLo::Compra;
    }
    vendidoL = vendeApos;
  }
  return r;
}

void ComparaValores(const std::vector<double>& a, const std::vector<double>& b, const char* nome) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::isnan(b[i]))
      EXPECT_TRUE(std::isnan(a[i])) << nome << " bar " << i;
    else
      EXPECT_EQ(a[i], b[i]) << nome << " bar " << i;
  }
}

TEST(EstudoHiLo, SegueAReferenciaEmTodosOsModos) {
  // The long series crosses the stretches the line and signals go through.
  const SerieEstudo series[] = {teste::SerieFixa(), teste::SerieAleatoria(800, 21), teste::SeriePlana(15, 10),
                                teste::SerieAleatoria(4500, 22)};
  for (const auto& s : series)
    for (int periodo : {1, 2, 3, 10})
      for (int modo : {1, 2, 3, 7})
        for (int cv : {0, 1})
          for (int inicio : {1, 5, 12}) {
            SCOPED_TRACE(testing::Message() << "n=" << s.n() << " periodo=" << periodo << " modo=" << modo
                                            << " cv=" << cv << " inicio=" << inicio);
            const ParametrosHiLo p{periodo, modo, cv};
            const HiLo obtido = Calcula(s, inicio, p);
            const HiLo esperado = Referencia(s, inicio, p);
            ASSERT_TRUE(obtido.ok);
            ComparaValores(obtido.ah, esperado.ah, "AH");
            ComparaValores(obtido.al, esperado.al, "AL");
            ComparaValores(obtido.preco, esperado.preco, "preco");
            EXPECT_EQ(obtido.estado, esperado.estado);
            EXPECT_EQ(obtido.sinal, esperado.sinal);
          }
}

TEST(EstudoHiLo, MediasArredondadasAntesDoTeste) {
  // Bar 1 closes under its low average and turns the line sold; bar 2's close
  // of 10.004 lies under its high of 10.0049 but above the rounded 10.00, so
  // the line turns bought from bar 3.
  SerieEstudo s;
  s.Acrescenta(10, 10.0049, 9.99, 9.98);
  s.Acrescenta(10, 10.0049, 9.90, 10.004);
  s.Acrescenta(10, 10.10, 9.95, 10.05);
  const HiLo r = Calcula(s, 1, {1, 1, 0});
  EXPECT_EQ(r.ah[2], 10.0);
  EXPECT_EQ(r.estado[2], EstadoHiLo::Vendido);
  EXPECT_EQ(r.estado[3], EstadoHiLo::Comprado);
}

TEST(EstudoHiLo, FechamentoNaMediaMantemVendidoEViraComprado) {
  // Period 1: the averages are the bar's own high and low.
  SerieEstudo s;
  s.Acrescenta(10, 11, 9, 9);     // close on the low: bought turns sold
  s.Acrescenta(10, 11, 9, 11);    // close on the high: stays sold
  s.Acrescenta(10, 11, 9, 11.01); // above: turns bought
  s.Acrescenta(10, 11, 9, 10);
  const HiLo r = Calcula(s, 1, {1, 1, 0});
  EXPECT_EQ(r.estado[1], EstadoHiLo::Comprado);
  EXPECT_EQ(r.estado[2], EstadoHiLo::Vendido);
  EXPECT_EQ(r.estado[3], EstadoHiLo::Vendido);
  EXPECT_EQ(r.estado[4], EstadoHiLo::Comprado);
  // Mode 1: the first bar buys at its open; the sell comes at the open of
  // the bar after the turn, and the buy again after the turn back.
  EXPECT_EQ(r.sinal[1], SinalHiLo::Compra);
  EXPECT_EQ(r.preco[1], 10.0);
  EXPECT_EQ(r.sinal[2], SinalHiLo::Venda);
  EXPECT_EQ(r.preco[2], 10.0);
  EXPECT_TRUE(std::isnan(r.preco[3]));  // the price in force stays
  EXPECT_EQ(r.sinal[4], SinalHiLo::Compra);
}

TEST(EstudoHiLo, RompimentoEsperaAMinimaDaBarraDaVirada) {
  SerieEstudo s;
  s.Acrescenta(10, 11, 9.5, 10.5);
  s.Acrescenta(10, 11, 9.5, 9.5);   // turns sold (close on the low)
  s.Acrescenta(9.6, 10, 9.6, 9.7);  // low 9.6 not under bar 2's 9.5: waits
  s.Acrescenta(9.6, 9.8, 9.2, 9.3); // opens above 9.5, trades under it: fills at 9.5
  s.Acrescenta(9.3, 9.4, 9.0, 9.1); // already sold: the routine is called again
  const HiLo r = Calcula(s, 1, {1, 3, 0});
  EXPECT_EQ(r.sinal[3], SinalHiLo::Nenhum);
  EXPECT_EQ(r.sinal[4], SinalHiLo::Venda);
  EXPECT_EQ(r.preco[4], 9.5);
  EXPECT_EQ(r.sinal[5], SinalHiLo::Venda);  // the run goes on at the same price
  EXPECT_TRUE(std::isnan(r.preco[5]));
}

TEST(EstudoHiLo, SemValorParaPeriodoInvalidoOuSerieVazia) {
  const SerieEstudo s = teste::SerieAleatoria(30, 2);
  for (int periodo : {0, -3}) {
    const HiLo r = Calcula(s, 1, {periodo, 1, 0});
    EXPECT_FALSE(r.ok);
    for (int i = 0; i <= s.n(); ++i) {
      EXPECT_TRUE(std::isnan(r.ah[i]));
      EXPECT_EQ(r.estado[i], EstadoHiLo::Nenhum);
      EXPECT_EQ(r.sinal[i], SinalHiLo::Nenhum);
    }
  }
  const HiLo vazia = Calcula(SerieEstudo{}, 1, {3, 1, 0});
  EXPECT_TRUE(vazia.ok);
  // Without signals asked, the signal outputs may be empty.
  std::vector<double> ah(31), al(31);
  std::vector<EstadoHiLo> est(31);
  EXPECT_TRUE(CalculaHiLo(s.abert, s.max, s.min, s.fech, 1, {}, false, {ah, al, est, {}, {}}));
  EXPECT_FALSE(CalculaHiLo(s.abert, s.max, s.min, s.fech, 1, {}, true, {ah, al, est, {}, {}}));
}

}  // namespace
}  // namespace qv
