#pragma once
// Publishing a chart analysis: the comment of a symbol goes to the service
// site as a request, and the chart's layout, written by chart window 1 into
// <program folder>/<symbol>.zbl, goes to the service's file server as
// /Web/analises/<symbol>.zbl.
//
// The file server is reached with three settings of Quorvex\Servidores,
// each kept scrambled: "FTPAnalises" (host, "ftps://host" for TLS),
// "FTPAnalisesUsuario" and "FTPAnalisesSenha". None is built in; none is
// ever written to a log or a message.
#include <functional>
#include <string>

#include "platform/cliente_ftp.h"

namespace qv {

struct Sessao;

// The three settings, unscrambled (empty when a setting is missing).
ConfigFtp ConfigFtpAnalises();
// Writes them scrambled (the deployment's and the tests' way to set them).
bool GravaConfigFtpAnalises(const ConfigFtp& c);

// The read and publish requests of a symbol's analysis (values
// percent-encoded; the comment's accents removed and its line breaks
// written "|@|").
std::string UrlLeituraAnalise(const std::string& site, const std::string& simbolo, const std::string& cpf);
std::string UrlPublicacaoAnalise(const std::string& site, const std::string& simbolo, const std::string& cpf,
                                 const std::string& comentario);
// The A value before its percent-encoding.
std::string TextoPublicacaoAnalise(const std::string& comentario);

std::string CaminhoRemotoAnalise(const std::string& simbolo);  // "/Web/analises/<symbol>.zbl"
std::string ArquivoLocalAnalise(const std::string& simbolo);   // <program folder>/<symbol>.zbl

// What one send needs of the world outside.
struct PassosEnvioAnalise {
  std::function<ResultadoFtp()> conecta;
  // Chart window 1 writes its layout to ArquivoLocalAnalise(symbol).
  std::function<void()> salvaLayout;
  std::function<ResultadoFtp(const std::string& remoto, const std::string& bytes)> envia;
  // The publish request; true for a whole 2xx reply.
  std::function<bool(const std::string& url)> publica;
  std::function<void()> fecha;
};

struct ResultadoEnvioAnalise {
  bool conectou = false;
  bool arquivoEnviado = false;  // the local file is then deleted
  std::string motivoArquivo;    // why it was not, in Portuguese
  bool publicado = false;
  bool listaAlterada = false;   // the symbol went into Log_Analises now
};

// The send after the user's yes: connection (nothing else happens without
// it), the layout written and uploaded (kept when the upload fails), the
// comment published, the connection closed, and the symbol added to the
// session's Log_Analises once its comment is published.
ResultadoEnvioAnalise EnviaAnalise(PassosEnvioAnalise& passos, Sessao& sessao, const std::string& simbolo,
                                   const std::string& comentario);

// What the window tells the user after a send that connected: empty when
// everything went (the window then says "Análise enviada com sucesso.").
std::string MensagemFalhaEnvio(const ResultadoEnvioAnalise& r, const std::string& simbolo);

}  // namespace qv
