// The entry timer: once a minute, every sell order resting in the book for
// the configured minutes is forced to the signal's price less the timer's
// adjustment, and the router is told to act once for all of them.
#include <cctype>

#include "robos/comandos_vx.h"
#include "robos/motor_robos.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

// The whole number in front of " Min"; none for "Nenhum" or any other text.
std::optional<int> Minutos(const std::string& texto) {
  size_t n = 0;
  while (n < texto.size() && std::isdigit(static_cast<unsigned char>(texto[n]))) ++n;
  if (n == 0 || n > 4) return std::nullopt;
  return std::stoi(texto.substr(0, n));
}

}  // namespace

void TimerEntradaVX(EstadoGerenciadorVX& e, ContextoRobosVX& c, SaidasRobosVX& saidas) {
  if (e.lblON != kVXLigado) return;
  const auto n = Minutos(e.cboTimerEnt);
  if (!n || e.tagTimerEnt != "1") return;
  PassoVX p{e, c, saidas, c.relogio.Agora()};
  p.ChaveRobo = ChaveRoboVX(c.sessao, c.config);
  e.ForcaTimerEnt = true;
  bool forcou = false;
  for (int i = 0; i < kRobosVX; ++i) {
    LinhaRoboVX& r = e.robos[i];
    const double t = c.relogio.SegundosDesdeMeiaNoite();
    if (!(r.HoraEntrada > 0) || r.rIgnoraE != 0 || !r.emUso || r.lStatus != "Book.V" || r.lCyborg != "FORÇAR") continue;
    // Minutes rounded to one decimal: 4 min 58 s (4.97) counts as 5.0.
    if (ArredondaParVX((t - r.HoraEntrada) / 60 * 10) / 10 < *n) continue;
    const std::string evento = "Disparo automático de Timer de Entrada no Robô " + std::to_string(i) + " - " + r.lNome;
    GravaLogVX(p, evento + " - Varelux . " + CarimboLogVX(p.agora) + ".txt",
               evento + " - Varelux\r\n\r\n" + DataGeralVX(p.agora), false);
    ComandoRoboVX(p, i);
    forcou = true;
  }
  if (forcou) saidas.comandos.push_back({"G " + p.ChaveRobo + " G", false, {}, 0});
  e.ForcaTimerEnt = false;
}

}  // namespace qv
