#pragma once
// The series a composite study of an auxiliary pane computes from the bars
// and its parameters, with the one whose sign is each bar's verdict: what
// its painter draws and what a strategy run replays, from one calculation.
#include "chart/carga/serie_barras.h"

#include <array>
#include <string_view>
#include <vector>

namespace qv {

struct EntradaComposto {
  const SerieBarras& serie;
  std::string_view legenda;       // the pane's caption
  std::array<double, 4> v{};      // the pane's parameters fVar1..fVar4
  int CV = 0;                     // the strategy's side: 0 bought, 1 sold
};

struct SeriesComposto {
  std::array<std::vector<double>, 8> s;  // each as long as the series' closes
  size_t veredicto = 0;                  // the series whose sign is the verdict
};

// The series of the study with caption `legenda`; false for a caption
// the runs do not read yet.
bool SeriesDoComposto(const EntradaComposto& e, SeriesComposto& saida);
bool TemSeriesComposto(std::string_view legenda);

// Each study's own calculation (the table above chooses one).
void SeriesSuperContagem(const EntradaComposto& e, SeriesComposto& saida);
void SeriesSuperAE(const EntradaComposto& e, SeriesComposto& saida);
void SeriesAcumulacaoEstatistica(const EntradaComposto& e, SeriesComposto& saida);
void SeriesAcumulacaoCandles(const EntradaComposto& e, SeriesComposto& saida);
void SeriesSuperSwingTrade(const EntradaComposto& e, SeriesComposto& saida);
void SeriesSuperViraMao(const EntradaComposto& e, SeriesComposto& saida);
void SeriesSuperSinal(const EntradaComposto& e, SeriesComposto& saida);
void SeriesSuperDayTradeOpcoes(const EntradaComposto& e, SeriesComposto& saida);
void SeriesSuperAgulhadas(const EntradaComposto& e, SeriesComposto& saida);

}  // namespace qv
