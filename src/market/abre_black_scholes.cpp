/*
 * Collects the calculator's context from the registry of chart window 1 and does nothing when that
 * window is absent. Page and quote fetches go in as callbacks, so they run only when called.
 */
#include "market/abre_black_scholes.h"

#include "app/controle_inet.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "market/frm_bs.h"

namespace qv {

void AbreCalculadoraDaJanela1(const GraficosDoProcesso& graficos) {
  ComandosGrafico* j = graficos.Janela(1);
  if (!j) return;
  const Registro& s = j->Servicos();
  ContextoBS c{s.Servico<Relogio>(), s.Servico<ProgramaDoBanco>(), s.Servico<Dialogos>(), graficos, {}, {}};
  // Holds the connection by reference, so it must outlive the calculator's use of this callback.
  c.pagina = [&inet = s.Servico<ControleInet>()](const std::string& url) -> std::optional<std::string> {
    PreparaProxyInet(inet);
    std::string r = inet.OpenURL(url);
    // Tested after OpenURL, so a failed fetch yields no value instead of an empty page.
    if (!inet.UltimaOk()) return std::nullopt;
    return r;
  };
  c.cotacao = [busca = ServicosBusca::Do(s)](const std::string& url) { return PegaURL(busca, url, "1", true); };
  AbreBlackScholes(std::move(c), j->JanelaQt());
}

}  // namespace qv
