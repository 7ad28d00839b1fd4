/*
 * Lets the drawing commands work on a chart window. ComandoNaJanela gathers the window's lists,
 * tool state and settings into a JanelaDesenho and runs one command on it. Whatever the command
 * asks meanwhile goes through AmbienteJanela, which forwards it to the same ComandosGrafico. Both
 * objects live on the stack, so a command must not keep references to them after it returns.
 */
#include "drawing/comandos_janela_desenho.h"

#include "chart/escala/escala_preco.h"
#include "chart/janela/comandos_grafico.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/servicos_janela.h"
#include "chart/pintura/vista_paineis.h"
#include "chart/carga/valores_grafico.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_modificar1.h"
#include "drawing/lista_objetos.h"
#include "drawing/objetos_janelas.h"
#include "drawing/repintura_editor.h"
#include "platform/dialogos.h"

namespace qv {

namespace {

// A chart window as the drawing commands see it.
class AmbienteJanela : public AmbienteDesenho, public RepinturaEditor {
 public:
  explicit AmbienteJanela(ComandosGrafico& g) : g_(g) {}

  bool Pergunta(const std::string& titulo, const std::string& texto, bool simPadrao) override {
    // Text and title swap places in this call. The default button counts from 1: simPadrao true
    // gives 1 (Yes), false gives 2 (No).
    return g_.Servicos().Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta,
                                                      simPadrao ? 1 : 2) == RespostaMsg::Sim;
  }
  void Mensagem(const std::string& titulo, const std::string& texto, bool aviso) override {
    g_.Servicos().Servico<Dialogos>().Mensagem(texto, titulo, BotoesMsg::Ok,
                                               aviso ? IconeMsg::Exclamacao : IconeMsg::Informacao);
  }
  void MarcarRetas() override { g_.Ferramentas().MarcarRetas(g_.Valores().janela); }
  void MaxMin(int cima, int baixo) override { g_.MaxMin(cima, baixo); }
  void ReiniciaEscala() override {
    int tecla = 48, shift = 1;  // Shift+0: the scale's expansion undone
    g_.P_KeyDown(tecla, shift);
  }
  void AplicaZoom() override {
    int tecla = 13;
    g_.txtDias_KeyPress(tecla);
  }
  double PrecoTopo() override { return g_.PrecoTopo(); }
  double PrecoBase() override { return g_.PrecoBase(); }
  void AbreEditor(JanelaDesenho& j) override {
    // The editor gets this object twice: inside j for the commands, and as the RepinturaEditor it
    // repaints through. exec() blocks, so both outlive it.
    frmModificar1 editor(j, *this, g_.Servicos().Servico<Dialogos>(), g_.JanelaQt());
    editor.exec();
  }
  // The editor edits this window's objects: each change repaints it.
  void Repinta(int /*janela*/) override { g_.MaxMin(0, 0); }
  // The pane's pointer hides the guides a disarmed tool leaves.
  void EscondeGuias() override { MarcarRetas(); }
  void Resumo() override {
    // The mark is read as it stands now, so a command has to change it before calling here.
    g_.DefineResumo(g_.Servicos().Servico<MarcasDesenho>().mnuResumo);
    g_.MaxMin(0, 0);
  }
  // The market windows and the two colour dialogs are not in the program
  // yet: their items stay disabled.
  void Ranking(int) override {}
  void CoresDeFundo() override {}
  void CoresFibo() override {}
  void DesligaAutoAnalise() override { g_.DesligaAutoAnalise(); }

 private:
  ComandosGrafico& g_;
};

}  // namespace

void ComandoNaJanela(ComandosGrafico& g, const std::function<void(JanelaDesenho&)>& comando) {
  const ValoresGrafico& v = g.Valores();
  const std::string& simbolo = g.SimboloCarregado();
  ListasObjetos* lidos = g.Servicos().Servico<ObjetosDasJanelas>().De(g);
  // Without lists for this window the command is silently not run.
  if (!lidos) return;
  ListasObjetos& objetos = *lidos;
  // Overwrites the window's own lists in place, so changes not yet stored are lost. Without a
  // symbol the lists in memory stay.
  if (!simbolo.empty()) objetos = ArmazemObjetos::Le(simbolo);
  AmbienteJanela amb(g);
  JanelaDesenho j{objetos, FerramentasDaJanela(v.janela), g.Servicos().Servico<MarcasDesenho>(), amb};
  j.simbolo = simbolo;
  j.janela = v.janela;
  j.periodo = std::string(TextoPeriodo(v.periodo));
  // A copy: changing it does not reach the window, which is told through DesligaAutoAnalise.
  j.autoAnalise = g.Menus().mnuEstudos[0];
  j.configAnal = g.ConfigAnal();
  j.fundoPreto = g.VistaPaineis().tinta != 0;
  j.chkLogTag = v.chkLogTag;
  comando(j);
}

}  // namespace qv
