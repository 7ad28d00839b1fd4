#include "menus/timer_abre.h"

#include "common/sessao.h"
#include "feeds/janela_w.h"
#include "menus/despacho_menus.h"
#include "platform/numeros.h"

#include <QTimer>
#include <QVariant>

namespace qv {

void LigaTimerAbre(frmW& w) {
  // Chart window 1's load is the reference that loads w again once the
  // connection switch has unloaded it.
  w.Recarrega();
  QTimer* t = w.TimerAbre;
  if (!t) return;
  if (!t->property("ligado").toBool()) {
    t->setProperty("ligado", true);
    QObject::connect(t, &QTimer::timeout, t, [&w] { TimerAbre_Timer(w); });
  }
  t->start();
}

void TimerAbre_Timer(frmW& w) {
  QTimer* t = w.TimerAbre;
  if (!t) return;
  if (t->property("Tag").toString().isEmpty()) {
    t->setProperty("Tag", "1");
    t->setInterval(30000);
  } else {
    t->stop();
  }
  // Nothing hides the item again; an empty or non-numeric code leaves it.
  if (LeNumero(SessaoAtual().Log_Codigo) == 1.0) DefineVisivel("gravar", kSemIndice, true);
}

}  // namespace qv
