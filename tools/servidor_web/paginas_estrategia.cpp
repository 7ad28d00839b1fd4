/*
 * Lists futures contracts by base code from a map that the test fills. Contratos and Responde
 * share the map under one mutex, so the lists can change while the server is answering.
 */
#include "servidor_web/paginas_estrategia.h"

namespace qv::teste {

namespace {

// The value of A in a raw query ("A=WIN&x=1"), "" when absent.
std::string BaseDaConsulta(const std::string& consulta) {
  size_t ini = 0;
  while (ini <= consulta.size()) {
    const size_t fim = consulta.find('&', ini);
    const std::string par = consulta.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
    if (par.rfind("A=", 0) == 0) return par.substr(2);
    if (fim == std::string::npos) break;
    ini = fim + 1;
  }
  return {};
}

}  // namespace

void PaginasEstrategia::Contratos(const std::string& base, std::vector<std::string> codigos) {
  std::lock_guard<std::mutex> l(mutex_);
  // Replaces the whole list of that base; a second call does not add to the first.
  contratos_[base] = std::move(codigos);
}

RespostaRoteiro PaginasEstrategia::Responde(const RequisicaoRecebida& r) const {
  RespostaRoteiro resposta;
  std::lock_guard<std::mutex> l(mutex_);
  const auto it = contratos_.find(BaseDaConsulta(r.consulta));
  if (it == contratos_.end()) return resposta;
  // Codes keep the order given: {"WINV26", "WINZ26"} is sent as "WINV26\r\nWINZ26\r\n".
  for (const std::string& c : it->second) resposta.corpo += c + "\r\n";
  return resposta;
}

void PaginasEstrategia::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/lista.asp", [this](const RequisicaoRecebida& r) { return Responde(r); });
}

}  // namespace qv::teste
