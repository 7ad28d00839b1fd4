/*
 * Checks a study's name and text before writing its bytes to disk, and looks for an existing study
 * under the path made from the same name.
 */
#include "customstudy/editor/estudos_comunidade_guardados.h"

#include "common/arquivo_texto.h"
#include "customstudy/editor/definicao_estudo.h"

namespace qv {

bool EstudosComunidadeNoDisco::GuardaEstudo(const std::string& nome, const std::string& texto) {
  const std::optional<std::string> caminho = CaminhoEstudoPers(nome);
  if (!caminho || !LeConteudoArquivoEsp(texto).definicao) return false;
  return GravaArquivoBytes(*caminho, texto);
}

bool EstudosComunidadeNoDisco::ExisteEstudo(const std::string& nome) {
  const std::optional<std::string> caminho = CaminhoEstudoPers(nome);
  // A name that gives no path counts as not existing.
  return caminho && ExisteArquivo(*caminho);
}

}  // namespace qv
