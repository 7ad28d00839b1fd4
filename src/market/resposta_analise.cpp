/*
 * Reads and writes the text form of a published analysis. The reader cuts at the first two "@" and
 * only then restores the line breaks, because the mark for a break itself contains an "@".
 */
#include "market/resposta_analise.h"

#include "platform/textos.h"

namespace qv {

AnalisePublicada LeRespostaAnalise(std::string_view resposta) {
  AnalisePublicada a;
  std::string_view resto = resposta;
  if (const size_t arroba = resto.find('@'); arroba != std::string_view::npos) {
    a.hora = std::string(resto.substr(0, arroba));
    resto.remove_prefix(arroba + 1);
  }
  // The notice before the next "@" is not shown.
  if (const size_t arroba = resto.find('@'); arroba != std::string_view::npos) resto.remove_prefix(arroba + 1);
  a.comentario = Substitui(resto, "|@|", "\r\n");
  return a;
}

std::string QuebrasParaServico(std::string_view comentario) {
  std::string r;
  r.reserve(comentario.size());
  for (size_t i = 0; i < comentario.size(); ++i) {
    const char c = comentario[i];
    // The CR of a pair is dropped and its LF writes the mark, so CR LF gives one mark and not two;
    // a lone CR is kept.
    if (c == '\r' && i + 1 < comentario.size() && comentario[i + 1] == '\n') continue;
    if (c == '\n') {
      r += "|@|";
      continue;
    }
    r += c;
  }
  return r;
}

std::string EscreveRespostaAnalise(std::string_view hora, std::string_view aviso, std::string_view comentario) {
  std::string r(hora);
  r += '@';
  r += aviso;
  r += '@';
  r += QuebrasParaServico(comentario);
  return r;
}

}  // namespace qv
