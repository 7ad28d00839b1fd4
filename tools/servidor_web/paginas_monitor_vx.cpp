#include "servidor_web/paginas_monitor_vx.h"

#include <cctype>

namespace qv::teste {
namespace {

// The raw value of `chave` in a query; `achou` false when it is absent.
std::string Valor(const std::string& consulta, const std::string& chave, bool& achou) {
  achou = false;
  size_t p = 0;
  while (p <= consulta.size()) {
    const size_t fim = consulta.find('&', p);
    const std::string par = consulta.substr(p, fim == std::string::npos ? std::string::npos : fim - p);
    if (par.rfind(chave + "=", 0) == 0) {
      achou = true;
      return par.substr(chave.size() + 1);
    }
    if (fim == std::string::npos) break;
    p = fim + 1;
  }
  return {};
}

std::string Decodifica(const std::string& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '%' && i + 2 < v.size() && std::isxdigit(static_cast<unsigned char>(v[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(v[i + 2]))) {
      r += static_cast<char>(std::stoi(v.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      r += v[i];
    }
  }
  return r;
}

}  // namespace

void PaginasMonitorVX::Roteiro(std::vector<RespostaRoteiro> respostas) {
  std::lock_guard trava(m_);
  roteiro_ = std::move(respostas);
  proxima_ = 0;
}

void PaginasMonitorVX::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/pingrzq/", [this](const RequisicaoRecebida& r) { return Responde(r); });
}

RespostaRoteiro PaginasMonitorVX::Responde(const RequisicaoRecebida& r) {
  bool temVX = false, temN = false;
  Valor(r.consulta, "VX", temVX);
  const std::string n = Valor(r.consulta, "N", temN);
  if (!temVX || !temN) {
    RespostaRoteiro recusa;
    recusa.status = 400;
    recusa.corpo = "pedido sem VX ou N";
    return recusa;
  }
  std::lock_guard trava(m_);
  tabelas_.push_back(Decodifica(n));
  if (roteiro_.empty()) {
    RespostaRoteiro ok;
    ok.corpo = "OK";
    return ok;
  }
  const RespostaRoteiro resposta = roteiro_[proxima_];
  if (proxima_ + 1 < roteiro_.size()) ++proxima_;
  return resposta;
}

std::vector<std::string> PaginasMonitorVX::Tabelas() const {
  std::lock_guard trava(m_);
  return tabelas_;
}

}  // namespace qv::teste
