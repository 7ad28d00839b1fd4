#include "menus/menu_listas.h"

#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qv {

namespace {

constexpr std::string_view kExtensaoLista = ".stdat";

std::vector<std::string> ListasDaPasta(const std::string& pasta) {
  std::vector<std::string> nomes;
  std::error_code erro;
  for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
    std::error_code e2;
    const std::string nome = it->path().filename().string();
    // Exact case: "X.STDAT" is not listed.
    if (it->is_regular_file(e2) && nome.ends_with(kExtensaoLista)) nomes.push_back(nome);
  }
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

}  // namespace

std::string ChaveIndiceTicker(int janela) { return "IndiceTicker" + std::to_string(janela) + "-1"; }

std::vector<ItemIndiceTicker> MontaMenuListasDados(const std::string& pastaPrograma, int janela) {
  std::vector<std::string> legendas;
  for (const std::string& arquivo : ListasDaPasta(pastaPrograma))
    legendas.push_back("Pessoal - " + arquivo.substr(0, arquivo.size() - kExtensaoLista.size()));
  // Text after the last "@" is no name; an empty name between two "@" is.
  std::string_view resto;
  const std::string indices = LeINI("MAIN", "INDICES", "borvel.ind");
  resto = indices;
  for (size_t arroba; (arroba = resto.find('@')) != std::string_view::npos; resto.remove_prefix(arroba + 1))
    legendas.emplace_back(resto.substr(0, arroba));
  const std::string escolha = LeConfig(kAplicacao, kSecaoPref, ChaveIndiceTicker(janela));
  std::vector<ItemIndiceTicker> itens;
  for (std::string& l : legendas) {
    // No choice stored ticks nothing, not an item whose name is empty.
    const bool marcado = !escolha.empty() && l == escolha;
    itens.push_back({std::move(l), marcado});
  }
  return itens;
}

}  // namespace qv
