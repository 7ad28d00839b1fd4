/*
 * Trims, replaces and compares byte strings without consulting the locale. The three public trims
 * hand their own test for white space to one shared loop, and the case conversions and the
 * caseless comparison rest on two mappings of ASCII letters, so the bytes of accented UTF-8
 * letters pass through unchanged.
 */
#include "platform/textos.h"

namespace qv {
namespace {

template <typename Branco>
std::string_view Apara(std::string_view t, Branco branco) {
  while (!t.empty() && branco(t.front())) t.remove_prefix(1);
  while (!t.empty() && branco(t.back())) t.remove_suffix(1);
  return t;
}

char Maiuscula(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view AparaEspacos(std::string_view texto) {
  return Apara(texto, [](char c) { return c == ' '; });
}

std::string_view AparaBrancos(std::string_view texto) {
  return Apara(texto, [](char c) { return c == ' ' || c == '\t'; });
}

std::string_view AparaTodosBrancos(std::string_view texto) {
  return Apara(texto, [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

std::string Substitui(std::string_view texto, std::string_view de, std::string_view para) {
  // An empty pattern is found at every position without advancing, so the loop below would never
  // end.
  if (de.empty()) return std::string(texto);
  std::string saida;
  saida.reserve(texto.size());
  size_t inicio = 0;
  // The search resumes in the source after the match, never in the output: "aaa" with "aa"
  // replaced by "b" gives "ba".
  for (size_t achado; (achado = texto.find(de, inicio)) != std::string_view::npos; inicio = achado + de.size()) {
    saida.append(texto.substr(inicio, achado - inicio));
    saida.append(para);
  }
  saida.append(texto.substr(inicio));
  return saida;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Maiuscula(a[i]) != Maiuscula(b[i])) return false;
  return true;
}

std::string MaiusculasAscii(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) c = Maiuscula(c);
  return r;
}

std::string MinusculasAscii(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) c = Minuscula(c);
  return r;
}

}  // namespace qv
