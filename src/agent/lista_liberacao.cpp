#include "agent/lista_liberacao.h"

#include <algorithm>

namespace qv {

std::vector<std::string> ItensLiberacao(std::string_view lista) {
  std::vector<std::string> itens;
  for (;;) {
    const size_t fim = lista.find(kFimItemLiberacao);
    if (fim == std::string_view::npos || fim == 0) break;
    itens.emplace_back(lista.substr(0, fim));
    lista.remove_prefix(fim + 1);
  }
  return itens;
}

std::string EscreveListaLiberacao(const std::vector<std::string>& itens) {
  std::string t;
  for (const std::string& i : itens) t += i + kFimItemLiberacao;
  return t;
}

bool EhItemDiario(std::string_view item) { return !item.empty() && item[0] == 'z'; }

std::string ArquivoHistDoItem(std::string_view item) {
  std::string sem(item);
  for (size_t p; (p = sem.find(".zip")) != std::string::npos;) sem.erase(p, 4);
  return "hist" + (sem.size() > 3 ? sem.substr(sem.size() - 3) : sem) + ".dat";
}

EscolhaPendentes EscolhePendentes(std::string_view lista, const std::set<std::string>& instalados,
                                  const std::string& marcador) {
  const std::vector<std::string> itens = ItensLiberacao(lista);
  std::string ancora = marcador;
  // A marker of a history archive the list no longer names (the service
  // publishes a newer one) still says that the history is installed: the
  // days after the list's own history item, or all of them when it names
  // none, are the ones to look at; else no new day would ever be taken.
  const bool marcaFora = !marcador.empty() && std::find(itens.begin(), itens.end(), marcador) == itens.end();
  if (ancora.empty() || marcaFora) {
    ancora.clear();
    for (const std::string& i : itens)
      if (!EhItemDiario(i)) ancora = i;
  }

  EscolhaPendentes e;
  bool depois = marcaFora && ancora.empty();
  for (const std::string& item : itens) {
    if (!depois) {
      if (item != ancora) continue;
      depois = true;
      if (!marcador.empty()) continue;
    }
    const bool pendente = EhItemDiario(item) ? !instalados.count(item) : marcador.empty();
    if (!pendente) continue;
    if (e.itens.size() >= kMaxItensPendentes) {
      e.excedeu = true;
      continue;
    }
    e.itens.push_back(item);
    if (!EhItemDiario(item)) e.historicoPendente = true;
  }
  return e;
}

}  // namespace qv
