#include "drawing/comandos_janela_desenho.h"

#include "chart/escala/escala_preco.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/carga/valores_grafico.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_modificar1.h"
#include "drawing/lista_objetos.h"
#include "drawing/repintura_editor.h"
#include "platform/dialogos.h"

namespace qv {

namespace {

// A chart window as the drawing commands see it.
class AmbienteJanela : public AmbienteDesenho, public RepinturaEditor {
 public:
  explicit AmbienteJanela(frmGraphic1& g) : g_(g) {}

  bool Pergunta(const std::string& titulo, const std::string& texto, bool simPadrao) override {
    return g_.Servicos().Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta,
                                                      simPadrao ? 1 : 2) == RespostaMsg::Sim;
  }
  void Mensagem(const std::string& titulo, const std::string& texto, bool aviso) override {
    g_.Servicos().Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::Ok,
                                               aviso ? IconeMsg::Exclamacao : IconeMsg::Informacao);
  }
  void MarcarRetas() override { g_.Ferramentas().MarcarRetas(g_.Estado().valores.janela); }
  void MaxMin(int cima, int baixo) override { g_.MaxMin(cima, baixo); }
  void ReiniciaEscala() override {
    int tecla = 48, shift = 1;  // Shift+0: the scale's expansion undone
    g_.P_KeyDown(tecla, shift);
  }
  void AplicaZoom() override {
    int tecla = 13;
    g_.txtDias_KeyPress(tecla);
  }
  double PrecoTopo() override { return Preco(g_.Estado().visao.Maximo); }
  double PrecoBase() override { return Preco(g_.Estado().visao.Minimo); }
  void AbreEditor(JanelaDesenho& j) override {
    frmModificar1 editor(j, *this, g_.Servicos().Servico<Dialogos>(), &g_);
    editor.exec();
  }
  // The editor edits this window's objects: each change repaints it.
  void Repinta(int /*janela*/) override { g_.MaxMin(0, 0); }
  // The pane's pointer hides the guides a disarmed tool leaves.
  void EscondeGuias() override { MarcarRetas(); }
  void Resumo() override {
    g_.ResumoLigado() = MarcasDoProcesso().mnuResumo;
    g_.MaxMin(0, 0);
  }
  // The market windows and the two colour dialogs are not in the program
  // yet: their items stay disabled.
  void Ranking(int) override {}
  void CoresDeFundo() override {}
  void CoresFibo() override {}
  void DesligaAutoAnalise() override { g_.DesligaAutoAnalise(); }

 private:
  double Preco(double valor) const {
    if (valor == 0) return 0;
    const EstadoJanelaGrafico& e = g_.Estado();
    return EscalaParaPreco(valor, EscalaDaVisao(e.visao, e.visao.escalaLog, e.valores.chkLogTag));
  }
  frmGraphic1& g_;
};

}  // namespace

void ComandoNaJanela(frmGraphic1& g, const std::function<void(JanelaDesenho&)>& comando) {
  EstadoJanelaGrafico& e = g.Estado();
  if (!e.tagTicker.empty()) e.objetos = ArmazemObjetos::Le(e.tagTicker);
  AmbienteJanela amb(g);
  JanelaDesenho j{e.objetos, FerramentasDaJanela(e.valores.janela), MarcasDoProcesso(), amb};
  j.simbolo = e.tagTicker;
  j.janela = e.valores.janela;
  j.periodo = std::string(TextoPeriodo(e.valores.periodo));
  j.autoAnalise = g.Pintura().menus.mnuEstudos[0];
  j.configAnal = g.ConfigAnal();
  j.fundoPreto = g.Pintura().zqBlack != 0;
  j.chkLogTag = e.valores.chkLogTag;
  comando(j);
}

}  // namespace qv
