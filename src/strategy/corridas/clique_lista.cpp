/*
 * Finds the clicked symbol by widening the caret to the line's start and the next blank, then
 * stripping blanks and upper-casing.
 */
#include "strategy/corridas/clique_lista.h"

#include "common/conversoes.h"
#include "platform/textos.h"

namespace qv {

CliqueLista SimboloDoClique(const std::string& t, size_t caret) {
  CliqueLista r;
  if (caret > t.size()) caret = t.size();
  if (caret > 0 && (t[caret - 1] == ' ' || t[caret - 1] == '-')) {
    r.mensagem = "Clique sobre o ativo para ver o seu gráfico.";
    return r;
  }
  size_t inicio = 0;
  for (size_t k = caret; k > 0; --k)
    if (t[k - 1] == '\n') {
      inicio = k;
      break;
    }
  // The next blank may lie on a later line, so the cut at CR LF below is needed: "PETR4\r\nVALE3"
  // with caret 2 first yields both lines, then "PETR4".
  size_t fim = t.find(' ', caret);
  if (fim == std::string::npos) fim = t.size();
  std::string trecho = inicio < fim ? t.substr(inicio, fim - inicio) : std::string();
  const size_t quebra = trecho.find("\r\n");
  if (quebra != std::string::npos) trecho.resize(quebra);
  std::string simbolo;
  for (char ch : trecho)
    if (ch != ' ') simbolo += ch;
  const std::string maiusculo = Maiusculas(simbolo);
  r.simbolo = std::string(AparaEspacos(maiusculo));
  return r;
}

}  // namespace qv
