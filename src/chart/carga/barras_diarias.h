#pragma once
// Daily bars from the quote rows of tblCot, as the load's main query returns
// them (ascending Data). The rows are taken as the database holds them, all
// texts: prices and money in whole hundredths, Vol and Neg as counts, "V"
// (or nothing) where a row has no trade data; in the main database (IBOV)
// the value columns are scrambled, in a symbol's own database plain.
//
// The bars go into a series that is either fresh or already holds bars (a
// cached daily series): a row older than the newest bar never appends or
// reorders anything, a row of the newest bar's day replaces that bar (the
// database is the newer word on it), later rows are appended. So a series
// restored up to some day and extended with the rows from that day on is
// the same series a fresh build from all rows gives. A live bar (a bar whose
// date carries a time) is replaced by a row of its day; the caller drops it
// before appending rows of later days.
#include "chart/carga/serie_barras.h"
#include "common/embaralha.h"

#include <span>
#include <string>
#include <vector>

namespace qv {

struct LinhaCotacao {
  std::string Papel, Data, Abert, Max, Min, Fech, Reais, Vol, Neg;
  std::string Valor;  // the day's tblDolar rate (reais per dollar x 10000); dollar charts only
};

struct OpcoesBarrasDiarias {
  // Rows of the main database: value columns scrambled, other skip test.
  bool bancoPrincipal = false;
  // Chart shown in dollars: each bar's prices divided by Valor / baseDolar.
  bool emDolar = false;
  // 10000 (prices in dollars at each day's rate), or the newest rate
  // (prices in reais at the newest rate).
  double baseDolar = 10000;
  // false: the rate (Valor / baseDolar) is kept in FatorDolar but the prices
  // stay in reais, for a series that is cached and converted afterwards
  // (ConverteParaDolar).
  bool divideDolar = true;
  // The newest bars kept; older ones are dropped whole.
  int capacidade = kBarrasPorCarga;
  // Scrambler parameters of the main database; null: the process's own.
  const ParametrosEmbaralha* embaralha = nullptr;
};

// A row that made no bar because a value in it cannot be read.
struct LinhaPulada {
  int indice = -1;     // into the rows given
  std::string motivo;  // which day and which value, for the user: 15/03/2024 (Min inválido "abc")
};

struct ResultadoBarrasDiarias {
  bool ok = true;        // false only when the dollar base refused the whole build
  std::string motivo;    // why, for the caller's report
  int acrescentadas = 0;   // bars appended
  int substituidas = 0;    // rows that replaced the newest bar of their day
  int ignoradas = 0;       // rows passed over (no trade data, not a daily row, older than the series)
  int descartadas = 0;     // oldest bars dropped by the capacity
  std::vector<LinhaPulada> puladas;  // unreadable rows, in row order
};

// Appends the bars of `linhas` to `serie`. A row that cannot become a bar (a
// bad date, a price, count or rate that is not a number in either decimal
// form, a rate not above 0) is passed over and listed in `puladas`; the rows
// after it still load, so one damaged day never hides the newer history. A
// base not above 0 on a dollar chart refuses the build before any row.
ResultadoBarrasDiarias AcrescentaBarrasDiarias(SerieBarras& serie, std::span<const LinhaCotacao> linhas,
                                               const OpcoesBarrasDiarias& opcoes);

}  // namespace qv
