#pragma once
// The two stores the engine runs on: the program's settings store (where
// the router and the quote feeder write), and a store in memory for a
// replayed day, whose router stand-in writes into it the same way.
#include <functional>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <tuple>

#include "robos/entradas_robos.h"

namespace qv {

// The settings store at ArquivoConfig().
class ConfigRobosArmazemVX : public ConfigRobosVX {
 public:
  std::string Le(std::string_view aplicacao, std::string_view secao, std::string_view chave) override;
  std::vector<std::string> LeLote(const std::vector<NomeLidoVX>& nomes) override;
  void LeLotes(const ProximoLoteConfig& proximo) override;
  bool Grava(std::string_view aplicacao, std::string_view secao, std::string_view chave,
             std::string_view valor) override;
  bool Apaga(std::string_view aplicacao, std::string_view secao = {}, std::string_view chave = {}) override;
};

// Names compare without regard to ASCII case, as in the settings store.
class ConfigRobosMemoriaVX : public ConfigRobosVX {
 public:
  std::string Le(std::string_view aplicacao, std::string_view secao, std::string_view chave) override;
  bool Grava(std::string_view aplicacao, std::string_view secao, std::string_view chave,
             std::string_view valor) override;
  bool Apaga(std::string_view aplicacao, std::string_view secao = {}, std::string_view chave = {}) override;

  using Nome = std::tuple<std::string, std::string, std::string>;
  const std::map<Nome, std::string>& Valores() const { return valores_; }

 private:
  std::map<Nome, std::string> valores_;
};

// The reads of one engine pass: what the pass read once it reads again
// from here (as at the pass's start: the router's answers of a pass are
// one view), what it writes goes through to the store. Before the rows the
// pass asks, in a few batches of one read, for every answer its rows will read.
class LeiturasDoPassoVX : public ConfigRobosVX {
 public:
  // Room for a pass's reads of sixty robots from the start, so the table
  // is not rebuilt as they come in.
  explicit LeiturasDoPassoVX(ConfigRobosVX& base) : base_(base) { lidos_.reserve(512); }
  std::string Le(std::string_view aplicacao, std::string_view secao, std::string_view chave) override;
  bool Grava(std::string_view aplicacao, std::string_view secao, std::string_view chave,
             std::string_view valor) override;
  bool Apaga(std::string_view aplicacao, std::string_view secao = {}, std::string_view chave = {}) override;
  // Reads in one go of the store the batches `etapa` names one after
  // another, each once the one before is at hand (Lido): `etapa` fills the
  // next batch's names, or gives false when there is none.
  void AntecipaEmEtapas(const std::function<bool(std::vector<NomeLidoVX>& nomes)>& etapa);
  // Whether the value is at hand, and it.
  const std::string* Lido(std::string_view aplicacao, std::string_view secao, std::string_view chave) const;

 private:
  // Of `nomes`, those not read yet: their keys and names (`nomes` itself,
  // moved, when none of it is read yet, the usual case).
  void Faltam(std::vector<NomeLidoVX>& nomes, std::vector<std::string>& chaves,
              std::vector<NomeLidoVX>& faltam) const;

  ConfigRobosVX& base_;
  std::unordered_map<std::string, std::string> lidos_;
  mutable std::string procura_;  // Lido's key, its storage kept from call to call
};

}  // namespace qv
