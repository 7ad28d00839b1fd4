#include "settings/frm_s_classico.h"

#include <QTimer>

#include "common/enderecos.h"
#include "common/sessao.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "settings/feed_classico.h"

namespace qv {
namespace {

constexpr std::string_view kSecaoAssinaturas = "GrafAbertPapel";
// While the classic feed runs, window 1's live-quote timer stays this fast.
constexpr int kTimerQMMaximoMs = 1000;

ClienteHttpBruto::Limites LimitesClassico() {
  ClienteHttpBruto::Limites l;
  l.msConexao = 3000;
  l.msSilencio = 3000;
  l.maxBytes = size_t{1} << 20;
  return l;
}

}  // namespace

frmSClassico::frmSClassico(TimerQMDaJanela& timerQM, const Relogio& relogio, QObject* pai)
    : QObject(pai), timerQM_(timerQM), relogio_(relogio), ww_(*this, LimitesClassico()) {
  setObjectName("frmSClassico");
  timer1_ = new QTimer(this);
  timer1_->setInterval(kIntervaloMs);
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  timer1_->start();
}

frmSClassico::~frmSClassico() = default;

void frmSClassico::Timer1_Timer() {
  // The reply of a slower link still arrives: the exchange under way is
  // not cut by the next tick; its own limits end it.
  if (ww_.Aberto()) return;
  if (!timerQM_.LigadoAte(kTimerQMMaximoMs)) timerQM_.Liga(kTimerQMMaximoMs);
  // The subscriptions are read at every poll, so one added by any process
  // is asked for at the next.
  const std::string lista = ListaSimbolosClassico(ListaConfig(kAplicacao, kSecaoAssinaturas));
  if (lista.empty()) return;
  ww_.Inicia(UrlClassico(SiteClassico(), SessaoAtual().TokenSessao, lista));
}

void frmSClassico::Fechou(const std::string& recebido) {
  const RespostaClassico r = LeRespostaClassico(recebido);
  if (!r.completa) return;
  const std::vector<ValorConfig> valores = GravacoesClassico(r, relogio_.Agora());
  if (!valores.empty()) GravaConfigLote(kAplicacao, valores);
}

// A failed exchange is neither told nor recorded: the next tick tries again.
void frmSClassico::Falhou(const std::string&) {}

void PollerClassicoDaJanela1::Inicia(QObject* dono, TimerQMDaJanela& timerQM) {
  new frmSClassico(timerQM, relogio_, dono);
}

}  // namespace qv
