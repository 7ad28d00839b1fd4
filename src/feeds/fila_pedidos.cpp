#include "feeds/fila_pedidos.h"

#include <cstdio>

#include "common/conversoes.h"
#include "common/sessao.h"
#include "data/cache_respostas.h"
#include "platform/armazem_config.h"
#include "platform/codec_ansi.h"
#include "platform/relogio.h"

namespace qv {
namespace {

std::string AplicacaoFila() { return "ApoioZQ-" + std::to_string(SessaoAtual().NumJanela); }

bool TemHttp(const std::string& texto) { return Minusculas(texto).find("http") != std::string::npos; }

RespostaHttp BuscaDireta(const std::string& url) {
  OpcoesHttp opcoes;
  opcoes.msConexao = 5000;
  opcoes.msTotal = 15000;
  opcoes.limiteBytes = kBytesMaximosResposta + 1;
  return BuscaUrl(url, opcoes);
}

}  // namespace

std::string DataHoraTexto(const DataHora& d) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d %02d:%02d:%02d", d.dia, d.mes, d.ano, d.hora,
                d.minuto, d.segundo);
  return texto;
}

void FilaPedidos::FazFila(const std::string& url, const Relogio& relogio) {
  if (!TemHttp(url)) return;
  relogio_ = &relogio;
  std::string aplicacao = AplicacaoFila();
  // Entries 1 to 1001 make one cycle: the append that finds 1000 still
  // writes 1001, the next one starts over.
  if (gravados_ > kMaximoEntradas) {
    gravados_ = 0;
    lidos_ = 0;
    ApagaConfig(aplicacao, "Fila");
  }
  ++gravados_;
  GravaConfig(aplicacao, "Fila", std::to_string(gravados_), url);
  GravaConfig(aplicacao, "Fila", "0", DataHoraTexto(relogio.Agora()));
}

void FilaPedidos::Tick() {
  if (gravados_ <= lidos_) {
    lidos_ = gravados_;
    return;
  }
  if (ocupada_) return;
  ++lidos_;
  std::string url = LeConfig(AplicacaoFila(), "Fila", std::to_string(lidos_));
  if (!TemHttp(url)) return;
  ocupada_ = true;
  Busca(url);
  ocupada_ = false;
}

void FilaPedidos::Busca(const std::string& url) {
  std::string alvo = url;
  for (int salto = 0; salto <= kMaximoRedirecionamentos; ++salto) {
    RespostaHttp resposta = BuscaDireta(alvo);
    std::string texto = AnsiParaTexto(resposta.corpo);
    if (resposta.status == 404 || (resposta.ok && texto.find("Not Found") != std::string::npos)) {
      std::string registro = resposta.ok ? texto : resposta.linhaStatus + "\r\n" + texto;
      GravaConfig(AplicacaoFila(), "Resp", "Erro", DataHoraTexto(relogio_->Agora()) + " " + registro);
      return;
    }
    if (!resposta.ok || texto.empty()) return;
    if (texto.find("intraday.asp") == std::string::npos) {
      GravaRespostaCache(url, texto, *relogio_);
      return;
    }
    // The service redirects by answering with the URL to fetch next.
    alvo.clear();
    for (char c : texto)
      if (c != '\r' && c != '\n') alvo += c;
    if (!TemHttp(alvo)) return;
  }
}

FilaPedidos& FilaDoProcesso() {
  static FilaPedidos fila;
  return fila;
}

}  // namespace qv
