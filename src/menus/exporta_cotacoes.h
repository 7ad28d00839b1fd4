#pragma once
// The quote sheet of a chart: the bars of the symbol shown, from a day the
// user chooses up to the newest bar, newest first, as text cells of a
// BIFF 2.1 spreadsheet written through ExcelFile.
//
// Layout (rows and columns from 1): A1 the symbol, B1 the description line
// (font 2, left-aligned); row 3 the eight headings (font 1, left-aligned
// with borders); from row 4 one bar a row (font 0, right-aligned with
// borders): the bar's date, open, high, low and close with two decimals,
// trades and quantity with none, money volume with two. The data cells are
// number cells (the date a day serial with a date format, the values
// rounded as shown, with a grouped number format), so the sheet sums and
// charts them; the texts beside them are what a reader shows.
#include "chart/carga/serie_barras.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Rows 4 to 32767 (the format's signed 16-bit row number): the most bars a
// sheet holds. More are refused, never cut.
inline constexpr int kMaxBarrasPlanilha = 32764;

// Cell attributes: left-aligned; left-aligned with the four borders;
// right-aligned with the four borders.
inline constexpr int kAtributoTitulo = 1;
inline constexpr int kAtributoCabecalho = 121;
inline constexpr int kAtributoDado = 123;

// What of the chart names the sheet.
struct TituloCotacoes {
  std::string simbolo;        // the loaded symbol (the ticker box's tag)
  std::string titulo;         // the title label as shown, product suffix included
  std::string codigoPeriodo;  // "D", "S", "M" or the intraday interval in minutes
  std::string periodo;        // the period box's text: "Diário", "Semanal", "Mensal", "Intraday"
};

struct CelulaCotacoes {
  int linha = 0, coluna = 0;
  std::string texto;  // the cell's text as shown (Brazilian number form)
  int fonte = 0;  // 0 to 3, in the order the sheet registers them
  int atributo = 0;
  // A number cell: its value and the index of its number format among the
  // writer's built-in ones; no value for a text cell.
  std::optional<double> numero;
  int formato = 0;
  bool operator==(const CelulaCotacoes&) const = default;
};

// Built-in number formats of the writer the data cells use.
inline constexpr int kFormatoMilhar = 3;        // "#,##0"
inline constexpr int kFormatoMilhar2 = 4;       // "#,##0.00"
inline constexpr int kFormatoData = 12;         // "dd/mm/yy"
inline constexpr int kFormatoDataHora = 20;     // "dd/mm/yy hh:mm"

// A bar's date as the spreadsheet's day serial (days since 30/12/1899, the
// time of day as the fraction); no value for a date that is not a day.
std::optional<double> SerialPlanilha(const DataBarra& data);

struct FolhaCotacoes {
  int larguraData = 10;   // column A: 15 on an intraday chart, whose dates carry a time
  std::string cabecalho;  // the page header
  std::vector<CelulaCotacoes> celulas;
  int barras = 0;         // data rows
};

// The title without the product suffix " - Quorvex - <site>".
std::string TituloSemSufixo(std::string_view titulo);

// Cell B1: the title without suffix and without its leading
// "<symbol> (<period code>) - ", then " - " and the period box's text, each
// of % / \ : * ? < > | and the double quote made a blank.
std::string LinhaDescricao(const TituloCotacoes& t);

// The file name offered: "Cotações - ", the title without suffix, " - " and
// the newest bar's day as dd-mm-yyyy.
std::string NomeSugeridoCotacoes(std::string_view titulo, int32_t diaUltimaBarra);

// The first day the user typed (d/m/yy or d/m/yyyy, a time after it
// ignored) as yyyymmdd; no value when it is not a date.
std::optional<int32_t> DiaInicialDigitado(std::string_view texto);

// Bars whose day is not before `diaInicial` (intraday bars by their day, so
// the whole first day goes).
int BarrasDesde(const SerieBarras& serie, int32_t diaInicial);

// The sheet of the bars from `diaInicial`; call only when BarrasDesde is
// within kMaxBarrasPlanilha.
FolhaCotacoes MontaFolhaCotacoes(const SerieBarras& serie, const TituloCotacoes& t, int32_t diaInicial);

// Writes the sheet through ExcelFile (margins, fonts, widths, header, cells),
// replacing `arquivo` only once complete. 0 or the writer's error number.
int32_t GravaFolhaCotacoes(const FolhaCotacoes& folha, const std::string& arquivo);

}  // namespace qv
