#pragma once
// What the service sends besides quote files: corporate events for tblEX
// and maintenance statements for the main database.
//
// Event records: seven fields, the first six closed by byte 160 (no-break
// space in Windows-1252), the release stamp closed by "£" (byte 163), records
// one after the other: Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera.
// Perc and PrecoNovo must be numbers (stored as the plain text of the
// number, "007" as "7"); a record where either is not is refused.
//
// Statements ("£"-separated, "@" for the apostrophe) are never run: each is
// logged once and recorded in tblDatas as seen, so it does not come back.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/banco_dados.h"

namespace qv {

inline constexpr char kFimCampoEvento = '\xA0';
inline constexpr size_t kMaxCampoEvento = 50;
inline constexpr size_t kMaxEventos = 100000;

struct EventoAgente {
  std::string papel, data, tipo, razaoVol, perc, precoNovo, libera;
  bool operator==(const EventoAgente&) const = default;
};

struct LeituraEventosAgente {
  std::vector<EventoAgente> eventos;  // the records that read, in order
  size_t recusados = 0;  // a field too long, Perc/PrecoNovo not a number, a separator in the stamp
};

// Stops at a record whose closing character is missing (the rest is no record).
LeituraEventosAgente LeEventosAgente(std::string_view texto);

// The record text that reads back as `e`.
std::string EscreveEventoAgente(const EventoAgente& e);

// The plain text of a decimal number ("007" -> "7", "1.50" or "1,50" -> "1,5");
// no value when the text is not one, or when that plain text would pass the
// column's kMaxCampoEvento characters (",<49 digits>" gives "0,<49 digits>").
std::optional<std::string> NumeroPlano(std::string_view texto);

// Inserts the events not yet in tblEX (all seven columns compared; not
// without Papel) and their tblDatas rows (Data, Libera), once each. Gives
// how many events were inserted.
size_t FazCotad(BancoDados& banco, const LeituraEventosAgente& eventos);

// The statements of the list not seen before, each recorded in tblDatas.
// They are handed back for the log; none is run.
std::vector<std::string> RegistraSQLServidor(BancoDados& banco, std::string_view lista);

// The release stamp the access request sends: the newest released event,
// else the newest daily file's date + "01", else the server's stamp.
std::string CarimboAcesso(BancoDados& banco, const std::string& carimboServidor);

// The marker "/cotacoes/cotad.asp" is asked with after an installation: the
// first daily item among the first 100 pending ones (its date + "00"), else
// the newest released event, else the newest daily file's date + "01", else
// the server's stamp.
std::string MarcaEventos(BancoDados& banco, const std::vector<std::string>& pendentes,
                         const std::string& carimboServidor);

}  // namespace qv
