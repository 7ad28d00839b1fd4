// The reader of the monitor's reply.
#include "platform/resposta_bruta.h"
#include "robos/monitor_vx.h"

namespace qv {

std::optional<RespostaMonitorVX> LeRespostaMonitorVX(std::string_view recebido, std::string& motivo) {
  if (recebido.size() > kMaxRespostaMonitorVX) {
    motivo = "resposta grande demais";
    return std::nullopt;
  }
  const LeituraBruta l = LeRespostaBruta(recebido);
  if (!l.resposta) {
    motivo = "resposta incompleta (" + l.motivo + ")";
    return std::nullopt;
  }
  if (l.resposta->status != 200) {
    motivo = "resposta com estado " + std::to_string(l.resposta->status);
    return std::nullopt;
  }
  const std::string& corpo = l.resposta->corpo;
  RespostaMonitorVX r;
  r.corpo = corpo;
  r.zera = corpo.find("ZeraVX") != std::string::npos;
  const size_t p = corpo.find("Stats=");
  if (p == std::string::npos) return r;
  r.temStats = true;
  std::string v;
  for (size_t k = p + 6; k < corpo.size(); ++k) {
    if (corpo[k] == '\r' && k + 1 < corpo.size() && corpo[k + 1] == '\n') {
      ++k;
      continue;
    }
    v += corpo[k];
  }
  if (v.size() != 9) return r;
  // A level and a date the engine compares with today's: a date that is
  // not one would hold or free the day's entries at random.
  for (size_t k = 1; k < 9; ++k)
    if (v[k] < '0' || v[k] > '9') {
      r.statsLegivel = false;
      return r;
    }
  r.nivel = v.substr(0, 1);
  r.data = v.substr(1);
  return r;
}

}  // namespace qv
