#pragma once
// The study legend lines of the price pane: what each line says, in which
// colours and what it sends to the spreadsheet, as plain functions over
// values (no canvas), and the inputs of the legend sections that no other
// part of the chart window keeps yet (automatic analysis, strategy filters,
// channels, comparison, Direz Avara, trend lines, tops and bottoms).
//
// Numbers are written in the Brazilian forms on every machine
// (platform/numeros.h): TextoNumero for the general form ("12,5"),
// FormataNumero for fixed decimals with grouping ("1.234,50").
#include "chart/pintura/filtros_estrategia.h"
#include "platform/canvas.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qv {

// Colours of the study lines (0x00BBGGRR).
inline constexpr Cor kCorLegPreto = 0x000000;
inline constexpr Cor kCorLegBranco = 0xFFFFFF;
inline constexpr Cor kCorLegVermelho = 0x0000FF;
inline constexpr Cor kCorLegVerdeVivo = 0x00FF00;   // RGB(0, 255, 0)
inline constexpr Cor kCorLegVerde = 0x00C000;       // RGB(0, 192, 0)
inline constexpr Cor kCorLegAmarelo = 0x00FFFF;
inline constexpr Cor kCorLegAzul = 0xFF0000;
inline constexpr Cor kCorLegMagenta = 0xFF00FF;
inline constexpr Cor kCorLegCiano = 0xC0C000;       // RGB(0, 192, 192)
inline constexpr Cor kCorLegVinho = 0x0000C0;       // RGB(192, 0, 0)
inline constexpr Cor kCorLegCaixa = 0xE0FFFF;       // RGB(255, 255, 224)

// Inputs of the study legend sections that the window keeps for them. The
// window owns one beside its legend state and sets what its menus, dialogs,
// layouts and studies hold; a section whose study is off reads nothing.
struct DadosLegendasEstudos {
  // Automatic analysis: its options text (characters 2 to 4 "000" when no
  // level is chosen), the level number plus 3 and the level family (A when
  // Facil).
  std::string ConfigAnal;
  int AAnal = 0;
  bool Facil = true;

  // The strategy window's day and time filters.
  FiltrosEstrategia filtros;
  // The strategy's result and number of operations per calendar day, by the
  // index yyyymmdd - 19010101; a day not held counts 0.
  std::unordered_map<int, double> ResultadoDia;
  std::unordered_map<int, int> OperacoesDia;
  // Not empty once the robot's exit order was sent in advance.
  std::string PreEnvio;

  // Direz Avara runs with its filtered configuration.
  bool FiltraSI = false;
  bool mnuUltMaxMin = false;   // "Mostrar Máxima e Mínima do último candle no gráfico"
  bool mnuDesenhar0 = false;   // "&Resumo da evolução do ativo" (unticked on a dollar chart)

  // Comparative chart: the compared symbol, "|" and the number of bars.
  std::string Compara;
  // Channels: the period, and " - upper / lower" of the channel that reaches
  // the last visible bar ("" when none does).
  int PeriodoCanal = 0;
  std::string Canal;

  // Trend lines (period, fit in percent, touches) and the tops-and-bottoms
  // reference period, as their studies left them in this paint.
  int LTend1 = 2;
  double LTend2 = 85;
  int LTend3 = 2;
  int TopFund = 0;
};

// ---------------------------------------------------------------------------
// Alarm, automatic-analysis and strategy lines.

// The automatic-analysis line: the text printed, the text whose width is the
// box's (family A) and the text whose width places the CONFIG label.
struct LinhaAnaliseAuto {
  std::string texto, textoCaixa, textoConfig;
};
LinhaAnaliseAuto TextoAnaliseAutomatica(std::string_view ConfigAnal, int AAnal, bool Facil);

// The strategy status line: rows joined by "\r\n" (continuation rows start
// with 35 blanks), the number of continuation rows, and whether a filter or
// the day-trade close is on (red box, white text) or not (light yellow,
// black).
struct StatusEstrategia {
  std::string texto;
  int extras = 0;
  bool restrita = false;
};
StatusEstrategia TextoStatusEstrategia(const FiltrosEstrategia& f);
// When day trades close: "na última barra do dia" or "às 17:30".
std::string TextoEncerramentoDayTrade(int hDayTrade);

// The position line, before the day's sum: "COMPRADO em 25,5 (+0,6)",
// "VENDIDO em ..." or "FORA"; the open result r and the box colour (green on
// a gain, red otherwise, light yellow out of the market).
struct PosicaoEstrategia {
  std::string texto;
  double resultado = 0;
  Cor caixa = kCorLegCaixa;
};
// textoOperacoes: records "Comp-<date>-<price x 100>_" run together; the
// last one is the position. vendido: the strategy operates the sold side.
// No value when the last record's price is not a number.
std::optional<PosicaoEstrategia> TextoPosicaoEstrategia(std::string_view textoOperacoes, bool vendido,
                                                        double ultimo);
// The index of a bar's day in the per-day tables (yyyymmdd - 19010101); no
// value outside 1 January 1901 to 31 December 2100.
std::optional<int> IndiceDia(int32_t diaAMD);
// "ESTRATÉGIA = <posição>" and, with the day's result, " & Acum.Dia " and the
// signed sum with two decimals (-20,00 / +40,00 / 0,00).
std::string TextoPosicaoFinal(std::string_view posicao, std::optional<double> acumuladoDia);
std::string TextoLimiteOperacoes(int operacoesDia, int OperDiaN);

// ---------------------------------------------------------------------------
// Direz Avara, last candle and evolution summary.

// The Direz Avara line from the pane study text of auxiliary pane 3; no
// value when it does not hold ". Direz Avara".
struct LinhaDirez {
  std::string texto;
  Cor caixa = kCorLegCaixa, corTexto = kCorLegVerde;
};
std::optional<LinhaDirez> TextoDirezAvara(std::string_view textoPainel, bool FiltraSI);
// "Max: 12,34 / Min: 11,00".
std::string TextoUltimoCandle(double maxima, double minima);
// "Resumo da evolução de PETR4" (+ " (Corrigido)").
std::string TextoResumoCabecalho(std::string_view simbolo, bool corrigido);
inline constexpr std::string_view kTextoResumoPeriodos = "(dia/semana/mês/semestre/ano)";
// A summary row: the reference bar's date, two no-break spaces, "+" unless
// the change is negative, and the change with one decimal and "%". With a
// reference close of 0 the row shows the date alone.
std::string TextoResumoLinha(std::string_view dataRef, double fechRef, double fechUlt);
// Bars back from the newest of the summary rows.
inline constexpr std::array<int, 5> kRecuosResumo{1, 5, 22, 127, 254};
Cor CorCaixaResumo(Cor zqBlack);

// ---------------------------------------------------------------------------
// Comparison, channels, Parabolic SAR, HiLo.

// The compared symbol: the part of Compara before its first "|"; no value
// without "|".
std::optional<std::string> SimboloComparado(std::string_view Compara);
std::string TextoCanal(int PeriodoCanal, std::string_view Canal);
std::string RotuloCanal(int PeriodoCanal);
std::string ValorCanal(std::string_view Canal);  // Canal without its " - "
// First SAR row ("Parabolico S Passo: 0,02  Max: 0,2"), the text setting the
// box width and the second row ("Parabolico Stop:      56.170").
std::string TextoSarParametros(double AFs, double AFm, int SarSuave);
std::string TextoSarCaixa(double AFs, double AFm);
std::string TextoSarStop(double SarAtual, std::string_view simbolo, std::string_view titulo);
std::string TextoHiLo(int HiLo, int HiLoRomp);

// ---------------------------------------------------------------------------
// Pivot points.

struct LinhaPivot {
  std::string texto;      // label, value and mark as printed
  std::string valor;      // the value without the mark (sheet)
  std::string rotulo;     // sheet label
  Cor cor = 0;
  bool marcada = false;
};
// niveis in the order P, R1, R2, R3, S1, S2, S3; the rows from R3 down to S3.
std::array<LinhaPivot, 7> LinhasPivot(const std::array<double, 7>& niveis, double ultimo);
// The text whose width is the block's box.
std::string TextoCaixaPivot(double pivot);

// ---------------------------------------------------------------------------
// Bollinger and Didi.

struct LinhasBollinger {
  std::array<std::string, 3> pedacos;  // blue, black, blue
  std::string texto1, rotulo, valor1;
  std::optional<std::string> texto2, valor2;  // none when %b or the width has no value
};
LinhasBollinger TextosBollinger(int BB, double sup, double media, double inf, double fech);
inline constexpr std::string_view kTextoDidi = "Didi Index";
inline constexpr std::string_view kTextoAgulhadas = "   Agulhadas";

// ---------------------------------------------------------------------------
// Moving averages, envelopes, volume average.

struct LinhaMedia {
  std::string texto, rotulo, valor;
};
// exponencial: the MME kind; ciclo: delayed averages on (the delay shows);
// envelope: the envelope percentage when the member's envelope applies.
LinhaMedia TextoMedia(bool exponencial, int i, int periodo, int atraso, double valor, bool ciclo,
                      std::optional<int> envelope);
// Name of the member's colour key and alarm: "Média Móvel Simples 3".
std::string NomeMedia(bool exponencial, int i);
inline constexpr std::string_view kNomeMediaVolume = "Média Móvel Simples para Volume";

struct LinhaMediaVolume {
  std::string texto, rotulo, valor;
  std::optional<double> nivel;  // the average for the alarm check
};
// From the tag of the volume-average item: "20-R$ 1.234,56". A tag without
// "-" (no average computed yet) names the period with no value.
std::optional<LinhaMediaVolume> TextoMediaVolume(std::string_view tag);

// ---------------------------------------------------------------------------
// GAP, trend lines, tops and bottoms.

std::string TextoTendencia(int LTend1, double LTend2, int LTend3);
std::string TextoToposFundos(int TopFund);
// Colours of the tops and bottoms dots by the chart's background.
std::array<Cor, 2> CoresToposFundos(Cor zqBlack);

}  // namespace qv
