#pragma once
// HTTP and HTTPS requests over libcurl: a GET into memory (BuscaUrl) or into
// a file that can be resumed (BaixaParaArquivo). Calls are synchronous; the
// progress callback runs at least every ~100 ms, so a window's caller can let
// its event loop run and offer a cancel button.
//
// Only http and https, redirects included; certificates and host names are
// always verified for https. The environment's proxy variables are never
// used: a proxy comes only from the options (the settings).
#include "platform/aplicacao.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct ProxyHttp {
  std::string host;  // empty: no proxy
  int porta = 0;     // 0: libcurl's default proxy port
};

struct RespostaHttp;

struct OpcoesHttp {
  int msConexao = 10000, msTotal = 60000;  // connect and total time-outs (0 = none for total)
  // A peer that sends nothing (or less than a byte a second) for this long,
  // waiting for the reply included, ends the transfer as timed out; 0 = none.
  int msSilencio = 30000;
  std::optional<ProxyHttp> proxy;         // nullopt: direct
  std::vector<std::pair<std::string, std::string>> cabecalhos;  // extra request headers
  std::string agente{kAplicacao};                                // User-Agent
  bool http10 = false;                                           // ask HTTP/1.0
  // Range request "bytes=a-b" (or "bytes=a-" with fimIntervalo < 0); ignored
  // by BaixaParaArquivo, which asks its own range.
  int64_t inicioIntervalo = -1, fimIntervalo = -1;
  // Called at least every ~100 ms while connecting, waiting or transferring;
  // return false to cancel. recebidos/total: body bytes so far and expected
  // (-1 unknown); for BaixaParaArquivo, bytes of the file so far and the whole
  // file's size.
  std::function<bool(int64_t recebidos, int64_t total)> progresso;
  // Cap on a body kept in memory, and for BaixaParaArquivo on the file it
  // makes; a longer body (or an announced length beyond it) ends the
  // transfer (not ok). Not applied to a body handed to aoCorpo.
  int64_t limiteBytes = 512LL << 20;
  // Streaming. aoCabecalhos runs once, when the final reply's status line and
  // headers are in (before its first body byte; at the end for a reply
  // without body): status, linhaStatus, cabecalhos and tamanhoTotal are set.
  // aoCorpo (BuscaUrl only) takes each part of a 2xx reply's body in place of
  // corpo, so a large body is never held whole; it may block to slow the
  // transfer down. Either returning false cancels.
  std::function<bool(const RespostaHttp& cabecalhos)> aoCabecalhos;
  std::function<bool(const char* dados, size_t n)> aoCorpo;
};

struct RespostaHttp {
  bool ok = false;             // transfer complete AND status 2xx
  int status = 0;              // 0 when no reply
  std::string linhaStatus;     // "HTTP/1.1 206 Partial Content"
  std::vector<std::pair<std::string, std::string>> cabecalhos;  // of the final reply
  std::string corpo;           // bytes as received (the service speaks Windows-1252)
  int64_t tamanhoTotal = -1;   // Content-Length, or the total of Content-Range; -1 unknown
  bool cancelado = false, tempoEsgotado = false;
  // For logs. Shows a URL only as scheme, host and path: the service's URLs
  // carry session tokens in the query.
  std::string erro;

  // The value of a header of the final reply (case-insensitive name); "" when absent.
  std::string Cabecalho(std::string_view nome) const;
};

RespostaHttp BuscaUrl(const std::string& url, const OpcoesHttp& opcoes = {});

// BuscaUrl for a caller on the window thread that must not return before the
// reply: the transfer runs on a thread of its own while this thread runs a
// local wait (platform/espera_local.h), so windows repaint and timers tick.
// progresso runs on this thread, through its event queue, and cancels as in
// BuscaUrl; aoCabecalhos and aoCorpo run on the transfer's thread. Called
// from any other thread, or inside another local wait, it is BuscaUrl.
RespostaHttp BuscaUrlComEventos(const std::string& url, const OpcoesHttp& opcoes = {});

// BaixaParaArquivo with the same local wait as BuscaUrlComEventos.
RespostaHttp BaixaParaArquivoComEventos(const std::string& url, const std::string& caminho, bool continuar,
                                        const OpcoesHttp& opcoes = {});

// The user gave up waiting: every transfer that a local wait of this thread
// runs (BuscaUrlComEventos, BaixaParaArquivoComEventos) ends as cancelled
// within a progress beat, so its caller goes on at once.
void CancelaEsperasDeRede();

// Downloads into the file at caminho, writing as it receives.
// continuar = false: the file is replaced by the reply's body.
// continuar = true: a file that already has bytes is continued by a range
// request from its current size; a 200 reply to it restarts the file from
// zero, a 206 must start exactly at that size.
// The file is only touched once a 2xx reply arrives, so an error page never
// lands in it; the body of a non-2xx reply goes to corpo instead. A transfer
// cut short keeps what arrived, ready to continue.
RespostaHttp BaixaParaArquivo(const std::string& url, const std::string& caminho, bool continuar,
                              const OpcoesHttp& opcoes = {});

// A URL as logs may show it: scheme, host, port and path, without user,
// password, query or fragment.
std::string UrlParaLog(std::string_view url);

// True when what comes from the address cannot be replaced on its way by
// someone in the middle: an https:// address, or an http:// one to this
// machine itself (127.0.0.0/8, localhost, [::1]). Program files and the
// digests that vouch for them are fetched only from such addresses: a digest
// fetched over plain HTTP from the same server vouches for nothing.
bool TransporteProtegido(std::string_view url);

}  // namespace qv
