/*
 * Gives the engine its settings from the program's store, from a map in memory, or through a cache
 * laid over either for one pass. The cache answers a repeated read from its own table and sends
 * writes and deletions on to the store beneath. A pass first fetches names in batches, each chosen
 * with the answers of the one before at hand. Later reads then go to the store just for names that
 * were missed.
 */
#include "robos/config_robos_vx.h"

#include "platform/armazem_config.h"
#include "robos/texto_vx.h"

namespace qv {

std::string ConfigRobosArmazemVX::Le(std::string_view a, std::string_view s, std::string_view c) {
  return LeConfig(a, s, c, "");
}

std::vector<std::string> ConfigRobosArmazemVX::LeLote(const std::vector<NomeLidoVX>& nomes) {
  return LeConfigLote(nomes);
}

void ConfigRobosArmazemVX::LeLotes(const ProximoLoteConfig& proximo) { LeConfigEmLotes(proximo); }

bool ConfigRobosArmazemVX::Grava(std::string_view a, std::string_view s, std::string_view c, std::string_view v) {
  return GravaConfig(a, s, c, v);
}

bool ConfigRobosArmazemVX::Apaga(std::string_view a, std::string_view s, std::string_view c) {
  return ApagaConfig(a, s, c);
}

std::string ConfigRobosMemoriaVX::Le(std::string_view a, std::string_view s, std::string_view c) {
  // An empty name reads as "", the same answer as a name never written, so a caller can't tell the
  // two apart.
  if (a.empty() || s.empty() || c.empty()) return "";
  const auto it = valores_.find({MaiusculasVX(a), MaiusculasVX(s), MaiusculasVX(c)});
  return it == valores_.end() ? "" : it->second;
}

bool ConfigRobosMemoriaVX::Grava(std::string_view a, std::string_view s, std::string_view c, std::string_view v) {
  if (a.empty() || s.empty() || c.empty()) return false;
  valores_[{MaiusculasVX(a), MaiusculasVX(s), MaiusculasVX(c)}] = std::string(v);
  return true;
}

bool ConfigRobosMemoriaVX::Apaga(std::string_view a, std::string_view s, std::string_view c) {
  // A key without its section is refused. An empty section or key otherwise matches all of them,
  // so an application alone drops everything under it, and true comes back even when nothing
  // matched.
  if (!c.empty() && s.empty()) return false;
  const std::string A = MaiusculasVX(a), S = MaiusculasVX(s), C = MaiusculasVX(c);
  for (auto it = valores_.begin(); it != valores_.end();) {
    const auto& [na, ns, nc] = it->first;
    if (na == A && (S.empty() || ns == S) && (C.empty() || nc == C))
      it = valores_.erase(it);
    else
      ++it;
  }
  return true;
}

namespace {

// The three names joined by a byte no name holds. The engine spells each
// name of its own one way, so a pass finds what it read under the same
// spelling.
void ChaveLida(std::string_view a, std::string_view s, std::string_view c, std::string& k) {
  // The separator keeps ("ab", "c", "d") apart from ("a", "bc", "d"), which would otherwise share
  // one key; the 2 in the reserve is for the two separators.
  k.clear();
  k.reserve(a.size() + s.size() + c.size() + 2);
  k.append(a).append(1, '\x01').append(s).append(1, '\x01').append(c);
}

std::string ChaveLida(std::string_view a, std::string_view s, std::string_view c) {
  std::string k;
  ChaveLida(a, s, c, k);
  return k;
}

}  // namespace

std::string LeiturasDoPassoVX::Le(std::string_view a, std::string_view s, std::string_view c) {
  if (a.empty() || s.empty() || c.empty()) return "";
  // Nearly every read of a pass was fetched ahead: its key is looked up in
  // the buffer kept from call to call, and only a miss makes one to keep.
  if (const std::string* v = Lido(a, s, c)) return *v;
  std::string v = base_.Le(a, s, c);
  // Lido has just left this name's key in procura_, so no other Lido may run between that lookup
  // and this line. An empty answer is kept too and isn't asked for again in the pass.
  lidos_.emplace(procura_, v);
  return v;
}

const std::string* LeiturasDoPassoVX::Lido(std::string_view a, std::string_view s, std::string_view c) const {
  if (a.empty() || s.empty() || c.empty()) return nullptr;
  ChaveLida(a, s, c, procura_);
  const auto it = lidos_.find(procura_);
  // The pointer leads into the table: it outlives later insertions, but not Apaga or a failed
  // Grava of the same name.
  return it == lidos_.end() ? nullptr : &it->second;
}

bool LeiturasDoPassoVX::Grava(std::string_view a, std::string_view s, std::string_view c, std::string_view v) {
  const bool ok = base_.Grava(a, s, c, v);
  // After a failed write the cached value is dropped, so the next read asks the store what it
  // really holds.
  if (ok)
    lidos_[ChaveLida(a, s, c)] = std::string(v);
  else
    lidos_.erase(ChaveLida(a, s, c));
  return ok;
}

bool LeiturasDoPassoVX::Apaga(std::string_view a, std::string_view s, std::string_view c) {
  // A deletion can cover a whole section or application, so the entire table goes rather than one
  // key.
  lidos_.clear();
  return base_.Apaga(a, s, c);
}

void LeiturasDoPassoVX::Faltam(std::vector<NomeLidoVX>& nomes, std::vector<std::string>& chaves,
                               std::vector<NomeLidoVX>& faltam) const {
  chaves.clear();
  faltam.clear();
  bool todos = true;
  for (const NomeLidoVX& n : nomes) {
    if (n.aplicacao.empty() || n.secao.empty() || n.chave.empty()) {
      todos = false;
      continue;
    }
    std::string k = ChaveLida(n.aplicacao, n.secao, n.chave);
    if (lidos_.contains(k)) {
      todos = false;
      continue;
    }
    chaves.push_back(std::move(k));
  }
  if (todos) {
    faltam.swap(nomes);
    return;
  }
  // Walks the names in the same order and with the same tests as the first loop, so chaves[j]
  // stays the key of faltam[j].
  for (const NomeLidoVX& n : nomes) {
    if (n.aplicacao.empty() || n.secao.empty() || n.chave.empty()) continue;
    if (!lidos_.contains(ChaveLida(n.aplicacao, n.secao, n.chave))) faltam.push_back(n);
  }
}

void LeiturasDoPassoVX::AntecipaEmEtapas(const std::function<bool(std::vector<NomeLidoVX>& nomes)>& etapa) {
  std::vector<std::string> chaves;
  std::vector<NomeLidoVX> nomes;
  bool fim = false;
  base_.LeLotes([&](const std::vector<std::string>& v, std::vector<NomeLidoVX>& proximo) {
    // The answers to the previous batch are filed before etapa runs, since it may look them up
    // with Lido. emplace leaves a value already in the table as it was.
    for (size_t j = 0; j < chaves.size() && j < v.size(); ++j) lidos_.emplace(std::move(chaves[j]), v[j]);
    chaves.clear();
    proximo.clear();
    // A batch whose names were all read already gives way to the next one.
    while (proximo.empty() && !fim) {
      nomes.clear();
      fim = !etapa(nomes);
      if (!fim) Faltam(nomes, chaves, proximo);
    }
  });
}

}  // namespace qv
