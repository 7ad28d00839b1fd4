#pragma once
// Texts and measures the book painters share: price and quantity texts,
// the font size by the picture's width, the colours as the panel names them,
// and a print that ends its line as the old picture box did.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/canvas.h"
#include "trading/book/contexto_livro.h"

namespace qv {

constexpr Cor RgbLivro(int r, int g, int b) {
  return static_cast<Cor>(r) | (static_cast<Cor>(g) << 8) | (static_cast<Cor>(b) << 16);
}

// Points by the picture's width in twips: 5 below 2300, then 7 (in effect
// 6.75 at 96 dpi), 8, 9, 10, 11 (in effect 11.25) and 12 from 7300 on.
double TamanhoFonteLivro(double larguraTwips);
// The size the panel paints with: the ladder's `tamanho`, lowered a pixel
// at a time down to 5 points until the widest texts of its columns (a
// time, a quantity, a price, the shares, the heads) keep to their columns
// with room between them on the scale (0,0)-(12,12) the canvas has. The
// canvas is left at that size, its font name and weight kept.
double TamanhoQueCabeLivro(Canvas& t, double tamanho);
// The room kept between two columns, in panel units.
inline constexpr double kFolgaLivro = 0.1;
// The separator under the trades list lies at this many text lines (c·h):
// the block under it has fixed places (the shares at 14·h, the bar at
// 14.2·h, the rows from 17.8·h), which put the title at 13.2·h only with
// this c, whatever the size.
inline constexpr double kLinhaSeparadorLivro = 12.2;

// A price key (hundredths): "OUV" at the side's no-price value; from 100000
// on the plain number (1234,5); else two decimals (123,45); a text that is
// not a number as it is.
std::string TextoPrecoLivro(std::string_view preco, double semPreco);
// A quantity: grouped below a million (12.345), then "1,5 M" and "2,3 B".
std::string TextoQtdeLivro(double qtde);
// A quantity of a "BTC" symbol: with "." as the decimal sign, eight
// decimals; otherwise the text as received.
std::string TextoQtdeBTC(std::string_view qtde);

// Prints at the current point and moves it to x = 0 of the next line.
void ImprimeLinha(Canvas& t, std::string_view texto);
// Prints centred at x on the current line (then the next line).
void ImprimeCentro(Canvas& t, double x, std::string_view texto);
// Moves up by one text height: the next print shares the line just ended.
void SobeLinha(Canvas& t);

// A broker's name cut from its end while it is 2 units wide or more; what
// was cut is the overflow (printed on the next line with full names).
std::pair<std::string, std::string> CortaNomeCorretora(Canvas& t, std::string nome);

// The previous paint's book signature ("-" key "-(" quantity ")" an entry)
// with its keys indexed: a paint asks it about every row, and a plain search
// compares the same leading digits entry after entry.
class AssinaturaAnterior {
 public:
  explicit AssinaturaAnterior(std::string_view assinatura);
  // Where `chave` first occurs in the signature's text (npos: nowhere).
  size_t Procura(std::string_view chave) const;
  // Where "-" `chave` "-" first occurs.
  size_t ProcuraEntrada(std::string_view chave) const;

 private:
  // A summary view's key (eight digits and "C" or "V") stands only at the
  // start of an entry's key; any other key is searched in the text.
  static bool ChaveDePreco(std::string_view chave);
  std::string_view texto_;
  std::unordered_map<std::string_view, size_t> chaves_;  // key -> where its first entry's key starts
};

// The painters' own per-window records (BOOK, OrdensAnt, PrimoC, PrimoV,
// TTRUltNeg): only this window's process writes them, and it paints three
// times a second, so what it last wrote or read is kept in memory (per
// settings store) and a write of an unchanged value is skipped.
std::string LeRegistroLivro(std::string_view aplicacao, std::string_view secao, std::string_view chave);
void GravaSeMudou(std::string_view aplicacao, std::string_view secao, std::string_view chave, std::string_view valor);

// The section of a per-window record: `palavra` "G" janela "-1" ("PrimoCG1-1").
std::string SecaoLivro(std::string_view palavra, int janela);
// The index and its and the dollar's futures: their book paints no rows
// and checks the IBOV menu item.
bool SimboloIndice(std::string_view simbolo);
// The price part of a side's first-row key (what comes before its "-").
std::string ParteDoPreco(std::string_view primo);

// "Quorvex\Pref\CorFundoLO-<n>" == "False": the light scheme.
bool LivroClaro(int janela);
// The same for the paint of `c`, read at its first question.
bool LivroClaro(ContextoLivro& c);

}  // namespace qv
