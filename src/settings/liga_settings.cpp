#include "settings/liga_settings.h"

#include "menus/janelas_estilos.h"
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

// One window of each kind: asked again while it is open, it comes forward
// as it is.
class JanelasEstilosQt : public JanelasEstilos {
 public:
  explicit JanelasEstilosQt(Dialogos& dialogos) : dialogos_(dialogos) {}
  void CoresMedias(QWidget* dono, ComandosGrafico* grafico) override { Mostra(medias_, dono, grafico); }
  void CoresFibo(QWidget* dono, ComandosGrafico* grafico) override { Mostra(fibo_, dono, grafico); }

 private:
  template <class F>
  void Mostra(QPointer<F>& janela, QWidget* dono, ComandosGrafico* grafico) {
    if (!janela) janela = new F(dialogos_, grafico, dono);
    janela->show();
    janela->raise();
    janela->activateWindow();
  }

  Dialogos& dialogos_;
  QPointer<frmCorMM> medias_;
  QPointer<frmCorFibo> fibo_;
};

}  // namespace

void LigaSettings(Registro& r) {
  r.Cria<JanelasEstilos, JanelasEstilosQt>(r.Servico<Dialogos>());
  // Chart window 1's exit shows it while the windows save their layouts.
  r.CriaExtensao<TelaFechamento, TelaFechamentoFZQ>(kTelaFechamento, 0);
  r.CriaExtensao<PollerDaJanela1, PollerClassicoDaJanela1>(kPollerClassico, 0, r.Servico<Relogio>());
  // The terms of foreign quotes, offered when a foreign history is refused.
  r.CriaExtensao<OfertaTermoInternacional, OfertaTermoQt>(kTermoInternacional, 0, r.Servico<Dialogos>(),
                                                          ServicosBusca::Do(r));
}

}  // namespace qv
