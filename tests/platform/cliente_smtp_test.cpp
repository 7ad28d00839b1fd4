// The alert mail over SMTP against the local mail server stand-in: a mail
// taken as written, and each way a server can fail it (silence past the
// time-out, an early close, a reply that is no SMTP, a refused recipient,
// no TLS for a login, which must never see the password).
#include "platform/cliente_smtp.h"
#include "smtp_teste/servidor_smtp_teste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace qv {
namespace {

using teste::ModoSmtp;
using teste::ServidorSmtpTeste;

ConfigSmtp SmtpLocal(const ServidorSmtpTeste& s) {
  ConfigSmtp c;
  c.servidor = "127.0.0.1";
  c.porta = s.Porta();
  c.remetente = "robo@quorvex.com.br";
  return c;
}

MensagemEmail SmtpMensagem() {
  return {"ana@corretora.com.br", "Quorvex - Sinal de Compra - PETR4 - 12,35", "Compra agora\n.\nfim"};
}

TEST(ClienteSmtp, MailEntregueComoEscrito) {
  ServidorSmtpTeste s;
  ASSERT_NE(s.Porta(), 0);
  MensagemEmail m = SmtpMensagem();
  m.assunto += "\r\nBcc: outro@x.com";  // no header of its own
  const ResultadoSmtp r = EnviaEmailSmtp(SmtpLocal(s), m, 10000);
  ASSERT_TRUE(r.ok) << r.erro;
  const auto mails = s.Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].de, "FROM:<robo@quorvex.com.br>");
  ASSERT_EQ(mails[0].para.size(), 1u);
  EXPECT_EQ(mails[0].para[0], "TO:<ana@corretora.com.br>");
  const std::string& d = mails[0].dados;
  EXPECT_NE(d.find("Subject: Quorvex - Sinal de Compra - PETR4 - 12,35  Bcc: outro@x.com\r\n"), std::string::npos) << d;
  EXPECT_EQ(d.find("\r\nBcc:"), std::string::npos);
  EXPECT_NE(d.find("Content-Type: text/plain; charset=UTF-8\r\n"), std::string::npos);
  // A line of one dot travels stuffed and arrives as written.
  EXPECT_NE(d.find("\r\n\r\nCompra agora\r\n.\r\nfim\r\n"), std::string::npos) << d;
}

TEST(ClienteSmtp, FalhasDoServidor) {
  struct {
    const char* nome;
    ModoSmtp modo;
    bool login;
    const char* motivo;  // part of the reason given
  } casos[] = {
      {"silêncio além do limite", ModoSmtp::Silencio, false, "não respondeu a tempo"},
      {"fecha logo depois de saudar", ModoSmtp::FechaCedo, false, ""},
      {"resposta que não é SMTP", ModoSmtp::RespostaRuim, false, ""},
      {"destinatário recusado", ModoSmtp::RecusaDestino, false, ""},
      {"login sem TLS", ModoSmtp::Normal, true, "TLS"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ServidorSmtpTeste s(k.modo);
    ASSERT_NE(s.Porta(), 0);
    ConfigSmtp c = SmtpLocal(s);
    if (k.login) c.usuario = "robo", c.senha = "segredo-123";
    const auto inicio = std::chrono::steady_clock::now();
    const ResultadoSmtp r = EnviaEmailSmtp(c, SmtpMensagem(), 800);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.erro.empty());
    EXPECT_NE(r.erro.find(k.motivo), std::string::npos) << r.erro;
    EXPECT_EQ(r.erro.find("segredo"), std::string::npos);
    EXPECT_TRUE(s.Mails().empty());
    for (const std::string& cmd : s.Comandos()) {
      EXPECT_NE(cmd.rfind("AUTH", 0), 0u) << "a login went out without TLS";
      EXPECT_EQ(cmd.find("segredo"), std::string::npos);
    }
  }
}

TEST(ClienteSmtp, EnderecosEServidorConferidosAntes) {
  ServidorSmtpTeste s;
  struct {
    const char* nome;
    void (*ajusta)(ConfigSmtp&, MensagemEmail&);
  } casos[] = {
      {"destinatário com branco", [](ConfigSmtp&, MensagemEmail& m) { m.destinatario = "ana @x.com"; }},
      {"destinatário sem arroba", [](ConfigSmtp&, MensagemEmail& m) { m.destinatario = "ana.x.com"; }},
      {"destinatário com quebra de linha", [](ConfigSmtp&, MensagemEmail& m) { m.destinatario = "a@x.com\r\nRCPT"; }},
      {"remetente vazio", [](ConfigSmtp& c, MensagemEmail&) { c.remetente.clear(); }},
      {"sem servidor", [](ConfigSmtp& c, MensagemEmail&) { c.servidor.clear(); }},
      {"servidor com caminho", [](ConfigSmtp& c, MensagemEmail&) { c.servidor = "127.0.0.1/x"; }},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ConfigSmtp c = SmtpLocal(s);
    MensagemEmail m = SmtpMensagem();
    k.ajusta(c, m);
    EXPECT_FALSE(EnviaEmailSmtp(c, m, 2000).ok);
  }
  EXPECT_TRUE(s.Comandos().empty());
}

}  // namespace
}  // namespace qv
