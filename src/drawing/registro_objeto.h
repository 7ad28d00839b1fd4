#pragma once
// The text record of one drawn object, as the settings store and the layout
// files carry it: a six-character header ("0" or "1" for log-scale prices,
// "0" for the price pane, the period's three letters, ".") and a body whose
// fields are cut at "@", "-", "|" and "_", with "*" before the thickness and
// "#" before the colour.
//
// Numbers are written with the decimal comma and no digit grouping, as the
// stored files carry them, and read back whatever the machine's locale
// (a point is taken as the decimal sign too). A record that does not parse
// gives the reason and no half-filled object.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

enum class TipoObjeto { Texto, Reta, Horizontal, Fibo };

// Which of the window's four lists a record lives in.
enum class ListaObjeto { Retas, Fibo, Texto };

struct PontoObjeto {
  float posBarra = 0;   // fractional bar position Co + Dias * X / 100
  std::string data;     // date text of the bar under the point
  double preco = 0;     // price (a log-scale value when the header says so)
};

inline constexpr int kCorRetaNova = 8421504;  // grey, 808080

struct RegistroObjeto {
  TipoObjeto tipo = TipoObjeto::Reta;
  char marcaLog = '0';                // '1': the prices are log-scale values
  char painel = '0';                  // '0' price pane, '1' to '3' an auxiliary pane
  std::string rotulo = "DIÁ";         // period (price pane) or study+period (auxiliary)
  PontoObjeto a, b;                   // b unused by texts
  int espessura = 1;                  // lines: 1 to 3
  long cor = kCorRetaNova;            // RGB number (texts: the text colour)
  bool negrito = false, italico = false, sublinhado = false;
  std::string texto;                  // the typed text (may hold CR LF and "|")
  char espelho = 0;                   // Fibonacci mirror: 'C' up, 'B' down, 0 none

  bool PainelPreco() const { return painel == '0'; }
};

struct LeituraRegistro {
  std::optional<RegistroObjeto> registro;
  std::string erro;  // why it did not parse (Portuguese), empty when it did
};

// The record text of an object of that list. A text loses the store's
// record separator (U+2021), which would split the record in two when read
// back.
std::string EscreveRegistro(const RegistroObjeto& r);

// A typed text without the store's record separator.
std::string SemSeparadorRegistro(std::string texto);

// Parses a record of the given list. A horizontal line is told from a trend
// line by its "H100_" marker.
LeituraRegistro LeRegistro(std::string_view texto, ListaObjeto lista);

// Parses a record of an auxiliary pane drawn on a chart of period code
// `codPeriodo` ("D", "S", "M" or the intraday interval): its header is the
// log mark, the pane digit "1" to "3" and the period code, with the body
// right after. A record of another period or of the price pane is refused.
LeituraRegistro LeRegistroAuxiliar(std::string_view texto, ListaObjeto lista, std::string_view codPeriodo);

// The three header letters of a period box text: "Diário" -> "DIÁ".
std::string SiglaPeriodo(std::string_view textoPeriodo);

// Numbers as records hold them.
std::string NumeroRegistro(double x);
std::string PosicaoRegistro(float x);
std::optional<double> LeNumeroRegistro(std::string_view texto);

}  // namespace qv
