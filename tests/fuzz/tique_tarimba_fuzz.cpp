// Arbitrary texts for every key of a run's section, fed to the progress
// tool's tick over a run of ticks: no crash, no hang, and every gauge stays
// a bar the window can show.
//
// The input is split at '\n' into texts; the texts go to the keys in turn,
// and every key round is one tick. A byte of the last text moves the clocks.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "progress_tool/tique_tarimba.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

void ConfereBarra(const qv::BarraTarimba& b) {
  Confere(std::isfinite(b.minimo) && std::isfinite(b.maximo) && std::isfinite(b.valor));
  Confere(b.maximo > b.minimo);
  Confere(b.valor >= b.minimo && b.valor <= b.maximo);
  const double f = b.Fracao();
  Confere(f >= 0 && f <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  std::vector<std::string> textos(1);
  for (size_t i = 0; i < tamanho && textos.size() < 400; ++i) {
    if (dados[i] == '\n')
      textos.emplace_back();
    else
      textos.back() += static_cast<char>(dados[i]);
  }
  qv::ValoresSecao s;
  std::string* chaves[] = {&s.sAPN, &s.Inicio, &s.Tarimba, &s.Conj, &s.NiT, &s.Ni, &s.NroPap,
                           &s.NiPap, &s.TiT, &s.Ti, &s.Fecha, &s.Left, &s.Top};
  constexpr size_t kChaves = sizeof chaves / sizeof chaves[0];
  qv::RelogioFixo relogio;
  size_t proximo = 0;
  for (size_t k = 0; k < kChaves && proximo < textos.size(); ++k) *chaves[k] = textos[proximo++];
  qv::ProgressoTarimba p(s, {relogio.Agora(), static_cast<int64_t>(relogio.Tique())});
  for (int tique = 0; tique < 64; ++tique) {
    for (size_t k = 0; k < kChaves && proximo < textos.size(); ++k) *chaves[k] = textos[proximo++];
    const std::string& ultimo = textos.back();
    const int64_t passo = ultimo.empty() ? 100 : static_cast<unsigned char>(ultimo[static_cast<size_t>(tique) % ultimo.size()]) * 997;
    relogio.Avanca(passo);
    if (p.Tique(s, {relogio.Agora(), static_cast<int64_t>(relogio.Tique())}) == qv::FimTique::Encerra) break;
    const qv::VisorTarimba& v = p.Visor();
    ConfereBarra(v.pgbPerc);
    ConfereBarra(v.pgbPerc2);
    ConfereBarra(v.pgbPerc3);
    Confere(p.ContaPapel() >= 0 && p.ContaPapel() <= 32767);
    Confere(!v.lblX[0].empty() && !v.legenda.empty());
  }
  return 0;
}
