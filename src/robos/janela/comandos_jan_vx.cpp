// The manager window's command labels: a robot's, a stop group's, a
// contract's and a signal's. A click runs the command the label shows and
// only that one: a label whose caption no longer is the command the engine
// offers (the engine moved on since the window last showed it) does
// nothing. Their press look, and the pause between an order change and the
// go command that follows it.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "robos/comandos_vx.h"
#include "robos/janela/frm_vx.h"
#include "robos/janela/rotulos_jan_vx.h"

namespace qv {

namespace {

// The router reads an order change before it is told to go.
constexpr int kPausaComandoGMs = 1000;

QString TextoDe(const QWidget* w) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (const auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
  return {};
}

bool ComandoG(const ComandoRoteadorVX& c) { return c.texto.starts_with("G "); }

}  // namespace

bool frmVX::MostraComando(const QWidget* rotulo, const std::string& comando) {
  return rotulo && TextoDe(rotulo).toStdString() == comando && comando != "...";
}

void frmVX::lCyborg_Click(int i) {
  if (i < 0 || i >= kRobosVX || !MostraComando(robos_[i].lCyborg, e_.robos[i].lCyborg)) return;
  ClicaRoboVX(e_, *contexto_, i, saidas_);
  ExecutaComando();
}

void frmVX::l2Cyborg_Click(int g) {
  if (g < 0 || g >= kGruposVX || !MostraComando(grupos_[g].l2Cyborg, e_.grupos[g].l2Cyborg)) return;
  ClicaGrupoVX(e_, *contexto_, g, saidas_);
  ExecutaComando();
}

void frmVX::lblWinCyborg_Click() {
  if (!MostraComando(win_.Cyborg, e_.win.Cyborg)) return;
  ClicaContratoVX(e_, *contexto_, false, saidas_);
  ExecutaComando();
}

void frmVX::lblIndCyborg_Click() {
  if (!MostraComando(ind_.Cyborg, e_.ind.Cyborg)) return;
  ClicaContratoVX(e_, *contexto_, true, saidas_);
  ExecutaComando();
}

void frmVX::lvxCyborg_Click(int k) {
  if (k < 1 || k > kVariantesVX || !MostraComando(vx_[k].lvxCyborg, e_.variantes[k].lvxCyborg)) return;
  ClicaVarianteVX(e_, *contexto_, k, saidas_);
  ExecutaComando();
}

void frmVX::ExecutaComando() {
  // Each go command that follows an order change waits its pause; what
  // comes before it goes now. The engine's ticks hold meanwhile, as the
  // commands of one click (or of one tick's stops) are one step.
  std::vector<ComandoRoteadorVX> comandos = std::move(saidas_.comandos);
  std::vector<SaidasRobosVX> lotes(1);
  for (ComandoRoteadorVX& c : comandos) {
    const auto& antes = lotes.back().comandos;
    if (ComandoG(c) && !antes.empty() && antes.back().texto.starts_with("A ")) lotes.emplace_back();
    lotes.back().comandos.push_back(std::move(c));
  }
  saidas_.comandos = std::move(lotes[0].comandos);
  Executa();
  Mostra();
  if (lotes.size() < 2) return;
  const bool esperando = !pendentes_.empty();
  for (size_t n = 1; n < lotes.size(); ++n) pendentes_.push_back(std::move(lotes[n]));
  if (esperando) return;
  retomaTimers_ = TimerCot->isActive();
  TimerCot->stop();
  TimerEnt->stop();
  QTimer::singleShot(kPausaComandoGMs, this, [this] { EnviaPendentes(); });
}

void frmVX::EnviaPendentes() {
  if (pendentes_.empty()) return;
  SaidasRobosVX lote = std::move(pendentes_.front());
  pendentes_.erase(pendentes_.begin());
  saidas_.comandos.insert(saidas_.comandos.end(), lote.comandos.begin(), lote.comandos.end());
  Executa();
  if (!pendentes_.empty()) {
    QTimer::singleShot(kPausaComandoGMs, this, [this] { EnviaPendentes(); });
    return;
  }
  if (!retomaTimers_) return;
  TimerCot->start();
  TimerEnt->start();
}

void frmVX::PressaoComandos() {
  // Pressed: yellow with black text; released: red again (the next view
  // of the state gives the label its caption's look).
  auto liga = [](QWidget* w) {
    new AparenciaAperto(
        w, [w] { w->setStyleSheet("background: rgb(255,255,0); color: black;"); },
        [w] { w->setStyleSheet("background: rgb(255,0,0); color: white;"); });
  };
  for (LinhaRoboQt& r : robos_) liga(r.lCyborg);
  for (GrupoQt& g : grupos_) liga(g.l2Cyborg);
  for (int k = 1; k <= kVariantesVX; ++k) liga(vx_[k].lvxCyborg);
  liga(win_.Cyborg);
  liga(ind_.Cyborg);
}

}  // namespace qv
