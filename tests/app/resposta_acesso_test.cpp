// The access reply's keys and how they become session values; the three
// ends of a reply; the writer's round trip; the release stamp, its age and
// the access request's URL.
#include "app/resposta_acesso.h"

#include "app/acesso_servico.h"
#include "common/embaralha.h"
#include "common/sessao.h"
#include "platform/relogio.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using F = FimRespostaAcesso;

TEST(RespostaAcesso, TresFins) {
  struct Caso {
    std::string texto;
    F fim;
  };
  for (const Caso& c : {
           Caso{"Auto=S\r\nNome=Maria", F::Lida},
           Caso{"", F::Lida},  // a reply without keys, refused at the end for want of Auto=
           Caso{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nAuto=S", F::Lida},
           Caso{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", F::Vazia},
           Caso{"HTTP/1.1 200 OK\r\nConnection: close\r\n", F::Recusada},
           Caso{"HTTP/1.1 500 Erro\r\n\r\nAuto=S", F::Recusada},
           Caso{"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nAuto=S", F::Recusada},
       })
    EXPECT_EQ(LeRespostaAcesso(c.texto).fim, c.fim) << c.texto;
}

TEST(RespostaAcesso, ChavesViramValoresDaSessao) {
  teste::PastaTemporaria pasta;
  const std::string embaralhada = Embaralha("x28/06/2024");
  struct Caso {
    const char* nome;
    std::string resposta;
    std::string cpfAntes;
    std::function<void(const Sessao&)> confere;
  };
  for (const Caso& c : std::vector<Caso>{
           {"Off=1 apaga a mensagem", "Off=1\r\nRodape=oi\r\n", "", [](const Sessao& s) { EXPECT_EQ(s.MsgServidor, ""); }},
           {"Rodape - dá R", "Off=0\r\nRodape=-\r\nR=rr\r\n", "", [](const Sessao& s) { EXPECT_EQ(s.MsgServidor, "rr"); }},
           {"[EMAIL]", "Rodape=a [EMAIL] b [EMAIL]\r\nEmail=m@x\r\n", "",
            [](const Sessao& s) { EXPECT_EQ(s.MsgServidor, "a m@x b m@x"); }},
           {"PegaCPF antes de CPF", "PegaCPF=999\r\nCPF=12345678901\r\n", "",
            [](const Sessao& s) { EXPECT_EQ(s.Log_CPF, "12345678901"); }},
           {"última chave sem quebra", "Nome=Maria\r\nAuto=S", "", [](const Sessao& s) { EXPECT_EQ(s.AutoAc, "S"); }},
           {"OFFLD sem 999", "OFFLD=True\r\nCPF=123\r\n", "123", [](const Sessao& s) { EXPECT_FALSE(s.SoMLP); }},
           {"OFFLD com 999", "OFFLD=True\r\n", "99978901", [](const Sessao& s) { EXPECT_TRUE(s.SoMLP); }},
           {"Rotear não True", "Rotear=False\r\nRotearHTTP=novo\r\nLogIP=ip\r\n", "",
            [](const Sessao& s) { EXPECT_EQ(s.Log_RotaHTTP, "antigo"); }},
           {"Rotear True", "Rotear=True\r\nRotearHTTP=novo\r\nLogIP=ip\r\n", "",
            [](const Sessao& s) { EXPECT_EQ(s.Log_RotaHTTP, "novo"); }},
           {"UltAc com data", "UltAc=Último: 28/06/2024 10:00 on\r\n", "",
            [](const Sessao& s) { EXPECT_EQ(s.Log_UltAc, "Último: 28/06/2024 10:00 on"); }},
           {"UltAc embaralhado", "UltAc=Último: " + embaralhada + "\r\n", "",
            [](const Sessao& s) { EXPECT_EQ(s.Log_UltAc, "Último: x28/06/2024"); }},
           {"listas só levadas", "SQL=DROP TABLE tblEX\r\nSatad=a\r\n", "",
            [](const Sessao& s) {
              EXPECT_EQ(s.SQL_Arq, "DROP TABLE tblEX£");
              EXPECT_EQ(s.Satad_Arq, "a£");
              EXPECT_EQ(s.Cotad_Arq, "£");
            }},
           {"direito de publicar análises", "Analises=PETR4;\r\nTarvelo=True\r\n", "",
            [](const Sessao& s) {
              EXPECT_EQ(s.Log_AnaliseGraf, "True");
              EXPECT_EQ(s.Log_Analises, "PETR4;");
            }},
           {"entidades HTML", "Nome=Jos&eacute;\r\n", "", [](const Sessao& s) { EXPECT_EQ(s.NomeUsuario, "José"); }},
       }) {
    Sessao s;
    s.Log_CPF = c.cpfAntes;
    s.Log_RotaHTTP = "antigo";
    const RespostaAcesso r = LeRespostaAcesso(c.resposta);
    ASSERT_EQ(r.fim, F::Lida) << c.nome;
    AplicaAcesso(r, s);
    SCOPED_TRACE(c.nome);
    c.confere(s);
    EXPECT_EQ(s.InternetRuim, "True");
  }
}

TEST(RespostaAcesso, IdaEVolta) {
  const std::vector<std::pair<std::string, std::string>> valores = {
      {"Auto=", "S"}, {"Nome=", "Maria da Silva"}, {"CPF=", "12345678901"}, {"V=", "9.1"}, {"TZQ=", "10.0"},
      {"HVerao=", ""}, {"Analises=", "PETR4;VALE3;"}};
  const RespostaAcesso r = LeRespostaAcesso(EscreveRespostaAcesso(valores));
  ASSERT_EQ(r.fim, F::Lida);
  for (const auto& [chave, valor] : valores) EXPECT_EQ(r.Valor(chave), valor) << chave;
  EXPECT_EQ(r.Valor("Email="), "");
}

TEST(Carimbo, IdadeELiberacao) {
  const long long hoje = DiasDesdeEpoca(2024, 6, 28);
  struct Caso {
    std::string carimbo;
    IdadeLiberacao idade;
  };
  int a = 0, m = 0, d = 0;
  const auto dias = [&](int atras) {
    DataDosDias(hoje - atras, a, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d00", a, m, d);
    return std::string(buf);
  };
  for (const Caso& c : {Caso{dias(119), IdadeLiberacao::EmDia}, Caso{dias(120), IdadeLiberacao::EmDia},
                        Caso{dias(121), IdadeLiberacao::Vencido}, Caso{"00", IdadeLiberacao::SemData},
                        Caso{"10", IdadeLiberacao::SemData}, Caso{"2024023100", IdadeLiberacao::SemData},
                        Caso{"2024ab0100", IdadeLiberacao::SemData}, Caso{"", IdadeLiberacao::SemData}})
    EXPECT_EQ(IdadeDaLiberacao(c.carimbo, hoje), c.idade) << c.carimbo;

  struct Lib {
    bool agente;
    std::string tag, liberacao, arquivoZ, carimbo;
  };
  for (const Lib& l : {Lib{true, "2024062800", "x", "y", "2024062810"}, Lib{true, "00", "", "", "10"},
                       Lib{false, "2024062800", "2024060105", "z20240101.zip", "2024060105"},
                       Lib{false, "2024062800", "", "z20240101.zip", "2024010100"},
                       Lib{false, "00", "", "", "00"}})
    EXPECT_EQ(CarimboLiberacao(l.agente, l.tag, l.liberacao, l.arquivoZ), l.carimbo);
  EXPECT_EQ(UrlAcesso("https://Servico.Exemplo", "2024062810", "123&c=9", "QUJD\r\nREVG\r\n"),
            "https://Servico.Exemplo/cotacoes/acc17.asp?Cotad=2024062810&T=Acesso&C=123%26c%3D9&Cr=QUJDREVG");
}

}  // namespace
}  // namespace qv
