#include "servidor_web/paginas_monitor_vx.h"

#include "servidor_web/consulta_web.h"

#include <fstream>

namespace qv::teste {

void PaginasMonitorVX::Roteiro(std::vector<RespostaRoteiro> respostas) {
  std::lock_guard trava(m_);
  roteiro_ = std::move(respostas);
  proxima_ = 0;
}

void PaginasMonitorVX::ArquivoRoteiro(std::string caminho) {
  std::lock_guard trava(m_);
  arquivo_ = std::move(caminho);
}

void PaginasMonitorVX::Instala(ServidorWebTeste& servidor) {
  servidor.RespondeCom("/pingrzq/", [this](const RequisicaoRecebida& r) { return Responde(r); });
}

RespostaRoteiro PaginasMonitorVX::Responde(const RequisicaoRecebida& r) {
  const auto vx = CampoDaConsulta(r.consulta, "VX"), n = CampoDaConsulta(r.consulta, "N");
  if (!vx || !n) {
    RespostaRoteiro recusa;
    recusa.status = 400;
    recusa.corpo = "pedido sem VX ou N";
    return recusa;
  }
  std::lock_guard trava(m_);
  tabelas_.push_back(DecodificaConsulta(*n));
  if (!arquivo_.empty()) {
    RespostaRoteiro daLinha;
    daLinha.corpo = "OK";
    std::ifstream f(arquivo_);
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) daLinha.corpo = linha;
    for (size_t p; (p = daLinha.corpo.find("\\r\\n")) != std::string::npos;) daLinha.corpo.replace(p, 4, "\r\n");
    return daLinha;
  }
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
