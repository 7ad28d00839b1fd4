#include "settings/liga_settings.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/ids_comandos_janela.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/registro.h"
#include "settings/frm_cor_fibo.h"
#include "settings/frm_cor_mm.h"
#include "settings/frm_fzq.h"
#include "settings/frm_s_classico.h"
#include "settings/frm_termo_internacional.h"
#include "platform/relogio.h"

#include <QPointer>

namespace qv {

namespace {

// The line-style dialogs, one window of each kind over chart window 1:
// asked again while it is open, it comes forward as it is.
class JanelasEstilos {
 public:
  JanelasEstilos(Dialogos& dialogos, const GraficosDoProcesso& graficos) : dialogos_(dialogos), graficos_(graficos) {}
  void CoresMedias() { Mostra(medias_); }
  void CoresFibo() { Mostra(fibo_); }

 private:
  template <class F>
  void Mostra(QPointer<F>& janela) {
    ComandosGrafico* j = graficos_.Janela(1);
    if (!j) return;
    // Owned by the window, which a save repaints.
    if (!janela) janela = new F(dialogos_, j, j->JanelaQt());
    janela->show();
    janela->raise();
    janela->activateWindow();
  }

  Dialogos& dialogos_;
  const GraficosDoProcesso& graficos_;
  QPointer<frmCorMM> medias_;
  QPointer<frmCorFibo> fibo_;
};

}  // namespace

void LigaSettings(Registro& r) {
  auto& estilos = r.Guarda<JanelasEstilos>(r.Servico<Dialogos>(), r.Servico<GraficosDoProcesso>());
  RegistraComando(r, std::string(kComandoCoresMedias), [&estilos](int) { estilos.CoresMedias(); });
  RegistraComando(r, std::string(kComandoCoresFibo), [&estilos](int) { estilos.CoresFibo(); });
  // Chart window 1's exit shows it while the windows save their layouts.
  r.CriaExtensao<TelaFechamento, TelaFechamentoFZQ>(kTelaFechamento, 0);
  r.CriaExtensao<PollerDaJanela1, PollerClassicoDaJanela1>(kPollerClassico, 0, r.Servico<Relogio>());
  // The terms of foreign quotes, offered when a foreign history is refused.
  r.CriaExtensao<OfertaTermoInternacional, OfertaTermoQt>(kTermoInternacional, 0, r.Servico<Dialogos>(),
                                                          ServicosBusca::Do(r));
}

}  // namespace qv
