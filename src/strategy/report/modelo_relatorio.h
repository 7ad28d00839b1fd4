#pragma once
// The strategy report as values and texts, apart from pixels: what the
// back-test hands the report window, what the window reads of the chart,
// and every text, statistic and rating the page shows. The drawing
// (desenho_relatorio.h) places them; the window's commands read the
// texts of the filters, the hours and the value under the pointer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/pintura/filtros_estrategia.h"
#include "strategy/backtest/backtest.h"

namespace qv {

// The window's public values, filled from one back-test.
struct ValoresRelatorio {
  int OperEntr = 0, OperSaida = 0, OperGanha = 0, Oper = 0;
  std::string Nomes;
  double DiasComp = 0;
  double MaiorGanho = 0, MaiorPerda = 0;
  double Inicial = 0, Aplic = 0;
  std::string UltDataCompr;
  int MaxGanhoX = 0, MaxPerdaX = 0;
  std::string sDataF;
  double CorrEmo = 0;
  double sTotal = 0;
  std::vector<double> resultados;  // the net results, in order
  bool intraday = false;
  std::vector<int> horas;          // entry hour of each result
};

ValoresRelatorio ValoresDoResultado(const ResultadoBacktest& r);

// What the report reads of the chart window whose strategy was tested.
struct GraficoRelatorio {
  std::string DataEst;  // yyyymmdd; empty: the tested period starts at D0
  bool booData = false;
  std::string D0;
  int CV = 0;
  std::string lblTit;
  long LoteMeu = 0;
  FiltrosEstrategia filtros;  // the report shows the excluded days and times
};

// "2 dias 13h 30min ": the average length of one operation. Minutes that
// round to a whole hour carry into the hour.
std::string DuracaoMedia(double diasComp, int operEntr);

// yyyymmdd as dd/mm/yy.
std::string DataCurtaAMD(const std::string& amd);

// "Op. Comprado - De 04/01/10 até 30/12/11".
std::string LinhaPeriodo(const GraficoRelatorio& g, const std::string& sDataF);

// The red exclusions line; empty without a filter.
std::string TextoExclusoes(const GraficoRelatorio& g);

// The chart title's period and symbol, " - " and the caption; empty when
// the title has no " -".
std::string LinhaEstrategia(const std::string& lblTit, const std::string& nomes);

// A count as the page writes it: a sign place in front, a blank behind.
std::string TextoContagem(long v);

// What the walks over the results gather.
struct EstatisticasRelatorio {
  double P = 0, T = 0;                 // peak and trough of the running total
  int n = 0;
  double S1 = 0, S2 = 0, s = 0;
  double Gmax = 0, Gmin = 0;
  std::array<int, 24> horaConta{};     // operations entered per hour
  std::array<double, 24> horaSoma{};   // and the sum of their results
};

EstatisticasRelatorio Estatisticas(const ValoresRelatorio& v);

// The rating: the quotient sqrt(N) x m / s with N the operations per 365
// days (at most 250), rounded to one decimal. Without a quotient (fewer
// than two operations, s = 0, D = 0) or with m <= 0 the lowest band.
std::string Classificacao(double m, double s, int n, double D);

// One row of the statistics block: label, value (empty when its division
// has no result), colour, and how far the row counter moves after it.
struct LinhaEstatistica {
  std::string rotulo, valor;
  uint32_t cor = 0;
  int passo = 1;
};

// Rows 1 to 9 of the statistics (the final balance is drawn apart).
std::vector<LinhaEstatistica> LinhasEstatisticas(const ValoresRelatorio& v, const EstatisticasRelatorio& e,
                                                 double D);
// Whether the balance ended above the initial capital: blue rows, else red.
inline bool Ganhou(const ValoresRelatorio& v) { return v.Aplic > v.Inicial; }

// The hourly balance text ("Hora: 10\r\nOperações: 2\r\nSaldo: 35\r\n\r\n"
// per hour with operations), empty on daily charts.
std::string TextoDasHoras(const ValoresRelatorio& v, const EstatisticasRelatorio& e);

// The filters box of "Ver Filtros".
std::string TextoDosFiltros(const GraficoRelatorio& g);

// The value grids of the two charts, 101 x 101 cells (x first), and the
// bands they stand in.
struct GradesRelatorio {
  std::vector<double> diagrama = std::vector<double>(101 * 101, 0.0);
  std::vector<double> evolucao = std::vector<double>(101 * 101, 0.0);
  double TopoDiagrama = 0, BaseDiagrama = 0, TopoEvolucao = 0, BaseEvolucao = 0;
  static int Indice(int x, int y) { return x * 101 + y; }
  void Limpa();
  // Stores v at the cell of the point; a point outside the grid stores nothing.
  static void Guarda(std::vector<double>& g, double x, double y, double v);
};

// What the label under the pointer shows.
struct LeituraPonteiro {
  bool visivel = false;
  std::string texto;
  uint32_t cor = 0;
};

LeituraPonteiro LeituraSobOPonteiro(const GradesRelatorio& g, double X, double Y);

// Colours (0x00BBGGRR).
inline constexpr uint32_t kCorPreta = 0x000000, kCorAzul = 0xFF0000, kCorVermelha = 0x0000FF,
                          kCorVerdeEscuro = 0x00C000, kCorMagenta = 0xFF00FF;

}  // namespace qv
