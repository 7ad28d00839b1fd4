/*
 * Fetches queued URLs one at a time over a raw HTTP socket and stores each accepted reply in the
 * shared cache. FazFila writes entries to the settings under a running number, Tick reads the next
 * one and BuscaURLFila starts it, and the socket reports back through Fechou or Falhou. The
 * counters live in memory and the URLs in the settings, so both must be reset together. ocupada_
 * stays set from Tick, across redirects, until one of the two callbacks ends the entry.
 */
#include "feeds/fila_pedidos.h"

#include <cstdio>

#include "common/conversoes.h"
#include "common/sessao.h"
#include "data/cache_respostas.h"
#include "platform/armazem_config.h"
#include "platform/relogio.h"
#include "platform/resposta_bruta.h"

namespace qv {
namespace {

std::string AplicacaoFila() { return "ApoioZQ-" + std::to_string(SessaoAtual().NumJanela); }

bool TemHttp(const std::string& texto) { return Minusculas(texto).find("http") != std::string::npos; }

}  // namespace

std::string DataHoraTexto(const DataHora& d) {
  char texto[48];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", d.dia, d.mes, d.ano, d.hora,
                d.minuto, d.segundo);
  return texto;
}

ClienteHttpBruto::Limites FilaPedidos::LimitesWW() {
  ClienteHttpBruto::Limites l;
  l.msConexao = 5000;
  l.msSilencio = 15000;
  l.maxBytes = static_cast<size_t>(kBytesMaximosResposta) + 4096;
  return l;
}

FilaPedidos::FilaPedidos(const Relogio& relogio, LampadaConexao* lampada)
    : FilaPedidos(relogio, lampada, LimitesWW()) {}

FilaPedidos::FilaPedidos(const Relogio& relogio, LampadaConexao* lampada, ClienteHttpBruto::Limites limites)
    : relogio_(relogio), lampada_(lampada), ww_(*this, limites) {}

void FilaPedidos::FazFila(const std::string& url) {
  if (!TemHttp(url)) return;
  std::string aplicacao = AplicacaoFila();
  // Entries 1 to 1001 make one cycle: the append that finds 1000 still
  // writes 1001, the next one starts over.
  if (gravados_ > kMaximoEntradas) {
    // lidos_ has to go back too: left at 900, it would make Tick take the new entry 1 as already
    // read.
    gravados_ = 0;
    lidos_ = 0;
    ApagaConfig(aplicacao, "Fila");
  }
  ++gravados_;
  GravaConfig(aplicacao, "Fila", std::to_string(gravados_), url);
  GravaConfig(aplicacao, "Fila", "0", DataHoraTexto(relogio_.Agora()));
}

void FilaPedidos::Tick() {
  if (gravados_ <= lidos_) {
    lidos_ = gravados_;
    return;
  }
  if (ocupada_ || !recuo_.Pode(static_cast<int64_t>(relogio_.Tique()))) return;
  // The entry counts as read before its fetch starts, so one that fails is not tried again.
  ++lidos_;
  std::string url = LeConfig(AplicacaoFila(), "Fila", std::to_string(lidos_));
  if (!TemHttp(url)) return;
  ocupada_ = true;
  saltos_ = 0;
  BuscaURLFila(url, true);
}

void FilaPedidos::BuscaURLFila(const std::string& url, bool lembrar) {
  // urlFila_ keeps the queued URL through redirects, because Fechou stores the final reply under
  // it and not under the address fetched last.
  if (lembrar) urlFila_ = url;
  urlBusca_ = url;
  ww_.Inicia(url);
}

void FilaPedidos::Fechou(const std::string& recebido) {
  if (lampada_) lampada_->Verde();
  // A reply cut short of its Content-Length, or an error page of the
  // server, is no quote reply: the cache keeps what it had.
  if (recebido.rfind("HTTP/", 0) == 0) {
    const LeituraBruta l = LeRespostaBruta(recebido);
    // A 404 is let through so that the "Not Found" branch below can record it.
    if (!l.resposta || (l.resposta->status != 404 && (l.resposta->status < 200 || l.resposta->status > 299))) {
      ocupada_ = false;
      return;
    }
  }
  std::string sww = recebido;
  static const std::string kMarca = "Connection: close\r\n\r\n";
  if (const size_t p = sww.find(kMarca); p != std::string::npos) sww.erase(0, p + kMarca.size());
  if (sww.empty()) {
    ocupada_ = false;
    return;
  }
  // An empty body has returned by now, so it does not end a back-off.
  recuo_.Bom();
  if (sww.find("Not Found") != std::string::npos) {
    GravaConfig(AplicacaoFila(), "Resp", "Erro", DataHoraTexto(relogio_.Agora()) + " " + sww);
    ocupada_ = false;
    return;
  }
  if (sww.find("intraday.asp") != std::string::npos) {
    // The service redirects by answering with the URL to fetch next; a
    // chain longer than a few hops is a loop, and the entry ends there.
    std::string proxima;
    for (char c : sww)
      if (c != '\r' && c != '\n') proxima += c;
    // With the limit at 5, the fifth redirect is still followed and the sixth ends the entry.
    if (++saltos_ > kMaximoRedirecionamentos || !TemHttp(proxima)) {
      ocupada_ = false;
      return;
    }
    BuscaURLFila(proxima, false);
    return;
  }
  GravaRespostaCache(urlFila_, sww, relogio_);
  ocupada_ = false;
}

void FilaPedidos::Falhou(const std::string& motivo) {
  RegistraErroSocket("Erro-WW-", 10061, motivo, relogio_);
  if (lampada_) lampada_->Vermelha();
  recuo_.Falhou(static_cast<int64_t>(relogio_.Tique()));
  ww_.Fecha();
  ocupada_ = false;
}

}  // namespace qv
