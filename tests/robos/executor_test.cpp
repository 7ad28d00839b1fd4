// What the window's executor does with an event's outputs: every text for
// the router passes the order guard, and the e-mail line (with the session
// token) leaves the process only through the one-time hand-over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "common/entrega_sessao.h"
#include "support/pasta_temporaria.h"
#include "platform/caminhos.h"
#include "dia_vx.h"
#include "robos/executor_robos.h"

namespace qv::teste {
namespace {

// The program's outside reach, as a list of what the executor did with it.
class SaidasAnotadas : public SaidasProgramaVX {
 public:
  bool Envia(const std::string& texto, bool comoOrdem) override {
    enviados.push_back({texto, comoOrdem});
    return true;
  }
  void Abre(const std::string& caminho) override { passos.push_back("abre " + caminho); }
  void VerificaEnviador() override { passos.push_back("verifica"); }
  void EnviaEmail(const std::string& linha) override { passos.push_back(linha); }
  void RegistraErro(const std::string& texto) override { erros.push_back(texto); }
  std::vector<std::pair<std::string, bool>> enviados;
  std::vector<std::string> passos, erros;
};

TEST(ExecutorVX, SoSaiOQueOGuardaAceita) {
  SaidasRobosVX s;
  s.comandos.push_back({std::string("X ") + kDigestTesteVX + " X", true});
  s.comandos.push_back({std::string("X ") + kDigestTesteVX + " X\r\nVENDA", true});
  s.comandos.push_back({std::string("A ") + kDigestTesteVX + " A\r\nNro: 4711\r\nPreço: 12513500\r\nQtde: 2\r\nStatus: 0  ",
                        false, "WINZ26", 12510000});
  // The same change with no quote to hold its price against.
  s.comandos.push_back({std::string("A ") + kDigestTesteVX + " A\r\nNro: 4711\r\nPreço: 12513500\r\nQtde: 2\r\nStatus: 0  ",
                        false, "WINZ26", 0});
  s.avisaTemOrdem = true;
  SaidasAnotadas x;
  ExecutaSaidasVX(s, x, {});
  const auto& enviados = x.enviados;
  const auto& erros = x.erros;
  ASSERT_EQ(enviados.size(), 3u);
  EXPECT_EQ(enviados[0].first, std::string("X ") + kDigestTesteVX + " X");
  EXPECT_TRUE(enviados[0].second);
  EXPECT_TRUE(enviados[1].first.starts_with("A "));
  EXPECT_FALSE(enviados[1].second);
  EXPECT_EQ(enviados[2].first, "VX.TemOrdem");
  EXPECT_EQ(erros.size(), 2u);
  EXPECT_TRUE(s.comandos.empty());
}

TEST(ExecutorVX, LinhaDoEmail) {
  EXPECT_EQ(LinhaEmailVX("tok", "a@b.c", {"E", "WINZ26", "12543700", "Erro\xC2\xA0no\xC2\xA0Varelux"}),
            "tok,a@b.c,E,WINZ26,12543700,Erro\xC2\xA0no\xC2\xA0Varelux");
}

TEST(ExecutorVX, PresencaDoEnviadorConferidaAntesDeCadaEmail) {
  SaidasRobosVX s;
  s.emails.push_back({"E", "WINZ26", "12543700", "Erro"});
  s.emails.push_back({"A", "INDZ26", "12540000", "Alerta"});
  SaidasAnotadas x;
  const SessaoVX sessao{"7", "tok", "a@b.c"};
  ExecutaSaidasVX(s, x, sessao);
  auto& passos = x.passos;
  const std::vector<std::string> esperados = {"verifica", "tok,a@b.c,E,WINZ26,12543700,Erro", "verifica",
                                              "tok,a@b.c,A,INDZ26,12540000,Alerta"};
  EXPECT_EQ(passos, esperados);
  // An event with no e-mail does not look for the sender.
  passos.clear();
  ExecutaSaidasVX(s, x, sessao);
  EXPECT_TRUE(passos.empty());
}

TEST(ExecutorVX, EnviadorDeEmailRecebeSoAChave) {
  PastaTemporaria pasta;
  std::filesystem::create_directories(PastaPrograma());
  // A sender that writes down its arguments.
  const std::string enviador = PastaPrograma() + "/zqaviso.exe";
  const std::string anotado = pasta.Arquivo("argumentos.txt");
  GravaArquivo(enviador, "#!/bin/sh\nprintf '%s' \"$*\" > '" + anotado + "'\n");
  std::filesystem::permissions(enviador, std::filesystem::perms::owner_all);
  ASSERT_TRUE(IniciaEnviadorEmailVX("tok456,a@b.c,E,WINZ26,12543700,Erro"));
  std::string argumentos;
  for (int n = 0; n < 200 && argumentos.empty(); ++n) {
    if (std::filesystem::exists(anotado)) argumentos = LeArquivo(anotado);
    if (argumentos.empty()) usleep(10000);
  }
  EXPECT_EQ(argumentos.find("tok456"), std::string::npos);
  EXPECT_EQ(TomaEntrega(argumentos), "tok456,a@b.c,E,WINZ26,12543700,Erro");
}

}  // namespace
}  // namespace qv::teste
