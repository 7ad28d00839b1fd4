#pragma once
// The order router as the robot settings window reaches it: the process
// "rzq.exe", its opening, and the link command through the router window
// "BorvelRZQ" (a window that takes the command but does not acknowledge it
// is said to the user).
#include "common/consulta_grafico.h"
#include "data/pega_url.h"
#include "strategy/robo/config_robo.h"

namespace qv {

class ControleInet;

class RoteadorDoPrograma : public RoteadorRobo {
 public:
  // `inet`: the transfer control that fetches a missing router.
  RoteadorDoPrograma(Dialogos& d, ControleInet& inet, GraficoConsultado& janela1)
      : d_(d), inet_(inet), janela1_(janela1) {}
  bool Rodando() override;
  void Abre() override;
  bool Envia(const std::string& texto) override;

 private:
  Dialogos& d_;
  ControleInet& inet_;
  GraficoConsultado& janela1_;
};

// The maximum adjustment of a signal-product robot: the page vxa.asp at the
// root of the quote host, a whole number, else "50" (no reply, a cut one,
// a time-out, a text that is not a number).
std::string AjusteMaximoDoServidor(const ServicosBusca& servicos);

}  // namespace qv
