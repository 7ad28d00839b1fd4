// Arbitrary texts as strategy packages: a package is read whole or refused
// at a tag that the text lacks (or lacks closed), never read past its end;
// a package read is written back readable, and read back the same when
// its texts hide no tag.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "strategy/corridas/pacote_mlp.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraPacoteMLP l = qv::LePacoteMLP(entrada);
  Confere(l.pacote.has_value() == l.tag.empty());
  if (!l.pacote) {
    Confere(l.posicao <= entrada.size());
    Confere(l.tag.front() == '[' && l.tag.back() == ']');
    return 0;
  }
  const qv::LeituraPacoteMLP de_novo = qv::LePacoteMLP(qv::EscrevePacoteMLP(*l.pacote));
  // Every tag the writer puts stands after its section's first opening
  // tag: a package read always writes back readable.
  Confere(de_novo.pacote.has_value());
  // The layout and the plain sections may hold tags of their own; a package
  // whose own text hides no tag reads back the same.
  if (de_novo.pacote && l.pacote->layout.find('[') == std::string::npos) {
    bool semTags = true;
    for (const std::string& s : l.pacote->secoes) semTags = semTags && s.find('[') == std::string::npos;
    if (semTags) Confere(*de_novo.pacote == *l.pacote);
  }
  if (const auto i = qv::InicioDoPacote(l.pacote->secoes[0])) {
    if (const auto d = qv::DiaSeguinteDoPacote(i->data)) Confere(d->size() == 8);
  }
  return 0;
}
