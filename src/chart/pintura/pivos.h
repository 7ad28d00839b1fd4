#pragma once
// Pivot points: the per-day aggregates of a chart's bars (open, high, low
// and close of every trading day, and for every bar its own day and the
// trading day before it), the source period of each bar's levels and the
// records of them; the levels' arithmetic is indicadores/estudo_pivos.h.
//
// Day keys are yymmdd numbers (a bar of 15/12/26 has key 261215); keys rise
// with the date within one century. Only the days of keys 100000 to 990000
// (the years 2010 to 2098) carry aggregates; the custom-study formulas read
// them by key, so a day outside that range reads as 0 there.
//
// The source of a bar's levels follows the chart's period: the day before
// the bar's day on an intraday chart, the week before the newest loaded week
// on a daily chart, the month before the newest loaded month on a weekly
// chart. A bar without a source (the first day of the series, a day outside
// the key range, a walk that found nothing before the newest week or month)
// has no levels: the levels read 0 and no line is drawn for it.
//
// Plain C++, no allocation once the aggregates have room for the series.
#include "chart/carga/serie_barras.h"
#include "indicadores/estudo_pivos.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

inline constexpr int32_t kChaveDiaMinima = 100000;
inline constexpr int32_t kChaveDiaMaxima = 990000;

// yymmdd of a yyyymmdd date.
constexpr int32_t ChaveDoDia(int32_t diaAMD) { return diaAMD % 1000000; }

// The day aggregates of one chart window (CarregaPivot). They live as long
// as the window; Carrega rebuilds them when the newest bar changed and
// otherwise only brings the newest day up to date.
class AgregadosDia {
 public:
  AgregadosDia();

  // CarregaPivot: rebuilds (or updates the newest day of) the aggregates from
  // the series. `ultDataPivot` is the window's marker, the date text of the
  // newest bar at the last rebuild; a symbol load, a period switch and a
  // history-depth switch set it to "0", which forces the next rebuild.
  void Carrega(const SerieBarras& serie, std::string& ultDataPivot);

  // Day key of bar i and of the trading day before bar i's day (0 on the
  // first day of the series, for bar 0 and for bars outside the series).
  int32_t ChaveDia(int i) const;
  int32_t ChaveDiaAnterior(int i) const;

  // Aggregates of the day with key k; 0 for a key with no day.
  double AbertDia(int32_t chave) const;
  double MaxDia(int32_t chave) const;
  double MinDia(int32_t chave) const;
  double FechDia(int32_t chave) const;
  // True when the day of key k has aggregates.
  bool TemDia(int32_t chave) const { return Indice(chave) >= 0; }

  // Bars covered by the last rebuild.
  int Barras() const { return static_cast<int>(chaveDia_.size()) - 1; }

  // Open, high, low and close of the trading day before bar i's day; false
  // when that day has no aggregates (the first day, a key out of range).
  bool DiaAnterior(int i, double& abert, double& max, double& min, double& fech) const;

 private:
  struct Dia {
    int32_t chave = 0;
    double abert = 0, max = 0, min = 0, fech = 0;
  };
  int Indice(int32_t chave) const;  // position in dias_, -1 when none
  void Reconstroi(const SerieBarras& serie);

  // Per bar, 0 to n (entry 0 stays 0). Keys are stored whatever their range.
  std::vector<int32_t> chaveDia_, chaveAnterior_;
  // Per bar, the position in dias_ of the day before (-1: none).
  std::vector<int32_t> posAnterior_;
  // Days in ascending key order (the series is in ascending date order).
  std::vector<Dia> dias_;
};

// Index futures (symbol beginning "IND" or "WIN") go to multiples of 5 and
// dollar futures ("DOL", "WDO") to multiples of 0,5, halves away from zero,
// when the chart's title carries "(BMF)" and the pivot is above 1000; other
// charts keep their levels.
void ArredondaNiveisFuturo(NiveisPivo& niveis, std::string_view simbolo, std::string_view titulo);

// Bars per trading day of an intraday chart: 420 minutes over the interval
// (cboIntra's text, in minutes), halves to even; for a series shorter than
// five such days plus one bar, n / 5 - 1 the same way. 0 when the interval
// is not a positive number.
int BarrasPorDia(std::string_view intervalo, int n);

// First bar that gets levels on an intraday chart: the first bar of the
// last 5 x q bars whose day began inside them (a day cut at the window's
// start is left out whole). 0 when no bar qualifies (q not above 0).
int PrimeiraBarraPivoIntraday(const SerieBarras& serie, int q);

// Source high, low and close of a daily or weekly chart's levels.
struct FontePivo {
  bool ok = false;  // a source was found
  double max = 0, min = 0, fech = 0;
  int32_t fim = 0;  // E: the date (yyyymmdd) of the newest bar of the source period
};

// The week before the newest loaded week. Walking back from a bar, a week
// goes on while the weekday falls (0 Saturday, 1 Sunday, 2 Monday ... 6
// Friday), so a Monday after a Friday holiday closes the week before on its
// Thursday and a newest bar on a Friday still looks one week back.
FontePivo FontePivoSemanal(const SerieBarras& serie);
// The month before the newest loaded month.
FontePivo FontePivoMensal(const SerieBarras& serie);
// The day before bar i's day.
FontePivo FontePivoDiaAnterior(const AgregadosDia& dias, int i);

// Period letter of the chart: 'I', 'D' or 'S' get levels; any other none.
bool PeriodoComPivos(char periodo);

// Records of the levels in settings application "DeZoz" (section yyyymmdd of
// today, key the level's general text, value "<symbol>:<window>-<level>"),
// kept for the first staff code. It remembers what it wrote so that a paint
// rewrites nothing that has not changed.
class RegistroPivos {
 public:
  // Writes a setting of application "DeZoz"; true when it is stored.
  using Gravador = std::function<bool(std::string_view secao, std::string_view chave, std::string_view valor)>;

  // Writes the seven records of one bar in the order R3, R2, R1, Pivot,
  // S1, S2, S3 (levels of equal value share a key: the later one's text
  // stays), skipping what is already written with the same value today.
  void Grava(const NiveisPivo& niveis, std::string_view simbolo, int janela, int32_t hojeAMD,
             const Gravador& grava);

 private:
  int32_t secao_ = 0;
  std::vector<std::pair<std::string, std::string>> gravados_;  // key -> value, today
};

}  // namespace qv
