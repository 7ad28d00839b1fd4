// The alert mail an alert line stands for, and the mail server settings as
// the dialog writes them and the sender reads them.
#include "common/email_alerta.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qv {
namespace {

TEST(EmailAlerta, MensagemDaLinha) {
  struct {
    const char* linha;
    const char* destinatario;
    const char* assunto;
    const char* corpo;
  } casos[] = {
      {"tok123,ana@x.com,C,PETR4,1235,Compra\xC2\xA0" "agora<br>Estudo:&nbsp;<b>IFR</b>", "ana@x.com",
       "Quorvex - Sinal de Compra - PETR4 - 12,35", "Compra agora\nEstudo:&nbsp;IFR"},
      {"tok123,bia@x.com,V,WINJ12,11000000,Venda", "bia@x.com", "Quorvex - Sinal de Venda - WINJ12 - 110.000,00",
       "Venda"},
      {"tok123,eu@x.com,E,PETR4,1050,Erro\xC2\xA0no\xC2\xA0grafico\xC2\xA0" "3|Robo:\xC2\xA0X|a,b", "eu@x.com",
       "Quorvex - Aviso de Erro - PETR4 - 10,50", "Erro no grafico 3\nRobo: X\na,b"},
      {"tok123,ana@x.com,TC,PETR4,TESTE,Texto", "ana@x.com", "Quorvex - Teste de E-mail - PETR4", "Texto"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.linha);
    const std::optional<MensagemEmail> m = MensagemDaLinha(k.linha);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->destinatario, k.destinatario);
    EXPECT_EQ(m->assunto, k.assunto);
    EXPECT_EQ(m->corpo, k.corpo);
    // The session token stays out of the mail.
    for (const std::string* t : {&m->destinatario, &m->assunto, &m->corpo})
      EXPECT_EQ(t->find("tok123"), std::string::npos);
  }
  EXPECT_FALSE(MensagemDaLinha("tok,ana@x.com,C,PETR4"));
  EXPECT_FALSE(MensagemDaLinha(""));
}

TEST(EmailAlerta, ProblemaDaConfiguracaoDigitada) {
  struct {
    const char *servidor, *porta, *remetente, *problema;
  } casos[] = {
      {"smtp.x.com", "587", "robo@x.com", ""},
      {"", "587", "robo@x.com", "Informe o servidor de e-mail."},
      {"smtp.x.com/a", "587", "robo@x.com", "Servidor de e-mail inválido."},
      {"smtp.x.com:25", "587", "robo@x.com", "Servidor de e-mail inválido."},
      {"smtp.x.com", "0", "robo@x.com", "Porta inválida: use um número de 1 a 65535."},
      {"smtp.x.com", "65536", "robo@x.com", "Porta inválida: use um número de 1 a 65535."},
      {"smtp.x.com", "abc", "robo@x.com", "Porta inválida: use um número de 1 a 65535."},
      {"smtp.x.com", "465", "robo x.com", "E-mail do remetente inválido."},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.servidor) + " " + k.porta + " " + k.remetente);
    EXPECT_EQ(ProblemaConfigEmail(k.servidor, k.porta, k.remetente), k.problema);
  }
}

TEST(EmailAlerta, ConfiguracaoGuardadaSemTrocarASenha) {
  teste::PastaTemporaria pasta;
  EXPECT_FALSE(SenhaEmailGuardada());
  EXPECT_EQ(LeConfigEmailAlerta().porta, 587);
  ConfigSmtp c{"smtp.x.com", 465, "robo", "", "robo@x.com"};
  ASSERT_TRUE(GravaConfigEmailAlerta(c, std::string("s3gr3d0")));
  ConfigSmtp lida = LeConfigEmailAlerta();
  EXPECT_EQ(lida.servidor, "smtp.x.com");
  EXPECT_EQ(lida.porta, 465);
  EXPECT_EQ(lida.usuario, "robo");
  EXPECT_EQ(lida.remetente, "robo@x.com");
  EXPECT_EQ(lida.senha, "s3gr3d0");
  // Saved again without a new password: the stored one stays.
  c.servidor = "smtp.y.com";
  ASSERT_TRUE(GravaConfigEmailAlerta(c, std::nullopt));
  lida = LeConfigEmailAlerta();
  EXPECT_EQ(lida.servidor, "smtp.y.com");
  EXPECT_EQ(lida.senha, "s3gr3d0");
  EXPECT_TRUE(SenhaEmailGuardada());
  ASSERT_TRUE(GravaConfigEmailAlerta(c, std::string()));
  EXPECT_FALSE(SenhaEmailGuardada());
}

}  // namespace
}  // namespace qv
