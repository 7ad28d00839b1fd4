/*
 * Runs the Portfolio menu's commands, opens the social network pages and shows the published
 * comment on a symbol inside a chart window. A Portfolio item is turned into an action by its
 * caption, and the action runs a registered command, opens the order router or opens a page.
 * frmATShow fetches the comment over the network and fills a frame that FrameAnalise builds once
 * per window and then reuses.
 */
#include "menus/liga_comandos_web.h"

#include "app/controle_inet.h"
#include "app/programas_auxiliares.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/pintura/estados_partes.h"
#include "chart/janela/servicos_janela.h"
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
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qv {

namespace {

// The comment frame of a chart window, made on first use and kept with the
// window: title, time, disclaimer and comment, and a button that hides it
// again.
struct QuadroAnalise {
  // Qt deletes the frame with its window, and this pointer then turns null by itself. The plain
  // pointers below are children of the frame, so they may be used only while this one is set.
  QPointer<QFrame> quadro;
  QLabel* titulo = nullptr;
  QLabel* hora = nullptr;
  QPlainTextEdit* aviso = nullptr;
  QPlainTextEdit* texto = nullptr;
};

QuadroAnalise& FrameAnalise(ComandosGrafico& j) {
  QuadroAnalise& q = j.Partes().De<QuadroAnalise>();
  // Only a frame that is still alive is reused; otherwise the whole set is built again and all the
  // pointers are replaced.
  if (q.quadro) return q;
  auto* f = new QFrame(j.JanelaQt());
  q.quadro = f;
  f->setObjectName("fraAnalise");
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(f);
  q.titulo = new QLabel(f);
  q.titulo->setObjectName("fraAnaliseTitulo");
  auto* fecha = new QToolButton(f);
  fecha->setObjectName("cmdFechaAnalise");
  fecha->setText("X");
  fecha->setToolTip("Fechar");
  QObject::connect(fecha, &QToolButton::clicked, f, &QWidget::hide);
  // Made without a parent; addLayout below hands it to the frame's layout, which then owns it.
  auto* topo = new QHBoxLayout;
  topo->addWidget(q.titulo, 1);
  topo->addWidget(fecha);
  layout->addLayout(topo);
  q.hora = new QLabel(f);
  q.hora->setObjectName("lblHora");
  layout->addWidget(q.hora);
  for (const char* nome : {"txtDis", "txtAnalise"}) {
    auto* caixa = new QPlainTextEdit(f);
    caixa->setObjectName(nome);
    caixa->setReadOnly(true);
    // Compared as a std::string, since comparing two char pointers would compare addresses. The
    // comment box gets three parts of the spare height and the disclaimer one.
    const bool comentario = nome == std::string("txtAnalise");
    layout->addWidget(caixa, comentario ? 3 : 1);
    (comentario ? q.texto : q.aviso) = caixa;
  }
  f->resize(460, 360);
  return q;
}

}  // namespace

void mnuCarteira_Click(const Registro& servicos) {
  // Chart window 1 has to exist by now; its cursor is turned off before the portfolio opens.
  servicos.Servico<GraficosDoProcesso>().Janela(1)->DesligaCursor();
  ExecutaRegistrado(servicos, kComandoCarteira);
}

void mnuBS_Click(const Registro& servicos) {
  ExecutaRegistrado(servicos, kComandoBlackScholes);
}

void imgTweet_Click(NavegadorInterno& navegador) {
  for (const PaginaWeb& p : PaginasRedeSocial(SitePrincipal(), SiteRedeSocial())) AbrePagina(navegador, p);
}

void mnuCart_Click(int Index, const Registro& servicos, GraficoConsultado& janela1) {
  // Chosen by caption and not by index, so the items can change places without a change here. An
  // item with no action does nothing.
  switch (AcaoMenuCarteira(LegendaCanonica("mnuCart", Index))) {
    case AcaoCarteira::Carteira: return mnuCarteira_Click(servicos);
    // Both open the order router, where the orders are followed.
    case AcaoCarteira::Roteador:
    case AcaoCarteira::VerificaOrdens: return AbreRoteador(CaixasDosMenus(), servicos.Servico<ControleInet>(), janela1);
    case AcaoCarteira::BlackScholes: return mnuBS_Click(servicos);
    case AcaoCarteira::CadastroOpcoes:
      // The browser is taken from the services of chart window 1, not from the registry passed in.
      return AbrePagina(servicos.Servico<GraficosDoProcesso>().Janela(1)->Servicos().Servico<NavegadorInterno>(),
                        PaginaCadastroOpcoes(SitePrincipal()));
    case AcaoCarteira::Nenhuma: return;
  }
}

void frmATShow(ComandosGrafico& j, const std::string& simbolo) {
  QuadroAnalise& q = FrameAnalise(j);
  QFrame* f = q.quadro;
  QLabel* hora = q.hora;
  QPlainTextEdit* aviso = q.aviso;
  QPlainTextEdit* texto = q.texto;
  // The frame may still be open with an earlier comment, so the old texts go before the new one is
  // fetched.
  hora->clear();
  aviso->clear();
  texto->clear();
  q.titulo->setText(QString::fromStdString("Comentário de Análise Técnica de " + j.TextoTicker()));
  ControleInet& inet = j.Servicos().Servico<ControleInet>();
  // The proxy has to be set before OpenURL, which uses the same control.
  PreparaProxyInet(inet);
  const ComentarioAnalise c =
      LeComentarioAnalise(inet.OpenURL(UrlComentarioAnalise(SitePrincipal(), simbolo, SessaoAtual().Log_CPF)));
  hora->setText(Q(c.hora));
  aviso->setPlainText(Q(c.aviso));
  // Set as plain text, so any markup in the reply appears as written. Line ends are reduced to a
  // single "\n" first.
  texto->setPlainText(Q(c.texto).replace("\r\n", "\n"));
  // Twips are 1440 to the inch: at 96 dots per inch the frame lands about 27 pixels from the left
  // and 53 from the top.
  f->move(PixelsDeTwips(400), PixelsDeTwips(800));
  f->show();
  f->raise();
}

// The handler keeps references to the registry and the window, so both must outlive the binding.
void LigaComandosWeb(const Registro& servicos) {
  GraficoConsultado& janela1 = servicos.Servico<GraficoConsultado>();
  LigaJanela1("mnuCart_Click", [&servicos, &janela1](int Index) { mnuCart_Click(Index, servicos, janela1); });
}

}  // namespace qv
