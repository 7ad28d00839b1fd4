#pragma once
// The corporate events the service sends for one symbol, and the one-time
// rewrite of scrambled symbol descriptions in main databases of the older
// form.
//
// Event reply: records ended by "#", each
//   Papel_Data_Tipo_RazaoVol_Perc_PrecoNovo_Libera#
// where the first six fields end at "_" and Libera runs to the "#".
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class ProgramaDoBanco;

struct EventoCorporativo {
  std::string Papel, Data, Tipo, RazaoVol, Perc, PrecoNovo, Libera;
};

struct LeituraEventos {
  std::vector<EventoCorporativo> eventos;  // the sound records, in reply order
  std::vector<std::string> recusados;      // malformed records as received
};

// Reads every record and checks every field before anything is stored: a
// record is refused when it has fewer than six "_", has no closing "#", has
// a field longer than 50 characters, a Data that is neither empty nor
// yyyymmdd, a Libera that does not begin with yyyymmdd, a RazaoVol that is
// not a whole number, or a Perc or PrecoNovo that is not a number in the
// Brazilian form. Perc and PrecoNovo are rewritten in the shortest form of
// their value ("001234" -> "1234"); the other fields stay as received.
// Line breaks between records are skipped.
LeituraEventos LeEventos(std::string_view textoEventos);

// Stores the sound records of the reply in the symbol's database (the main
// one for "" or IBOV): a tblEX row unless one with the same seven values is
// there or Papel is empty, and the pair (Data, Libera) in tblDatas unless
// present or Data is empty. One transaction: the same reply twice stores
// nothing new, and a refused record costs nothing of the others. A reply
// without "#" touches no database. The shared main connection is left on
// the symbol's database.
void GravaEventos(ProgramaDoBanco& programa, const std::string& textoEventos, const std::string& papel);

// The scrambled description that one tblPapel row of an older main database
// holds: the scrambled "IBOVESPA (INDICE)".
std::string MarcaDescricoes();

// On the main database that ConexaoDB() has open: when a tblPapel row's
// description equals MarcaDescricoes(), every description is unscrambled in
// one transaction and SessaoAtual().UmOito set; otherwise nothing changes.
// Empty descriptions stay empty.
void DesembaralhaDescricoes();

}  // namespace qv
