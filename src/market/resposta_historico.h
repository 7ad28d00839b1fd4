#pragma once
// The quote host's history reply (cativoV6.asp), read, checked and written.
//
//   <description>|<expiry yyyymmdd or 00000000>?
//   <stamp>|Abert|Fech|Max|Min|Vol|Neg|Reais|@ ...
//
// Daily stamps are yyyymmdd, intraday ones yyyymmdd-hhmm or yyyymmddhhmm.
// Values are whole numbers (prices and money in hundredths) or "V" for a
// row without trade data. CR LF pairs between records are dropped; text
// after the last "@" is not a record, nor, in an intraday record, text
// between the eighth "|" and the "@". The reader checks every field before
// anything is stored, and names the first bad spot.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct RegistroHistorico {
  std::string data, abert, fech, max, min, vol, neg, reais;
  bool operator==(const RegistroHistorico&) const = default;
};

struct RespostaHistorico {
  std::string descricao, venc;
  std::vector<RegistroHistorico> registros;  // in reply order
  bool operator==(const RespostaHistorico&) const = default;
};

struct LeituraHistorico {
  std::optional<RespostaHistorico> resposta;
  size_t posicao = 0;  // the first bad spot (a byte offset of the reply)
  std::string erro;    // what is wrong there, in the program's words
};

enum class TipoHistorico { Diario, Intraday };

LeituraHistorico LeRespostaHistorico(std::string_view texto, TipoHistorico tipo);

// The reply text of `r`, as the service writes it.
std::string EscreveRespostaHistorico(const RespostaHistorico& r);

// The replies the service gives for a symbol it does not know: empty, ending
// in "?", or one character longer than the symbol (the symbol and "?").
bool RespostaSemAtivo(std::string_view resposta, std::string_view simbolo);

// The description as stored: runs of blanks made single, trimmed; the
// symbol when empty.
std::string DescricaoArrumada(std::string_view descricao, std::string_view simbolo);

}  // namespace qv
