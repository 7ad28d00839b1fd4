/*
 * Passes each URL to one raw HTTP client and forwards its outcome to one of two callbacks, either
 * of which may be empty.
 */
#include "robos/monitor_ligacao_vx.h"

#include "robos/monitor_vx.h"

namespace qv {

LigacaoMonitorVX::LigacaoMonitorVX(std::function<void(const std::string&)> respondeu,
                                   std::function<void(const std::string&)> falhou)
    : respondeu_(std::move(respondeu)), falhou_(std::move(falhou)) {
  ClienteHttpBruto::Limites limites;
  limites.msConexao = 3000;
  limites.msSilencio = 3000;
  limites.msTotal = 4500;
  limites.maxBytes = kMaxBytesMonitorVX;
  // The cast is made here because the listener base is private: make_unique could not convert the
  // object itself.
  cliente_ = std::make_unique<ClienteHttpBruto>(static_cast<ClienteHttpBruto::Ouvinte&>(*this), limites);
}

LigacaoMonitorVX::~LigacaoMonitorVX() = default;

void LigacaoMonitorVX::Abre(const std::string& url) {
  if (!url.empty()) cliente_->Inicia(url);
}

void LigacaoMonitorVX::Fechou(const std::string& recebido) {
  if (respondeu_) respondeu_(recebido);
}

void LigacaoMonitorVX::Falhou(const std::string& motivo) {
  if (falhou_) falhou_(motivo);
}

}  // namespace qv
