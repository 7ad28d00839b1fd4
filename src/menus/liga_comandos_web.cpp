#include "menus/liga_comandos_web.h"

#include "app/controle_inet.h"
#include "app/programas_auxiliares.h"
#include "chart/janela/frm_graphic1.h"
#include "common/enderecos.h"
#include "common/monitores_qt.h"
#include "common/navegador.h"
#include "common/sessao.h"
#include "menus/comandos_web.h"
#include "menus/despacho_menus.h"
#include "menus/enderecos_menus.h"
#include "menus/ids_comandos.h"
#include "menus/painel_ordens_menus.h"
#include "platform/texto_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The comment frame of the chart window, made on first use: title, time,
// disclaimer and comment, and a button that hides it again.
QFrame* FrameAnalise(frmGraphic1& j) {
  if (auto* f = j.findChild<QFrame*>("fraAnalise", Qt::FindDirectChildrenOnly)) return f;
  auto* f = new QFrame(&j);
  f->setObjectName("fraAnalise");
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(f);
  auto* titulo = new QLabel(f);
  titulo->setObjectName("fraAnaliseTitulo");
  auto* fecha = new QToolButton(f);
  fecha->setObjectName("cmdFechaAnalise");
  fecha->setText("X");
  fecha->setToolTip("Fechar");
  QObject::connect(fecha, &QToolButton::clicked, f, &QWidget::hide);
  auto* topo = new QHBoxLayout;
  topo->addWidget(titulo, 1);
  topo->addWidget(fecha);
  layout->addLayout(topo);
  auto* hora = new QLabel(f);
  hora->setObjectName("lblHora");
  layout->addWidget(hora);
  for (const char* nome : {"txtDis", "txtAnalise"}) {
    auto* caixa = new QPlainTextEdit(f);
    caixa->setObjectName(nome);
    caixa->setReadOnly(true);
    layout->addWidget(caixa, nome == std::string("txtAnalise") ? 3 : 1);
  }
  f->resize(460, 360);
  return f;
}

}  // namespace

void mnuCarteira_Click(const Registro& servicos) {
  JanGraf(1)->DesligaCursor();
  ExecutaRegistrado(servicos, kComandoCarteira);
}

void mnuBS_Click(const Registro& servicos) {
  JanGraf(1);
  ExecutaRegistrado(servicos, kComandoBlackScholes);
}

void imgTweet_Click(NavegadorInterno& navegador) {
  for (const PaginaWeb& p : PaginasRedeSocial(SitePrincipal(), SiteRedeSocial())) AbrePagina(navegador, p);
}

void mnuCart_Click(int Index, const Registro& servicos, GraficoConsultado& janela1) {
  switch (AcaoMenuCarteira(LegendaCanonica("mnuCart", Index))) {
    case AcaoCarteira::Carteira: return mnuCarteira_Click(servicos);
    // Both open the order router, where the orders are followed.
    case AcaoCarteira::Roteador:
    case AcaoCarteira::VerificaOrdens: return AbreRoteador(CaixasDosMenus(), servicos.Servico<ControleInet>(), janela1);
    case AcaoCarteira::BlackScholes: return mnuBS_Click(servicos);
    case AcaoCarteira::CadastroOpcoes:
      return AbrePagina(JanGraf(1)->Servicos().Servico<NavegadorInterno>(), PaginaCadastroOpcoes(SitePrincipal()));
    case AcaoCarteira::Nenhuma: return;
  }
}

void frmATShow(frmGraphic1& j, const std::string& simbolo) {
  QFrame* f = FrameAnalise(j);
  auto* hora = f->findChild<QLabel*>("lblHora");
  auto* aviso = f->findChild<QPlainTextEdit*>("txtDis");
  auto* texto = f->findChild<QPlainTextEdit*>("txtAnalise");
  hora->clear();
  aviso->clear();
  texto->clear();
  f->findChild<QLabel*>("fraAnaliseTitulo")
      ->setText(QString::fromStdString("Comentário de Análise Técnica de " + j.TextoTicker()));
  ControleInet& inet = j.Servicos().Servico<ControleInet>();
  PreparaProxyInet(inet);
  const ComentarioAnalise c =
      LeComentarioAnalise(inet.OpenURL(UrlComentarioAnalise(SitePrincipal(), simbolo, SessaoAtual().Log_CPF)));
  hora->setText(Q(c.hora));
  aviso->setPlainText(Q(c.aviso));
  texto->setPlainText(Q(c.texto).replace("\r\n", "\n"));
  f->move(PixelsDeTwips(400), PixelsDeTwips(800));
  f->show();
  f->raise();
}

void LigaComandosWeb(const Registro& servicos) {
  GraficoConsultado& janela1 = servicos.Servico<GraficoConsultado>();
  LigaJanela1("mnuCart_Click", [&servicos, &janela1](int Index) { mnuCart_Click(Index, servicos, janela1); });
}

}  // namespace qv
