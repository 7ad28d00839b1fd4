/*
 * Cuts text into fields with a single scan that jumps over quoted stretches. ArgumentosDaLinha
 * feeds it a command line with the program name in front. LinhaDosArgumentos goes the other way,
 * quoting arguments that hold blanks so that a later split keeps them whole.
 */
#include "app/divide_linha.h"

#include "platform/textos.h"

namespace qv {
namespace {

std::string SemCaractere(std::string_view texto, char c) {
  std::string r;
  for (char x : texto)
    if (x != c) r += x;
  return r;
}

}  // namespace

std::vector<std::string> SplitFx(std::string& expressao, std::string_view delimitador) {
  if (!expressao.empty()) expressao += delimitador;
  std::vector<std::string> campos;
  if (delimitador.size() == 1) {
    const char d = delimitador[0];
    size_t s = 0;  // 1-based position of the separator that closed the last field
    for (size_t p = 1; p <= expressao.size(); ++p) {
      const char c = expressao[p - 1];
      if (c == '"' || c == '\'') {
        const size_t par = expressao.find(c, p);
        p = par == std::string::npos ? p + 1 : par + 1;
        continue;
      }
      if (c != d) continue;
      // s doubles as the 0-based index of the field's first character: in "a b " the separator at
      // p = 4 with s = 2 gives substr(2, 1), "b".
      std::string campo(AparaEspacos(std::string_view(expressao).substr(s, p - s - 1)));
      campo = SemCaractere(SemCaractere(campo, '"'), '\'');
      if (!campo.empty()) campos.push_back(std::move(campo));
      s = p;
    }
  }
  if (campos.empty()) campos.emplace_back();
  return campos;
}

std::vector<std::string> ArgumentosDaLinha(std::string_view executavel, std::string_view linha) {
  std::string completa = std::string(executavel) + ".exe " + std::string(linha);
  return SplitFx(completa, " ");
}

std::string LinhaDosArgumentos(const std::vector<std::string>& argumentos) {
  std::string linha;
  for (size_t i = 1; i < argumentos.size(); ++i) {
    if (i > 1) linha += ' ';
    const std::string& a = argumentos[i];
    // An argument already holding a double quote goes in unchanged, since added quotes would pair
    // with its own.
    linha += a.find(' ') == std::string::npos || a.find('"') != std::string::npos ? a : "\"" + a + "\"";
  }
  return linha;
}

}  // namespace qv
