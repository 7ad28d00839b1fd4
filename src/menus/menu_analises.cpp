/*
 * Turns semicolon-terminated lists into the captions of the analysis menu, and checks or builds
 * the file name and address for one of their names; every function works from its arguments and
 * keeps no state between calls.
 */
#include "menus/menu_analises.h"

#include "common/enderecos.h"
#include "menus/paginas_menus.h"

namespace qv {

std::vector<std::string> NomesDaLista(std::string_view lista) {
  std::vector<std::string> nomes;
  // Each pass cuts a name and its ";" off the view: "A;;B;C" yields "A", an empty name and "B".
  for (size_t fim; (fim = lista.find(';')) != std::string_view::npos; lista.remove_prefix(fim + 1))
    nomes.emplace_back(lista.substr(0, fim));
  return nomes;
}

ItensAnalises MontaItensAnalises(std::string_view analises, std::string_view robos) {
  ItensAnalises itens;
  itens.analises.push_back("-");
  for (std::string& s : NomesDaLista(analises)) itens.analises.push_back(std::move(s));
  if (robos.empty()) return itens;
  itens.robos = {std::string(kLegendaAjudaRobos), "-"};
  std::string anterior;
  bool primeiro = true;
  for (std::string& nome : NomesDaLista(robos)) {
    // "ABCD1;ABCD2;WXYZ1;" gets one separator, before WXYZ1. The first name is exempt because the
    // help item's separator already precedes it.
    if (!primeiro && nome.substr(0, 4) != anterior.substr(0, 4)) itens.robos.push_back("-");
    primeiro = false;
    anterior = nome;
    itens.robos.push_back(std::move(nome));
  }
  return itens;
}

bool NomeAnaliseValido(std::string_view nome) {
  if (nome.empty() || nome.size() > 64 || nome.front() == '.') return false;
  for (unsigned char c : nome) {
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum && c != ' ' && c != '-' && c != '_' && c != '.' && c != '$') return false;
  }
  return true;
}

std::string UrlAnalise(std::string_view nome) { return SitePrincipal() + "/analises/" + ValorURL(nome) + ".zbl"; }

}  // namespace qv
