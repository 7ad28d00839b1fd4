/*
 * Connects the night analysis rules to the timer, the check mark of `gravar` and chart window 1.
 * Checking the item starts the timer and ticks at once; each tick passes the clock, the stored
 * cycle date and AbreIbov to TickAnalise. Only the answer IniciaCiclo stops the timer and launches
 * the cycle command.
 */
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

}  // namespace

AnaliseNoturna::AnaliseNoturna() : TimerAnal(new QTimer) { TimerAnal->setInterval(60000); }

AnaliseNoturna::~AnaliseNoturna() { delete TimerAnal; }

void gravar_Click(const Registro& servicos) {
  if (Marcado("gravar")) {
    DefineMarcado("gravar", kSemIndice, false);
    return;
  }
  DefineMarcado("gravar", kSemIndice, true);
  // The ticks start the cycle through the features this command was given.
  QTimer* timer = servicos.Servico<AnaliseNoturna>().TimerAnal;
  // Drops the handler of an earlier check, since unchecking leaves it connected; otherwise each
  // timeout would tick twice.
  QObject::disconnect(timer, &QTimer::timeout, nullptr, nullptr);
  // `servicos` is captured by reference, so it must outlive this connection.
  QObject::connect(timer, &QTimer::timeout, [&servicos] { TimerAnal_Timer(servicos); });
  timer->start();
  TimerAnal_Timer(servicos);
}

void TimerAnal_Timer(const Registro& servicos) {
  AnaliseNoturna& a = servicos.Servico<AnaliseNoturna>();
  ComandosGrafico* janela1 = servicos.Servico<GraficosDoProcesso>().Janela(1);
  const DataHora dh = janela1->Servicos().Servico<Relogio>().Agora();
  const std::string concluida = LeConfig("Analises", "OK", "Data");
  if (TickAnalise(dh, a.DataAnal, concluida, [janela1] { return AbreIbov(janela1); }) != PassoAnalise::IniciaCiclo)
    return;
  // Stopped before the command runs, so that no further tick starts a second cycle meanwhile.
  a.TimerAnal->stop();
  ExecutaRegistrado(servicos, kComandoCicloAnalise);
}

}  // namespace qv
