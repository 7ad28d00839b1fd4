#include "servidor_web/consulta_web.h"

#include <cctype>

namespace qv::teste {

std::optional<std::string> CampoDaConsulta(const std::string& consulta, const std::string& chave) {
  size_t p = 0;
  while (p <= consulta.size()) {
    const size_t fim = consulta.find('&', p);
    const std::string par = consulta.substr(p, fim == std::string::npos ? std::string::npos : fim - p);
    if (par.rfind(chave + "=", 0) == 0) return par.substr(chave.size() + 1);
    if (fim == std::string::npos) break;
    p = fim + 1;
  }
  return std::nullopt;
}

std::string DecodificaConsulta(const std::string& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%' && i + 2 < v.size() && std::isxdigit(static_cast<unsigned char>(v[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(v[i + 2]))) {
      r += static_cast<char>(std::stoi(v.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += v[i] == '+' ? ' ' : v[i];
    }
  }
  return r;
}

}  // namespace qv::teste
