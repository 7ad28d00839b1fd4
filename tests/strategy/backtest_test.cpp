#include "strategy/backtest/backtest.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "strategy/backtest/janela_contrato.h"

namespace qv {
namespace {

// ---------------------------------------------------------------------------
// The reference: the trade rules written out again from their statement,
// sharing nothing with the engine.
struct OpRef {
  std::string de, ds;
  double ve = 0, vs = 0;
};
struct Ref {
  std::vector<OpRef> ops;
  int entradas = 0, saidas = 0, ganhos = 0, maxG = 0, maxP = 0;
  double capital = 0, custos = 0, maiorG = 0, maiorP = 0;
  std::vector<double> liquidos;
};
struct CfgRef {
  double capital = 10000;
  long loteFixo = 0;
  double fator = 1;
  bool vendido = false, compoe = false, corretagem = false, proxima = false;
  double fixa = 0, pct = 0;
  std::string ini, fim;  // contract window, empty = none
};

double R(double x, int casas) {
  const double f = std::pow(10.0, casas);
  return std::nearbyint(x * f) / f;
}

std::string Amd(const std::string& d) {  // dd/mm/yy -> yyyymmdd
  const int yy = std::stoi(d.substr(6, 2));
  return std::string(yy > 80 ? "19" : "20") + d.substr(6, 2) + d.substr(3, 2) + d.substr(0, 2);
}

Ref Referencia(const ListaSinaisExecutados& sinais, const std::vector<std::string>& datas,
               const std::vector<double>& abe, const std::vector<double>& fech, const CfgRef& c) {
  Ref r;
  const int n = static_cast<int>(fech.size()) - 1;
  double cap = c.capital;
  long lote = c.loteFixo;
  int estado = 0;  // 0 flat, 1 open, 2 open but outside the window
  for (const SinalExecutado& s : sinais) {
    double centavos = static_cast<double>(s.precoCentavos);
    std::string data = s.data;
    const bool compra = s.tipo == TipoSinalExecutado::Compra;
    // Firing on the next bar, an exit marked immediate (a stop, the
    // day-trade close, the immediate-exit mode) still fills on its bar.
    if (c.proxima && !(s.imediato && compra == c.vendido)) {
      if (s.barra >= n) continue;
      centavos = std::nearbyint(abe[s.barra + 1] * 100);
      data = datas[s.barra + 1];
    }
    if (compra != c.vendido) {
      if (estado != 0) continue;
      if (!c.ini.empty() && (Amd(data) < c.ini || Amd(data) >= c.fim)) {
        estado = 2;
        continue;
      }
      if (c.loteFixo == 0) {
        const double q = std::nearbyint(100 * cap / centavos);
        lote = q < 100 ? 100 : static_cast<long>(q / 100) * 100;
      }
      // Price in hundredths x (lot x factor / 100), in that order, as the
      // rule states it: a value on a half cent then rounds the same way.
      r.ops.push_back({data, "", centavos * (lote * c.fator / 100), 0});
      estado = 1;
    } else {
      if (estado == 2) {
        estado = 0;
        continue;
      }
      if (estado == 0) continue;
      OpRef& o = r.ops.back();
      o.ds = data;
      o.vs = centavos * (lote * c.fator / 100);
      cap += R(c.vendido ? o.ve - o.vs : o.vs - o.ve, 9);
      ++r.saidas;
      estado = 0;
    }
  }
  if (estado == 1) {
    r.ops.back().ds = datas[n];
    r.ops.back().vs = R(fech[n] * lote * c.fator, 2);
  }
  r.entradas = static_cast<int>(r.ops.size());
  double a = c.capital;
  int sg = 0, sp = 0;
  for (const OpRef& o : r.ops) {
    const double antes = a;
    const double res = R(c.vendido ? o.ve - o.vs : o.vs - o.ve, 2);
    // Not compounding, the capital takes the money result to 9 decimals,
    // not its 2-decimal text.
    if (c.compoe)
      a = R(c.vendido ? (2 * o.ve - o.vs) / o.ve : o.vs / o.ve, 9) * a;
    else
      a += R(c.vendido ? o.ve - o.vs : o.vs - o.ve, 9);
    double liq = res;
    if (c.corretagem) {
      const double custo = 2 * c.fixa + (antes + a) * c.pct / 100;
      r.custos += custo;
      a -= custo;
      liq -= custo;
    }
    if (r.liquidos.empty()) r.maiorP = liq;
    r.liquidos.push_back(liq);
    r.maiorG = std::max(r.maiorG, liq);
    r.maiorP = std::min(r.maiorP, liq);
    if (a > antes) {
      ++r.ganhos;
      sp = 0;
      r.maxG = std::max(r.maxG, ++sg);
    } else if (a < antes) {
      sg = 0;
      r.maxP = std::max(r.maxP, ++sp);
    }
  }
  r.capital = a;
  return r;
}

// ---------------------------------------------------------------------------

struct Grafico {
  std::vector<std::string> datas{""};
  std::vector<double> abe{0}, fech{0};
  BarrasBacktest Barras() const { return {datas, abe, fech}; }
};

std::string DataDia(int k) {  // consecutive calendar days from 02/01/10
  const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int d = 2 + k, m = 0, a = 10;
  while (d > dias[m]) {
    d -= dias[m];
    if (++m == 12) {
      m = 0;
      ++a;
    }
  }
  char b[48];
  std::snprintf(b, sizeof b, "%02d/%02d/%02d", d % 100, (m + 1) % 100, a % 100);
  return b;
}

Grafico GraficoAleatorio(std::mt19937& g, int n, bool intraday) {
  Grafico gr;
  std::uniform_real_distribution<double> passo(-0.6, 0.6);
  double p = 20;
  for (int k = 1; k <= n; ++k) {
    std::string d = DataDia(k);
    if (intraday) {
      char h[32];
      std::snprintf(h, sizeof h, " %02d:%02d", 9 + k % 9, (k * 15) % 60);
      d += h;
    }
    gr.datas.push_back(d);
    const double o = std::max(1.0, R(p + passo(g), 2));
    p = std::max(1.0, R(o + passo(g), 2));
    gr.abe.push_back(o);
    gr.fech.push_back(p);
  }
  return gr;
}

// A list as a strategy gives it, and worse: openings while open, closings
// while flat, stops priced at a gapped open, a last opening left open.
ListaSinaisExecutados SinaisAleatorios(std::mt19937& g, const Grafico& gr, int quantos) {
  ListaSinaisExecutados l;
  const int n = static_cast<int>(gr.fech.size()) - 1;
  std::uniform_int_distribution<int> salto(1, std::max(1, 2 * n / std::max(1, quantos)));
  std::uniform_int_distribution<int> moeda(0, 9);
  int barra = 1;
  bool compra = true;
  while (barra <= n && static_cast<int>(l.size()) < quantos) {
    SinalExecutado s;
    const int sorteio = moeda(g);
    if (sorteio == 0) compra = !compra;  // an unmatched repeat of the same side
    s.tipo = compra ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda;
    s.barra = barra;
    s.data = gr.datas[barra];
    const double preco = sorteio == 1 ? gr.abe[barra] : gr.fech[barra];
    s.precoCentavos = std::llrint(preco * 100);
    s.imediato = sorteio == 2 || sorteio == 3;
    l.push_back(s);
    compra = !compra;
    barra += salto(g);
  }
  return l;
}

TEST(Backtest, IgualAReferenciaEmListasAleatorias) {
  std::mt19937 g(20260519);
  for (int caso = 0; caso < 400; ++caso) {
    SCOPED_TRACE("caso " + std::to_string(caso));
    std::uniform_int_distribution<int> d01(0, 1), d03(0, 3);
    const bool intraday = d01(g);
    const Grafico gr = GraficoAleatorio(g, 30 + caso % 90, intraday);
    const ListaSinaisExecutados sinais = SinaisAleatorios(g, gr, 2 + caso % 25);

    EntradaBacktest e;
    CfgRef c;
    e.Aplic = c.capital = 5000 + 1000 * d03(g);
    e.CV = d01(g);
    c.vendido = e.CV == 1;
    e.Acumula = d01(g);
    c.compoe = e.Acumula == 1;
    e.booCorret = c.corretagem = d01(g);
    e.CorretF = c.fixa = 5 * d03(g);
    e.CorretP = c.pct = 0.05 * d03(g);
    e.MeuLote = c.loteFixo = d01(g) ? 0 : d01(g) ? 300 : 37;
    e.MeuFator = c.fator = d01(g) ? 1 : d01(g) ? 0.2 : 2.5;
    e.DisparaProximaBarra = c.proxima = d03(g) == 0;
    e.lblTit = "PETR4 - D - PETROBRAS PN";
    if (d03(g) == 0) {
      // An index future: the window of its life keeps whole trades only.
      e.lblTit = "WINQ10 (WINQ10) - Mini Ibovespa 18/02/10 (BMF) - Quorvex";
      c.ini = "20091216";
      c.fim = "20100218";
    }
    const ResultadoBacktest r = Estrategia(e, sinais, gr.Barras());
    const Ref ref = Referencia(sinais, gr.datas, gr.abe, gr.fech, c);

    ASSERT_EQ(r.NumEntradas, ref.entradas);
    EXPECT_EQ(r.NumSaidas, ref.saidas);
    ASSERT_EQ(r.operacoes.size(), ref.ops.size());
    for (size_t k = 0; k < ref.ops.size(); ++k) {
      EXPECT_EQ(r.operacoes[k].DataEntrada, ref.ops[k].de) << k;
      EXPECT_EQ(r.operacoes[k].DataSaida, ref.ops[k].ds) << k;
      EXPECT_NEAR(r.operacoes[k].ValorEntrada, ref.ops[k].ve, 1e-6) << k;
      EXPECT_NEAR(r.operacoes[k].ValorSaida, ref.ops[k].vs, 1e-6) << k;
    }
    EXPECT_EQ(r.operacoes.empty() ? false : r.operacoes.back().aberta, ref.entradas != ref.saidas);
    EXPECT_NEAR(r.Aplic, ref.capital, 1e-6 * std::max(1.0, std::fabs(ref.capital)));
    EXPECT_NEAR(r.Custos, ref.custos, 1e-6);
    EXPECT_EQ(r.NumGanhos, ref.ganhos);
    EXPECT_EQ(r.MaxGanhoX, ref.maxG);
    EXPECT_EQ(r.MaxPerdaX, ref.maxP);
    EXPECT_NEAR(r.MaiorGanho, ref.maiorG, 1e-6);
    EXPECT_NEAR(r.MaiorPerda, ref.maiorP, 1e-6);
    ASSERT_EQ(r.resultados.size(), ref.liquidos.size());
    for (size_t k = 0; k < ref.liquidos.size(); ++k) EXPECT_NEAR(r.resultados[k], ref.liquidos[k], 1e-6);
  }
}

// Lots sized from the capital, at capitals where nearly every trade moves
// the lot: each trade's values and the final capital have the reference's
// bits, so a lot x factor figure kept from an earlier trade with another lot
// would show.
TEST(Backtest, LoteDoCapitalQueMudaDaOsValoresDaReferenciaBitABit) {
  std::mt19937 g(7805);
  int mudancas = 0;
  for (int caso = 0; caso < 200; ++caso) {
    SCOPED_TRACE("caso " + std::to_string(caso));
    const Grafico gr = GraficoAleatorio(g, 60 + caso % 60, false);
    const ListaSinaisExecutados sinais = SinaisAleatorios(g, gr, 10 + caso % 30);
    EntradaBacktest e;
    CfgRef c;
    e.Aplic = c.capital = std::array{5000.0, 123456.78, 2.5e6}[static_cast<size_t>(caso % 3)];
    e.MeuFator = c.fator = std::array{1.0, 0.3, 2.5, 0.2}[static_cast<size_t>(caso / 3 % 4)];
    e.CV = caso / 12 % 2;
    c.vendido = e.CV == 1;
    e.lblTit = "PETR4 - D - PETROBRAS PN";
    const ResultadoBacktest r = Estrategia(e, sinais, gr.Barras());
    const Ref ref = Referencia(sinais, gr.datas, gr.abe, gr.fech, c);
    ASSERT_EQ(r.operacoes.size(), ref.ops.size());
    for (size_t k = 0; k < ref.ops.size(); ++k) {
      EXPECT_EQ(std::bit_cast<uint64_t>(r.operacoes[k].ValorEntrada), std::bit_cast<uint64_t>(ref.ops[k].ve)) << k;
      EXPECT_EQ(std::bit_cast<uint64_t>(r.operacoes[k].ValorSaida), std::bit_cast<uint64_t>(ref.ops[k].vs)) << k;
      if (k > 0 && r.operacoes[k].lote != r.operacoes[k - 1].lote) ++mudancas;
    }
    EXPECT_EQ(std::bit_cast<uint64_t>(r.Aplic), std::bit_cast<uint64_t>(ref.capital));
  }
  // The fixture does move the lot, often.
  EXPECT_GT(mudancas, 500);
}

SinalExecutado S(TipoSinalExecutado t, int barra, const std::string& data, long long centavos) {
  return {t, barra, data, centavos};
}
constexpr auto C = TipoSinalExecutado::Compra;
constexpr auto V = TipoSinalExecutado::Venda;

Grafico TresBarras() {
  Grafico g;
  for (const char* d : {"04/01/10", "05/01/10", "06/01/10"}) g.datas.push_back(d);
  g.abe = {0, 10, 11, 12};
  g.fech = {0, 10, 11, 12.5};
  return g;
}

TEST(Backtest, ExemplosDeUmaOperacao) {
  struct Caso {
    const char* nome;
    int cv, acumula;
    bool corret;
    double fixa;
    long long entra, sai;  // hundredths, lot 100, factor 1: money = the value in units
    double capital, resultado;
    int ganhos;
  };
  const Caso casos[] = {
      {"comprado", 0, 0, false, 0, 1000, 1100, 10100, 100, 1},
      {"comprado composto", 0, 1, false, 0, 1000, 1100, 11000, 100, 1},
      {"vendido", 1, 0, false, 0, 1000, 1100, 9900, -100, 0},
      {"vendido ganha", 1, 0, false, 0, 1100, 1000, 10100, 100, 1},
      {"corretagem 20", 0, 0, true, 10, 1000, 1100, 10080, 80, 1},
      {"resultado igual à corretagem", 0, 0, true, 10, 1000, 1020, 10000, 0, 0},
  };
  const Grafico g = TresBarras();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    EntradaBacktest e;
    e.Aplic = 10000;
    e.MeuLote = 100;
    e.CV = c.cv;
    e.Acumula = c.acumula;
    e.booCorret = c.corret;
    e.CorretF = c.fixa;
    const TipoSinalExecutado abre = c.cv == 0 ? C : V, fecha = c.cv == 0 ? V : C;
    // Prices of 10.00 and 11.00 with lot 100 give 1000 and 1100.
    const ResultadoBacktest r =
        Estrategia(e, {S(abre, 1, "04/01/10", c.entra), S(fecha, 2, "05/01/10", c.sai)}, g.Barras());
    ASSERT_EQ(r.NumEntradas, 1);
    EXPECT_DOUBLE_EQ(r.operacoes[0].ValorEntrada, static_cast<double>(c.entra));
    EXPECT_DOUBLE_EQ(r.Aplic, c.capital);
    EXPECT_DOUBLE_EQ(r.resultados[0], c.resultado);
    EXPECT_EQ(r.NumGanhos, c.ganhos);
    EXPECT_EQ(r.OVar(), "_" + std::to_string(static_cast<int>(c.resultado)));
    // The worst trade is the first result, not a fixed start; no gain keeps the best at 0.
    EXPECT_DOUBLE_EQ(r.MaiorPerda, c.resultado);
    EXPECT_DOUBLE_EQ(r.MaiorGanho, std::max(0.0, c.resultado));
  }
}

TEST(Backtest, LoteDoCapital) {
  struct Caso {
    const char* titulo;
    double capital;
    long long centavos;
    long lote;
  };
  const Caso casos[] = {{"PETR4 - D", 500, 1000, 100},      // buys 50: the least lot
                        {"PETR4 - D", 12500, 1000, 1200},   // buys 1,250: whole hundreds
                        {"IBOV - D", 12500, 1000, 1},       // the index trades one unit
                        {"PETR4 - D", 12500, 0, 100}};      // a price of 0 still gives a lot
  const Grafico g = TresBarras();
  for (const Caso& c : casos) {
    EntradaBacktest e;
    e.Aplic = c.capital;
    e.lblTit = c.titulo;
    const ResultadoBacktest r = Estrategia(e, {S(C, 1, "04/01/10", c.centavos)}, g.Barras());
    ASSERT_EQ(r.operacoes.size(), 1u);
    EXPECT_EQ(r.operacoes[0].lote, c.lote) << c.titulo << " " << c.capital;
  }
  EntradaBacktest fixo;
  fixo.MeuLote = 500;
  const ResultadoBacktest r = Estrategia(fixo, {S(C, 1, "04/01/10", 1234)}, TresBarras().Barras());
  EXPECT_EQ(r.operacoes[0].lote, 500);
  EXPECT_DOUBLE_EQ(r.operacoes[0].ValorEntrada, 6170);
}

// The lot in whole hundreds of the rounded capital / price, as the floor of
// the quotient by 100 gives it, across sizes: quotients just under, at and
// over a multiple of 100, the least lot, and capitals so large that the
// rounded quotient reaches whole numbers a unit in the last place apart.
TEST(Backtest, LoteDoCapitalIgualAoPisoDoQuociente) {
  std::vector<std::pair<double, long long>> casos;
  for (const long long centavos : {1LL, 37LL, 1000LL, 2345LL, 99999LL})
    for (const double q : {99.0, 99.5, 100.0, 100.4999, 199.0, 199.9999, 200.0, 12345.0, 99999999999999.0,
                           8999999999999900.0, 8999999999999999.0, 9000000000000100.0, 9.5e15, 1.8e16, 3e17})
      casos.push_back({q * static_cast<double>(centavos) / 100, centavos});
  // Capitals whose rounded quotient's floor by 100 differs from the whole
  // number quotient (the division rounds up to the next whole number).
  for (const auto& c : {std::pair{6.496740678877031e16, 1LL}, std::pair{7.144153541275913e17, 100LL},
                        std::pair{9.29016655598817e17, 1000LL}})
    casos.push_back(c);
  std::mt19937_64 g(78);
  std::uniform_real_distribution<double> expoente(0, 19);
  std::uniform_int_distribution<long long> preco(1, 10000000);
  for (int k = 0; k < 3000; ++k) casos.push_back({std::pow(10.0, expoente(g)), preco(g)});
  const Grafico gr = TresBarras();
  for (const auto& [capital, centavos] : casos) {
    const double l = ArredondaPar(100.0 * capital / static_cast<double>(centavos), 0);
    if (!(l < 9.2e18)) continue;  // no lot that a long holds
    const long esperado = l < 100 ? 100 : static_cast<long>(std::floor(l / 100)) * 100;
    EntradaBacktest e;
    e.Aplic = capital;
    e.lblTit = "PETR4 - D";
    const ResultadoBacktest r = Estrategia(e, {S(C, 1, "04/01/10", centavos)}, gr.Barras());
    ASSERT_EQ(r.operacoes.size(), 1u);
    EXPECT_EQ(r.operacoes[0].lote, esperado) << std::hexfloat << capital << " " << centavos;
  }
}

TEST(Backtest, ParesExplicitosEOperacaoAberta) {
  const Grafico g = TresBarras();
  EntradaBacktest e;
  e.MeuLote = 100;
  // A closing while flat, an opening while open, then no closing.
  const ResultadoBacktest r = Estrategia(
      e, {S(V, 1, "04/01/10", 900), S(C, 1, "04/01/10", 1000), S(C, 2, "05/01/10", 1100)}, g.Barras());
  ASSERT_EQ(r.NumEntradas, 1);
  EXPECT_EQ(r.NumSaidas, 0);
  const OperacaoBacktest& op = r.operacoes[0];
  EXPECT_TRUE(op.aberta);
  EXPECT_EQ(op.DataSaida, "06/01/10");
  EXPECT_DOUBLE_EQ(op.ValorSaida, 1250);  // the last close, never 0
  EXPECT_DOUBLE_EQ(r.Aplic, 10250);
  EXPECT_EQ(r.UltDataCompr, "04/01/10");
  EXPECT_EQ(r.D0, "20100104");
}

TEST(Backtest, DisparoNaProximaBarraPreencheNaAbertura) {
  Grafico g = TresBarras();
  EntradaBacktest e;
  e.MeuLote = 100;
  e.DisparaProximaBarra = true;
  // The closing on the newest bar was never sent: the trade stays open.
  const ResultadoBacktest r =
      Estrategia(e, {S(C, 1, "04/01/10", 1000), S(V, 2, "05/01/10", 1100), S(C, 3, "06/01/10", 1250)}, g.Barras());
  ASSERT_EQ(r.NumEntradas, 1);
  EXPECT_EQ(r.operacoes[0].DataEntrada, "05/01/10");
  EXPECT_DOUBLE_EQ(r.operacoes[0].ValorEntrada, 1100);
  EXPECT_EQ(r.operacoes[0].DataSaida, "06/01/10");
  EXPECT_DOUBLE_EQ(r.operacoes[0].ValorSaida, 1200);
  EXPECT_FALSE(r.operacoes[0].aberta);
}

TEST(JanelaContrato, VidaDosContratos) {
  struct Caso {
    const char* titulo;
    bool filtra;
    const char* ini;
    const char* fim;
  };
  const Caso casos[] = {
      {"WINQ10 (WINQ10) - Mini Índice 18/08/10 (BMF) - Quorvex", true, "20100616", "20100818"},
      {"INDG11 (INDG11) - Índice 16/02/11 (BMF)", true, "20101215", "20110216"},
      {"WDOU10 (WDOU10) - Mini Dólar 01/09/10 (BMF)", true, "20100730", "20100831"},
      {"WINFUT (WINFUT) - Mini Índice contínuo 18/08/10 (BMF)", false, "", ""},
      {"PETR4:1012 - Opção", true, "20101201", "20101231"},
      {"PETR4 - Petrobras PN", false, "", ""},
  };
  for (const Caso& c : casos) {
    const JanelaContrato j = JanelaDoContrato(c.titulo);
    EXPECT_EQ(j.filtra, c.filtra) << c.titulo;
    EXPECT_EQ(j.inicio, c.ini) << c.titulo;
    EXPECT_EQ(j.fim, c.fim) << c.titulo;
  }
  const JanelaContrato w = JanelaDoContrato(casos[0].titulo);
  EXPECT_TRUE(w.Contem("20100616"));
  EXPECT_TRUE(w.Contem("20100817"));
  EXPECT_FALSE(w.Contem("20100818"));
  EXPECT_FALSE(w.Contem("20100615"));
}

TEST(Backtest, HorasDuracoesEPeriodo) {
  Grafico g;
  for (const char* d : {"02/03/10 09:15", "02/03/10 11:00", "03/03/10 14:30", "04/03/10 10:00"}) g.datas.push_back(d);
  g.abe = {0, 10, 10, 10, 10};
  g.fech = {0, 10, 11, 10, 12};
  EntradaBacktest e;
  e.MeuLote = 100;
  const ListaSinaisExecutados l = {S(C, 1, "02/03/10 09:15", 1000), S(V, 2, "02/03/10 11:00", 1100),
                                   S(C, 3, "03/03/10 14:30", 1000)};
  ResultadoBacktest r = Estrategia(e, l, g.Barras());
  EXPECT_EQ(r.DVar(), "_09_14");
  // 1h45 closed, then open from 14:30 to the last bar's 10:00 next day.
  EXPECT_NEAR(r.DiasComp, (105.0 + 19.5 * 60) / 1440, 1e-9);
  EXPECT_EQ(r.sDataF, "20100304");
  EXPECT_NEAR(r.sTotal, 2 + (10 * 60 - 9 * 60 - 15) / 1440.0, 1e-9);

  // The date range's end lies past the last exit: the period runs to it,
  // but never past the last bar.
  Grafico d = TresBarras();
  EntradaBacktest f;
  f.MeuLote = 100;
  f.booData = true;
  f.DataEstF = "20101231";
  r = Estrategia(f, {S(C, 1, "04/01/10", 1000), S(V, 2, "05/01/10", 1100)}, d.Barras());
  EXPECT_EQ(r.DVar(), "0");
  EXPECT_EQ(r.sDataF, "20100106");
  EXPECT_DOUBLE_EQ(r.sTotal, 2);
  f.DataEstF = "20100105";
  r = Estrategia(f, {S(C, 1, "04/01/10", 1000), S(V, 2, "05/01/10", 1100)}, d.Barras());
  EXPECT_EQ(r.sDataF, "20100105");
}

TEST(Backtest, ModosDasCorridas) {
  const Grafico g = TresBarras();
  EntradaBacktest e;
  e.Aplic = kAplicOtimizacao;
  e.txtAplica = "abc";
  e.simbolo = "PETR4";
  e.fVar[0][0] = 12;
  e.fVar[1][0] = 26;
  e.fVar[0][2] = 5;
  e.estudoPainel[0] = ": IFR{[14_70_0]}";
  e.painelVisivel[0] = true;
  e.cboGraf2ComEstudo = true;
  e.MascaraCompra[0] = 1;
  ResultadoBacktest r = Estrategia(e, {}, g.Barras());
  EXPECT_DOUBLE_EQ(r.AplicInicial, 10000);  // a capital text that is no number
  EXPECT_EQ(r.TextoParametros, "1(12, 26) 3(5) ");
  EXPECT_EQ(r.Papel, "PETR4.D - 1(12, 26) 3(5) ");
  EXPECT_EQ(r.Nomes, ": IFR (14,70)");
  EXPECT_EQ(r.NumEntradas, 0);

  e.Aplic = kAplicBuscaLista;
  e.txtAplica = "25000";
  e.MeExcel = 2;
  e.cboPeriodo = "Intraday";
  e.cboIntra = "15";
  r = Estrategia(e, {}, g.Barras());
  EXPECT_TRUE(r.modoTabela);
  EXPECT_DOUBLE_EQ(r.AplicInicial, 25000);
  EXPECT_EQ(r.Papel, "PETR4.15");

  e.Aplic = 3000;
  r = Estrategia(e, {}, g.Barras());
  EXPECT_EQ(r.modo, ModoBacktest::Relatorio);
  EXPECT_EQ(r.Nomes, ": IFR");
}

}  // namespace
}  // namespace qv
