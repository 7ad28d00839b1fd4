#pragma once
// The community's custom studies of a granted access: the study page brings
// each study's file text and menu category, the classification page each
// study's code. The reply is a run of items "<name><<category>><text>:".
// The studies are stored through GuardaEstudosComunidade, which the
// custom-study folder implements with the checks of the editor's imports.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ItemComunidade {
  std::string nome, categoria, texto;
  bool operator==(const ItemComunidade&) const = default;
};

// The items in order, up to the first that cannot be split (no "<" before
// its ">", or no ":" after it), whose offset is `erro`; text after the last
// item that holds no ">" is ignored.
struct LeituraComunidade {
  std::vector<ItemComunidade> itens;
  std::optional<size_t> erro;
};
LeituraComunidade LeItensComunidade(std::string_view resposta);

// The reply for the items; read back whole when no field holds "<", ">" or
// ":" and no name is empty.
std::string EscreveItensComunidade(const std::vector<ItemComunidade>& itens);

// A category of the maker's own studies, never stored.
bool CategoriaExcluida(std::string_view categoria);

class GuardaEstudosComunidade {
 public:
  static constexpr const char* kNomeServico = "estudos da comunidade";
  virtual ~GuardaEstudosComunidade() = default;
  // The study's file under the studies' folder, replacing one of that name;
  // false, with nothing written, for a name that could lead elsewhere or a
  // text that is not a study.
  virtual bool GuardaEstudo(const std::string& nome, const std::string& texto) = 0;
  // A study file of that name is there.
  virtual bool ExisteEstudo(const std::string& nome) = 0;
};

// The step of the access: the two pages given as fetched (none: the fetch
// failed, and that page's section stays as it was). A study whose file is
// there without a category of an earlier access is the user's: it is never
// replaced.
void GuardaComunidade(GuardaEstudosComunidade& guarda, const std::optional<std::string>& estudos,
                      const std::optional<std::string>& classificacao);

}  // namespace qv
