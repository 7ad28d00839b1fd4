// The manager window's order details: the "VER" label of each robot row
// shows or hides the frame "Detalhes das Ordens" with the robot's sale and
// purchase orders of the day (robos/detalhes_ordem_vx.h), beside the row.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/relogio.h"
#include "robos/detalhes_ordem_vx.h"
#include "robos/janela/frm_vx.h"
#include "robos/texto_vx.h"

namespace qv {

namespace {

QString RotuloDetJan(const std::string& t) { return QString::fromStdString(TrocaVX(t, "\r\n", "\n")); }

// The press look of "VER": dark red with cyan text while pressed, black
// with the row's text colour (white, yellow on odd rows) when released.
void AparenciaDetJan(QPushButton* b, int i, bool apertado) {
  b->setStyleSheet(apertado ? "color: rgb(0,255,255); background: rgb(64,0,0); border: 1px solid rgb(64,0,0);"
                            : QString("color: %1; background: black; border: 1px solid rgb(96,96,96);")
                                  .arg(i % 2 ? "rgb(255,255,0)" : "white"));
}

}  // namespace

void frmVX::MontaDetalhes() {
  // A frame over the window, placed next to the row it shows.
  fraDet = new QFrame(this);
  fraDet->setObjectName("fraDet");
  fraDet->setFrameShape(QFrame::Box);
  fraDet->setAutoFillBackground(true);
  fraDet->setStyleSheet("QFrame#fraDet { background: rgb(32,32,48); border: 1px solid rgb(255,255,128); }"
                        "QLabel { color: white; }");
  auto* v = new QVBoxLayout(fraDet);
  auto* titulo = new QLabel("Detalhes das Ordens", fraDet);
  titulo->setStyleSheet("color: rgb(255,255,128); font-weight: bold;");
  v->addWidget(titulo);
  auto* h = new QHBoxLayout;
  lblVenda = new QLabel("Venda", fraDet);
  lblVenda->setObjectName("lblVenda");
  lblCompra = new QLabel("Compra", fraDet);
  lblCompra->setObjectName("lblCompra");
  for (QLabel* l : {lblVenda, lblCompra}) {
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMinimumWidth(150);
    h->addWidget(l);
  }
  v->addLayout(h);
  fraDet->hide();
  for (int i = 0; i < kRobosVX; ++i) AparenciaDetJan(robos_[i].lDet, i, false);
}

void frmVX::lDet_Click(int i) {
  if (i < 0 || i >= kRobosVX) return;
  // A second click, on any row, closes the details.
  if (fraDet->isVisible()) {
    fraDet->hide();
    return;
  }
  tagDet_ = i;
  LinhaRoboVX& r = e_.robos[i];
  // The tags carry the day of the orders: the engine's while the robots
  // run, today's before they ever ran.
  const std::string dia = e_.DataHoje.empty() ? DataCurtaVX(s_.relogio.Agora()) : e_.DataHoje;
  RefrescaDetalheOrdemVX(r.venda, i, true, r.lNome, dia, config_);
  lblVenda->setText(RotuloDetJan(TextoDetalheOrdemVX(r.venda, true)));
  RefrescaDetalheOrdemVX(r.compra, i, false, r.lNome, dia, config_);
  lblCompra->setText(RotuloDetJan(TextoDetalheOrdemVX(r.compra, false)));
  // Beside the row's "Config" column, so the rows' "VER" stay in reach.
  ColocaJuntoDaLinha(fraDet, robos_[i].lConfig, true, LarguraQuadroVX::Propria);
}

void frmVX::ApertaDet(int i, bool apertado) {
  if (i >= 0 && i < kRobosVX) AparenciaDetJan(robos_[i].lDet, i, apertado);
}

}  // namespace qv
