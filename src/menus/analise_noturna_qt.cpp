#include "menus/analise_noturna_qt.h"

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "menus/analise_noturna.h"
#include "menus/despacho_menus.h"
#include "menus/ids_comandos.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"

#include <QComboBox>
#include <QTimer>

namespace qv {
namespace {

// The date of the last bar of chart window 1 once IBOV opened there.
std::optional<std::string> AbreIbov(ComandosGrafico* j) {
  j->AbreNoTicker("IBOV");
  if (j->SimboloCarregado() != "IBOV") return std::nullopt;
  const SerieBarras& serie = j->Serie();
  if (serie.n() < 1) return std::nullopt;
  return serie.Data(serie.n()).substr(0, 8);  // dd/mm/yy of the bar
}

AnaliseNoturna& Estado() {
  static AnaliseNoturna a;
  return a;
}

}  // namespace

AnaliseNoturna& AnaliseNoturnaDoProcesso() {
  AnaliseNoturna& a = Estado();
  if (!a.TimerAnal) {
    a.TimerAnal = new QTimer;  // lives as long as the process, as the container does
    a.TimerAnal->setInterval(60000);
  }
  return a;
}

void gravar_Click(const Registro& servicos) {
  if (Marcado("gravar")) {
    DefineMarcado("gravar", kSemIndice, false);
    return;
  }
  DefineMarcado("gravar", kSemIndice, true);
  // The ticks start the cycle through the features this command was given.
  QTimer* timer = AnaliseNoturnaDoProcesso().TimerAnal;
  QObject::disconnect(timer, &QTimer::timeout, nullptr, nullptr);
  QObject::connect(timer, &QTimer::timeout, [&servicos] { TimerAnal_Timer(servicos); });
  timer->start();
  TimerAnal_Timer(servicos);
}

void TimerAnal_Timer(const Registro& servicos) {
  AnaliseNoturna& a = AnaliseNoturnaDoProcesso();
  ComandosGrafico* janela1 = servicos.Servico<GraficosDoProcesso>().Janela(1);
  const DataHora dh = janela1->Servicos().Servico<Relogio>().Agora();
  const std::string concluida = LeConfig("Analises", "OK", "Data");
  if (TickAnalise(dh, a.DataAnal, concluida, [janela1] { return AbreIbov(janela1); }) != PassoAnalise::IniciaCiclo)
    return;
  a.TimerAnal->stop();
  ExecutaRegistrado(servicos, kComandoCicloAnalise);
}

void ParaAnaliseNoturna() {
  QTimer* timer = Estado().TimerAnal;
  if (!timer) return;
  timer->stop();
  QObject::disconnect(timer, &QTimer::timeout, nullptr, nullptr);
}

}  // namespace qv
