#include "menus/menu_desenhar.h"

#include "app/janelas_grafico.h"
#include "chart/escala_preco.h"
#include "chart/frm_graphic1.h"
#include "common/sessao.h"
#include "drawing/comandos_desenho.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/frm_modificar1.h"
#include "drawing/lista_objetos.h"
#include "platform/dialogos.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <array>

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

QAction* Item(QMenu* menu, std::string_view legenda, const char* nome) {
  QAction* a = menu->addAction(QString::fromUtf8(std::string(legenda).c_str()));
  a->setObjectName(nome);
  return a;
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

QMenu* MontaMenuDesenhar(QMenuBar* barra) {
  LeOpcoesDesenho(MarcasDoProcesso(), FerramentaDoProcesso(), SessaoAtual().NumJanela);
  QMenu* a3 = barra->addMenu("&Desenhar");
  a3->setObjectName("a3");  // popped by the chart window's " Desenhar " label
  std::array<QAction*, 19> itens{};
  std::array<QAction*, 14> fibo{};
  QMenu* submenu = nullptr;
  for (int i = 0; i < 19; ++i) {
    const std::string nome = "mnuDesenhar" + std::to_string(i);
    if (kLegendasDesenhar[static_cast<size_t>(i)] == "-") {
      a3->addSeparator()->setObjectName(QString::fromStdString(nome));
      continue;
    }
    if (i == 9) {
      submenu = a3->addMenu(QString::fromUtf8(std::string(kLegendasDesenhar[9]).c_str()));
      submenu->setObjectName("mnuTracarFibo");
      for (int k = 0; k < 14; ++k) {
        const std::string nf = "mnuTracarFibo" + std::to_string(k);
        if (kLegendasTracarFibo[static_cast<size_t>(k)] == "-") {
          submenu->addSeparator()->setObjectName(QString::fromStdString(nf));
          continue;
        }
        fibo[static_cast<size_t>(k)] = Item(submenu, kLegendasTracarFibo[static_cast<size_t>(k)], nf.c_str());
        QObject::connect(fibo[static_cast<size_t>(k)], &QAction::triggered, a3,
                         [k] { NaJanela1([k](JanelaDesenho& j) { mnuTracarFibo_Click(j, k); }); });
      }
      continue;
    }
    itens[static_cast<size_t>(i)] = Item(a3, kLegendasDesenhar[static_cast<size_t>(i)], nome.c_str());
    QObject::connect(itens[static_cast<size_t>(i)], &QAction::triggered, a3,
                     [i] { NaJanela1([i](JanelaDesenho& j) { mnuDesenhar_Click(j, i); }); });
  }
  // The shortcuts the items show; the chart window's keys run them.
  const std::pair<int, QKeySequence> atalhos[] = {
      {0, QKeySequence(Qt::CTRL | Qt::Key_F1)}, {6, QKeySequence(Qt::CTRL | Qt::Key_F4)},
      {7, QKeySequence(Qt::CTRL | Qt::Key_R)},  {8, QKeySequence(Qt::CTRL | Qt::Key_H)},
      {11, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2)}, {17, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {18, QKeySequence(Qt::CTRL | Qt::Key_T)}};
  for (const auto& [i, tecla] : atalhos) {
    itens[static_cast<size_t>(i)]->setShortcut(tecla);
    itens[static_cast<size_t>(i)]->setShortcutContext(Qt::WidgetShortcut);
  }
  fibo[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  fibo[2]->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Insert));
  fibo[3]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  for (int k : {0, 2, 3}) fibo[static_cast<size_t>(k)]->setShortcutContext(Qt::WidgetShortcut);
  for (int i : {0, 6, 7, 8, 12, 13, 14, 15}) itens[static_cast<size_t>(i)]->setCheckable(true);
  for (int k : {0, 2, 3, 11}) fibo[static_cast<size_t>(k)]->setCheckable(true);
  // Windows not in the program yet.
  for (int i : {1, 2, 3, 4}) itens[static_cast<size_t>(i)]->setEnabled(false);
  fibo[13]->setEnabled(false);
  // The check marks shown are the process's marks as they are now.
  QObject::connect(a3, &QMenu::aboutToShow, a3, [itens] {
    for (size_t i = 0; i < itens.size(); ++i)
      if (bool* m = MarcaDesenhar(static_cast<int>(i)); m && itens[i]) itens[i]->setChecked(*m);
  });
  QObject::connect(submenu, &QMenu::aboutToShow, submenu, [fibo] {
    for (size_t k = 0; k < fibo.size(); ++k)
      if (bool* m = MarcaFibo(static_cast<int>(k)); m && fibo[k]) fibo[k]->setChecked(*m);
  });
  return a3;
}

}  // namespace qv
