#pragma once
// What the tests of the strategy runs share: demo-like daily series along a
// wave, the symbols of a run over them, and a strategy on the price pane's
// study from the crossing of two averages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/numeros.h"
#include "platform/relogio.h"
#include "strategy/corridas/corrida_estrategia.h"
#include "strategy/signals/mascaras_estrategia.h"

namespace qv::teste {

// Daily bars on consecutive days from 04/01/2021 along a slow wave with a
// ripple and a drift, so that averages of different periods cross often.
inline SerieBarras SerieOnda(int n, double fase) {
  SerieBarras s;
  const int64_t base = DiasDesdeEpoca(2021, 1, 4);
  double anterior = 20;
  for (int k = 1; k <= n; ++k) {
    int a, m, d;
    DataDosDias(base + k - 1, a, m, d);
    Barra b;
    b.data = DataBarra{a * 10000 + m * 100 + d, 0, FormaData::Dia};
    const double p = 20 + 4 * std::sin(k * 0.07 + fase) + 0.8 * std::sin(k * 0.5 + fase) + 0.01 * k;
    b.abert = anterior;
    b.fech = std::round(p * 100) / 100;
    b.max = std::max(b.abert, b.fech) + 0.2;
    b.min = std::min(b.abert, b.fech) - 0.2;
    b.vol = 1000;
    anterior = b.fech;
    EXPECT_TRUE(s.Acrescenta(b));
  }
  return s;
}

// Daily bars of a reproducible random walk with swings of every size, its
// volume and number of trades varying from bar to bar.
inline SerieBarras SeriePasseio(int n) {
  SerieBarras s;
  uint32_t x = 12345;
  auto proximo = [&] {
    x = x * 1664525u + 1013904223u;
    return (x >> 8) / double(1u << 24);
  };
  const int64_t base = DiasDesdeEpoca(2021, 1, 4);
  double preco = 30;
  for (int k = 1; k <= n; ++k) {
    preco = std::max(5.0, preco + (proximo() - 0.5) * 1.6 + 0.4 * std::sin(k / 15.0));
    const double a = preco + (proximo() - 0.5) * 0.8, f = preco + (proximo() - 0.5) * 0.8;
    int ano, mes, dia;
    DataDosDias(base + k - 1, ano, mes, dia);
    Barra b;
    b.data = DataBarra{ano * 10000 + mes * 100 + dia, 0, FormaData::Dia};
    b.abert = std::round(a * 100) / 100;
    b.fech = std::round(f * 100) / 100;
    b.max = std::round((std::max(a, f) + proximo() * 0.5) * 100) / 100;
    b.min = std::round((std::min(a, f) - proximo() * 0.5) * 100) / 100;
    b.vol = std::round(500 + 1500 * proximo());
    b.neg = std::round(50 + 200 * proximo());
    EXPECT_TRUE(s.Acrescenta(b));
  }
  return s;
}

inline SimboloCorrida SimboloOnda(const std::string& nome, int n, double fase, int linha = 1) {
  SimboloCorrida s;
  s.simbolo = nome;
  s.titulo = nome + " (D) - DEMONSTRAÇÃO ON - Quorvex";
  s.linha = linha;
  s.serie = SerieOnda(n, fase);
  return s;
}

struct RegrasTeste {
  int CV = 0;
  int Acumula = 0;
  bool corretagem = false;
  bool stopLoss = false;
};

// A strategy on the price pane's study (slot 4): both sides from the
// crossing of two averages.
inline EstrategiaCorrida EstrategiaMedias(const CruzamentoMedias& fonte, const RegrasTeste& r = {}) {
  EstrategiaCorrida e;
  e.passe.Strat = true;
  e.passe.CV = r.CV;
  MCompVend(e.passe.mascaras, {false, false, false, true}, {false, false, false, true},
            {false, false, false, true}, {false, false, false, true});
  if (r.stopLoss) {
    e.passe.stops.booStop = true;
    e.passe.stops.booStopPR = false;
    e.passe.stops.booStopL = true;
    e.passe.stops.Stop1 = 3;
  }
  e.backtest.txtAplica = "10000";
  e.backtest.Acumula = r.Acumula;
  e.backtest.CV = r.CV;
  e.backtest.booCorret = r.corretagem;
  e.backtest.CorretF = 12.5;
  e.backtest.CorretP = 0.03;
  e.backtest.MascaraCompra = e.passe.mascaras.MascaraCompra;
  e.backtest.MascaraVenda = e.passe.mascaras.MascaraVenda;
  e.estudos = {{3, &fonte}};
  e.parametros[3] = {9, 21, 0, 0};
  return e;
}

// A run's report lines as one text, to compare runs whole.
inline std::string DescreveLinhas(const RelatorioConjunto& r) {
  std::string t;
  for (const LinhaRelatorioConjunto& l : r.linhas)
    t += l.Papel + "|" + l.Nomes + "|" + l.UltDataCompr + "|" + std::to_string(l.OperEntr) + "|" +
         std::to_string(l.OperSaida) + "|" + std::to_string(l.OperGanha) + "|" + TextoNumero(l.MaiorGanho) + "|" +
         TextoNumero(l.MaiorPerda) + "|" + std::to_string(l.MaxGanhoX) + "|" + std::to_string(l.MaxPerdaX) + "|" +
         TextoNumero(l.Aplic) + "|" + TextoNumero(l.CorrEmo) + "\n";
  return t;
}

}  // namespace qv::teste
