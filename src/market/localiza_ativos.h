#pragma once
// The symbol finder's search (frmAtivos) without its window: the kinds the
// symbol table's descriptions name, the kind filter of a chosen entry, and
// the query over tblPapel of the main database, every typed text a
// parameter and its "%" and "_" matched as themselves.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class BancoDados;

// An entry of the kind list; `indice` marks the index names (item value 8).
struct EntradaTipo {
  std::string texto;
  bool indice = false;
};

// "Todos", the index names in file order, then the distinct kinds of the
// descriptions in the order first met, "LOTE PADRAO" as "Ações".
std::vector<EntradaTipo> TiposLocalizador(const std::vector<std::string>& descricoes, std::string_view indices);

// FiltroTipo of an entry: "" for "Todos", "8" + name for an index,
// "(LOTE PADRAO)" for "Ações", "(" + capitals + ")" for the others.
std::string FiltroDoTipo(const EntradaTipo& entrada);

struct AtivoEncontrado {
  std::string papel, descricao, cotacao;
};

// The search: the code typed (part of Papel), the words of the description
// (in order, anything between), the kind filter; an index filter searches
// that index's members (`membros`, each followed by "@") that contain the
// code. False when the query failed; the rows found before stay.
bool BuscaAtivos(BancoDados& banco, const std::string& codigo, const std::string& descricao,
                 const std::string& filtroTipo, std::string_view membros, std::vector<AtivoEncontrado>& achados);

// A LIKE pattern's literal part: "\" before each "%", "_" and "\".
std::string EscapaLike(std::string_view texto);

}  // namespace qv
