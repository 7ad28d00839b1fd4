// The remote monitor's reply as the robot engine reads it: a reply that
// does not read changes nothing; one that reads zeroes only when its body
// says "ZeraVX", at most once a day, and takes a statistics date only when
// it is eight digits; nothing goes out but the zeroing's log.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/relogio.h"
#include "robos/config_robos_vx.h"
#include "robos/monitor_vx.h"
#include "robos/motor_robos.h"

extern const std::vector<std::string> kSementesFuzz = {
    "HTTP/1.0 200 OK\r\n\r\nStats=M20261214\r\n",
    "HTTP/1.0 200 OK\r\nContent-Length: 24\r\n\r\nZeraVX\r\nStats=L20261214\r\n",
    "HTTP/1.0 200 OK\r\n\r\nStats=Mabcdefgh",
    "HTTP/1.0 200 OK\r\nContent-Length: 40\r\n\r\nZeraVX",
    "HTTP/1.0 404 Not Found\r\n\r\nZeraVX",
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  using namespace qv;
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  std::string motivo;
  const auto r = LeRespostaMonitorVX(texto, motivo);
  if (!r && motivo.empty()) std::abort();
  if (r && r->zera != (r->corpo.find("ZeraVX") != std::string::npos)) std::abort();
  if (r && !r->nivel.empty() && (r->nivel.size() != 1 || r->data.size() != 8)) std::abort();

  RelogioFixo relogio(DataHora{2026, 12, 15, 14, 0, 0, 0});
  ConfigRobosMemoriaVX config;
  FluxoSinaisVX f;
  f.UltSinalVX = "Z26";
  ContextoRobosVX c{relogio, config, f};
  EstadoGerenciadorVX e;
  e.StatsNivel = "L";
  e.StatsData = "20261201";
  e.variantes[1].PrecoSinalV = "125400";
  e.win.cotacao = "125.300";
  e.win.hora = "14:00:00";
  for (int vez = 0; vez < 2; ++vez) {
    SaidasRobosVX s;
    MonitorRespondeuVX(e, c, texto, s);
    if (!s.comandos.empty() || s.avisaTemOrdem || !s.emails.empty()) std::abort();
    if (s.arquivos.size() > (vez == 0 && r && r->zera ? 1u : 0u)) std::abort();
    if (e.ZeradoRemoto != (r && r->zera)) std::abort();
    if (!r && (e.StatsNivel != "L" || e.StatsData != "20261201")) std::abort();
    if (!e.StatsData.empty())
      for (char d : e.StatsData)
        if (d < '0' || d > '9') std::abort();
  }
  return 0;
}
