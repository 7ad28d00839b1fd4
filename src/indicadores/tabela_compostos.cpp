/*
 * Builds the catalogue rows of the composite studies and appends them to a table that the caller
 * owns. Each row in kCompostos ties an id to its inputs, options, line names, a kernel and a start
 * function, and AcrescentaCompostos copies these into a DescricaoEstudo. When a kernel is called
 * it goes through RodaComposto, which checks the options, clears the output lines and calls the
 * typed calculation with the series and options in the order that one expects. A kernel, its
 * option list, its line names and its start function are matched only by position and count, so a
 * change to one has to be carried to the others. Nothing here keeps state between calls.
 */
#include "indicadores/tabela_compostos.h"

#include <algorithm>
#include <cmath>

#include "indicadores/compostos_kernels.h"

namespace qv {

namespace {

using Serie = SerieDoEstudo;

// Every option a number, at least `quantas` of them: what a composite kernel
// checks before its typed form, which checks the periods itself.
bool OpcoesCompostas(OpcoesEstudo o, size_t quantas) {
  // The size test comes first and short-circuits, so the range never runs past a list that is too
  // short. NaN and infinities are refused; options beyond `quantas` are not looked at, and a
  // `quantas` of 0 accepts even an empty list.
  return o.size() >= quantas && std::all_of(o.begin(), o.begin() + static_cast<std::ptrdiff_t>(quantas),
                                            [](double v) { return std::isfinite(v); });
}

// The typed forms write the bars they decide and leave the others as they
// find them: 0, as a pane's series start.
template <typename F>
bool RodaComposto(const SeriesEstudo& s, std::initializer_list<Serie> entradas, OpcoesEstudo o, size_t opcoes,
                  SaidasEstudo r, size_t linhas, F&& calcula) {
  // The option check, the clearing and the calculation travel as one callable, so they happen only
  // when RodaKernel runs it, and the callable's result tells it whether the study could be
  // computed.
  return RodaKernel(s, entradas, r, linhas, [&] {
    // This stands before the fill and the calculation: refused options return false without either
    // of them writing a bar, and the lambdas in the kernels can index o[0] .. o[opcoes - 1]
    // without a test of their own.
    if (!OpcoesCompostas(o, opcoes)) return false;
    // Clearing all the lines first matters because the typed forms skip undecided bars: without
    // it, values from an earlier run would show there. If the calculation then returns false, the
    // lines are left at 0.
    for (size_t l = 0; l < linhas; ++l) std::fill(r[l].begin(), r[l].end(), 0.0);
    return calcula();
  });
}

// The four series go in by position: open, high, low, close.
BarrasCandle Candles(const SeriesEstudo& s) { return {s.abert, s.max, s.min, s.fech}; }

// A composite study has a value (0 before its first decision) at every bar
// once its options hold: `periodos` periods of at least one bar, then
// `outras` numbers.
template <size_t periodos, size_t outras>
int InicioComposto(OpcoesEstudo o) {
  // 0 means the study has no start with these options. The total has to equal the count the row's
  // kernel gives to RodaComposto, or the start and the kernel would disagree about which option
  // lists are acceptable.
  if (!OpcoesCompostas(o, periodos + outras)) return 0;
  // Only the leading options are tested as periods, so an option list must put its periods first.
  // With InicioComposto<1, 1> and options 17 and 0, the 17 is tested here while the 0 needs only
  // to be finite; as a second period it would be held to the minimum of one bar.
  for (size_t i = 0; i < periodos; ++i)
    if (PeriodoComposto(o[i]) < 1) return 0;
  // The options hold, so the first bar already has a value, even if it is the 0 of the fill.
  return 1;
}
// The option is a divisor rather than a period, so it has to be above zero but may be a fraction:
// 0.5 starts at bar 1, while 0 and -2 give no start. The count is checked before o[0] is read.
int InicioPiercing(OpcoesEstudo o) { return OpcoesCompostas(o, 1) && o[0] > 0 ? 1 : 0; }

// The pattern the kernels below follow: the listed inputs name the series the lambda reads, the
// first number is how many options it indexes, and the second is how many lines of r it writes.
// Reading one more series, option or line means raising the matching argument as well.
bool KernelSuperContagem(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Fechamento}, o, 1, r, 4, [&] {
    return CalculaSuperContagem(s.abert, s.fech, o[0], r[0], r[1], r[2], r[3]);
  });
}

// The close is passed before the low, the reverse of the order in the input list; that list only
// names what is needed and does not set the argument order.
bool KernelSuperAE(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Minima, Serie::Fechamento}, o, 3, r, 6, [&] {
    return CalculaSuperAE(s.fech, s.min, o[0], o[1], o[2], r[0], r[1], r[2], r[3], r[4], r[5]);
  });
}

// Takes the same two series as KernelSuperAE with the accumulation period alone, and again passes
// the close first.
bool KernelAcumulacao(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Minima, Serie::Fechamento}, o, 1, r, 3, [&] {
    return CalculaAcumulacaoEstatistica(s.fech, s.min, o[0], r[0], r[1], r[2]);
  });
}

// One body for both pattern variants: `tres` picks the three-candle patterns when true and the
// abandoned baby when false. Inputs, option and lines are the same, which is why the two rows
// share their option list and line names.
bool AcumulacaoCandles(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r, bool tres) {
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento}, o, 1, r, 4, [&] {
    return CalculaAcumulacaoCandles(Candles(s), o[0], tres, r[0], r[1], r[2], r[3]);
  });
}
bool KernelAcumulacao3Candles(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return AcumulacaoCandles(s, o, r, true);
}
bool KernelAcumulacaoBebe(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return AcumulacaoCandles(s, o, r, false);
}

// Options: period, the strategy's side (0 the long side, any other the short).
bool KernelSuperSwingTrade(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  // The side reaches the calculation as a flag, so 1, -1 and 0.5 all mean the short side. It is no
  // period: the row's InicioComposto<1, 1> asks only that it be finite, which lets the long side's
  // 0 through.
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento}, o, 2, r, 4, [&] {
    return CalculaSuperSwingTrade(s.abert, s.max, s.min, s.fech, o[0], o[1] != 0, r[0], r[1], r[2], r[3]);
  });
}

bool KernelSuperViraMao(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Minima, Serie::Fechamento}, o, 2, r, 8, [&] {
    return CalculaSuperViraMao(s.fech, s.min, o[0], o[1], r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
  });
}

// o[0] is the long average's period and o[1] the short one's, the order of kOpcoesMMS, which the
// daily and the candlestick variants share.
bool KernelSuperMMSSemanal(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Fechamento}, o, 2, r, 3, [&] {
    return CalculaSuperMMSSemanal(s.abert, s.fech, o[0], o[1], r[0], r[1], r[2]);
  });
}

// The date input stands for s.dias, which goes in ahead of the prices; the first line returned is
// the week's close, so the averages sit one line later than in the weekly study.
bool KernelSuperMMSDiario(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Fechamento, Serie::Data}, o, 2, r, 4, [&] {
    return CalculaSuperMMSDiario(s.dias, s.abert, s.fech, o[0], o[1], r[0], r[1], r[2], r[3]);
  });
}

// Reads closes alone. The third option is the wrapping period, and it is tested as a period like
// the other two (InicioComposto<3, 0>).
bool KernelSuperMMSEstendida(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Fechamento}, o, 3, r, 4, [&] {
    return CalculaSuperMMSEstendida(s.fech, o[0], o[1], o[2], r[0], r[1], r[2], r[3]);
  });
}

// Here the two options are the periods of the first and the second part of the calculation, not a
// long and a short average.
bool KernelSuperMMSIntraday(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Fechamento}, o, 2, r, 4, [&] {
    return CalculaSuperMMSIntraday(s.abert, s.fech, o[0], o[1], r[0], r[1], r[2], r[3]);
  });
}

// The verdict line: a buy while the averages' state and the patterns agree,
// else a sell; never flat.
bool KernelCandlesMMS(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  // Six lines are declared and cleared, but the typed form fills only the first five; the sixth is
  // derived from two of them below.
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento, Serie::Data}, o, 2, r, 6,
                      [&] {
                        // Leaving here on failure keeps the verdict line at the 0 of the fill;
                        // going on would turn a calculation that failed into buys and sells.
                        if (!CalculaCandlesMMS(s.dias, Candles(s), o[0], o[1], r[0], r[1], r[2], r[3], r[4]))
                          return false;
                        // Runs over every bar, including those the typed form left undecided, so
                        // the verdict replaces the fill's 0 everywhere. It needs r[3] and r[4]
                        // finished first, and any decision other than Compra becomes -1.
                        for (size_t i = 0; i < s.fech.size(); ++i)
                          r[5][i] = DecisaoCandlesMMS(r[3][i], r[4][i]) == DecisaoOsc::Compra ? 1 : -1;
                        return true;
                      });
}

// The pattern studies: lines baby, engulfing, piercing and three-in-one.
// The option is the strength (any but 0: strong), the piercing study's its
// divisor; the three-in-one divides by 3 always.
bool Padroes(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r, PadroesCandle quais, bool tresEmUm) {
  // The one option feeds two arguments. In the piercing study a 4 is the divisor and, being
  // non-zero, also reads as strong. In the three-in-one a 0 means weak, and the divisor is still 3
  // because it does not come from the option.
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento}, o, 1, r, 4, [&] {
    return CalculaPadroesCandle(Candles(s), quais, o[0] != 0, tresEmUm ? 3 : o[0], r[0], r[1], r[2], r[3]);
  });
}
// All four lines are cleared and passed even though one pattern is asked for. The rows tell the
// studies apart by their verdict line: 0 here, 1 for engulfing, 2 for piercing and 3 for the
// three-in-one.
bool KernelBebeAbandonado(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return Padroes(s, o, r, {.bebe = true}, false);
}
bool KernelEnvolvente(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return Padroes(s, o, r, {.envolvente = true}, false);
}
bool KernelPiercing(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return Padroes(s, o, r, {.piercing = true}, false);
}
// The three flags are set by position, so this line depends on the order of the fields in
// PadroesCandle, unlike the named ones above.
bool KernelCandle3em1(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return Padroes(s, o, r, {true, true, true}, true);
}

// With no options the check passes on an empty list, and the row's InicioComposto<0, 0> gives 1
// whatever the options are.
bool KernelIlhaReversao(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento}, o, 0, r, 2,
                      [&] { return CalculaIlhaReversao(Candles(s), r[0], r[1]); });
}

// The same calculation serves the two trade studies through its mode argument; this one takes both
// volatility periods from the options.
bool KernelSuperSinal(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Fechamento}, o, 3, r, 4, [&] {
    return CalculaSuperSinal(s.fech, o[0], o[1], o[2], ModoSuperSinal::Sinal, r[0], r[1], r[2], r[3]);
  });
}
// The trade studies keep the volatility's periods fixed: their second
// option, which the dialog asks, is not read.
bool SuperTrade(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r, ModoSuperSinal modo) {
  // Two options are still required to be finite, so a NaN in the unread second one makes the study
  // fail. The fixed 56 and 10 are the figures listed for the same two periods in
  // kOpcoesSuperSinal. The row counts the second option as a plain number, since the 0 listed for
  // it would not pass as a period.
  return RodaComposto(s, {Serie::Fechamento}, o, 2, r, 4,
                      [&] { return CalculaSuperSinal(s.fech, o[0], 56, 10, modo, r[0], r[1], r[2], r[3]); });
}
bool KernelSuperTrade(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return SuperTrade(s, o, r, ModoSuperSinal::Trade);
}
bool KernelSuperDayTrade(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return SuperTrade(s, o, r, ModoSuperSinal::DayTrade);
}

// Besides the prices it needs the number of trades, s.neg, so the row's input list carries
// Serie::Negocios too.
bool KernelSuperDayTradeOpcoes(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Fechamento, Serie::Negocios}, o, 2, r, 3, [&] {
    return CalculaSuperDayTradeOpcoes(s.abert, s.fech, s.neg, o[0], o[1], r[0], r[1], r[2]);
  });
}

bool KernelSuperAgulhadas(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento, Serie::Volume}, o, 3, r,
                      4, [&] {
                        // The volume goes in beside the candles, not inside them. The three
                        // periods run short, middle, long, and the three averages come back in
                        // that same order before the state.
                        return CalculaSuperAgulhadas(Candles(s), s.vol, o[0], o[1], o[2], r[0], r[1], r[2], r[3]);
                      });
}

// Options: average, buy band, sell band, stop in bars, then what the view
// gives: the index mode (any but 0: on) and the QD2 filter.
bool KernelDirezAvara(const SeriesEstudo& s, OpcoesEstudo o, SaidasEstudo r) {
  // The start function for this study is InicioComposto<0, 6>, which tests none of the six as a
  // period: a stop of 0 is a valid choice that turns the stop in bars off, and the typed form is
  // left to judge the rest.
  return RodaComposto(s, {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento, Serie::Data, Serie::Hora},
                      o, 6, r, 11, [&] {
                        // Filled by position, in the order of kOpcoesDirez; the last two become
                        // flags, so any non-zero number switches them on.
                        const ParametrosDirez p{o[0], o[1], o[2], o[3], o[4] != 0, o[5] != 0};
                        // The eleven lines are matched by position with kLinhasDirez. The bands
                        // come back sell first (r[1]) and buy second (r[2]), the opposite of the
                        // options, where buy is o[1] and sell is o[2].
                        return CalculaDirezAvara(Candles(s), {s.dias, s.horaMinuto}, p,
                                                 {r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10]});
                      });
}

// --- the rows' parts --------------------------------------------------------
constexpr SerieDoEstudo kAbertFech[] = {Serie::Abertura, Serie::Fechamento};
// These arrays repeat the input lists written inside the kernels, because the rows hold spans and
// need storage that outlives them. When a kernel reads another series, both its own list and the
// array its row uses must change.
constexpr SerieDoEstudo kMinFech[] = {Serie::Minima, Serie::Fechamento};
constexpr SerieDoEstudo kSoFech[] = {Serie::Fechamento};
constexpr SerieDoEstudo kCandles[] = {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento};
constexpr SerieDoEstudo kAbertFechData[] = {Serie::Abertura, Serie::Fechamento, Serie::Data};
constexpr SerieDoEstudo kCandlesData[] = {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento,
                                          Serie::Data};
constexpr SerieDoEstudo kAbertFechNeg[] = {Serie::Abertura, Serie::Fechamento, Serie::Negocios};
constexpr SerieDoEstudo kCandlesVol[] = {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento,
                                         Serie::Volume};
constexpr SerieDoEstudo kCandlesTempo[] = {Serie::Abertura, Serie::Maxima, Serie::Minima, Serie::Fechamento,
                                           Serie::Data, Serie::Hora};

constexpr std::string_view kAcumulacao = "Digite o número de períodos para o cálculo da Acumulação Estatística.";
constexpr std::string_view kDesvio = "Digite o número de períodos para o Desvio Padrão.";
constexpr std::string_view kMediaDesvio = "Digite o número de períodos para a Média do Desvio Padrão.";
constexpr std::string_view kMediaMovel = "Digite o número de períodos para a Média Móvel.";
constexpr std::string_view kMMSLonga = "Digite o número de períodos para o cálculo da Super MMS longa.";
constexpr std::string_view kMMSCurta = "Digite o número de períodos para o cálculo da Super MMS curta.";
// The kernel tests this option against 0 only, so a number such as 2 counts as strong just as 1
// does.
constexpr std::string_view kForca =
    "Digite o nível de força dos Candles procurados, onde:\r\n\r\n1 = Forte\r\n0 = Fraco";

// In this and the following lists an entry's place in the array is its index in the options a
// kernel receives: the first entry is o[0], the second o[1].
constexpr OpcaoDoEstudo kOpcoesContagem[] = {
    {"períodos", 0, 10, "Digite o número de períodos para a contagem."}};
constexpr OpcaoDoEstudo kOpcoesAcumulacao[] = {{"períodos", 0, 21, kAcumulacao}};
constexpr OpcaoDoEstudo kOpcoesSuperAE[] = {
    {"períodos", 0, 21, kAcumulacao}, {"períodos do desvio", 1, 56, kDesvio}, {"média do desvio", 2, 10, kMediaDesvio}};
// The side carries an empty question and -1 where the period has 0, as do the two switches at the
// end of kOpcoesDirez.
constexpr OpcaoDoEstudo kOpcoesSwing[] = {
    {"períodos", 0, 17, "Digite o número de períodos para o cálculo do\r\nSuper Swing-Trade."}, {"lado", -1, 0, ""}};
constexpr OpcaoDoEstudo kOpcoesViraMao[] = {{"períodos da compra", 0, 18, "Digite o número de períodos para a COMPRA."},
                                            {"períodos da venda", 1, 30, "Digite o número de períodos para a VENDA."}};
constexpr OpcaoDoEstudo kOpcoesMMS[] = {{"períodos da longa", 0, 14, kMMSLonga},
                                        {"períodos da curta", 1, 8, kMMSCurta}};
constexpr OpcaoDoEstudo kOpcoesMMSEstendida[] = {
    {"períodos da longa", 0, 3, kMMSLonga},
    {"períodos da curta", 1, 7, kMMSCurta},
    {"encapsulamento", 2, 9, "Digite o número de períodos para o encapsulamento."}};
constexpr OpcaoDoEstudo kOpcoesMMSIntraday[] = {
    {"períodos da primeira parte", 0, 56,
     "Digite o número de períodos para o cálculo da primeira parte da Super MMS Intraday."},
    {"períodos da segunda parte", 1, 18,
     "Digite o número de períodos para o cálculo da segunda parte da Super MMS Intraday."}};
constexpr OpcaoDoEstudo kOpcoesForca[] = {{"força", 0, 1, kForca}};
// The number divides rather than being a percentage: 4 gives 1/4 = 25%, 3 gives 33% and 2 gives
// 50%, so a larger number means a smaller cut.
constexpr OpcaoDoEstudo kOpcoesPiercing[] = {
    {"corte", 0, 4,
     "Digite o % de corte do padrão Piercing / Nuvem Negra, onde:\r\n\r\n4 = 25%\r\n3 = 33%\r\n2 = 50%"}};
constexpr OpcaoDoEstudo kOpcoesSuperSinal[] = {
    {"períodos", 0, 21, kMediaMovel}, {"períodos do desvio", 1, 56, kDesvio}, {"média do desvio", 2, 10, kMediaDesvio}};
// The second entry carries 2, not 1, so that field is not the place in the array: the kernel still
// receives this option as o[1].
constexpr OpcaoDoEstudo kOpcoesSuperTrade[] = {{"períodos", 0, 21, kMediaMovel},
                                               {"média do desvio", 2, 0, kMediaDesvio}};
constexpr OpcaoDoEstudo kOpcoesDayTradeOpcoes[] = {
    {"períodos longos", 0, 6, "Digite o número de períodos para o cálculo longo do\r\nSuper Day-Trade - Opções."},
    {"períodos curtos", 1, 2, "Digite o número de períodos para o cálculo curto do\r\nSuper Day-Trade - Opções."}};
constexpr OpcaoDoEstudo kOpcoesSuperAgulhadas[] = {
    {"períodos da curta", 0, 3, "Digite o número de períodos para o cálculo da MMS curta."},
    {"períodos da média", 1, 8, "Digite o número de períodos para o cálculo da MMS média."},
    {"períodos da longa", 2, 20, "Digite o número de períodos para o cálculo da MMS longa."}};
constexpr OpcaoDoEstudo kOpcoesDirez[] = {
    {"média", 0, 12, "Média."},
    {"banda de compra", 1, 30, "Banda Compra."},
    {"banda de venda", 2, 30, "Banda Venda."},
    {"stop em barras", 3, 6,
     "Stop em Barras.\r\nUtilize o \"0\" (zero) para desativar o stop em barras e utilizar o Algoritmo de "
     "Inteligência Artifical 02 (muda todo o estudo)."},
    {"modo índice", -1, 0, ""},
    {"filtro QD2", -1, 0, ""}};

// In each of these lists the name at place i belongs to r[i] of the kernel, and the length equals
// the line count the kernel gives RodaComposto. Inserting a name shifts those after it and may
// also move the row's verdict index.
constexpr std::string_view kLinhasContagem[] = {"Contagem", "Média da contagem", "Estado", "Média do estado"};
constexpr std::string_view kLinhasSuperAE[] = {"Z", "Acumulação", "Volatilidade", "Média da volatilidade", "Regime",
                                               "Estado"};
constexpr std::string_view kLinhasAcumulacao[] = {"Z", "Acumulação", "Regime"};
constexpr std::string_view kLinhasAcumulacaoCandles[] = {"Z", "Acumulação", "Regime", "Sinal"};
constexpr std::string_view kLinhasSwing[] = {"Z", "Acumulação", "Regime", "Posição"};
constexpr std::string_view kLinhasViraMao[] = {"Z da compra", "Acumulação da compra", "Regime da compra",
                                               "Z da venda",  "Acumulação da venda",  "Regime da venda",
                                               "Posição",     "Diferença"};
constexpr std::string_view kLinhasMMSSemanal[] = {"Média 1", "Média 2", "Estado"};
constexpr std::string_view kLinhasMMSDiario[] = {"Fechamento da semana", "Média 1", "Média 2", "Estado"};
constexpr std::string_view kLinhasMMSEstendida[] = {"Amostra", "Média 1", "Média 2", "Estado"};
constexpr std::string_view kLinhasMMSIntraday[] = {"Média", "Estado da barra", "Média do estado", "Estado"};
constexpr std::string_view kLinhasCandlesMMS[] = {"Fechamento da semana", "Média 1", "Média 2", "Estado das médias",
                                                  "Padrões",             "Veredicto"};
// Shared by all four pattern studies, in the order in which CalculaPadroesCandle receives its
// lines.
constexpr std::string_view kLinhasPadroes[] = {"Bebê abandonado", "Envolvente", "Piercing", "3 em 1"};
constexpr std::string_view kLinhasIlha[] = {"Gap", "Estado"};
constexpr std::string_view kLinhasSuperSinal[] = {"Média", "Desvio", "Média do desvio", "Estado"};
constexpr std::string_view kLinhasDayTradeOpcoes[] = {"Desvio longo", "Desvio curto", "Posição"};
constexpr std::string_view kLinhasSuperAgulhadas[] = {"Curta", "Média", "Longa", "Estado"};
constexpr std::string_view kLinhasDirez[] = {"Média",  "Banda de venda", "Banda de compra", "Curta",
                                             "Estado", "Preço",          "Sinal",           "Preço do sinal",
                                             "Filtrada", "Rótulo",       "Barra do rótulo"};

// One row of the table. It holds only views and spans onto the constant arrays above, so it copies
// no text. The rows are filled by position, and veredicto and codigo are neighbouring numbers
// whose swap would still compile: in the extended average's row, 3 is the verdict line and 100 the
// code.
struct LinhaComposta {
  std::string_view id, nome;
  std::span<const SerieDoEstudo> entradas;
  std::span<const OpcaoDoEstudo> opcoes;
  std::span<const std::string_view> saidas;
  KernelEstudo kernel;
  InicioEstudo inicio;
  // Zero-based index into saidas, so it must stay below that list's length: 6 in SuperViraMao's
  // row is its position line, with the difference after it at 7.
  size_t veredicto;
  double codigo;
  LeituraCorrida leitura;
};

// Short names for the rows' last column; the last two rows, SuperAgulhadas and DirezAvara, are the
// ones that take kNaoLida.
constexpr LeituraCorrida kLida = LeituraCorrida::Veredicto, kNaoLida = LeituraCorrida::Nenhuma;

// In the order of the composite painters' table.
constexpr LinhaComposta kCompostos[] = {
    {"SuperContagem", ". Super Contagem", kAbertFech, kOpcoesContagem, kLinhasContagem, KernelSuperContagem,
     InicioComposto<1, 0>, 3, 0, kLida},
    {"SuperAE", ". Super Acumulação Estatística", kMinFech, kOpcoesSuperAE, kLinhasSuperAE, KernelSuperAE,
     InicioComposto<3, 0>, 5, 0, kLida},
    {"AcumulacaoEstatistica", ". Acumulação Estatística", kMinFech, kOpcoesAcumulacao, kLinhasAcumulacao,
     KernelAcumulacao, InicioComposto<1, 0>, 2, 0, kLida},
    {"Acumulacao3Candles", ". Acumulação Estatística + 3 Candlesticks", kCandles, kOpcoesAcumulacao,
     kLinhasAcumulacaoCandles, KernelAcumulacao3Candles, InicioComposto<1, 0>, 3, 0, kLida},
    {"AcumulacaoBebe", ". Acumulação Estatística + Bebê Abandonado", kCandles, kOpcoesAcumulacao,
     kLinhasAcumulacaoCandles, KernelAcumulacaoBebe, InicioComposto<1, 0>, 3, 0, kLida},
    {"SuperSwingTrade", ". Super Swing-Trade", kCandles, kOpcoesSwing, kLinhasSwing, KernelSuperSwingTrade,
     InicioComposto<1, 1>, 3, 0, kLida},
    {"SuperViraMao", ". Super Vira-Mão", kMinFech, kOpcoesViraMao, kLinhasViraMao, KernelSuperViraMao,
     InicioComposto<2, 0>, 6, 0, kLida},
    {"SuperMMSSemanal", ". Super MMS (Semanal)", kAbertFech, kOpcoesMMS, kLinhasMMSSemanal, KernelSuperMMSSemanal,
     InicioComposto<2, 0>, 2, 1, kLida},
    {"SuperMMSDiario", ". Super MMS (Diário)", kAbertFechData, kOpcoesMMS, kLinhasMMSDiario, KernelSuperMMSDiario,
     InicioComposto<2, 0>, 3, 1, kLida},
    {"SuperMMSEstendida", ". Super MMS Estendida", kSoFech, kOpcoesMMSEstendida, kLinhasMMSEstendida,
     KernelSuperMMSEstendida, InicioComposto<3, 0>, 3, 100, kLida},
    {"SuperMMSIntraday", ". Super MMS Intraday", kAbertFech, kOpcoesMMSIntraday, kLinhasMMSIntraday,
     KernelSuperMMSIntraday, InicioComposto<2, 0>, 3, 1, kLida},
    {"CandlesMMS", ". Candlesticks + Super MMS (Diário)", kCandlesData, kOpcoesMMS, kLinhasCandlesMMS,
     KernelCandlesMMS, InicioComposto<2, 0>, 5, 0, kLida},
    {"BebeAbandonado", ". Bebê Abandonado", kCandles, kOpcoesForca, kLinhasPadroes, KernelBebeAbandonado,
     InicioComposto<0, 1>, 0, 0, kLida},
    {"Envolvente", ". Envolvente (Engulfing)", kCandles, kOpcoesForca, kLinhasPadroes, KernelEnvolvente,
     InicioComposto<0, 1>, 1, 0, kLida},
    {"Piercing", ". Piercing / Nuvem Negra", kCandles, kOpcoesPiercing, kLinhasPadroes, KernelPiercing,
     InicioPiercing, 2, 0, kLida},
    {"Candle3em1", ". Candlestick - 3 em 1", kCandles, kOpcoesForca, kLinhasPadroes, KernelCandle3em1,
     InicioComposto<0, 1>, 3, 0, kLida},
    {"IlhaReversao", ". Ilha de Reversão", kCandles, {}, kLinhasIlha, KernelIlhaReversao, InicioComposto<0, 0>, 1, 0,
     kLida},
    {"SuperSinal", ". Super Sinal", kSoFech, kOpcoesSuperSinal, kLinhasSuperSinal, KernelSuperSinal,
     InicioComposto<3, 0>, 3, 0, kLida},
    {"SuperTrade", ". Super Trade", kSoFech, kOpcoesSuperTrade, kLinhasSuperSinal, KernelSuperTrade,
     InicioComposto<1, 1>, 3, 0, kLida},
    {"SuperDayTrade", ". Super Day-Trade", kSoFech, kOpcoesSuperTrade, kLinhasSuperSinal, KernelSuperDayTrade,
     InicioComposto<1, 1>, 3, 0, kLida},
    {"SuperDayTradeOpcoes", ". Super Day-Trade - Opções", kAbertFechNeg, kOpcoesDayTradeOpcoes,
     kLinhasDayTradeOpcoes, KernelSuperDayTradeOpcoes, InicioComposto<2, 0>, 2, 0, kLida},
    {"SuperAgulhadas", ". Super Agulhadas", kCandlesVol, kOpcoesSuperAgulhadas, kLinhasSuperAgulhadas,
     KernelSuperAgulhadas, InicioComposto<3, 0>, 3, 0, kNaoLida},
    {"DirezAvara", ". Direz Avara", kCandlesTempo, kOpcoesDirez, kLinhasDirez, KernelDirezAvara, InicioComposto<0, 6>,
     6, 0, kNaoLida},
};

}  // namespace

// Appends in the order of kCompostos and leaves the entries already there in place. It does not
// look for duplicates, so a second call on the same table would add every study again, and growth
// may invalidate references the caller holds into the vector.
void AcrescentaCompostos(std::vector<DescricaoEstudo>& tabela) {
  for (const LinhaComposta& l : kCompostos) {
    // The reference is good only until the next emplace_back, which may move the elements; it is
    // renewed on each turn and not kept.
    DescricaoEstudo& d = tabela.emplace_back();
    d.id = l.id;
    d.nome = l.nome;
    d.entradas = l.entradas;
    d.opcoes = l.opcoes;
    d.saidas = l.saidas;
    d.kernel = l.kernel;
    d.inicio = l.inicio;
    // Set on every entry added here, so a composite study can be told from the table's other
    // entries without knowing its id.
    d.composto = true;
    d.veredicto = l.veredicto;
    d.codigo = l.codigo;
    d.leitura = l.leitura;
    // This flag and the two exceptions below depend on the id's exact text. Renaming an id in
    // kCompostos without changing it here still compiles, but the study silently loses its special
    // treatment.
    d.soNoDiario = d.id == "SuperMMSDiario" || d.id == "CandlesMMS";
    // The count asks one variable; the two after it stay without question.
    if (d.id == "SuperContagem") d.semPergunta = 1u << 1 | 1u << 2;
    // The island takes no parameter: its remembered values stay.
    if (d.id == "IlhaReversao") d.parametros = false;
  }
}

}  // namespace qv
