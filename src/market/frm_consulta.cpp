#include "market/frm_consulta.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "chart/janela/graficos_do_processo.h"
#include "common/monitores_qt.h"
#include "data/pega_url.h"
#include "feeds/janela_w.h"
#include "feeds/termo_internacional.h"
#include "feeds/via_intraday_w.h"
#include "market/execucao_consulta.h"
#include "platform/cliente_http.h"
#include "platform/codec_ansi.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"

namespace qv {

frmConsulta::frmConsulta(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setObjectName("frmConsulta");
  setWindowTitle("Consultando Ativo...");
  // It blocks the program's other windows but never takes the focus: the
  // ticker box that asked keeps its text (its focus loss would put the
  // shown symbol back before the load).
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(PixelsDeTwips(3165), PixelsDeTwips(1215));
  setStyleSheet("QDialog#frmConsulta { background: rgb(192, 255, 192); border: 1px solid rgb(0, 128, 0); }");
  Label1 = new QLabel("Consultando Ativo...", this);
  Label1->setObjectName("Label1");
  QFont f(Q(FamiliaFonte("Arial")));
  f.setPointSizeF(14.25);
  f.setBold(true);
  // The design's 14.25 points, smaller where the font at hand is wider, so
  // the whole caption shows.
  const int largura = PixelsDeTwips(3045) - 8;
  while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(Label1->text()) > largura)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  Label1->setFont(f);
  Label1->setAlignment(Qt::AlignCenter);
  // White on the light green, with a dark edge so that it reads.
  Label1->setStyleSheet("color: white; background: rgb(0, 128, 0);");
  Label1->setGeometry(PixelsDeTwips(45), PixelsDeTwips(120), PixelsDeTwips(3045), PixelsDeTwips(330));
  cmdCancel = new QPushButton("&Cancelar", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdCancel->setStyleSheet("background: rgb(255, 224, 192);");
  cmdCancel->setFocusPolicy(Qt::NoFocus);
  cmdCancel->setGeometry(PixelsDeTwips(960), PixelsDeTwips(720), PixelsDeTwips(1215), PixelsDeTwips(375));
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    cancelado_ = true;
    cmdCancel->setEnabled(false);
  });
  if (dono) {
    const QRect g = dono->frameGeometry();
    move(g.center() - QPoint(width() / 2, height() / 2));
  }
}

namespace {
bool& EmExecucao() {
  static bool em = false;
  return em;
}
}  // namespace

RespostaDownload DownloadDoServico::BaixaHistorico(const std::string& pedido) {
  if (EmExecucao()) return RespostaDownload::Falhou;
  EmExecucao() = true;
  ComandosGrafico* j = extensoes_.Servico<GraficosDoProcesso>().Janela(1);
  QPointer<QWidget> ativa = QApplication::activeWindow();
  frmConsulta janela(j ? j->JanelaQt() : nullptr);
  // The busy window shows once something is fetched: the main database's
  // rows of an off-line session come at once.
  auto mostra = [&janela] {
    if (janela.isVisible()) return;
    janela.show();
    janela.raise();
    QApplication::processEvents();
  };
  AmbienteConsulta a{banco_, relogio_, {}, {}, j ? j->IntervaloMostrado() : "15", SufixoMH(banco_) == "(MH)", {}};
  if (a.minutos.empty()) a.minutos = "15";
  a.cancelado = [&janela] { return janela.Cancelado(); };
  a.busca = [&janela, &mostra](const std::string& url) -> std::optional<std::string> {
    mostra();
    if (janela.Cancelado()) return std::nullopt;
    OpcoesHttp o = OpcoesPegaURL();
    o.progresso = [&janela](int64_t, int64_t) { return !janela.Cancelado(); };
    const RespostaHttp r = BuscaUrlComEventos(url, o);
    if (!r.ok || janela.Cancelado()) return std::nullopt;
    return AnsiParaTexto(r.corpo);
  };
  a.termosRecusados = [this] {
    frmW& w = extensoes_.Servico<JanelaOcultaW>().W();
    w.PedeTermo(extensoes_.Extensao<OfertaTermoInternacional>(kTermoInternacional));
  };
  a.largaIntraday = [this] { extensoes_.Servico<JanelaOcultaW>().W().Intraday().Larga(); };
  const RespostaDownload r = ExecutaConsulta(a, pedido);
  const bool mostrada = janela.isVisible();
  janela.close();
  // The window that asked is active again, its focus where it was.
  if (mostrada && ativa) ativa->activateWindow();
  EmExecucao() = false;
  return r;
}

}  // namespace qv
