/*
 * Joins the two symbol texts, cuts them at each "£" and keeps the entries that match the typed
 * text, in one pass by prefix and, if that finds nothing, a second one by content.
 */
#include "menus/filtra_sugestoes.h"

#include "common/conversoes.h"
#include "platform/textos.h"

namespace qv {

namespace {

constexpr std::string_view kFimEntrada = "\xC2\xA3";  // £

// `procura` must arrive upper-cased, as only the entry is converted here.
std::vector<std::string> Passada(std::string_view texto, const std::string& procura, bool prefixo) {
  std::vector<std::string> lista;
  std::string listadas;
  if (procura.empty()) return lista;
  for (size_t inicio = 0;;) {
    const size_t fim = texto.find(kFimEntrada, inicio);
    if (fim == std::string_view::npos) break;  // text after the last "£" is no entry
    const std::string_view entrada = texto.substr(inicio, fim - inicio);
    inicio = fim + kFimEntrada.size();
    const std::string maiuscula = Maiusculas(entrada);
    const bool casa = prefixo ? maiuscula.starts_with(procura) : Contem(maiuscula, procura);
    if (!casa) continue;
    // Without a "-" the whole entry serves as its key.
    const std::string_view chave = entrada.substr(0, entrada.find('-'));
    if (Contem(listadas, chave)) continue;
    // The "@" on both sides keeps a key from matching across the end of one listed key and the
    // start of the next.
    listadas += "@";
    listadas += chave;
    listadas += "@";
    lista.emplace_back(entrada);
  }
  return lista;
}

}  // namespace

std::vector<std::string> FiltraSugestoesTexto(std::string_view recentes, std::string_view indices,
                                              std::string_view digitado) {
  // `recentes` must end in "£", or its last entry would run into the first of `indices`.
  const std::string texto = std::string(recentes) + std::string(indices);
  const std::string procura = Maiusculas(TiraAcentos(digitado));
  std::vector<std::string> lista = Passada(texto, procura, true);
  if (lista.empty()) lista = Passada(texto, procura, false);
  return lista;
}

int AlturaSugestoes(size_t itens) { return itens > 10 ? 2700 : static_cast<int>(itens) * 270; }

}  // namespace qv
