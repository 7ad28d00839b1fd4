/*
 * Splits the community's study pages into items and stores what they bring: file texts through
 * GuardaEstudosComunidade, categories and codes in two configuration sections. GuardaComunidade
 * drops the excluded categories and rebuilds a fetched page's section from nothing. The category
 * section is also the record of which study files came from the community, so it is read before it
 * is erased.
 */
#include "app/estudos_comunidade.h"

#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <set>

namespace qv {
namespace {

constexpr std::string_view kSecaoCategorias = "CategoriaEstPers";
constexpr std::string_view kSecaoClassificacao = "EstPersFlag";

}  // namespace

LeituraComunidade LeItensComunidade(std::string_view resposta) {
  LeituraComunidade l;
  size_t inicio = 0;
  while (resposta.find('>', inicio) != std::string_view::npos) {
    // With "A<B>C:" abre is 1, fecha 3 and fim 5, so the fields are A, B and C and the next item
    // starts at 6.
    const size_t abre = resposta.find('<', inicio);
    const size_t fecha = resposta.find('>', inicio);
    const size_t fim = resposta.find(':', fecha);
    if (abre == std::string_view::npos || abre > fecha || fim == std::string_view::npos) {
      l.erro = inicio;
      break;
    }
    l.itens.push_back({std::string(resposta.substr(inicio, abre - inicio)),
                       std::string(resposta.substr(abre + 1, fecha - abre - 1)),
                       std::string(resposta.substr(fecha + 1, fim - fecha - 1))});
    inicio = fim + 1;
  }
  return l;
}

std::string EscreveItensComunidade(const std::vector<ItemComunidade>& itens) {
  std::string t;
  for (const ItemComunidade& i : itens) t += i.nome + "<" + i.categoria + ">" + i.texto + ":";
  return t;
}

bool CategoriaExcluida(std::string_view categoria) { return categoria.find("Zozav Ezaviz") != std::string_view::npos; }

void GuardaComunidade(GuardaEstudosComunidade& guarda, const std::optional<std::string>& estudos,
                      const std::optional<std::string>& classificacao) {
  if (estudos) {
    // The community's studies of earlier accesses are the ones with a
    // category; any other file of a listed name is the user's.
    std::set<std::string> daComunidade;
    for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoCategorias)) daComunidade.insert(chave);
    ApagaConfig(kAplicacao, kSecaoCategorias);
    for (const ItemComunidade& i : LeItensComunidade(*estudos).itens) {
      if (CategoriaExcluida(i.categoria)) continue;
      const std::string chave = i.nome + ".esp";
      // The keys end in ".esp" while ExisteEstudo takes the bare name. A file skipped here as the
      // user's gets no category either, so the next access still leaves it alone.
      const bool doUsuario = guarda.ExisteEstudo(i.nome) && !daComunidade.count(chave);
      if (doUsuario || !guarda.GuardaEstudo(i.nome, i.texto)) continue;
      GravaConfig(kAplicacao, kSecaoCategorias, chave, i.categoria);
    }
  }
  if (classificacao) {
    ApagaConfig(kAplicacao, kSecaoClassificacao);
    for (const ItemComunidade& i : LeItensComunidade(*classificacao).itens)
      if (!CategoriaExcluida(i.categoria) && !i.nome.empty()) GravaConfig(kAplicacao, kSecaoClassificacao, i.nome, i.texto);
  }
}

}  // namespace qv
