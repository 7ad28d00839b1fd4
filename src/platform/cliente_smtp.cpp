/*
 * Checks the addresses and the server, builds the whole message as one string and hands it to
 * libcurl, which pulls it piece by piece through LeCorpoMensagem while easy_perform runs. Checks
 * come before any handle is made, so a refused mail opens no connection. The helpers turn line
 * ends in header text into blanks and give the body CRLF ends. Failures come back as text in
 * ResultadoSmtp, most worded by MotivoCurl; the password is in none of the texts built here.
 */
#include "platform/cliente_smtp.h"

#include "platform/curl_dinamico.h"

#include <algorithm>
#include <cstring>

namespace qv {

namespace {

// No line end may reach a header: a subject or an address with one would
// add headers of its own.
std::string UmaLinha(const std::string& texto) {
  std::string r;
  for (char c : texto) r += (c == '\r' || c == '\n') ? ' ' : c;
  return r;
}

// The subject goes as plain ASCII; anything else becomes "?".
std::string AssuntoAscii(const std::string& texto) {
  std::string r;
  for (unsigned char c : UmaLinha(texto)) {
    if (c >= 0x80) {
      if ((c & 0xC0) != 0x80) r += '?';  // one mark per UTF-8 character
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

// Drops every "\r" and writes "\r\n" for each "\n", so "a\nb" and "a\r\nb" both give "a\r\nb\r\n".
// A "\r" with no "\n" after it vanishes, and an empty body becomes one line end.
std::string CorpoCRLF(const std::string& corpo) {
  std::string r;
  for (size_t i = 0; i < corpo.size(); ++i) {
    const char c = corpo[i];
    if (c == '\r') continue;
    if (c == '\n') {
      r += "\r\n";
      continue;
    }
    r += c;
  }
  if (r.size() < 2 || r.compare(r.size() - 2, 2, "\r\n") != 0) r += "\r\n";
  return r;
}

// The message and how much of it libcurl has taken; pos never passes texto.size(), so the
// subtraction in LeCorpoMensagem cannot wrap.
struct LeituraCorpoSmtp {
  std::string texto;
  size_t pos = 0;
};

// Called by libcurl as often as it needs more bytes. Returning 0, which happens once pos reaches
// the end, is what tells it that the message is complete.
size_t LeCorpoMensagem(char* destino, size_t tamanho, size_t n, void* dados) {
  auto* l = static_cast<LeituraCorpoSmtp*>(dados);
  const size_t cabe = std::min(tamanho * n, l->texto.size() - l->pos);
  std::memcpy(destino, l->texto.data() + l->pos, cabe);
  l->pos += cabe;
  return cabe;
}

// The known codes get a fixed text; the others get libcurl's own text plus the server's last reply
// code, when there was one.
std::string MotivoCurl(CURLcode c, long resposta) {
  switch (c) {
    case CURLE_OPERATION_TIMEDOUT: return "o servidor de e-mail não respondeu a tempo";
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST: return "não foi possível conectar ao servidor de e-mail";
    case CURLE_USE_SSL_FAILED: return "o servidor de e-mail não oferece conexão segura (TLS) para o login";
    case CURLE_LOGIN_DENIED: return "usuário ou senha recusados pelo servidor de e-mail";
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR: return "o servidor de e-mail encerrou a conexão";
    case CURLE_WEIRD_SERVER_REPLY: return "resposta inválida do servidor de e-mail";
    default: break;
  }
  std::string m = std::string("falha no envio: ") + Curl().easy_strerror(c);
  if (resposta > 0) m += " (resposta " + std::to_string(resposta) + ")";
  return m;
}

}  // namespace

bool EnderecoEmailValido(const std::string& e) {
  const size_t arroba = e.find('@');
  // Something must stand on both sides: "a@b" passes, "@b" and "a@" do not.
  if (arroba == std::string::npos || arroba == 0 || arroba + 1 >= e.size()) return false;
  if (e.find('@', arroba + 1) != std::string::npos) return false;
  // The address is put between angle brackets in the envelope and the headers, so brackets,
  // separators, blanks and control characters (line ends included) are refused. Taking the bytes
  // as unsigned keeps those from 0x80 up out of the c <= ' ' test.
  return std::none_of(e.begin(), e.end(), [](unsigned char c) {
    return c <= ' ' || c == '<' || c == '>' || c == ',' || c == ';' || c == 0x7F;
  });
}

ResultadoSmtp EnviaEmailSmtp(const ConfigSmtp& cfg, const MensagemEmail& m, int tempoMs, const std::string& caminhoCA) {
  if (cfg.servidor.empty() || cfg.porta <= 0 || cfg.porta > 65535)
    return {false, "servidor de e-mail não configurado"};
  if (!EnderecoEmailValido(cfg.remetente)) return {false, "remetente inválido"};
  if (!EnderecoEmailValido(m.destinatario)) return {false, "destinatário inválido"};
  // The name is pasted into the URL below as it is, where a "/" or "@" would change which host
  // libcurl reads from it.
  if (cfg.servidor.find_first_of("/@ \r\n") != std::string::npos) return {false, "servidor de e-mail inválido"};
  CURL* c = Curl().easy_init();
  if (!c) return {false, Curl().carregada ? "falha ao preparar o envio" : FalhaCurl()};

  const std::string url = std::string(cfg.porta == 465 ? "smtps://" : "smtp://") + cfg.servidor + ":" +
                          std::to_string(cfg.porta);
  const std::string de = "<" + cfg.remetente + ">", para = "<" + m.destinatario + ">";
  LeituraCorpoSmtp leitura;
  leitura.texto = "From: " + de + "\r\nTo: " + para + "\r\nSubject: " + AssuntoAscii(m.assunto) +
                  "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n"
                  "Content-Transfer-Encoding: 8bit\r\n\r\n" +
                  CorpoCRLF(m.corpo);
  curl_slist* rcpt = Curl().slist_append(nullptr, para.c_str());
  Curl().easy_setopt(c, CURLOPT_URL, url.c_str());
  Curl().easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  Curl().easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // The password only ever goes over TLS; without a login TLS is taken
  // when the server offers it.
  const bool login = !cfg.usuario.empty();
  // CURLUSESSL_ALL ends the transfer with CURLE_USE_SSL_FAILED before the login when TLS cannot be
  // had; CURLUSESSL_TRY goes on without it.
  Curl().easy_setopt(c, CURLOPT_USE_SSL, login ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_TRY));
  Curl().easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  Curl().easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caminhoCA.empty()) Curl().easy_setopt(c, CURLOPT_CAINFO, caminhoCA.c_str());
  if (login) {
    Curl().easy_setopt(c, CURLOPT_USERNAME, cfg.usuario.c_str());
    Curl().easy_setopt(c, CURLOPT_PASSWORD, cfg.senha.c_str());
  }
  Curl().easy_setopt(c, CURLOPT_MAIL_FROM, de.c_str());
  Curl().easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
  Curl().easy_setopt(c, CURLOPT_READFUNCTION, LeCorpoMensagem);
  // libcurl keeps only this pointer, so leitura must live until easy_perform returns.
  Curl().easy_setopt(c, CURLOPT_READDATA, &leitura);
  Curl().easy_setopt(c, CURLOPT_UPLOAD, 1L);
  // At least 1, because libcurl takes 0 as no limit at all.
  Curl().easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(tempoMs, 1)));
  // Connecting gets at most 10 s of the total: a tempoMs of 60000 gives 10000 here, 4000 gives
  // 4000.
  Curl().easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(std::min(tempoMs, 10000), 1)));
  const CURLcode r = Curl().easy_perform(c);
  long resposta = 0;
  Curl().easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resposta);
  // libcurl does not copy the recipient list, so it is freed only after the transfer.
  Curl().slist_free_all(rcpt);
  Curl().easy_cleanup(c);
  if (r == CURLE_OK) return {true, {}};
  return {false, MotivoCurl(r, resposta)};
}

}  // namespace qv
