#include "menus/analise_noturna_qt.h"

#include "chart/janela/frm_graphic1.h"
#include "chart/visao/visao_zoom.h"
#include "menus/analise_noturna.h"
#include "menus/despacho_menus.h"
#include "menus/recursos_menus.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"

#include <QComboBox>
#include <QTimer>

namespace qv {
namespace {

// The date of the last bar of chart window 1 once IBOV opened there.
std::optional<std::string> AbreIbov() {
  frmGraphic1* j = JanGraf(1);
  j->AbreNoTicker("IBOV");
  if (j->TagTicker != "IBOV") return std::nullopt;
  const SerieBarras& serie = j->Serie();
  if (serie.n() < 1) return std::nullopt;
  return serie.Data(serie.n()).substr(0, 8);  // dd/mm/yy of the bar
}

}  // namespace

AnaliseNoturna& AnaliseNoturnaDoProcesso() {
  static AnaliseNoturna a;
  if (!a.TimerAnal) {
    a.TimerAnal = new QTimer;  // lives as long as the process, as the container does
    a.TimerAnal->setInterval(60000);
    QObject::connect(a.TimerAnal, &QTimer::timeout, [] { TimerAnal_Timer(); });
  }
  return a;
}

void gravar_Click() {
  if (Marcado("gravar")) {
    DefineMarcado("gravar", kSemIndice, false);
    return;
  }
  DefineMarcado("gravar", kSemIndice, true);
  AnaliseNoturnaDoProcesso().TimerAnal->start();
  TimerAnal_Timer();
}

void TimerAnal_Timer() {
  AnaliseNoturna& a = AnaliseNoturnaDoProcesso();
  const DataHora dh = JanGraf(1)->Servicos().relogio.Agora();
  const std::string concluida = LeConfig("Analises", "OK", "Data");
  if (TickAnalise(dh, a.DataAnal, concluida, AbreIbov) != PassoAnalise::IniciaCiclo) return;
  a.TimerAnal->stop();
  if (RecursosMenus* r = RecursosMenusAtuais()) r->IniciaCicloAnalise();
}

}  // namespace qv
