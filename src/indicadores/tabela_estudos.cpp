/*
 * Builds the table that describes the studies and answers lookups in it. A row joins texts, input
 * series, options with their defaults, output line names, a kernel and a start function. The
 * kernels bring the typed calculations to one signature: they decode the options, then give
 * RodaKernel the series they need, the number of lines they write and a lambda that does the work.
 * The start functions decode the same options and give 0 when these cannot be used. The table is
 * built on the first call of TabelaEstudos and does not change afterwards, so the lookups can
 * return pointers and views into it.
 */
#include "indicadores/tabela_estudos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "indicadores/bollinger.h"
#include "indicadores/estudo_didi.h"
#include "indicadores/estudo_hilo.h"
#include "indicadores/estudo_medias.h"
#include "indicadores/estudo_pivos.h"
#include "indicadores/estudo_sar.h"
#include "indicadores/media_volume.h"
#include "indicadores/osc_cci.h"
#include "indicadores/osc_estocastico.h"
#include "indicadores/osc_forca_elder.h"
#include "indicadores/osc_ifr.h"
#include "indicadores/osc_momento.h"
#include "indicadores/osc_obv.h"
#include "indicadores/osciladores_kernels.h"
#include "indicadores/tabela_compostos.h"

namespace qv {

namespace {

using Serie = SerieDoEstudo;

// The option is decoded before RodaKernel is called, and the lambda tests it before dereferencing
// it, so an option that does not decode makes the calculation return false. The test has to stay
// on the left of the &&. The other kernels with whole-number options follow the same pattern.
bool KernelIFR(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Fechamento}, r, 1, [&] { return p && CalculaIFR(s.fech, *p, r[0]); });
}
// Has to read the same option as KernelIFR, or the start given here would no longer describe the
// line the kernel writes. The 0 stands for options that do not decode.
int InicioIFRDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioIFR(*p) : 0;
}

// Three rows share this kernel: the histogram, the MACD and the two together. All three lines are
// computed whichever row asks, in the order of kLinhasMACD, so r[0] is the MACD, r[1] the signal
// and r[2] the histogram.
bool KernelMACD(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto a = OpcaoInteira(o, 0), b = OpcaoInteira(o, 1), c = OpcaoInteira(o, 2);
  return RodaKernel(s, {Serie::Fechamento}, r, 3,
              [&] { return a && b && c && CalculaMACD(s.fech, *a, *b, *c, r[0], r[1], r[2]); });
}
int InicioMACDDe(OpcoesEstudo o) {
  const auto a = OpcaoInteira(o, 0), b = OpcaoInteira(o, 1), c = OpcaoInteira(o, 2);
  return a && b && c ? InicioMACD(*a, *b, *c) : 0;
}

// Serves both the slow and the fast stochastic rows, with the lines in the order of
// kLinhasEstocastico. Only option 0 is read; the fast row's second option has no effect on the
// numbers.
bool KernelEstocastico(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Maxima, Serie::Minima, Serie::Fechamento}, r, 3, [&] {
    return p && CalculaEstocastico(s.max, s.min, s.fech, *p, SaidaEstocastico{r[0], r[1], r[2]});
  });
}
// The two stochastic rows differ in their start function, not in their kernel: each gives the
// start that belongs to its own oscillator.
int InicioEstocasticoLentoDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioEstocasticoLento(*p) : 0;
}
int InicioEstocasticoRapidoDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioEstocasticoRapido(*p) : 0;
}

// The momentum's period may have a fraction.
bool KernelMomento(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  // The option is taken raw from o[0] instead of through OpcaoInteira, which is why the empty span
  // has to be tested by hand before the read.
  return RodaKernel(s, {Serie::Fechamento}, r, 1, [&] {
    if (o.empty()) return false;
    // The calculation is asked for bars 1 to n only, so the whole line is cleared first; otherwise
    // bar 0 would keep whatever the caller's buffer held.
    std::fill(r[0].begin(), r[0].end(), kSemValor);
    // The last bar's index, not the count: five closes give n = 4.
    const int n = static_cast<int>(s.fech.size()) - 1;
    return CalculaMomento(s.fech, o[0], 1, n, r[0]);
  });
}
int InicioMomentoDe(OpcoesEstudo o) { return o.empty() ? 0 : InicioMomento(o[0]); }

bool KernelOBV(const SeriesEstudo& s, OpcoesEstudo, SaidasEstudo r) {
  return RodaKernel(s, {Serie::Fechamento, Serie::Volume}, r, 1, [&] { return CalculaOBV(s.fech, s.vol, r[0]); });
}
// There are no options to check, so the start is the same for any call.
int InicioOBVDe(OpcoesEstudo) { return 1; }

// The oscillator's own three lines, short, middle and long. KernelAgulhadasDidi is a different
// study with averages of its own; the two share no code.
bool KernelOscDidi(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto a = OpcaoInteira(o, 0), b = OpcaoInteira(o, 1), c = OpcaoInteira(o, 2);
  return RodaKernel(s, {Serie::Fechamento}, r, 3,
              [&] { return a && b && c && CalculaOscDidi(s.fech, *a, *b, *c, r[0], r[1], r[2]); });
}
int InicioOscDidiDe(OpcoesEstudo o) {
  const auto a = OpcaoInteira(o, 0), b = OpcaoInteira(o, 1), c = OpcaoInteira(o, 2);
  return a && b && c ? InicioOscDidi(*a, *b, *c) : 0;
}

// Both options must decode, here and in InicioForcaElderDe. The second is the first bar in view,
// and it takes part in the calculation as well as in the start, so the same series can give other
// values when it changes.
bool KernelForcaElder(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0), primeira = OpcaoInteira(o, 1);
  return RodaKernel(s, {Serie::Fechamento, Serie::Volume}, r, 1,
              [&] { return p && primeira && CalculaForcaElder(s.fech, s.vol, *p, *primeira, r[0]); });
}
int InicioForcaElderDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0), primeira = OpcaoInteira(o, 1);
  return p && primeira ? InicioForcaElder(*p, *primeira) : 0;
}

bool KernelCCI(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Maxima, Serie::Minima, Serie::Fechamento}, r, 1,
              [&] { return p && CalculaCCI(s.max, s.min, s.fech, *p, r[0]); });
}
int InicioCCIDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioCCI(*p) : 0;
}

// The lines come out as DI+, DI- and ADX, the order of kLinhasDMI.
bool KernelDMI(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Maxima, Serie::Minima, Serie::Fechamento}, r, 3,
              [&] { return p && CalculaDMI(s.max, s.min, s.fech, *p, r[0], r[1], r[2]); });
}
int InicioDMIDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioDMI(*p) : 0;
}

bool KernelTrix(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Fechamento}, r, 2, [&] { return p && CalculaTrix(s.fech, *p, r[0], r[1]); });
}
int InicioTrixDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioTrix(*p) : 0;
}

// --- price-pane studies -----------------------------------------------------
// Their typed forms write a range of bars; through the table every bar of
// the series, bar 0 without value.

bool KernelBollinger(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Fechamento}, r, 3, [&] {
    if (!p) return false;
    // All three bands are cleared before the calculation, which is given bars 1 to n and so is not
    // asked for bar 0.
    for (size_t l = 0; l < 3; ++l) std::fill(r[l].begin(), r[l].end(), kSemValor);
    const int n = static_cast<int>(s.fech.size()) - 1;
    return CalculaBollinger(s.fech, *p, 1, n, r[0], r[1], r[2]);
  });
}
int InicioBollingerDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  return p ? InicioBollinger(*p) : 0;
}

// Options: period, first bar, factor (the envelopes' multiplier).
bool KernelMediaSimples(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0), inicio = OpcaoInteira(o, 1);
  return RodaKernel(s, {Serie::Fechamento}, r, 1, [&] {
    // The factor is read straight from o[2], so the size test must come before the call below; the
    // first bar must be 1 or later, since bar 0 holds no value.
    if (!p || !inicio || *inicio < 1 || o.size() < 3) return false;
    const int n = static_cast<int>(s.fech.size()) - 1;
    return MediaSimples(s.fech, *p, *inicio, n, o[2], r[0]);
  });
}
int InicioMediaSimplesDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0), inicio = OpcaoInteira(o, 1);
  // The start is the first bar asked for, without the period added: period 4 and first bar 1 give
  // 1, not 4. The conditions follow the kernel's and add a period of at least 1 and a finite
  // factor.
  return p && inicio && *p >= 1 && *inicio >= 1 && o.size() >= 3 && std::isfinite(o[2]) ? *inicio : 0;
}

bool KernelMediaExponencial(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0);
  return RodaKernel(s, {Serie::Fechamento}, r, 1, [&] {
    const int n = static_cast<int>(s.fech.size()) - 1;
    return p && MediaExponencial(s.fech, *p, n, r[0]);
  });
}
int InicioMediaExponencialDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0);
  // The period is tested before InicioMediaExponencial sees it, so zero and negative periods give
  // 0.
  return p && *p >= 1 ? InicioMediaExponencial(*p) : 0;
}

// Options: period, the bar the average is seeded at.
bool KernelMediaVolume(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcaoInteira(o, 0), de = OpcaoInteira(o, 1);
  return RodaKernel(s, {Serie::Volume}, r, 1, [&] {
    if (!p || !de || *de < 1) return false;
    // The seeded average is given bars from *de on, so the line is cleared first and the bars
    // before the seed stay without value.
    std::fill(r[0].begin(), r[0].end(), kSemValor);
    const int n = static_cast<int>(s.vol.size()) - 1;
    return MediaMovelSemeada(s.vol, *p, *de, n, r[0]);
  });
}
int InicioMediaVolumeDe(OpcoesEstudo o) {
  const auto p = OpcaoInteira(o, 0), de = OpcaoInteira(o, 1);
  // The clamp keeps a negative start from leaving the function; callers see 0 instead.
  return p && de && *de >= 1 ? std::max(0, InicioMediaMovelSemeada(*p, *de)) : 0;
}

// Options: step, maximum, smoothing (1 or 2). The walk goes to the last bar;
// the lines are the mark, the direction (+1, -1) and the reversal level.
std::optional<ParametrosSar> OpcoesSar(OpcoesEstudo o) {
  // Option 2 is decoded first on purpose: if it is there, the span holds at least three options,
  // and o[0] and o[1] can be read without a size test of their own. Moving the isfinite tests
  // ahead of it would lose that guard.
  const auto suave = OpcaoInteira(o, 2);
  if (!suave || (*suave != 1 && *suave != 2) || !std::isfinite(o[0]) || !std::isfinite(o[1])) return std::nullopt;
  return ParametrosSar{o[0], o[1], *suave};
}
bool KernelSar(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcoesSar(o);
  return RodaKernel(s, {Serie::Maxima, Serie::Minima}, r, 3, [&] {
    const int n = static_cast<int>(s.max.size()) - 1;
    // CalculaSar does not return a bool, so TemValor turns its result into the kernel's success
    // flag. The lines are ordered as in kLinhasSar: mark, direction, reversal.
    return p && TemValor(CalculaSar(s.max, s.min, n, *p, SaidaSarNumerica{r[0], r[1], r[2]}));
  });
}
// The start does not depend on the values of the options, only on whether OpcoesSar accepts them.
int InicioSarDe(OpcoesEstudo o) { return OpcoesSar(o) ? InicioSar() : 0; }

// Options: period, breakout mode (1 to 3), the strategy's side (0 bought, 1
// sold). Over the whole series, signals included.
std::optional<ParametrosHiLo> OpcoesHiLo(OpcoesEstudo o) {
  const auto periodo = OpcaoInteira(o, 0), modo = OpcaoInteira(o, 1), lado = OpcaoInteira(o, 2);
  // The single check for both KernelHiLo and InicioHiLoDe, so they refuse the same options. Mode 4
  // or side 2 gives nullopt, which becomes false in the kernel and 0 in the start.
  if (!periodo || !modo || !lado || *periodo < 1 || *modo < 1 || *modo > 3 || (*lado != 0 && *lado != 1))
    return std::nullopt;
  return ParametrosHiLo{*periodo, *modo, *lado};
}
bool KernelHiLo(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto p = OpcoesHiLo(o);
  return RodaKernel(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento}, r, 5, [&] {
    // The 1 is the first bar, and InicioHiLoDe passes the same 1 to InicioHiLo; changing one
    // without the other would put the start out of step with the lines.
    return p && CalculaHiLo(s.abert, s.max, s.min, s.fech, 1, *p, true,
                            SaidaHiLoNumerica{r[0], r[1], r[2], r[3], r[4]});
  });
}
int InicioHiLoDe(OpcoesEstudo o) {
  const auto p = OpcoesHiLo(o);
  return p ? InicioHiLo(1, *p) : 0;
}

// Options: the periods of the short, middle and long averages and their
// kind (0 simple, 1 exponential, as the two Didi menu items). The averages
// are lines of their own (the needles read them), each as the averages
// step gives it: the simple one from bar 1, the exponential one from the
// bar after its seed.
struct OpcoesDidi {
  // In the order short, middle, long, which is also the order of the options and of the lines
  // r[2], r[3] and r[4]. The order is not checked against the lengths: a short period above the
  // long one is accepted.
  int periodo[3];
  bool exponencial;
};
// Reads options 0 to 2 as periods of at least 1 and option 3 as the kind. One bad option refuses
// them all, so a returned value has its four fields filled from valid options.
std::optional<OpcoesDidi> LeOpcoesDidi(OpcoesEstudo o) {
  OpcoesDidi d{};
  for (size_t k = 0; k < 3; ++k) {
    const auto p = OpcaoInteira(o, k);
    if (!p || *p < 1) return std::nullopt;
    d.periodo[k] = *p;
  }
  const auto tipo = OpcaoInteira(o, 3);
  if (!tipo || (*tipo != 0 && *tipo != 1)) return std::nullopt;
  d.exponencial = *tipo == 1;
  return d;
}
bool KernelAgulhadasDidi(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  const auto d = LeOpcoesDidi(o);
  return RodaKernel(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento}, r, 5, [&] {
    if (!d) return false;
    const int n = static_cast<int>(s.fech.size()) - 1;
    for (size_t k = 0; k < 3; ++k) {
      const int p = d->periodo[k];
      const std::span<double> media = r[2 + k];
      if (!d->exponencial) {
        if (!MediaSimples(s.fech, p, 1, n, 1.0, media)) return false;
        // The simple average is asked for from bar 1, so bar 0 is marked as without value by hand.
        media[0] = kSemValor;
      } else {
        // The seed sits at bar p + 1: a period of 3 clears bar 4 and the line begins at bar 5. The
        // clearing comes after the average is complete, since the later bars are built from the
        // seed, and before AgulhadasDidi, which must not see it as a value. The comparison with n
        // keeps the index inside a series too short to reach the seed.
        if (!MediaExponencial(s.fech, p, n, media)) return false;
        // The seed is where the line starts from, not a value of its own.
        if (p + 1 <= n) media[static_cast<size_t>(p) + 1] = kSemValor;
      }
    }
    return AgulhadasDidi(s.abert, s.max, s.min, s.fech, r[2], r[3], r[4], n, SaidaDidiNumerica{r[0], r[1]});
  });
}
int InicioAgulhadasDidiDe(OpcoesEstudo o) {
  const auto d = LeOpcoesDidi(o);
  if (!d) return 0;
  // The longest period decides, because all three averages must have a value. With the defaults 3,
  // 8 and 20 the exponential kind seeds the last at bar 21, so the start is 20 + 2 = 22; the
  // simple kind starts at 1 whatever the periods.
  return d->exponencial ? std::max({d->periodo[0], d->periodo[1], d->periodo[2]}) + 2 : 1;
}

// Every bar a source period: the levels in force on bar i from bar i - 1's
// high, low and close.
bool KernelPivos(const SeriesEstudo& s, OpcoesEstudo, SaidasEstudo r) {
  return RodaKernel(s, {Serie::Maxima, Serie::Minima, Serie::Fechamento}, r, 7, [&] {
    const size_t tam = s.fech.size();
    // A series shorter than the start is cleared only up to its own length, so the fill cannot run
    // past the data.
    for (size_t l = 0; l < 7; ++l) std::fill_n(r[l].begin(), std::min<size_t>(tam, InicioPivos()), kSemValor);
    // Relies on InicioPivos() being at least 1, as the body reads bar i - 1. The levels of bar 5
    // come from bar 4 alone, so the bar being drawn does not alter its own levels.
    for (size_t i = InicioPivos(); i < tam; ++i) {
      // The close comes first in this call, before the high and the low, unlike the order in which
      // the series are listed above. All three are plain numbers, so a swap would compile.
      const NiveisPivo v = CalculaNiveisPivo(s.fech[i - 1], s.max[i - 1], s.min[i - 1]);
      // The line numbers follow kLinhasPivos: the pivot, the three resistances, then the three
      // supports.
      r[0][i] = v.Pivot, r[1][i] = v.PivotR1, r[2][i] = v.PivotR2, r[3][i] = v.PivotR3;
      r[4][i] = v.PivotS1, r[5][i] = v.PivotS2, r[6][i] = v.PivotS3;
    }
    return true;
  });
}
int InicioPivosDe(OpcoesEstudo) { return InicioPivos(); }

// --- the rows' parts --------------------------------------------------------
constexpr SerieDoEstudo kFech[] = {Serie::Fechamento};
// Must name the same series as the RodaKernel calls of KernelOBV and KernelForcaElder, whose rows
// use it. The row states the inputs and the kernel states them again; nothing in this code
// compares the two lists.
constexpr SerieDoEstudo kFechVol[] = {Serie::Fechamento, Serie::Volume};
// Shared by the stochastics, CCI, DMI and pivot rows, so adding a series here for one of them
// changes all.
constexpr SerieDoEstudo kMaxMinFech[] = {Serie::Maxima, Serie::Minima, Serie::Fechamento};

// In these option arrays the position is what the kernels go by: element 0 is what OpcaoInteira(o,
// 0) reads, and OpcoesPadrao writes the defaults in the same order. Reordering an array without
// its kernel would silently swap the parameters.
constexpr OpcaoDoEstudo kOpcoesIFR[] = {
    {"períodos", 0, 10, "Digite o número de períodos para o cálculo do Índice de Força Relativa."}};
constexpr OpcaoDoEstudo kOpcoesMACD[] = {
    {"períodos rápidos", 0, 12, "Digite o número de períodos para a primeira parte do cálculo da curva MACD."},
    {"períodos lentos", 1, 26, "Digite o número de períodos para a segunda parte do cálculo da curva MACD."},
    {"períodos do sinal", 2, 9, "Digite o número de períodos para a curva sinal do MACD."}};
constexpr OpcaoDoEstudo kOpcoesEstLento[] = {
    {"períodos", 0, 9, "Digite o número de períodos para o cálculo do oscilador Estocástico Lento."}};
constexpr OpcaoDoEstudo kOpcoesEstRapido[] = {
    {"períodos", 0, 14, "Digite o número de períodos para o cálculo do oscilador Estocástico Rápido."},
    {"com o lento", 1, 1, "Deseja visualizar o Estocástico Lento no mesmo gráfico. Sim=1. Não=0."}};
constexpr OpcaoDoEstudo kOpcoesMomento[] = {
    {"períodos", 0, 10, "Digite o número de períodos para o cálculo do Momento."}};
constexpr OpcaoDoEstudo kOpcoesDidi[] = {
    {"períodos da curta", 0, 3, "Digite o número de períodos para o cálculo da Média Móvel Simples 1."},
    {"períodos da média", 1, 8, "Digite o número de períodos para o cálculo da Média Móvel Simples 2."},
    {"períodos da longa", 2, 20, "Digite o número de períodos para o cálculo da Média Móvel Simples 3."}};
constexpr OpcaoDoEstudo kOpcoesElder[] = {
    {"períodos", 0, 13, "Digite o número de períodos para o cálculo do Índice de Força (Elder)."},
    {"primeira barra vista", -1, 1, ""}};
constexpr OpcaoDoEstudo kOpcoesCCI[] = {
    {"períodos", 0, 20, "Digite o número de períodos para o cálculo do Commodity Channel Index (CCI)."}};
constexpr OpcaoDoEstudo kOpcoesDMI[] = {
    {"períodos", 0, 14, "Digite o número de períodos para o cálculo do Movimento Direcional - DMI."}};
constexpr OpcaoDoEstudo kOpcoesTrix[] = {{"períodos", 0, 14, "Digite o número de períodos para o cálculo do Trix."}};

constexpr SerieDoEstudo kVol[] = {Serie::Volume};
constexpr OpcaoDoEstudo kOpcoesBollinger[] = {{"períodos", -1, 20, ""}};
constexpr OpcaoDoEstudo kOpcoesMediaSimples[] = {
    {"períodos", -1, 4, ""}, {"primeira barra", -1, 1, ""}, {"fator", -1, 1, ""}};
constexpr OpcaoDoEstudo kOpcoesMediaExponencial[] = {{"períodos", -1, 4, ""}};
constexpr OpcaoDoEstudo kOpcoesMediaVolume[] = {{"períodos", -1, 21, ""}, {"primeira barra", -1, 1, ""}};
constexpr SerieDoEstudo kMaxMin[] = {Serie::Maxima, Serie::Minima};
constexpr SerieDoEstudo kBarras[] = {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento};
// The defaults have to pass OpcoesSar, which wants the smoothing to be 1 or 2; these give a step
// of 0.02, a maximum of 0.2 and a smoothing of 2.
constexpr OpcaoDoEstudo kOpcoesSar[] = {{"passo", -1, 0.02, ""}, {"máximo", -1, 0.2, ""}, {"suavização", -1, 2, ""}};
constexpr OpcaoDoEstudo kOpcoesHiLo[] = {{"períodos", -1, 3, ""}, {"rompimento", -1, 1, ""}, {"lado", -1, 0, ""}};
// Four options, where kOpcoesDidi has three: the last picks the kind of average, and its default
// of 0 means simple averages.
constexpr OpcaoDoEstudo kOpcoesAgulhadas[] = {{"períodos da curta", -1, 3, ""},
                                              {"períodos da média", -1, 8, ""},
                                              {"períodos da longa", -1, 20, ""},
                                              {"exponencial", -1, 0, ""}};
// The position of a name is the index of the line the kernel writes, and also the bit used for
// that line in linhasPontuais. The count has to match the number of lines the kernel gives
// RodaKernel, here 3.
constexpr std::string_view kLinhasSar[] = {"Marca", "Direção", "Reversão"};
constexpr std::string_view kLinhasHiLo[] = {"Média das máximas", "Média das mínimas", "Estado", "Preço do sinal",
                                            "Sinal"};
// The averages come last because KernelAgulhadasDidi writes them at r[2 + k].
constexpr std::string_view kLinhasAgulhadas[] = {"Agulhada", "Barra da agulha", "Curta", "Média", "Longa"};
constexpr std::string_view kLinhasPivos[] = {"Pivot", "R1", "R2", "R3", "S1", "S2", "S3"};
constexpr std::string_view kLinhasBollinger[] = {"Superior", "Média", "Inferior"};
constexpr std::string_view kLinhaMedia[] = {"Média"};

constexpr std::string_view kLinhaIFR[] = {"IFR"};
constexpr std::string_view kLinhasMACD[] = {"MACD", "Sinal", "Histograma"};
constexpr std::string_view kLinhasEstocastico[] = {"%K rápido", "%K lento", "%D lento"};
constexpr std::string_view kLinhaMomento[] = {"Momento"};
constexpr std::string_view kLinhaOBV[] = {"OBV"};
constexpr std::string_view kLinhasDidi[] = {"Curta", "Média", "Longa"};
constexpr std::string_view kLinhaElder[] = {"Força"};
constexpr std::string_view kLinhaCCI[] = {"CCI"};
constexpr std::string_view kLinhasDMI[] = {"DI+", "DI-", "ADX"};
constexpr std::string_view kLinhasTrix[] = {"Trix", "Sinal"};

constexpr std::string_view kMenuIFR[] = {"mnuOsc(2)"};
constexpr std::string_view kMenuHisto[] = {"mnuHisto"};
constexpr std::string_view kMenuMACD[] = {"mnuMACD"};
constexpr std::string_view kMenusMACDeHisto[] = {"mnuMACD", "mnuHisto"};
constexpr std::string_view kMenuEstLento[] = {"mnuOsc(0)"};
constexpr std::string_view kMenuEstRapido[] = {"mnuOsc(1)"};
constexpr std::string_view kMenuMomento[] = {"mnuOsc(3)"};
constexpr std::string_view kMenuOBV[] = {"mnuOsc(4)"};
constexpr std::string_view kMenuDidi[] = {"mnuOsc(7)"};
constexpr std::string_view kMenuElder[] = {"mnuOsc(8)"};
constexpr std::string_view kMenuCCI[] = {"mnuOsc(10)"};
constexpr std::string_view kMenuDMI[] = {"mnuDMI"};
constexpr std::string_view kMenuTrix[] = {"mnuTrix"};

// Fills the fields that the rows have in common; whatever is not a parameter keeps the default of
// DescricaoEstudo until MontaTabela sets it on the new row. The first four parameters are of one
// type, so texts passed in the wrong order would still compile.
DescricaoEstudo Linha(std::string_view id, std::string_view nome, std::string_view legenda, std::string_view tag,
                      std::span<const SerieDoEstudo> entradas, std::span<const OpcaoDoEstudo> opcoes,
                      std::span<const std::string_view> saidas, KernelEstudo kernel, InicioEstudo inicio,
                      std::span<const std::string_view> menus) {
  DescricaoEstudo d;
  d.id = id;
  d.nome = nome;
  d.legenda = legenda;
  d.tag = tag;
  d.entradas = entradas;
  d.opcoes = opcoes;
  d.saidas = saidas;
  d.kernel = kernel;
  d.inicio = inicio;
  d.menus = menus;
  return d;
}

// Each reference from emplace_back is good only until the next row is added, since the vector may
// then move its rows. A row's extra fields must therefore be set before the next emplace_back or
// push_back. The order of the rows also matters to the lookups, which return the first match.
std::vector<DescricaoEstudo> MontaTabela() {
  std::vector<DescricaoEstudo> t;
  auto& ifr = t.emplace_back(Linha("IFR", "Índice de Força Relativa - IFR", "Índice de Força Relativa - &IFR", "IFR",
                                   kFech, kOpcoesIFR, kLinhaIFR, KernelIFR, InicioIFRDe, kMenuIFR));
  ifr.nivelSV = 20, ifr.nivelSC = 80, ifr.niveisPercentuais = true;
  ifr.chaveAntiga = "IFR=", ifr.niveisAntigos = true;
  ifr.leitura = LeituraCorrida::NiveisIFR;

  t.emplace_back(Linha("HistogramaMACD", "Histograma MACD", "&Histograma MACD", "Histo. MACD", kFech, kOpcoesMACD,
                       kLinhasMACD, KernelMACD, InicioMACDDe, kMenuHisto))
      .leitura = LeituraCorrida::DivergenciaHistograma;
  auto& macd = t.emplace_back(
      Linha("MACD", "MACD", "M&ACD", "MACD", kFech, kOpcoesMACD, kLinhasMACD, KernelMACD, InicioMACDDe, kMenuMACD));
  // Refers to the histogram's row by its nome, spelled with a space, and not by its id
  // "HistogramaMACD". Renaming that row means changing this text too.
  macd.exclui = "Histograma MACD";
  macd.leitura = LeituraCorrida::LinhasMACD;
  auto& ambos = t.emplace_back(Linha("MACDeHistograma", "M_ACD e Histograma M_ACD", "", "MACD+Histo.", kFech,
                                     kOpcoesMACD, kLinhasMACD, KernelMACD, InicioMACDDe, kMenusMACDeHisto));
  // This row reuses the kernel, options and lines of the two before it; what sets it apart are
  // these flags, its reading and its two menu names.
  ambos.limpaMenus = false;
  ambos.parametros = false;
  ambos.leitura = LeituraCorrida::DivergenciaMACDeHistograma;

  auto& lento = t.emplace_back(Linha("EstocasticoLento", "Estocástico Lento", "&Estocástico Lento", "Est. Lento",
                                     kMaxMinFech, kOpcoesEstLento, kLinhasEstocastico, KernelEstocastico,
                                     InicioEstocasticoLentoDe, kMenuEstLento));
  lento.nivelSV = 20, lento.nivelSC = 80, lento.niveisPercentuais = true;
  lento.chaveAntiga = "ERL=", lento.niveisAntigos = true;
  lento.leitura = LeituraCorrida::NiveisEstocasticoLento;
  auto& rapido = t.emplace_back(Linha("EstocasticoRapido", "Estocástico Rápido", "Estocástico &Rápido", "Est. Rápido",
                                      kMaxMinFech, kOpcoesEstRapido, kLinhasEstocastico, KernelEstocastico,
                                      InicioEstocasticoRapidoDe, kMenuEstRapido));
  rapido.nivelSV = 20, rapido.nivelSC = 80, rapido.niveisPercentuais = true;
  // The same key as the slow stochastic's row, so the key alone does not tell the two apart.
  rapido.chaveAntiga = "ERL=", rapido.niveisAntigos = true;
  // A second label for the row: EstudoDaEtiqueta finds it by this text as well as by "Est.
  // Rápido".
  rapido.tagJunto = "Est. Rápido + Lento";
  rapido.leitura = LeituraCorrida::NiveisEstocasticoRapido;

  t.emplace_back(Linha("Momento", "Momento", "&Momento", "Momento", kFech, kOpcoesMomento, kLinhaMomento, KernelMomento,
                       InicioMomentoDe, kMenuMomento))
      .chaveAntiga = "Mom=";
  t.push_back(Linha("OBV", "On Balance Volume - OBV", "&On Balance Volume - OBV", "OBV", kFechVol, {}, kLinhaOBV,
                    KernelOBV, InicioOBVDe, kMenuOBV));
  auto& didi = t.emplace_back(Linha("OscDidi", "Oscilador Didi", "Oscilador &Didi", "Osc Didi", kFech, kOpcoesDidi,
                                    kLinhasDidi, KernelOscDidi, InicioOscDidiDe, kMenuDidi));
  didi.extra = "1";
  didi.leitura = LeituraCorrida::AgulhasOscDidi;
  t.emplace_back(Linha("ForcaElder", "Índice de Força (Elder)", "Índice de &Força (Elder)", "IF Elder", kFechVol,
                       kOpcoesElder, kLinhaElder, KernelForcaElder, InicioForcaElderDe, kMenuElder))
      .chaveAntiga = "IForca=";
  auto& cci = t.emplace_back(Linha("CCI", "Commodity Channel Index (CCI)", "&Commodity Channel Index (CCI)", "CCI",
                                   kMaxMinFech, kOpcoesCCI, kLinhaCCI, KernelCCI, InicioCCIDe, kMenuCCI));
  // These levels are plain CCI values, one of them negative, so niveisPercentuais is not set as it
  // is for the IFR and the stochastics.
  cci.nivelSV = -100, cci.nivelSC = 100;
  cci.chaveAntiga = "CCI=", cci.niveisAntigos = true;
  cci.leitura = LeituraCorrida::NiveisCCI;
  auto& dmi = t.emplace_back(Linha("DMI", "Movimento Direcional - DMI", "&Movimento Direcional - DMI", "DMI",
                                   kMaxMinFech, kOpcoesDMI, kLinhasDMI, KernelDMI, InicioDMIDe, kMenuDMI));
  dmi.chaveAntiga = "DMI=";
  dmi.leitura = LeituraCorrida::LinhasDMI;
  auto& trix = t.emplace_back(
      Linha("Trix", "Trix", "&Trix", "Trix", kFech, kOpcoesTrix, kLinhasTrix, KernelTrix, InicioTrixDe, kMenuTrix));
  trix.chaveAntiga = "Trix=";
  trix.leitura = LeituraCorrida::LinhasTrix;

  // The price pane's studies.
  t.emplace_back(Linha("Bollinger", "Bandas de Bollinger", "&Bandas de Bollinger", "", kFech, kOpcoesBollinger,
                       kLinhasBollinger, KernelBollinger, InicioBollingerDe, {}))
      .itemPreco = "mnuBBand";
  t.push_back(Linha("MMS", "Média Móvel Simples", "Média Móvel &Simples", "", kFech, kOpcoesMediaSimples, kLinhaMedia,
                    KernelMediaSimples, InicioMediaSimplesDe, {}));
  t.push_back(Linha("MME", "Média Móvel Exponencial", "Média Móvel &Exponencial", "", kFech, kOpcoesMediaExponencial,
                    kLinhaMedia, KernelMediaExponencial, InicioMediaExponencialDe, {}));
  t.emplace_back(Linha("MMVol", "Média Móvel Simples para Volume", "Média Móvel Simples para &Volume", "", kVol,
                       kOpcoesMediaVolume, kLinhaMedia, KernelMediaVolume, InicioMediaVolumeDe, {}))
      .itemPreco = "mnuMMVol";
  auto& sar = t.emplace_back(Linha("SAR", "Parabólico SAR", "Para&bólico SAR", "", kMaxMin, kOpcoesSar, kLinhasSar,
                                   KernelSar, InicioSarDe, {}));
  sar.linhasPontuais = 1u << 2;
  sar.leitura = LeituraCorrida::PontosSar;
  sar.itemPreco = "mnuEstudos(9)";
  auto& hilo = t.emplace_back(Linha("HiLo", "HiLo Activator", "&HiLo Activator", "", kBarras, kOpcoesHiLo, kLinhasHiLo,
                                    KernelHiLo, InicioHiLoDe, {}));
  // Bits 3 and 4, a mask of 24, pick "Preço do sinal" and "Sinal"; the two averages and the state
  // stay out.
  hilo.linhasPontuais = 1u << 3 | 1u << 4;
  hilo.leitura = LeituraCorrida::AtivadorHiLo;
  hilo.itemPreco = "mnuEstudos(10)";
  auto& agulhadas =
      t.emplace_back(Linha("AgulhadasDidi", "Didi Index (Agulhadas)", "&Didi Index (Agulhadas)", "", kBarras,
                           kOpcoesAgulhadas, kLinhasAgulhadas, KernelAgulhadasDidi, InicioAgulhadasDidiDe, {}));
  // Bits 0 and 1, a mask of 3, pick the needle and its bar; the three averages stay out.
  agulhadas.linhasPontuais = 1u << 0 | 1u << 1;
  agulhadas.leitura = LeituraCorrida::AgulhadasDidi;
  // The strategies know this study by another text than its nome, so EstudoDoNome and
  // EstudoDaEstrategia need different names to reach this row.
  agulhadas.nomeEstrategia = "Didi Agulhada";
  agulhadas.itemPreco = "mnuDidi(0)";
  t.emplace_back(Linha("Pivot", "Ponto de Pivot", "Calcular Ponto de &Pivot", "", kMaxMinFech, {}, kLinhasPivos,
                       KernelPivos, InicioPivosDe, {}))
      .itemPreco = "mnuEstudos(8)";
  // Comes last so that the plain rows win when a lookup could match both, and because growing the
  // vector may invalidate the references held above. It runs while the static table is still being
  // initialized, so it must work on t alone: calling TabelaEstudos or a lookup from there would
  // re-enter that initialization, which is undefined behaviour.
  AcrescentaCompostos(t);
  return t;
}

}  // namespace

// The local static is built by the first caller, and the language makes other threads wait until
// it is ready. As the vector is const, its rows do not move, and the span stays usable until the
// program's statics are destroyed.
std::span<const DescricaoEstudo> TabelaEstudos() {
  static const std::vector<DescricaoEstudo> tabela = MontaTabela();
  return tabela;
}

// The comparison is exact, case included, and an unknown id gives nullptr, which callers have to
// test.
const DescricaoEstudo* EstudoDoId(std::string_view id) {
  for (const DescricaoEstudo& e : TabelaEstudos())
    if (e.id == id) return &e;
  return nullptr;
}

const DescricaoEstudo* EstudoDoNome(std::string_view nome) {
  for (const DescricaoEstudo& e : TabelaEstudos())
    if (e.nome == nome) return &e;
  return nullptr;
}

const DescricaoEstudo* EstudoDaEtiqueta(std::string_view tag) {
  // Without this test an empty tag could match a panel row that leaves tagJunto unset, and the
  // caller would get an unrelated study.
  if (tag.empty()) return nullptr;
  for (const DescricaoEstudo& e : TabelaEstudos())
    if (e.DoPainel() && (e.tag == tag || e.tagJunto == tag)) return &e;
  return nullptr;
}

// Panel studies and composites are passed over even when their name matches, so nullptr can also
// mean that the study exists but is of another kind.
const DescricaoEstudo* EstudoDaEstrategia(std::string_view nome) {
  for (const DescricaoEstudo& e : TabelaEstudos())
    if (!e.DoPainel() && !e.composto && e.NomeEstrategia() == nome) return &e;
  return nullptr;
}

// An unknown id gives an empty view rather than an error. Otherwise the view points at the table's
// text, and the caller need not copy it.
std::string_view NomeDoEstudo(std::string_view id) {
  const DescricaoEstudo* e = EstudoDoId(id);
  return e ? e->nome : std::string_view();
}

std::string_view NomeNaEstrategia(std::string_view id) {
  const DescricaoEstudo* e = EstudoDoId(id);
  return e ? e->NomeEstrategia() : std::string_view();
}

// The text keeps its & marks, which menus use for the access key; a caller that shows it elsewhere
// has to remove them.
std::string_view LegendaDoEstudo(std::string_view id) {
  const DescricaoEstudo* e = EstudoDoId(id);
  return e ? e->legenda : std::string_view();
}

// Splits a control array item into its name and index: "mnuOsc(10)" gives "mnuOsc" and 10, while
// "mnuMACD" comes back whole with -1.
ItemMenuEstudo SeparaItemMenu(std::string_view menu) {
  const size_t abre = menu.find('(');
  if (abre == std::string_view::npos || !menu.ends_with(")")) return {menu, -1};
  int indice = -1;
  // Points at the closing parenthesis, which the test above has shown to be the last character.
  // The opening one is therefore before it, and the range given to from_chars is at worst empty.
  const char* fim = menu.data() + menu.size() - 1;
  const auto r = std::from_chars(menu.data() + abre + 1, fim, indice);
  // The digits must fill the parentheses. "mnuOsc()", "mnuOsc(1x)", a negative index and one too
  // large for an int give -1, yet the name is still cut at the parenthesis.
  return {menu.substr(0, abre), r.ec == std::errc() && r.ptr == fim && indice >= 0 ? indice : -1};
}

// Returns how many defaults were written, and leaves the elements beyond that untouched. A buffer
// too small is not an error: the MACD's 12, 26 and 9 into room for two store 12 and 26 and return
// 2, so the caller should pass on only that many.
size_t OpcoesPadrao(const DescricaoEstudo& e, std::span<double> opcoes) {
  const size_t n = std::min({e.opcoes.size(), opcoes.size(), kMaxOpcoesEstudo});
  for (size_t i = 0; i < n; ++i) opcoes[i] = e.opcoes[i].padrao;
  return n;
}

}  // namespace qv
