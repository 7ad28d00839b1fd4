#include "robos/config_robos_vx.h"

#include "platform/armazem_config.h"
#include "robos/texto_vx.h"

namespace qv {

std::string ConfigRobosArmazemVX::Le(std::string_view a, std::string_view s, std::string_view c) {
  return LeConfig(a, s, c, "");
}

bool ConfigRobosArmazemVX::Grava(std::string_view a, std::string_view s, std::string_view c, std::string_view v) {
  return GravaConfig(a, s, c, v);
}

bool ConfigRobosArmazemVX::Apaga(std::string_view a, std::string_view s, std::string_view c) {
  return ApagaConfig(a, s, c);
}

std::string ConfigRobosMemoriaVX::Le(std::string_view a, std::string_view s, std::string_view c) {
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

}  // namespace qv
