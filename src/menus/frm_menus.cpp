#include "menus/frm_menus.h"

#include "app/janelas_grafico.h"
#include "chart/controles_janela.h"
#include "chart/frm_graphic1.h"
#include "chart/mosaico_janelas.h"
#include "menus/menu_desenhar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace qv {

frmMenus::frmMenus(QWidget* pai) : QWidget(pai) {
  setObjectName("frmMenus");
  barra = new QMenuBar(this);
  a1 = barra->addMenu("&Arquivo");
  a1->setObjectName("a1");  // the chart window's " Arquivo " label pops it by this name
  mnuArquivo[6] = a1->addAction("&Nova Janela de Gráfico");
  mnuArquivo[6]->setObjectName("mnuArquivo6");
  mnuArquivo[6]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(mnuArquivo[6], &QAction::triggered, this, [] { JanGraf(1)->mnuJanela2_Click(); });
  QMenu* estendida = a1->addMenu("Visualizar Gráfico em área de trabalho estendida");
  estendida->setObjectName("mnuArquivo7");
  mnuArquivo[7] = estendida->menuAction();
  // Its items read "Detectar" until the monitors have been measured.
  mnuGrafEstend[0] = estendida->addAction(QString::fromUtf8(kLegendaDetectar.data(), kLegendaDetectar.size()));
  mnuGrafEstend[0]->setObjectName("mnuGrafEstend0");
  connect(mnuGrafEstend[0], &QAction::triggered, this,
          [this] { JanGraf(1)->mnuGrafEstend_Click(0, mnuGrafEstend[0]->text().toStdString()); });
  // Tiling: the window the command comes from takes the first cell.
  QMenu* dois = a1->addMenu("Visualizar 2 Gráficos na mesma Tela");
  dois->setObjectName("mnuGraf0");
  connect(dois->addAction("&Horizontal"), &QAction::triggered, this, [] { JanGraf(1)->mnuGraf_Click(0, false); });
  connect(dois->addAction("&Vertical"), &QAction::triggered, this, [] { JanGraf(1)->mnuGraf_Click(0, true); });
  mnuGraf[1] = a1->addAction("Visualizar 4 Gráficos na mesma Tela");
  connect(mnuGraf[1], &QAction::triggered, this, [] { JanGraf(1)->mnuGraf_Click(1, false); });
  mnuGraf[2] = a1->addAction("Visualizar 6 Gráficos na mesma Tela");
  connect(mnuGraf[2], &QAction::triggered, this, [] { JanGraf(1)->mnuGraf_Click(2, false); });
  QMenu* configJan = a1->addMenu("Abrir Config de Janelas");
  configJan->setObjectName("mnuArquivo11");
  mnuArquivo[11] = configJan->menuAction();
  mnuConfigJan[0] = configJan->addAction("Abrir Última Config");
  mnuConfigJan[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
  mnuConfigJan[1] = configJan->addAction("Abrir Config de um arquivo");
  mnuConfigJan[1]->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F11));
  for (int i : {0, 1}) {
    mnuConfigJan[i]->setObjectName(QString("mnuConfigJan%1").arg(i));
    connect(mnuConfigJan[i], &QAction::triggered, this, [i] { JanGraf(1)->mnuConfigJan_Click(i); });
  }
  a1->addSeparator();
  mnuArquivo[29] = a1->addAction("&Ver Lista com Todos os Ativos");
  mnuArquivo[29]->setObjectName("mnuArquivo29");
  mnuArquivo[29]->setShortcut(QKeySequence(Qt::Key_F11));
  connect(mnuArquivo[29], &QAction::triggered, this, [] { JanGraf(1)->mnuAtivos_Click(); });
  MontaMenuDesenhar(barra);
  a4 = barra->addMenu("&Estudos");
  a4->setObjectName("a4");  // popped by the chart window's " Estudos " label
  QMenu* osciladores = a4->addMenu("&Osciladores");
  osciladores->setObjectName("mnuOsciladores");
  // Each item loads its own study: the name is fixed with the item, never
  // read back from its caption.
  struct ItemEstudo {
    QAction** acao;
    const char* legenda;
    const char* estudo;
    const char* nome;
  };
  const ItemEstudo itens[] = {
      {&mnuOsc[0], "&Estocástico Lento", "Estocástico Lento", "mnuOsc0"},
      {&mnuOsc[1], "Estocástico &Rápido", "Estocástico Rápido", "mnuOsc1"},
      {&mnuOsc[2], "Índice de Força Relativa - &IFR", "Índice de Força Relativa - IFR", "mnuOsc2"},
      {&mnuOsc[3], "&Momento", "Momento", "mnuOsc3"},
      {&mnuOsc[4], "&On Balance Volume - OBV", "On Balance Volume - OBV", "mnuOsc4"},
      {&mnuOsc[6], "Estudo do Índice &P/L (Preço por Lucro)", "Estudo do Índice P/L (Preço por Lucro)", "mnuOsc6"},
      {&mnuOsc[7], "Oscilador &Didi", "Oscilador Didi", "mnuOsc7"},
      {&mnuOsc[8], "Índice de &Força (Elder)", "Índice de Força (Elder)", "mnuOsc8"},
      {&mnuOsc[10], "&Commodity Channel Index (CCI)", "Commodity Channel Index (CCI)", "mnuOsc10"},
      {&mnuMACD, "M&ACD", "MACD", "mnuMACD"},
      {&mnuHisto, "&Histograma MACD", "Histograma MACD", "mnuHisto"},
      {&mnuDMI, "&Movimento Direcional - DMI", "Movimento Direcional - DMI", "mnuDMI"},
      {&mnuTrix, "&Trix", "Trix", "mnuTrix"},
  };
  for (const ItemEstudo& i : itens) {
    *i.acao = osciladores->addAction(QString::fromUtf8(i.legenda));
    (*i.acao)->setObjectName(i.nome);
    const std::string estudo = i.estudo;
    connect(*i.acao, &QAction::triggered, this, [estudo] { JanGraf(1)->CarregaEstudo(estudo); });
  }
  mnuOsc[6]->setVisible(false);
  mnuManu = barra->addMenu("&Configurações");
  mnuManuOutros[0] = mnuManu->addAction("Preferências");
  mnuManuOutros[1] = mnuManu->addAction("Cores");
  mnuManuOutros[2] = mnuManu->addAction("Agente de Cotações");
  mnuManuOutros[2]->setCheckable(true);
  mnuManuOutros[2]->setVisible(false);
}

frmMenus& Menus() {
  static frmMenus* menus = new frmMenus;  // lives as long as the process
  return *menus;
}

void JanelasDoProgramaQt::CarregaMenus() { Menus(); }

void JanelasDoProgramaQt::CriaJanela1() { JanGraf(1); }

void JanelasDoProgramaQt::MostraJanela1(const std::string& tag) {
  frmGraphic1* j = JanGraf(1);
  j->show();
  j->Tag = tag;
}

void JanelasDoProgramaQt::MarcaFerramentasJanela1(const std::string& tag) { JanGraf(1)->TagFerramentas = tag; }

void JanelasDoProgramaQt::OcultaAgenteMenu() { Menus().mnuManuOutros[2]->setVisible(false); }

}  // namespace qv
