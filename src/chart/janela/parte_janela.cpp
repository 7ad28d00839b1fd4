/*
 * Gathers the registered window parts and merges their paint steps into one ordered list.
 */
#include "chart/janela/parte_janela.h"

#include "platform/registro.h"

namespace qv {

PartesJanela PartesRegistradas(const Registro& r) {
  PartesJanela partes;
  for (const ParteJanela* p : r.Extensoes<ParteJanela>()) partes.push_back(p);
  return partes;
}

// Steps are collected part by part, so PassosNaOrdem must still arrange them across parts.
PassosPintura PassosDasPartes(const PartesJanela& partes) {
  PassosPintura passos;
  for (const ParteJanela* p : partes)
    for (const PassoPintura* passo : p->Passos()) passos.push_back(passo);
  return PassosNaOrdem(std::move(passos));
}

PassosPintura PassosDasPartes(const Registro& r) { return PassosDasPartes(PartesRegistradas(r)); }

}  // namespace qv
