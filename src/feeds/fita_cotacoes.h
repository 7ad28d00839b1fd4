#pragma once
// The ticker tape's text as plain rules (MontaTi without its window): which
// symbols the chosen list holds, the ticker page's address, the reading of
// its reply into coloured items, the export of the reply as a CSV file, the
// items built from the local daily closes, and the word a double click on
// the tape opens. The chart window's strip shows what these return.
//
// Ticker-page reply: "dd/mm/yy ...<br>" then, per symbol, the symbol, "-",
// a value text, one marker ("m" rise, "-" fall, "i" unchanged) and "<br>".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Colours of the items, 0x00BBGGRR as the settings keep colours.
inline constexpr uint32_t kCorFitaBranca = 0xFFFFFF;
inline constexpr uint32_t kCorFitaVerde = 0x00FF00;
inline constexpr uint32_t kCorFitaVermelha = 0x0000FF;

// The members used when the index-list file names none: 59 symbols, each
// followed by "@".
extern const std::string_view kMembrosFitaPadrao;

// The list actually used and its members ("SYM@SYM@...").
struct ListaDaFita {
  std::string nome;
  std::string membros;
};
// "Pessoal - <name>": the file <pasta>/<name>.stdat, one symbol per line,
// upper-cased (a missing file gives "Ibovespa" and the index rule); any
// other name: its key in section MAIN of <pasta>/borvel.ind, or the
// built-in members when that is empty. A list name that cannot name a file
// counts as a missing file.
ListaDaFita MembrosDaFita(const std::string& nomeLista, const std::string& pastaPrograma);

// The ticker page's address: <siteQM2>ind/ticker.asp?Ind=<list, blanks as
// %20>[&At=<members> for a personal list]&C=<cpf>.
std::string UrlTicker(std::string_view siteQM2, std::string_view lista, std::string_view membros,
                      std::string_view cpf);

// One run of text in one colour.
struct PedacoFita {
  std::string texto;
  uint32_t cor = kCorFitaBranca;
  bool operator==(const PedacoFita&) const = default;
};
struct TextoFita {
  std::vector<PedacoFita> pedacos;  // title, items and repeated titles in order
  std::string Simples() const;       // the same text without colours (lblTmp)
};

// The reply read, or the first character of its leading date that does not
// fit "dd/mm/yy" (the reply is then neither shown nor saved).
struct LeituraFita {
  std::optional<TextoFita> texto;
  size_t erro = 0;
};
// Builds the tape from a reply; `membros` as MembrosDaFita gives them.
LeituraFita MontaFitaDaResposta(std::string_view lista, std::string_view resposta, std::string_view membros);
// The same without the date check (a saved reply, possibly empty).
TextoFita MontaFitaDoTexto(std::string_view lista, std::string_view resposta, std::string_view membros);

// True when the first 8 characters read as dd/mm/yy; `erro` gets the first
// bad spot otherwise.
bool ComecaComData(std::string_view resposta, size_t* erro = nullptr);

// A saved reply's date as yyyymmdd: "20", its characters 7-8, 4-5, 1-2 of the
// text before its first "<" ("20" alone for a text too short).
std::string DataDaRespostaSalva(std::string_view resposta);

// The reply as the CSV file Arquivos/<list>.csv holds it: one line per
// entry, fields separated by ";", each line ending in "%".
std::string RespostaComoCsv(std::string resposta);

// A member's daily closes as the local databases give them, newest first
// (prices in hundredths); `data` is the newest row's yyyymmdd.
struct FechamentosFita {
  std::string simbolo;
  std::string data;
  std::vector<double> fechamentos;  // up to two
};
// The tape from the local databases: `dataIBOV` is the newest IBOV date
// (yyyymmdd, empty when there is none); a member without rows, whose newest
// row is of another day, or without a previous close gets no item.
TextoFita MontaFitaDosFechamentos(std::string_view lista, std::string_view dataIBOV,
                                  const std::vector<FechamentosFita>& membros);

// The symbol a double click on the tape opens: `texto` is the tape's plain
// text, `larguras[k]` the width of its first k + 1 characters, `deslocamento`
// the click's distance from the text's left edge. Nothing for a number, the
// date, "de", "Cotações", "PESSOAL" or a click beyond the text; the title's
// "IBOVESPA" opens IBOV.
std::optional<std::string> SimboloDoDuploClique(std::u32string_view texto, const std::vector<int>& larguras,
                                                int deslocamento);

}  // namespace qv
