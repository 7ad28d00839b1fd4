#include "portfolio/liga_portfolio.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/parte_janela.h"
#include "data/con_db.h"
#include "menus/ids_comandos.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "portfolio/frm_carteira.h"
#include "portfolio/marcas_carteira.h"
#include "portfolio/marcas_carteira_pintura.h"

#include <QPointer>

namespace qv {

namespace {

// One portfolio window per process: asked again while it is open, it comes
// forward as it is.
class JanelaCarteiraQt {
 public:
  explicit JanelaCarteiraQt(const ServicosCarteira& servicos) : servicos_(servicos) {}
  // The window holds the registry's services: it goes with them.
  ~JanelaCarteiraQt() { delete janela_.data(); }
  JanelaCarteiraQt(const JanelaCarteiraQt&) = delete;
  JanelaCarteiraQt& operator=(const JanelaCarteiraQt&) = delete;
  void Abre() {
    if (!janela_) {
      janela_ = new frmCarteira(servicos_);
      janela_->show();  // in the state the load gave it (maximised, when remembered so)
    } else if (janela_->isMinimized()) {
      janela_->showNormal();
    }
    janela_->raise();
    janela_->activateWindow();
  }

 private:
  ServicosCarteira servicos_;
  QPointer<frmCarteira> janela_;
};

// The marks of the portfolio's operations on the bars of a chart.
class ParteMarcasCarteira : public ParteJanela {
 public:
  std::vector<const PassoPintura*> Passos() const override { return {&passo_}; }

 private:
  PassoMarcasCarteira passo_;
};

}  // namespace

void LigaPortfolio(Registro& r) {
  r.Cria<MarcasCarteiraCarga, MarcasDaCarteira>(r.Servico<ProgramaDoBanco>());
  r.CriaExtensao<ParteJanela, ParteMarcasCarteira>("marcas_carteira", 0);
  // The Portfolio menu's window (F2, "Acompanhar Carteira", the bar's "cart").
  auto& janela = r.Guarda<JanelaCarteiraQt>(
      ServicosCarteira{r.Servico<ProgramaDoBanco>(), r.Servico<Dialogos>(), r.Servico<Relogio>(),
                       r.Servico<GraficosDoProcesso>()});
  RegistraComando(r, std::string(kComandoCarteira), [&janela](int) { janela.Abre(); });
}

}  // namespace qv
