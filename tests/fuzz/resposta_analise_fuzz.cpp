// Arbitrary bytes as the service's reply of a published analysis: the
// reader takes any text (a date only before an "@"), never grows a comment
// beyond what line breaks add, and a reply written from the pieces reads
// back to them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "market/resposta_analise.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

// The comment's line breaks as the reader gives them back: CR LF each.
std::string QuebrasCRLF(std::string_view t) {
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
    r += t[i] == '\n' ? std::string("\r\n") : std::string(1, t[i]);
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  const qv::AnalisePublicada a = qv::LeRespostaAnalise(bytes);
  Confere(a.hora.has_value() == (bytes.find('@') != std::string_view::npos));
  if (a.hora) Confere(a.hora->find('@') == std::string::npos);
  Confere(a.comentario.size() <= bytes.size());
  // The bytes split in three pieces without "@" round-trip.
  std::string limpo(bytes);
  for (char& c : limpo)
    if (c == '@') c = '#';
  const size_t um = limpo.size() / 3, dois = 2 * limpo.size() / 3;
  const std::string hora = limpo.substr(0, um), aviso = limpo.substr(um, dois - um), comentario = limpo.substr(dois);
  const qv::AnalisePublicada volta = qv::LeRespostaAnalise(qv::EscreveRespostaAnalise(hora, aviso, comentario));
  Confere(volta.hora && *volta.hora == hora);
  Confere(volta.comentario == QuebrasCRLF(comentario));
  return 0;
}
