#pragma once
// The texts and small numbers of the price pane's frame, as plain functions:
// the header line, the variation text, the projected volume, the window
// title and task-bar caption, the list-search item, the right margin and the
// marked slots of the time grid. No canvas and no window here.
#include "chart/carga/serie_barras.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The header line of bar Cf: "SYMBOL (PERIOD) - <date> (<var>%) - Ult: <close>
// - Abert: ... - Max: ... - Min: ... - Neg: ... - Vol: ... - R$: ...".
// No value when there is no bar Cf or no non-zero close before it: the
// header box then keeps its text.
std::optional<std::string> LinhaCabecalho(const SerieBarras& serie, int Cf, std::string_view simbolo,
                                          std::string_view rotuloPeriodo);

// True when a non-empty header line belongs to another chart: its text
// before the first " -" is not "SYMBOL (PERIOD)" of this one (a line the
// live quote of the symbol shown before left there).
bool LinhaDeOutroGrafico(std::string_view linha, std::string_view simbolo, std::string_view rotuloPeriodo);

// The variation from `anterior` to `valor`, both rounded to two decimals:
// "+4,2 %", "-1,5 %" ("-0,0 %" for a fall below 0,05 %); "+0,0 %" when
// either is 0 or they are equal.
std::string TextoVariacao(double valor, double anterior);

// The variation display as the pane shows it: no change (" 0,0 %", a blank
// for the sign) in the chart's text colour `zqBlack`, a fall in red and a
// rise in green (colours 0x00BBGGRR).
struct VariacaoExibida {
  std::string texto;
  uint32_t cor = 0;
};
VariacaoExibida VariacaoParaExibir(double valor, double anterior, uint32_t zqBlack);

// The day's projected volume from the newest bar's date text ("dd/mm/yy
// hh:mm[:ss]") and value. Sessions: stocks 7 h from 10 h ("10" daylight
// text) or 11 h; dollar futures (WDO/DOL) 9 h from 9 h; other futures 8,5 h
// from 9 h ("10") or 10 h. No value without a time, before or at the
// opening, or once the session is over (elapsed time, to one decimal, not
// below the session length).
std::optional<double> VolumeProjetado(std::string_view dataNova, double valor, bool bmf,
                                      std::string_view simbolo, std::string_view horarioVerao);

// Width of the price pane's right margin, in x units, from the newest close
// and the pane width in twips.
double MargemDireita(double fechamentoNovo, double larguraTwips);

// Height of the bottom margin, in y units: header-line height (twips) times
// 3.1 (intraday) or 2.1, plus the frame allowance, over the pane height,
// rounded to three decimals, times 110 with a volume area or 100 without.
double MargemInferior(double alturaLinhaTwips, bool intraday, double margemMoldura, double alturaTwips,
                      bool comVolume);

// The slots (1 to Dias) of the time grid's lines and date labels, ascending,
// each once.
std::vector<int> SlotsMarcados(int Dias);

// The step of the price levels: the smallest round value (1, 2, 2,5 or 5
// times a power of ten) that splits `faixa` into at most `divisoes` parts,
// so that every level reads as a round price. 0 for a range or count that
// is not positive.
double PassoRedondo(double faixa, int divisoes);

// A volume written short with its unit, for the volume axis: whole below a
// thousand, then "34,8 mil", "1,25 mi", "3,4 bi" (at most three digits
// before the comma's first figures, grouped as the locale writes them).
std::string TextoVolumeEixo(double valor);

// The date label of a bar on a daily, weekly or monthly chart: its day
// ("dd/mm/yy"), without the time a live bar carries, so that every label of
// the axis has one form; a monthly chart shows the month ("mm/yy").
std::string RotuloDataEixo(std::string_view data, bool mensal);

// The width in pixels a label of the pane's 8,25-point font takes, estimated
// from its characters (wide enough for the sans-serif faces the pane uses).
// The margins are sized from this estimate rather than from a surface's
// font, so that a paint that draws nothing lays the pane out exactly as the
// screen does.
double LarguraEstimadaPixels(std::string_view texto, bool negrito);

// The right margin, in x units of a pane `larguraPixels` wide whose bar
// area spans 101 units, that leaves `larguraRotuloPixels` of text room after
// an offset of `recuo` units past the price axis. 0 when the pane is too
// narrow to give that room to any margin.
double MargemParaRotulo(double larguraRotuloPixels, double recuo, double larguraPixels);

// The window title after a repaint: symbol, " (", period key, ") - " and
// what followed the first "-" of the old title, trimmed (the whole old
// title when it has no "-").
std::string TituloPintura(std::string_view tituloAntigo, std::string_view simbolo,
                          std::string_view chavePeriodo);

// The task-bar caption: window number, " - " and the title up to " - Quorvex";
// no value when the title does not hold " - Quorvex".
std::optional<std::string> LegendaTarefasPintura(std::string_view titulo, int janela);

// The part of a text up to and including its first ")"; "" without one.
std::string AteParentese(std::string_view texto);

}  // namespace qv
