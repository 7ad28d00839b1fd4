/*
 * Runs the intraday request on one raw socket and leaves the outcome in the shared reply slot.
 * FazWIntra starts an exchange through Inicia, and the socket later calls Fechou with the received
 * text or Falhou with a reason. Fechou either restarts through Inicia for a redirect or stores the
 * records. MontaBarrasIntra turns a reply into bars with the host table that Inicia passes each
 * address to.
 */
#include "feeds/via_intraday_w.h"

#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/chaves_grafico.h"
#include "common/conversoes.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "feeds/resposta_intra.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "platform/resposta_bruta.h"

#include <cmath>

namespace qv {

namespace {

ClienteHttpBruto::Limites LimitesIntra() {
  ClienteHttpBruto::Limites l;
  l.msConexao = 5000;
  l.msSilencio = 15000;
  l.maxBytes = size_t{16} << 20;
  return l;
}

// The live update's own requests go to the quote host or its alternate.
bool HostDeCotacao(const std::string& url) {
  // The comparison ignores case and looks only at the start of the address. An empty host is
  // skipped because it would match any address.
  const std::string u = Minusculas(url);
  for (const std::string& host : {SiteServicoPadrao(), SiteServico2()})
    if (!host.empty() && u.rfind(Minusculas(host), 0) == 0) return true;
  return false;
}

}  // namespace

// The clock is held by reference and must outlive this object; the lamp may be null and is tested
// before each use.
ViaIntradayW::ViaIntradayW(const Relogio& relogio, LampadaConexao* lampada)
    : relogio_(relogio), lampada_(lampada), intra_(*this, LimitesIntra()) {}

bool ViaIntradayW::MontaBarrasIntra(const Pedido& p, std::string& texto) {
  EntradaMontaIntra e;
  e.intervalo = p.intervalo;
  e.ultimaBarra = p.ultimaBarra;
  e.corta = LeConfig(kAplicacao, kSecaoPref, kChaveSemAfterB).empty() &&
            p.titulo.find("(LOTE PADRAO)") != std::string::npos;
  e.inicioAfter = InicioAfterMarket(SessaoAtual().Log_HVerao);
  // The builder works on a copy, so a failure leaves the caller's text untouched.
  std::string barras = texto;
  if (!qv::MontaBarrasIntra(e, hosts_, barras)) return false;
  texto = barras;
  // Only bar records go to the day file (twelve digits, "20" first).
  if (texto.size() >= 12 && texto.compare(0, 2, "20") == 0 && texto.find_first_not_of("0123456789") >= 12)
    GravaDiaIntra(ArquivoDiaIntraday(p.simbolo, p.intervalo), texto);
  return true;
}

void ViaIntradayW::FazWIntra(const std::string& url, const std::string& simbolo) {
  simbolo_ = simbolo;
  // Reset here and not in Inicia, which redirects also use; otherwise the hop limit would never be
  // reached.
  saltos_ = 0;
  Inicia(url);
}

void ViaIntradayW::Inicia(const std::string& url) {
  AnotaHostIntra(hosts_, url, HostDeCotacao(url));
  intra_.Inicia(url);
}

void ViaIntradayW::Fechou(const std::string& recebido) {
  if (SessaoAtual().SoMLP) return;
  std::string& resp = Resposta();
  // Larga leaves this mark. The answer is dropped and the mark used up, so the following answer is
  // taken normally.
  if (resp == "PULA") {
    resp.clear();
    return;
  }
  // An error page of the server is no reply: the live update's own pace
  // asks again.
  if (recebido.rfind("HTTP/", 0) == 0) {
    // Text without a status line skips this check and goes straight to LeRespostaIntra.
    const LeituraBruta l = LeRespostaBruta(recebido);
    if (!l.resposta || l.resposta->status < 200 || l.resposta->status > 299) {
      resp.clear();
      return;
    }
  }
  const RespostaIntra r = LeRespostaIntra(recebido, simbolo_);
  if (r.forma == RespostaIntra::Forma::Redireciona) {
    // Five hops are followed; a sixth redirect ends the exchange with the slot, stamp and lamp
    // unchanged.
    if (++saltos_ <= kMaximoRedirecionamentos) Inicia(r.texto);
    return;
  }
  // A reply in another form empties the slot, yet still counts as an arrival for the stamp and the
  // lamp.
  resp = r.forma == RespostaIntra::Forma::Registros ? r.texto : std::string();
  const DataHora d = relogio_.Agora();
  // The factor 10^6 leaves six digits for the seconds, enough for 86400, so a later moment never
  // gives a smaller stamp across days.
  horaResposta_ = (d.ano * 10000.0 + d.mes * 100 + d.dia) * 1e6 + std::nearbyint(relogio_.SegundosDesdeMeiaNoite());
  if (lampada_) lampada_->Verde();
}

// The reply slot is left as it was, and no new request starts from here.
void ViaIntradayW::Falhou(const std::string& motivo) {
  RegistraErroSocket("Erro-Intra-", 10061, motivo, relogio_);
  if (lampada_) lampada_->Vermelha();
}

}  // namespace qv
