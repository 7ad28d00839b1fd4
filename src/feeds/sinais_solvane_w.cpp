#include "feeds/sinais_solvane_w.h"

#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "common/versao.h"
#include "data/busca_solvane.h"
#include "data/codifica_url.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

#include <QTimer>

namespace qv {

namespace {

constexpr ClienteHttpBruto::Limites kLimites{5000, 15000, size_t{4} << 20};

}  // namespace

std::string HostAluguel() {
  const std::string v = LeConfig(kAplicacao, kSecaoServidores, "HostAluguel");
  return v.empty() ? "sinais.varelux.com.br" : v;
}

std::string HostServico() {
  std::string site = SiteServicoPadrao();
  if (const size_t p = site.find("://"); p != std::string::npos) site.erase(0, p + 3);
  while (!site.empty() && site.back() == '/') site.pop_back();
  return site;
}

SinaisVXW::SinaisVXW(const Relogio& relogio, QObject* pai) : QObject(pai), relogio_(relogio) {
  TimerVXCD = new QTimer(this);
  TimerVXCD->setObjectName("TimerVXCD");
  TimerVXCD->setInterval(1000);
  connect(TimerVXCD, &QTimer::timeout, this, [this] { TimerVXCD_Timer(); });
  WinsockVXCD = std::make_unique<ClienteHttpBruto>(*this, kLimites);
  TimerOK = new QTimer(this);
  TimerOK->setObjectName("TimerOK");
  TimerOK->setInterval(1000);
  connect(TimerOK, &QTimer::timeout, this, [this] { TimerOK_Timer(); });
  // Its tick clears a connection-failure mark that nothing in this system
  // sets: it stays off rather than wake the process every second to write
  // 0 over 0.
}

SinaisVXW::~SinaisVXW() { WinsockVXCD->Fecha(); }

void SinaisVXW::LigaTimerVXCD() {
  ligadoPeloEstudo_ = true;
  if (!TimerVXCD->isActive()) TimerVXCD->start();
}

void SinaisVXW::SeguraParaGerente() {
  ++gerentes_;
  if (!TimerVXCD->isActive()) TimerVXCD->start();
}

void SinaisVXW::SoltaDoGerente() {
  if (gerentes_ > 0) --gerentes_;
  if (gerentes_ == 0 && !ligadoPeloEstudo_) TimerVXCD->stop();
}

void SinaisVXW::TimerVXCD_Timer() {
  // A download still under way is given three ticks, then asked again.
  if (WinsockVXCD->Aberto() && !ContaEsperaVXCD(TagVXCD)) return;
  const DataHora agora = relogio_.Agora();
  if (CacheVXFresco(LeConfig(kAplicacao, "DCXV", "H"), agora)) {
    sinais_.TextoSinaisVX = DecodificaB64Prop(LeConfig(kAplicacao, "DCXV", "T"));
    MontaTabSinaisVX(sinais_);
    return;
  }
  WinsockVXCD->Inicia(UrlSinaisVX(HostAluguel(), CodificaURL(SessaoAtual().TokenSessao, true)));
}

void SinaisVXW::Fechou(const std::string& recebido) {
  std::string texto;
  if (!TextoDaRespostaVXCD(recebido, texto)) return;
  // Both keys in one write: another process never reads a new stamp with
  // the old text.
  GravaConfigLote(kAplicacao, {{"DCXV", "H", CarimboCacheVX(relogio_.Agora())}, {"DCXV", "T", texto}});
  sinais_.TextoSinaisVX = DecodificaB64Prop(texto);
  MontaTabSinaisVX(sinais_);
}

SolvaneW::SolvaneW(const Relogio& relogio, Solvane& solvane, std::string pastaDados, QObject* pai)
    : QObject(pai), relogio_(relogio), solvane_(solvane), pasta_(std::move(pastaDados)) {
  TimerSlv = new QTimer(this);
  TimerSlv->setObjectName("TimerSlv");
  TimerSlv->setInterval(1000);
  connect(TimerSlv, &QTimer::timeout, this, [this] { TimerSlv_Timer(); });
  WinsockTri = std::make_unique<ClienteHttpBruto>(*this, kLimites);
  // BuscaSolvane's switch and its stamp say whether a tick asks anything:
  // while the switch is off the timer rests, and the BuscaSolvane that
  // switches it on wakes it (PollSolvaneDoW).
  TimerSlv->start();
}

SolvaneW::~SolvaneW() {
  WinsockTri->Fecha();
}

void SolvaneW::Acorda() { TimerSlv->start(); }

void SolvaneW::TimerSlv_Timer() {
  if (!solvane_.TimerSlvAtivo()) {
    TimerSlv->stop();
    return;
  }
  if (JanelaSolvanePassou(solvane_.TagTimerSlv(), relogio_.Agora())) {
    solvane_.DesligaTimerSlv();
    TimerSlv->stop();
    return;
  }
  const VersaoPrograma v = Versao();
  const std::string versao = std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao);
  // Each tick asks again: an answer slower than a second is lost.
  WinsockTri->Inicia(UrlSolvane(HostServico(), CodificaURL(SessaoAtual().TokenSessao, true), versao));
}

void SolvaneW::Fechou(const std::string& recebido) {
  EstadoSolvane e{solvane_.DadosSolvane(), solvane_.SufixoSolvane(), solvane_.TextoSolvane()};
  const std::string texto = e.TextoSolvane;
  RespostaSolvane(e, recebido, pasta_);
  solvane_.DefineDadosSolvane(e.DadosSolvane);
  if (e.TextoSolvane != texto) solvane_.AcrescentaTextoSolvane(e.TextoSolvane.substr(texto.size()));
}

}  // namespace qv
