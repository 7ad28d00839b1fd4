#pragma once
// The order-book stream's messages as plain text rules: the kind by its
// prefix, the book body both book-bearing kinds turn into, the sequence
// guard that keeps an older book from replacing a newer one, the two
// shares, the entry list; and a writer that builds messages by the same
// grammar (for the tests and the stand-in service).
//
// Every reader is bounded and returns its result or the first bad spot; a
// painter only paints what was read whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What the book texts' searches give for "not found".
inline constexpr size_t npos = std::string_view::npos;

enum class TipoMensagemLivro {
  Outra,          // ignored without a trace
  Negocios,       // "TTRX" + one character: the latest trades
  NegociosLivro,  // "TTB" + two characters: the latest trades and the book
  Livro,          // "BOOK|": the book
};
TipoMensagemLivro TipoDaMensagem(std::string_view mensagem);

// The sequence guard of the process: the view key, the sequence and the book
// tail of the last accepted message. The tail expires after
// kValidadeMemoriaMs, so a service that restarts its sequence cannot keep
// the book frozen on an old tail.
struct MemoriaLivro {
  std::string chave, sequencia, cauda;
  uint64_t tique = 0;  // when it was stored (monotonic milliseconds)
  void Limpa() { *this = MemoriaLivro{}; }
};
inline constexpr uint64_t kValidadeMemoriaMs = 5000;

// ".", "True"/"False" (the summary view), ".", the symbol in capitals, ";".
std::string ChaveVisaoLivro(bool resumo, std::string_view simbolo);

struct CorpoLivro {
  std::string corpo;     // title "##" buy "##" sell "$" entries (or "err", or no "$")
  std::string negocios;  // trades-and-book: prefix and symbol, "@#@", the trade records
};
struct LeituraCorpoLivro {
  std::optional<CorpoLivro> corpo;
  size_t erro = 0;  // the first bad spot when there is no body
};
// The book body of a trades-and-book or book message, and for the former
// its trades text. `memoria` is updated only when the whole message reads.
// With `esvaziaHora`, a trades-and-book message in minute 0 of an hour
// empties the guard first (the panel does, the click ladder does not).
LeituraCorpoLivro PreparaCorpoLivro(std::string_view mensagem, std::string_view chave, MemoriaLivro& memoria,
                                    uint64_t tique, bool minutoZero, bool esvaziaHora = true);

struct Participacoes {
  double compra = 1, venda = 1;  // tenths of a percent; a missing, non-numeric or zero share is 1
};
Participacoes LeParticipacoes(std::string_view corpo);

// The first two steps of the list's cleaning: an incomplete last entry goes,
// a second message run into the first leaves no prefix. Empty: the paint ends.
std::string LimpaCorpoLivro(std::string corpo);
// The entry list: the text after the first "$", cut before the chart's
// symbol when it occurs (a second message in the same text is not read).
std::string ListaEntradasLivro(std::string_view corpo, std::string_view simbolo);

// One book entry: side "A" (buy) or "V" (sell), price in hundredths, field 2,
// offer number, quantity, broker code.
struct EntradaLivro {
  char lado = 'A';
  int64_t preco = 0;
  int64_t campo2 = 0;
  int64_t oferta = 0;
  std::string quantidade = "100";
  std::string corretora = "1";
};
// A message by the grammar of the stream.
struct MensagemLivro {
  TipoMensagemLivro tipo = TipoMensagemLivro::NegociosLivro;
  std::string simbolo;
  std::string resto;                  // rest of the title (book-bearing kinds)
  std::vector<std::string> negocios;  // trade records, without their "_"
  int64_t sequencia = 0;
  int compra = 500, venda = 500;      // shares in tenths of a percent
  std::vector<EntradaLivro> entradas;
};
std::string EscreveMensagemLivro(const MensagemLivro& m);
// A trade record: compact stamp, quantity, price, buyer, seller, number.
std::string EscreveNegocioLivro(std::string_view carimbo, std::string_view quantidade, int64_t preco,
                                std::string_view comprador, std::string_view vendedor, int64_t numero);
// The compact stamp of a date and time (each field plus 33).
std::string CarimboCompacto(int dia, int mes, int ano2, int hora, int minuto, int segundo);

}  // namespace qv
