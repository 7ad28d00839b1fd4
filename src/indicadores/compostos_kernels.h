#pragma once
// Kernels of the composite signal studies (the "Super" studies of the
// super-signals menu). Shaped as the oscillator kernels: series indexed by
// bar number (entry k is bar k, entry 0 the empty bar before the series,
// n = size - 1), outputs at least as long as the inputs, parameters checked
// first (an invalid one fills every output with kSemValor and gives false,
// so every bar reads flat), one pass over the bars, no allocation.
//
// Each study yields the series its pane draws and a state series whose sign
// is the bar's verdict (SinalPorSinal). A bar's values read only that bar
// and earlier ones, so appending bars never changes an earlier verdict.
#include "indicadores/osciladores_kernels.h"
#include "indicadores/valores_estudo.h"

#include <cstdint>
#include <span>

namespace qv {

// The sign form of a study's signal value: above 0 buy, 0 flat, below 0
// sell; no value reads flat.
inline DecisaoOsc SinalPorSinal(double v) {
  if (v > 0) return DecisaoOsc::Compra;
  if (v < 0) return DecisaoOsc::Venda;
  return DecisaoOsc::Zera;
}

// A period parameter as the loops use it: rounded to the nearest whole
// number of bars; 0 when it is not a number or below 1 (invalid).
int PeriodoComposto(double periodo);

// --- Super Contagem ------------------------------------------------------
// contagem: signed length of the run of closes (bar 1 counts 0; an equal
// close keeps the count; a reversal restarts at +1 or -1). From bar N on:
// mediaContagem, the sum of the last N counts divided by the parameter;
// estado, 1 on a count above 2 with a positive averaged count and a close
// above the previous close and above its open, -1 when the averaged count
// is negative while the previous state is 1, else the previous state;
// mediaEstado, the sum of the last N states divided by the parameter (its
// sign is the verdict). Bars before N hold 0 in the last three.
bool CalculaSuperContagem(std::span<const double> abert, std::span<const double> fech, double periodo,
                          std::span<double> contagem, std::span<double> mediaContagem, std::span<double> estado,
                          std::span<double> mediaEstado);
// First bar whose verdict can differ from flat (0: none).
inline int InicioSuperContagem(double periodo) { return PeriodoComposto(periodo); }

// --- Super Acumulação Estatística ------------------------------------------
// Population deviation of `n` values from their sum and sum of squares,
// sqrt((n q - s^2) / n^2); 0 when n is 0 or the value under the root is
// negative.
double DesvioPadraoSomas(int n, double soma, double somaQuadrados);
// A value rounded to 6 decimals, halves to the even neighbour.
double SeisCasas(double v);

// Periods N1 (z-score and its mean), N2 (volatility), N3 (volatility's
// mean); each window summed afresh, in bar order, as the study's own sums
// (the deviation's cancellation makes its rounding depend on that order).
// z: from bar N1, (close - mean of N1 closes) / their deviation rounded to
// 6 decimals (0 where that is 0); acumulacao: from bar 2 N1, the sum of the
// last N1 z divided by N1; volatilidade: from bar N2, the deviation of N2
// closes rounded to 6 decimals; mediaVol: from bar N2 + N3, the sum of the
// last N3 volatilities divided by N3. From the bar after both 2 N1 - 1 and
// N2 + N3: regime +1 (calm volatility, close above the mean), -1 (agitated,
// close below) or the previous; estado +1 / -1 when the accumulation's sign
// is confirmed by a close and a low at or beyond the previous bar's and the
// regime agrees, else the previous (0 while the regime is 0). Earlier bars
// hold 0. The verdict is the sign of estado.
bool CalculaSuperAE(std::span<const double> fech, std::span<const double> min, double n1, double n2, double n3,
                    std::span<double> z, std::span<double> acumulacao, std::span<double> volatilidade,
                    std::span<double> mediaVol, std::span<double> regime, std::span<double> estado);
// First bar whose verdict can differ from flat (0: none).
int InicioSuperAE(double n1, double n2, double n3);

// --- Acumulação Estatística, Super Swing-Trade, Super Vira-Mão --------------
// The accumulation chain of period N: z as the Super AE's z-score, from bar
// N; acumulacao, the mean of the last N z, from bar 2 N; regime from bar 2 N:
// +1 on a positive accumulation confirmed by a close and a low at or above
// the previous bar's, -1 on a negative one confirmed by a close and a low at
// or below them, else the previous regime (0 before the first decision).
// The verdict of the plain study is the regime's sign.
bool CalculaAcumulacaoEstatistica(std::span<const double> fech, std::span<const double> min, double periodo,
                                  std::span<double> z, std::span<double> acumulacao, std::span<double> regime);

// The Swing-Trade's position over the chain (one side only: `vendido` for
// the short side): +1 (-1) entered when the regime flips to the side with
// the accumulation and the z-score on it; at a swing top (bottom) two bars
// back, or the regime turning against it, +2 (-2) while the bar keeps the
// trade's colour, else 0; +2 (-2) holds while the bars keep that colour.
// A swing test that would reach before bar 1 is false. The verdict is the
// position's sign.
bool CalculaSuperSwingTrade(std::span<const double> abert, std::span<const double> max, std::span<const double> min,
                            std::span<const double> fech, double periodo, bool vendido, std::span<double> z,
                            std::span<double> acumulacao, std::span<double> regime, std::span<double> posicao);

// The Vira-Mão: the chain of period N (buy) into z, acumulacao, regime and
// the chain of period M (sell) into z2, acumulacao2, regime2; from bar 2 M,
// posicao +1 while the buy regime is positive, -1 from a bar whose sell
// regime is -1 after the long, else the previous. diferenca = z - z2, the
// line drawn. The verdict is the position's sign.
bool CalculaSuperViraMao(std::span<const double> fech, std::span<const double> min, double n, double m,
                         std::span<double> z, std::span<double> acumulacao, std::span<double> regime,
                         std::span<double> z2, std::span<double> acumulacao2, std::span<double> regime2,
                         std::span<double> posicao, std::span<double> diferenca);

// --- Super MMS -------------------------------------------------------------
// The trend rule every Super MMS shares: long (+L) only from short (-L) when
// the long test holds; short (-L) whenever the short test holds; else the
// previous state.
inline double RegraTendenciaMMS(double anterior, double L, bool longo, bool curto) {
  if (anterior == -L && longo) return L;
  if (curto) return -L;
  return anterior;
}

// Semanal: every bar a period. m1, m2: the averages of fVar1 and fVar2
// closes (from their periods); estado from the larger period: long on a
// close above both, short on a close below the second and below its open.
bool CalculaSuperMMSSemanal(std::span<const double> abert, std::span<const double> fech, double p1, double p2,
                            std::span<double> m1, std::span<double> m2, std::span<double> estado);

// Diário: weeks of daily bars (`dias` as yyyymmdd). A week ends on its
// Friday bar; a week without one ends where the weekday next falls, and is
// judged on that bar, the next week's first; the newest bar ends no week
// unless it is a Friday. On the bar that ends week w (w >= both periods):
// m1, m2 the averages of the last fVar1 and fVar2 weekly closes and the
// state by the trend rule with the week's close and open; every other bar
// repeats the bar before. fechSemana: work room of one entry per bar.
bool CalculaSuperMMSDiario(std::span<const int32_t> dias, std::span<const double> abert,
                           std::span<const double> fech, double p1, double p2, std::span<double> fechSemana,
                           std::span<double> m1, std::span<double> m2, std::span<double> estado);
// The weekday of a yyyymmdd date: 0 Saturday, 1 Sunday, 2 Monday .. 6 Friday.
int DiaDaSemanaMMS(int32_t amd);

// Estendida: one close in every fVar3 bars (the first at bar 2 fVar3 - 1)
// sampled into amostra (0 on the other bars); from bar N1 = fVar1 x fVar3:
// m1, m2 the sums of the sampled closes of the last N1 and N2 = fVar2 x
// fVar3 bars divided by those products; the state (+-100) judged on the
// sampling bars: long on a sample above fVar3 x both averages, short on one
// below fVar3 x the second whose close is below the close fVar3 bars back.
bool CalculaSuperMMSEstendida(std::span<const double> fech, double p1, double p2, double p3,
                              std::span<double> amostra, std::span<double> m1, std::span<double> m2,
                              std::span<double> estado);

// Intraday: a first-stage state from fVar1 (long above the average of fVar1
// closes and above the open, short below both), its average over fVar2 bars,
// and the signal state that follows the first stage while that average is
// on its side.
bool CalculaSuperMMSIntraday(std::span<const double> abert, std::span<const double> fech, double p1, double p2,
                             std::span<double> m1, std::span<double> estadoBarra, std::span<double> mediaEstado,
                             std::span<double> estado);

// --- Candlestick reversal patterns -----------------------------------------
// One test per pattern form at bar i (i >= 4: every bar it reads exists);
// every comparison strict, prices as they are. `forte` adds the trend
// condition of the abandoned baby and the engulfing; k is the piercing
// line's and dark cloud's divisor of the previous body (k <= 0: no pattern).
struct BarrasCandle {
  std::span<const double> abert, max, min, fech;
};
int BebeAbandonado(const BarrasCandle& b, int i, bool forte);  // +1 bullish, -1 bearish, 0 none
int Envolvente(const BarrasCandle& b, int i, bool forte);
int PiercingNuvemNegra(const BarrasCandle& b, int i, double k);

// Which patterns a candlestick study looks for.
struct PadroesCandle {
  bool bebe = false, envolvente = false, piercing = false;
};

// The pattern studies' state series from bar 4 on: on a pattern bar +1 / -1
// (bebe, envolvente, piercing); else carried as +-0.5, +-0.35 and +-0.65
// after a positive / negative entry, 0 before the first pattern; with all
// three patterns also estado3em1, +-3 on a pattern bar of any, else +-1.5
// carried. Series of patterns not looked for stay 0. The verdict is the
// sign of the study's series. A divisor k <= 0 with the piercing test asked
// gives no value (false).
bool CalculaPadroesCandle(const BarrasCandle& b, PadroesCandle quais, bool forte, double k, std::span<double> bebe,
                          std::span<double> envolvente, std::span<double> piercing, std::span<double> estado3em1);

// The island reversal: gap, the open gap after each bar (+ the high of the
// bar below a gap up, - the low of the bar above a gap down, closed when a
// later bar comes back into it, replaced by a newer gap); estado +100000 on
// a gap up while a gap down is open, -100000 on the reverse, else carried
// as +-50000. From bar 4 on; the verdict is its sign.
bool CalculaIlhaReversao(const BarrasCandle& b, std::span<double> gap, std::span<double> estado);

// --- Acumulação Estatística + candlesticks ----------------------------------
// The accumulation chain of period N with a graded regime from bar 2 N: +1
// on the first bar of a confirmed rise (the previous below 0.1), -1 on the
// first of a confirmed fall (the previous above -0.1), else +-0.5 going on
// (0 before any). sinal: -1 on a bearish pattern at the bar (the strong
// abandoned baby; with `tresCandles` also the strong engulfing and the dark
// cloud at divisor 3; none before bar 4) or a regime of -1, else +1 on a
// regime of +1, else the previous. The verdict is the sign of sinal.
bool CalculaAcumulacaoCandles(const BarrasCandle& b, double periodo, bool tresCandles, std::span<double> z,
                              std::span<double> acumulacao, std::span<double> regime, std::span<double> sinal);

// --- Super Sinal, Super Trade, Super Day-Trade -------------------------------
enum class ModoSuperSinal : int8_t { Sinal, Trade, DayTrade };
// media: the average of N1 closes (from bar N1); desvio: the deviation of N2
// closes rounded to 6 decimals (from N2); mediaDesvio: the average of N3
// deviations divided by N3 (from N2 + N3). From bar N2 + N3 a bar is calm
// (deviation below its average) or agitated (above), and above or below the
// price average, which it is only from bar N1 (before, neither). estado
// +1000 / -1000: Sinal switches on a calm bar above / an agitated one below;
// Trade and DayTrade latch trigger 1 (calm above +, agitated below -) and
// trigger 2 (calm below +, agitated above -) and go long on +/-, short on
// trigger 1 at - (DayTrade: or trigger 2 at +); else the previous state.
bool CalculaSuperSinal(std::span<const double> fech, double n1, double n2, double n3, ModoSuperSinal modo,
                       std::span<double> media, std::span<double> desvio, std::span<double> mediaDesvio,
                       std::span<double> estado);

// --- Super Day-Trade - Opções -----------------------------------------------
// Long (N1) and short (N2) periods of bodies, closes and trades. From bar
// 2 N1 (and N2), when the deviation N1 bars back exists: on a body above 1.2
// times a period's mean body, its buy trigger 1 on a deviation above 1.5
// times the one N1 bars back with a higher close and more trades than the
// mean, else -1; its sell trigger -1 likewise on a lower close, else 1;
// otherwise both kept. posicao: 1 on the long buy trigger turning 1, -1 on
// the long sell trigger turning -1, 0 when a long loses the long buy trigger
// or the short buy trigger falls from 1 to -1, or a short loses the long
// sell trigger or the short sell trigger rises from -1 to 1; else kept.
// desvio1, desvio2: the periods' deviations rounded to 6 decimals.
bool CalculaSuperDayTradeOpcoes(std::span<const double> abert, std::span<const double> fech,
                                std::span<const double> neg, double n1, double n2, std::span<double> desvio1,
                                std::span<double> desvio2, std::span<double> posicao);

// --- Super Agulhadas -------------------------------------------------------
// Short, medium and long averages of the close (fVar1, fVar2, fVar3 bars),
// the deviation of the fVar3 closes rounded to 6 decimals and the mean
// volume of those bars. A needle is a bar whose body strictly spans the
// three averages, confirmed on the next bar by the averages in order, a
// close beyond the needle's and a volume above the mean; it is judged only
// where all three averages have a value at the needle bar. estado: 1000 on
// a buy needle; 0 when a long's low breaks the previous low by more than
// deviation / (0.65 x long average); -1000 on a sell needle; 0 when a
// short's high breaks the previous high by more than deviation / long
// average; else the previous.
bool CalculaSuperAgulhadas(const BarrasCandle& b, std::span<const double> vol, double p1, double p2, double p3,
                           std::span<double> curta, std::span<double> media, std::span<double> longa,
                           std::span<double> estado);

// --- Candlesticks + Super MMS (Diário) -------------------------------------
// The daily study's weekly state with +-100 (estadoMMS) and a pattern state:
// +50 on a bar completing a bullish strong abandoned baby, strong engulfing
// or piercing line at divisor 3, -50 on a bearish one, else +-30 carried;
// bars 1 to 3, with no three bars before them, count as bullish (+50). The
// verdict is a buy while the weekly state is +100 and the pattern state is
// positive, else a sell: never flat.
bool CalculaCandlesMMS(std::span<const int32_t> dias, const BarrasCandle& b, double p1, double p2,
                       std::span<double> fechSemana, std::span<double> m1, std::span<double> m2,
                       std::span<double> estadoMMS, std::span<double> padroes);
inline DecisaoOsc DecisaoCandlesMMS(double estadoMMS, double padroes) {
  return estadoMMS == 100 && padroes > 0 ? DecisaoOsc::Compra : DecisaoOsc::Venda;
}

// --- Direz Avara ------------------------------------------------------------
// The bars' times: dias yyyymmdd, horaMinuto hhmm, -1 on a bar without a
// time (daily bars).
struct TemposDirez {
  std::span<const int32_t> dias, horaMinuto;
};
struct ParametrosDirez {
  double media = 12, bandaCompra = 30, bandaVenda = 30, stopBarras = 6;
  bool indice = false;   // IBOV, or WIN / IND of the BM&F: tolerance, hours, ticks
  bool filtraQD2 = false;
};
// Per bar: media (M), bandaVenda (BS), bandaCompra (BC), curta (the mean of
// N - 2 closes), estado (+1 long, -1 short, +-2 closed or refused, 0), preco
// (the bar's event price). The signal pass: sinal +1 buy, -1 sell, 0 flat,
// with precoSinal its price (ticks rounded in index mode); filtrada 1 on a
// short entry the QD2 filter turned flat; rotulo +1 / -1 on the bar that
// ends a short episode with the next chance above / below 60 %, and
// rotuloBarra the bar it belongs over (the filtered entry, or that bar).
// The QD2 test counts the minutes between the two bars' times (at most 36).
struct SaidaDirez {
  std::span<double> media, bandaVenda, bandaCompra, curta, estado, preco, sinal, precoSinal, filtrada, rotulo,
      rotuloBarra;
};
bool CalculaDirezAvara(const BarrasCandle& b, const TemposDirez& t, const ParametrosDirez& p, const SaidaDirez& s);
// Index mode's ticks: a buy price down to the 5-unit tick, a sell price up
// to it, an exit down to the 10-unit one (prices in whole units).
double TickCompraDirez(double p);
double TickVendaDirez(double p);
double TickSaidaDirez(double p);

}  // namespace qv
