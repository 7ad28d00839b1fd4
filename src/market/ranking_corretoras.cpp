/*
 * Turns the stored run of brokers into sorted entries and builds the address of a ranking request.
 * An entry pairs the text to display with the numeric code that a request carries as Corret.
 */
#include "market/ranking_corretoras.h"

#include <algorithm>

#include "data/codifica_url.h"
#include "platform/numeros.h"

namespace qv {

std::vector<EntradaCorretora> ListaCorretoras(std::string_view lista) {
  std::vector<EntradaCorretora> entradas{{" Todas", 0}};
  std::string_view resto = lista;
  while (!resto.empty()) {
    const size_t traco = resto.find('-');
    const size_t barra = resto.find('|');
    // A remainder that cannot hold a whole item ends the walk.
    if (traco == std::string_view::npos || barra == std::string_view::npos) break;
    const std::string codigo(resto.substr(0, traco));
    if (codigo.find_first_of("bB") != std::string::npos) break;
    // The position test makes sure the dash belongs to this item and not to a later one.
    if (codigo != "999" && codigo != "100" && traco < barra) {
      const std::string item(resto.substr(0, barra));
      std::string nome = item;
      const std::string marca = codigo + "-";
      // Removes each occurrence of the code and its dash, so "27-ALFA" becomes ALFA and then "ALFA
      // (27)".
      for (size_t p; !marca.empty() && (p = nome.find(marca)) != std::string::npos;) nome.erase(p, marca.size());
      std::string texto = nome + " (" + codigo + ")";
      // "*ALFA (27)" becomes "ALFA (27) *", so a starred name sorts by its letters among the
      // others.
      if (!texto.empty() && texto[0] == '*') {
        std::erase(texto, '*');
        texto += " *";
      }
      const std::optional<long long> n = LeInteiro(codigo);
      // A code that does not read as a whole number gives no entry, but the walk goes on.
      if (n) entradas.push_back({texto, *n});
    }
    resto.remove_prefix(barra + 1);
  }
  // The blank before Todas keeps it ahead of names that begin with a letter or digit; equal texts
  // stay in list order.
  std::stable_sort(entradas.begin(), entradas.end(),
                   [](const EntradaCorretora& a, const EntradaCorretora& b) { return a.texto < b.texto; });
  return entradas;
}

std::string DataRanking(int ano, int mes, int dia) {
  return std::to_string(dia) + "/" + std::to_string(mes) + "/" + std::to_string(ano);
}

std::string UrlRanking(const std::string& host, const std::string& papel, long long corretora,
                       const std::string& data, bool comData2, const std::string& data2, const std::string& token,
                       const std::string& tipo) {
  std::string url = host + "/cr/rank3.asp?Papel=" + CodificaURL(papel, true) + "&Corret=" + std::to_string(corretora) +
                    "&Data=" + CodificaURL(data, true);
  if (comData2) url += "&Data2=" + CodificaURL(data2, true);
  return url + "&Tk=" + CodificaURL(token, true) + "&TT=" + CodificaURL(tipo, true);
}

}  // namespace qv
