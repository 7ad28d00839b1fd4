#pragma once
// The two stores the engine runs on: the program's settings store (where
// the router and the quote feeder write), and a store in memory for a
// replayed day, whose router stand-in writes into it the same way.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "robos/entradas_robos.h"

namespace qv {

// The settings store at ArquivoConfig().
class ConfigRobosArmazemVX : public ConfigRobosVX {
 public:
  std::string Le(std::string_view aplicacao, std::string_view secao, std::string_view chave) override;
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

}  // namespace qv
