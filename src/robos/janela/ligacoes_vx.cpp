#include "robos/janela/ligacoes_vx.h"

#include <QPointer>
#include <QWidget>

#include "app/controle_inet.h"
#include "chart/janela/comandos_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "app/programas_auxiliares.h"
#include "common/consulta_grafico.h"
#include "common/envia_mensagem.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "feeds/busca_sinais_gerente.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/mensagens.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "robos/relogio_bolsa_vx.h"
#include "robos/janela/frm_vx.h"

namespace qv {

namespace {

class PresencaDoPrograma : public PresencaRoteadorVX {
 public:
  PresencaDoPrograma(const Registro& r, Dialogos& d) : r_(r), d_(d) {}
  bool JanelaAberta() override { return JanelaExiste(kJanelaRoteador); }
  bool ProcessoRodando() override { return ProcuraProcessoExato("rzq.exe") > 0; }
  void Abre() override {
    if (ControleInet* inet = r_.Procura<ControleInet>(); inet && r_.Procura<GraficoConsultado>())
      AbreRoteador(d_, *inet, r_.Servico<GraficoConsultado>());
  }

 private:
  const Registro& r_;
  Dialogos& d_;
};

// What the manager's executor reaches: the router's window through the
// program's window messages (orders checked against chart window 1), the
// desktop's opener, the e-mail sender of the program folder (fetched again
// when it is missing, as every program the robots start is) and the error
// records.
class SaidasDoPrograma : public SaidasProgramaVX {
 public:
  SaidasDoPrograma(const Registro& r, Dialogos& d) : r_(r), d_(d) {}
  bool Envia(const std::string& texto, bool comoOrdem) override {
    if (!comoOrdem) return EnviaMensagem(d_, texto, kJanelaRoteador, kCodigoComando);
    GraficoConsultado* janela1 = r_.Procura<GraficoConsultado>();
    return janela1 && EnviaOrdemRoteador(d_, texto, kJanelaRoteador, *janela1);
  }
  void Abre(const std::string& caminho) override { AbreArquivo(caminho, 1); }
  void VerificaEnviador() override {
    if (ControleInet* inet = r_.Procura<ControleInet>()) VerificaZQAviso(d_, *inet);
  }
  void EnviaEmail(const std::string& linha) override { IniciaEnviadorEmailVX(linha); }
  void RegistraErro(const std::string& texto) override { RegistraErroVX(texto); }

 private:
  const Registro& r_;
  Dialogos& d_;
};

// One manager per process: asked again while it is open, it comes forward.
class JanelaGerenteVX {
 public:
  JanelaGerenteVX(Registro& r) : r_(r) {}
  ~JanelaGerenteVX() { delete janela_.data(); }
  JanelaGerenteVX(const JanelaGerenteVX&) = delete;
  JanelaGerenteVX& operator=(const JanelaGerenteVX&) = delete;
  void mnuVX_Click() {
    Dialogos& d = r_.Servico<Dialogos>();
    // While the strategy screen holds the chart its menus open nothing.
    GraficosDoProcesso* g = r_.Procura<GraficosDoProcesso>();
    if (ComandosGrafico* j = g ? g->Janela(1) : nullptr; j && !j->TickerHabilitado()) {
      d.Mensagem("Menu travado pela tela de Estratégias (tecla F12).", "Advertência", BotoesMsg::Ok,
                 IconeMsg::Exclamacao);
      return;
    }
    // Only chart window 1's process holds the manager.
    if (SessaoAtual().NumJanela != 1) return;
    if (!janela_) {
      janela_ = new frmVX(ServicosVX{d, r_.Servico<RelogioBolsaVX>(), r_, r_.Servico<SaidasProgramaVX>(),
                                     r_.Servico<BuscaSinaisGerente>()});
      janela_->show();
    } else if (janela_->isMinimized()) {
      janela_->showNormal();
    }
    janela_->raise();
    janela_->activateWindow();
  }

 private:
  Registro& r_;
  QPointer<frmVX> janela_;
};

}  // namespace

std::unique_ptr<PresencaRoteadorVX> CriaPresencaRoteadorVX(const Registro& r, Dialogos& d) {
  return std::make_unique<PresencaDoPrograma>(r, d);
}

void RegistraSaidasVX(Registro& r) { r.Cria<SaidasProgramaVX, SaidasDoPrograma>(r, r.Servico<Dialogos>()); }

void RegistraGerenteVX(Registro& r) {
  r.Requer<BuscaSinaisGerente>("robos");
  auto& janela = r.Guarda<JanelaGerenteVX>(r);
  RegistraComando(r, "mnuVX", [&janela](int) { janela.mnuVX_Click(); });
}

}  // namespace qv
