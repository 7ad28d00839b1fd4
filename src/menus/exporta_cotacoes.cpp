/*
 * Turns the bars of a chart into a spreadsheet in two steps: MontaFolhaCotacoes lays out the cells
 * in memory, newest bar first, and GravaFolhaCotacoes writes them to a file. Days are whole
 * numbers in year-month-day order, so the first day typed by the user compares directly with a
 * bar's day. A cell carries its text and, where one could be derived, a number with its format;
 * the writer prefers the number.
 */
#include "menus/exporta_cotacoes.h"

#include "common/excel_file.h"
#include "platform/numeros.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace qv {

namespace {

constexpr std::string_view kSufixoProduto = " - Quorvex - ";

constexpr std::array<std::string_view, 8> kCabecalhos = {
    "Data", "Abert", "Max", "Min", "Fech", "Negócios", "Vol (Qt. Papel)", "Vol (R$)"};

// 20240315 gives "15-03-2024": the last two digits, the middle two, then the rest. The buffer has
// room for three integers of full length.
std::string DiaComTracos(int32_t dia) {
  char t[48];
  std::snprintf(t, sizeof t, "%02d-%02d-%04d", dia % 100, dia / 100 % 100, dia / 10000);
  return t;
}

}  // namespace

std::string TituloSemSufixo(std::string_view titulo) {
  const size_t p = titulo.find(kSufixoProduto);
  // Without the mark, p is npos and the whole title is kept.
  return std::string(titulo.substr(0, p));
}

// With symbol ABC, code D and period Diário, "ABC (D) - Empresa - Quorvex - 1" is cut to "ABC (D)
// - Empresa", loses "ABC (D) - ", and ends as "Empresa - Diário".
std::string LinhaDescricao(const TituloCotacoes& t) {
  std::string d = TituloSemSufixo(t.titulo);
  const std::string inicio = t.simbolo + " (" + t.codigoPeriodo + ") - ";
  if (const size_t p = d.find(inicio); p != std::string::npos) d.erase(p, inicio.size());
  d += " - ";
  d += t.periodo;
  for (char& c : d)
    if (std::string_view("%/\\:*?<>|\"").find(c) != std::string_view::npos) c = ' ';
  return d;
}

std::string NomeSugeridoCotacoes(std::string_view titulo, int32_t diaUltimaBarra) {
  return "Cotações - " + TituloSemSufixo(titulo) + " - " + DiaComTracos(diaUltimaBarra);
}

// Outer blanks go first because the text is cut at the first blank; a leading one would leave
// nothing to read.
std::optional<int32_t> DiaInicialDigitado(std::string_view texto) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
  // A time typed after the day is allowed and plays no part.
  const std::optional<DataBarra> d = LeDataBarra(texto.substr(0, texto.find(' ')));
  if (!d) return std::nullopt;
  return d->dia;
}

std::optional<double> SerialPlanilha(const DataBarra& data) {
  using namespace std::chrono;
  // The day splits as year, month, day: 19000301 is 1 March 1900.
  const year_month_day d{year{data.dia / 10000}, month{static_cast<unsigned>(data.dia / 100 % 100)},
                         day{static_cast<unsigned>(data.dia % 100)}};
  // Rejects days such as 30 February, which the conversion to sys_days would otherwise roll into
  // March.
  if (!d.ok()) return std::nullopt;
  const int hh = data.hora / 10000, mm = data.hora / 100 % 100, ss = data.hora % 100;
  if (data.hora < 0 || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  // Whole days are counted from 30 December 1899 and the time is the fraction of a day: 1 March
  // 1900 at 12:00:00 gives 61.5. This base agrees with Excel's serials from that date on.
  const auto dias = (sys_days{d} - sys_days{year{1899} / December / 30}).count();
  return static_cast<double>(dias) + (hh * 3600 + mm * 60 + ss) / 86400.0;
}

// Stops at the first older bar; an empty series gives 0. The count is not held to
// kMaxBarrasPlanilha as the sheet is.
int BarrasDesde(const SerieBarras& serie, int32_t diaInicial) {
  int barras = 0;
  // Bars are in ascending order: count from the newest back.
  for (int k = serie.n(); k >= 1 && serie.Dia(k) >= diaInicial; --k) ++barras;
  return barras;
}

FolhaCotacoes MontaFolhaCotacoes(const SerieBarras& serie, const TituloCotacoes& t, int32_t diaInicial) {
  FolhaCotacoes f;
  f.larguraData = !t.periodo.empty() && t.periodo[0] == 'I' ? 15 : 10;
  f.cabecalho = "Cotações - " + TituloSemSufixo(t.titulo);
  // Rows and columns count from 1. Titles take row 1, row 2 stays empty, and the column headings
  // take row 3.
  f.celulas.push_back({1, 1, t.simbolo, 2, kAtributoTitulo});
  f.celulas.push_back({1, 2, LinhaDescricao(t), 2, kAtributoTitulo});
  for (size_t c = 0; c < kCabecalhos.size(); ++c)
    f.celulas.push_back({3, static_cast<int>(c) + 1, std::string(kCabecalhos[c]), 1, kAtributoCabecalho});
  int linha = 4;
  // Data starts at row 4, so linha - 4 is the number of bars already laid out. When the limit is
  // reached, the oldest bars are the ones left out.
  for (int k = serie.n(); k >= 1 && serie.Dia(k) >= diaInicial && linha - 4 < kMaxBarrasPlanilha; --k, ++linha) {
    CelulaCotacoes data{linha, 1, serie.Data(k), 0, kAtributoDado};
    // A date the sheet cannot count in stays the text the chart keeps.
    if (const auto serial = SerialPlanilha(serie.DataDe(k))) {
      data.numero = *serial;
      data.formato = serie.TemHora(k) ? kFormatoDataHora : kFormatoData;
    }
    f.celulas.push_back(std::move(data));
    const std::array<std::pair<double, int>, 7> valores = {{{serie.Abert(k), 2},
                                                             {serie.Max(k), 2},
                                                             {serie.Min(k), 2},
                                                             {serie.Fech(k), 2},
                                                             {serie.Neg(k), 0},
                                                             {serie.Vol(k), 0},
                                                             {serie.Reais(k), 2}}};
    for (size_t c = 0; c < valores.size(); ++c) {
      // The second value is the number of decimals; the column is c + 2 because column 1 holds the
      // date.
      const auto [valor, casas] = valores[c];
      CelulaCotacoes celula{linha, static_cast<int>(c) + 2, FormataNumero(valor, casas, true), 0, kAtributoDado};
      // The value the text shows, so a sum in the sheet adds what is seen.
      if (const auto lido = LeNumero(celula.texto); lido && std::isfinite(*lido)) {
        // With two decimals, 10.456 is shown rounded and stored as 10.46. Text that does not read
        // back as a finite number stays a text cell.
        celula.numero = *lido;
        celula.formato = casas == 0 ? kFormatoMilhar : kFormatoMilhar2;
      }
      f.celulas.push_back(std::move(celula));
    }
  }
  // linha is now the next free row: after three bars it is 7, giving 3, and with none it is 4,
  // giving 0.
  f.barras = linha - 4;
  return f;
}

// Returns 0 on success, otherwise the first error code met.
int32_t GravaFolhaCotacoes(const FolhaCotacoes& folha, const std::string& arquivo) {
  ExcelFile xl;
  int32_t erro = xl.CreateFile(arquivo);
  // Keeps the first error: later steps still run, but their codes no longer count.
  auto passo = [&](int32_t r) {
    if (erro == 0) erro = r;
  };
  if (erro != 0) return erro;
  passo(xl.SetMargin(ExcelFile::MargemSuperior, 1.0));
  passo(xl.SetMargin(ExcelFile::MargemEsquerda, 0.3));
  passo(xl.SetMargin(ExcelFile::MargemDireita, 0.3));
  passo(xl.SetMargin(ExcelFile::MargemInferior, 0.3));
  // The order of these four calls matters: a cell's `fonte` counts them from 0, so data uses 0,
  // headings 1 and titles 2. WriteValue takes that number times 64.
  passo(xl.SetFont("Arial", 10, 0));
  passo(xl.SetFont("Arial", 10, ExcelFile::FonteNegrito));
  passo(xl.SetFont("Arial", 11, ExcelFile::FonteNegrito + ExcelFile::FonteSublinhado));
  passo(xl.SetFont("Courier", 16, ExcelFile::FonteNegrito + ExcelFile::FonteItalico));
  passo(xl.SetColumnWidth(1, 1, folha.larguraData));
  for (int c = 2; c <= 6; ++c) passo(xl.SetColumnWidth(c, c, 10));
  passo(xl.SetColumnWidth(7, 7, 17));
  passo(xl.SetColumnWidth(8, 8, 17));
  passo(xl.SetHeader(folha.cabecalho));
  for (const CelulaCotacoes& c : folha.celulas) {
    if (c.numero)
      passo(xl.WriteValue(ExcelFile::CelulaNumero, c.fonte * 64, c.atributo, 0, c.linha, c.coluna, *c.numero,
                          c.formato));
    else
      passo(xl.WriteValue(ExcelFile::CelulaTexto, c.fonte * 64, c.atributo, 0, c.linha, c.coluna, c.texto));
  }
  // A sheet that could not be written whole leaves the former file as it was.
  if (erro != 0) return erro;
  // Closing can fail too, so its code is the final result.
  return xl.CloseFile();
}

}  // namespace qv
