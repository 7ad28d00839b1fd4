// The manager window's view of the engine's state: every caption and
// colour the state holds, written to its control (a label whose text is
// already the state's is left alone).
#include <QCheckBox>
#include <QFrame>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "robos/janela/frm_vx.h"
#include "robos/janela/paineis_dinheiro_vx.h"

namespace qv {

namespace {

QString CorJan(const CorVX& c) { return QString("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

void TextoJan(QLabel* l, const std::string& t) {
  const QString q = QString::fromStdString(t);
  if (l->text() != q) l->setText(q);
}
void TextoJan(QPushButton* b, const std::string& t) {
  const QString q = QString::fromStdString(t);
  if (b->text() != q) b->setText(q);
}
void EstiloJan(QWidget* w, const QString& s) {
  if (w->styleSheet() != s) w->setStyleSheet(s);
}
void VisivelJan(QWidget* w, bool v) {
  if (w->isVisibleTo(w->parentWidget()) != v) w->setVisible(v);
}

// A money caption is red with a minus sign, white otherwise.
void DinheiroJan(QLabel* l, const std::string& t, const CorVX& c) {
  TextoJan(l, t);
  EstiloJan(l, "color: " + CorJan(c) + ";");
}

// A command caption ("...", "SAIR", "FORÇAR") that a click carries out:
// shown as a button while it offers a command.
QString EstiloComando(const std::string& t) {
  if (t == "SAIR") return "color: white; background: rgb(160,0,0); border: 1px solid rgb(255,96,96); padding: 0 4px;";
  if (t == "FORÇAR")
    return "color: black; background: rgb(255,160,0); border: 1px solid rgb(255,208,128); padding: 0 4px;";
  return "";
}
void ComandoJan(QLabel* l, const std::string& t) {
  TextoJan(l, t);
  const QString estilo = EstiloComando(t);
  EstiloJan(l, estilo);
  l->setCursor(estilo.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}
void ComandoJan(QPushButton* b, const std::string& t) {
  TextoJan(b, t);
  // The dark design's button look unless it offers a command.
  EstiloJan(b, EstiloComando(t));
}

}  // namespace

void frmVX::MostraRobo(int i) {
  const LinhaRoboVX& r = e_.robos[i];
  LinhaRoboQt& q = robos_[i];
  for (QWidget* w : std::initializer_list<QWidget*>{q.lAtQt, q.lNome, q.l2N, q.lStatus, q.lDet, q.lCyborg, q.lConfig,
                                                    q.lFinanc})
    VisivelJan(w, r.emUso);
  if (!r.emUso) return;
  // Odd rows in yellow, so the rows alternate.
  const QString corLinha = i % 2 ? "color: rgb(255,255,0);" : "color: white;";
  TextoJan(q.lAtQt, r.lAtQt);
  TextoJan(q.lNome, r.lNome);
  TextoJan(q.l2N, r.l2N);
  TextoJan(q.lStatus, r.lStatus);
  ComandoJan(q.lCyborg, r.lCyborg);
  for (QLabel* l : {q.lAtQt, q.l2N, q.lStatus}) EstiloJan(l, corLinha);
  EstiloJan(q.lNome, r.nomeOpaco ? "color: " + CorJan(r.nomeTexto) + "; background: " + CorJan(r.nomeFundo) + ";" : corLinha);
  DinheiroJan(q.lFinanc, r.lFinanc, r.corFinanc);
}

void frmVX::MostraDinheiro() {
  DinheiroJan(lblFinGlobal, e_.lblFinGlobal, e_.corFinGlobal);
  TextoJan(lblMaxRS, e_.lblMaxRS);
  TextoJan(lblMinRS, e_.lblMinRS);
  escalaDinheiro->Define(PosicoesEscalaDe(e_));
  picPos->Define(e_.picPosFundo, e_.picPosCor, e_.picPosLargura);
  TextoJan(lblPos, e_.lblPos);
  for (size_t k = 0; k < rplFinanc.size(); ++k) TextoJan(rplFinanc[k], e_.rplFinanc[k]);
  // The shield's picture and level show while it is armed.
  TextoJan(lblEscudo, e_.lblEscudo);
  VisivelJan(lblEscudo, e_.escudoVisivel);
  VisivelJan(imgEscudo, e_.escudoVisivel);
}

void frmVX::Mostra() {
  TextoJan(lblON, e_.lblON);
  // Off, the label keeps the phase of its blink.
  EstiloJan(lblON, e_.lblON == kVXLigado ? "color: rgb(192,255,192); font-weight: bold;"
                   : lblONClaro_         ? "color: rgb(255,192,192); font-weight: bold;"
                                         : "color: rgb(255,128,128); font-weight: bold;");
  TextoJan(cmdON, e_.cmdON);
  MostraDinheiro();
  // The switch puts "0" back in a shield level it refused.
  if (txtEscudo->text().trimmed().toStdString() != e_.txtEscudo) txtEscudo->setText(QString::fromStdString(e_.txtEscudo));
  for (QWidget* w : std::initializer_list<QWidget*>{chkEscudo, txtEscudo, cboEscudo, chkEscudoM, optStats[0],
                                                    optStats[1], optStats[2]})
    w->setEnabled(e_.opcoesHabilitadas);
  for (QPushButton* b : {cmdNRobo, cmdNStop, cmdTimerEnt}) b->setEnabled(e_.lblON != kVXLigado);
  MostraLayoutArquivos();
  TextoJan(lblControlRobos, e_.lblControlRobos);
  EstiloJan(lblControlRobos, e_.cabecalhoVermelho ? "color: white; background: rgb(255,0,0); font-weight: bold;"
                                               : "color: rgb(255,255,128); font-weight: bold;");
  const char* corFluxo = e_.VXcon == IndicadorFluxoVX::Fresco   ? "color: rgb(0,255,0);"
                         : e_.VXcon == IndicadorFluxoVX::Parado ? "color: rgb(255,0,0);"
                                                                : "color: rgb(128,128,128);";
  EstiloJan(VXcon, corFluxo);
  for (auto [c, q] : {std::pair{&e_.win, &win_}, std::pair{&e_.ind, &ind_}}) {
    TextoJan(q->Qtde, c->Qtde);
    TextoJan(q->Robos, c->Robos);
    TextoJan(q->Vend, c->Vend);
    ComandoJan(q->Cyborg, c->Cyborg);
    DinheiroJan(q->Financ, c->Financ, c->corFinanc);
    TextoJan(q->cotacao, c->cotacao);
    TextoJan(q->hora, c->hora);
  }
  for (int k = 1; k <= kVariantesVX; ++k) {
    const VarianteVX& v = e_.variantes[k];
    VarianteQt& q = vx_[k];
    TextoJan(q.lvxQt, v.lvxQt);
    TextoJan(q.lvxRobos, v.lvxRobos);
    TextoJan(q.lvxVend, v.lvxVend);
    ComandoJan(q.lvxCyborg, v.lvxCyborg);
    DinheiroJan(q.lvxFinanc, v.lvxFinanc, v.corFinanc);
    const std::pair<QLabel*, const RotuloSinalVX*> sinais[] = {{q.lblSinalVenda, &v.lblSinalVenda},
                                                               {q.lblSinalCompra, &v.lblSinalCompra},
                                                               {q.lblSinalMax, &v.lblSinalMax},
                                                               {q.lblSinalMin, &v.lblSinalMin}};
    for (const auto& par : sinais) {
      TextoJan(par.first, par.second->texto);
      par.first->setToolTip(QString::fromStdString(par.second->dica));
    }
    // A buy that a remote zeroing put in place shows on red.
    if (q.lblSinalCompra->property("zerado").toBool() != v.lblSinalCompra.vermelho) {
      q.lblSinalCompra->setProperty("zerado", v.lblSinalCompra.vermelho);
      q.lblSinalCompra->setStyleSheet(v.lblSinalCompra.vermelho ? "background: rgb(255,0,0);" : "");
    }
  }
  for (int i = 0; i < kRobosVX; ++i) MostraRobo(i);
  for (int j = 0; j < kGruposVX; ++j) {
    const GrupoStopVX& g = e_.grupos[j];
    GrupoQt& q = grupos_[j];
    for (QWidget* w : std::initializer_list<QWidget*>{q.l2Nome, q.l2Nro, q.l2Loss, q.l2Gain, q.l2Cyborg, q.l2Config,
                                                      q.l2Financ})
      VisivelJan(w, g.configurado);
    if (!g.configurado) continue;
    TextoJan(q.l2Nro, g.l2Nro);
    TextoJan(q.l2Loss, g.l2Loss);
    TextoJan(q.l2Gain, g.l2Gain);
    // Odd groups in yellow, as the robot rows.
    for (QLabel* l : {q.l2Nome, q.l2Nro, q.l2Loss, q.l2Gain}) EstiloJan(l, j % 2 ? "color: rgb(255,255,0);" : "color: white;");
    ComandoJan(q.l2Cyborg, g.l2Cyborg);
    DinheiroJan(q.l2Financ, g.l2Financ, g.corFinanc);
  }
}

}  // namespace qv
