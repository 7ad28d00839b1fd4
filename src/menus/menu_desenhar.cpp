#include "menus/menu_desenhar.h"

#include "app/janelas_grafico.h"
#include "chart/escala_preco.h"
#include "chart/frm_graphic1.h"
#include "common/sessao.h"
#include "drawing/comandos_desenho.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_modificar1.h"
#include "drawing/lista_objetos.h"
#include "menus/despacho_menus.h"
#include "menus/frm_menus.h"
#include "platform/dialogos.h"

#include <QMenu>

namespace qv {

namespace {

// Chart window 1 as the drawing commands see it.
class AmbienteJanela : public AmbienteDesenho {
 public:
  explicit AmbienteJanela(frmGraphic1* g) : g_(g) {}

  bool Pergunta(const std::string& titulo, const std::string& texto) override {
    return DialogosAtuais().Mensagem(texto, titulo, BotoesMsg::SimNao, IconeMsg::Pergunta) == RespostaMsg::Sim;
  }
  void Mensagem(const std::string& titulo, const std::string& texto, bool aviso) override {
    DialogosAtuais().Mensagem(texto, titulo, BotoesMsg::Ok, aviso ? IconeMsg::Exclamacao : IconeMsg::Informacao);
  }
  void MarcarRetas() override { AvisaFerramentas(g_->Estado().valores.janela); }
  void MaxMin(int cima, int baixo) override { g_->MaxMin(cima, baixo); }
  void ReiniciaEscala() override {
    int tecla = 48, shift = 1;  // Shift+0: the scale's expansion undone
    g_->P_KeyDown(tecla, shift);
  }
  void AplicaZoom() override {
    int tecla = 13;
    g_->txtDias_KeyPress(tecla);
  }
  double PrecoTopo() override { return Preco(g_->Estado().visao.Maximo); }
  double PrecoBase() override { return Preco(g_->Estado().visao.Minimo); }
  void AbreEditor(JanelaDesenho& j) override {
    frmModificar1 editor(j, [this] { g_->MaxMin(0, 0); }, g_);
    editor.exec();
  }
  // The guide lines of the price pane belong to the mouse tools.
  void EscondeGuias() override {}
  void Resumo() override {
    g_->ResumoLigado() = MarcasDoProcesso().mnuResumo;
    g_->MaxMin(0, 0);
  }
  // The market windows and the two colour dialogs are not in the program
  // yet: their items stay disabled.
  void Ranking(int) override {}
  void CoresDeFundo() override {}
  void CoresFibo() override {}

 private:
  double Preco(double valor) const {
    if (valor == 0) return 0;
    const EstadoJanelaGrafico& e = g_->Estado();
    return EscalaParaPreco(valor, EscalaDaVisao(e.visao, e.visao.escalaLog, e.valores.chkLogTag));
  }
  frmGraphic1* g_;
};

// Runs a drawing command on chart window 1 over its lists as stored now.
template <typename Comando>
void NaJanela1(Comando comando) {
  frmGraphic1* g = JanGraf(1);
  if (!g) return;
  EstadoJanelaGrafico& e = g->Estado();
  if (!e.tagTicker.empty()) e.objetos = ArmazemObjetos::Le(e.tagTicker);
  AmbienteJanela amb(g);
  JanelaDesenho j{e.objetos, FerramentasDaJanela(e.valores.janela), MarcasDoProcesso(), amb};
  j.simbolo = e.tagTicker;
  j.janela = e.valores.janela;
  j.periodo = std::string(TextoPeriodo(e.valores.periodo));
  j.autoAnalise = g->Pintura().menus.mnuEstudos[0];
  j.fundoPreto = g->Pintura().zqBlack != 0;
  j.chkLogTag = e.valores.chkLogTag;
  comando(j);
}

// The tool state of this process's chart window (its window number).
FerramentaAtiva& FerramentaDoProcesso() { return FerramentasDaJanela(SessaoAtual().NumJanela); }

// The marks an item of the Draw menu shows.
bool* MarcaDesenhar(int i) {
  FerramentaAtiva& f = FerramentaDoProcesso();
  switch (i) {
    case 0: return &MarcasDoProcesso().mnuResumo;
    case 6: return &f.texto;
    case 7: return &f.linhaTendencia;
    case 8: return &f.linhaHorizontal;
    case 12: return &f.linhasMagneticas;
    case 13: return &f.linhasInfinitas;
    case 14: return &f.linhasInfinitasOsc;
    case 15: return &f.moverObjetosInteiros;
  }
  return nullptr;
}

bool* MarcaFibo(int k) {
  FerramentaAtiva& f = FerramentaDoProcesso();
  switch (k) {
    case 0: return &f.tracarFibo;
    case 2: return &f.espelhoCima;
    case 3: return &f.espelhoBaixo;
    case 11: return &MarcasDoProcesso().percentuaisExtras;
  }
  return nullptr;
}

}  // namespace

// The Draw menu's marks are the process's marks as they are now: the mouse
// tools, Esc and the chart's own pop-up change them too.
void MostraMarcasDesenhar() {
  for (int i = 0; i < 19; ++i)
    if (bool* m = MarcaDesenhar(i)) DefineMarcado("mnuDesenhar", i, *m);
  for (int k = 0; k < 14; ++k)
    if (bool* m = MarcaFibo(k)) DefineMarcado("mnuTracarFibo", k, *m);
}

void LigaComandosDesenhar() {
  LeOpcoesDesenho(MarcasDoProcesso(), FerramentaDoProcesso(), SessaoAtual().NumJanela);
  LigaJanela1("mnuDesenhar_Click", [](int i) {
    // The market windows and the background colours are not in the program yet.
    if (i >= 1 && i <= 4) {
      RecursoIndisponivel();
      return;
    }
    NaJanela1([i](JanelaDesenho& j) { mnuDesenhar_Click(j, i); });
    MostraMarcasDesenhar();
  });
  LigaMenu("mnuTracarFibo", [](int k) {
    if (k == 13) {  // the Fibonacci colour dialog
      RecursoIndisponivel();
      return;
    }
    NaJanela1([k](JanelaDesenho& j) { mnuTracarFibo_Click(j, k); });
    MostraMarcasDesenhar();
  });
  for (const char* nome : {"a3", "mnuTracarFibo"})
    if (QMenu* menu = Menus().Menu(nome)) QObject::connect(menu, &QMenu::aboutToShow, menu, [] { MostraMarcasDesenhar(); });
}

}  // namespace qv
