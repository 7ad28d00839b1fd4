// The refresh of the auxiliary programs at a granted access: which programs
// are installed and which running copies are ended first (from the recorded
// and announced versions and the session), then a whole run against the
// stand-in site, with programs that record how they were started.
#include "app/atualiza_auxiliares.h"
#include "app/controle_inet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/arquivos_publicados.h"
#include "app/janelas_notadas.h"
#include "common/abridor_falso.h"
#include "common/entrega_sessao.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using teste::EsperaAte;
using teste::GravaArquivo;
using teste::GravaExecutavel;
using teste::LeArquivo;

TEST(RefrescoAuxiliares, NumeroDaVersaoDoLivro) {
  struct Caso {
    const char* versao;
    std::optional<int> numero;
  };
  for (const Caso& c : {Caso{"2.5.1", 25}, Caso{"3.0", 30}, Caso{"2.10.4", 21}, Caso{"", std::nullopt},
                        Caso{"a.b", std::nullopt}, Caso{"..", std::nullopt}, Caso{"251", 251}}) {
    SCOPED_TRACE(c.versao);
    EXPECT_EQ(NumeroVersaoLivro(c.versao), c.numero);
  }
}

// A process-1 session with every program present and recorded at the
// announced version: nothing to do.
SituacaoAuxiliares EmDia() {
  SituacaoAuxiliares s;
  s.tZQBook = s.vZQBook = "2.6";
  s.tDDE = s.vDDE = "1.1";
  s.tRZQ = s.vRZQ = "9.0";
  s.tZQOP = s.vZQOP = "3.2";
  s.tZQfeeder = s.vZQFeeder = "4.0";
  s.vAviso = "1.0.6";
  s.temZQBook = s.temZQInternet = s.temZQOP = s.temZQAviso = s.temFZQN = true;
  return s;
}

// Which members a plan installs, in the table's order, "!" marking those
// whose running copy is ended first.
std::string Membros(const PlanoAuxiliares& p) {
  std::string t;
  const std::pair<const char*, PassoAuxiliar> passos[] = {{"livro", p.livro},     {"internet", p.internet},
                                                          {"dde", p.dde},         {"roteador", p.roteador},
                                                          {"zqop", p.zqop},       {"aviso", p.aviso},
                                                          {"feeder", p.feeder},   {"fechamento", p.fechamento}};
  for (const auto& [nome, passo] : passos)
    if (passo.instala) t += std::string(t.empty() ? "" : " ") + nome + (passo.fechaAntes ? "!" : "");
  return t;
}

TEST(RefrescoAuxiliares, PlanoSegueAsVersoesEASessao) {
  struct Caso {
    const char* nome;
    std::function<void(SituacaoAuxiliares&)> muda;
    const char* membros;
  };
  const Caso casos[] = {
      {"tudo em dia", [](SituacaoAuxiliares&) {}, ""},
      {"pasta nova", [](SituacaoAuxiliares& s) {
         s.vZQBook = s.vDDE = s.vRZQ = s.vZQOP = s.vZQFeeder = s.vAviso = "";
         s.temZQBook = s.temZQInternet = s.temZQOP = s.temZQAviso = s.temFZQN = false;
       }, "livro! internet dde roteador! zqop! aviso feeder! fechamento"},
      {"livro 2.4 para 2.6: fecha e troca", [](SituacaoAuxiliares& s) { s.vZQBook = "2.4"; }, "livro!"},
      {"livro 2.6 para 2.7: troca sem fechar", [](SituacaoAuxiliares& s) { s.tZQBook = "2.7"; }, "livro"},
      {"livro sem versão no servidor: sempre", [](SituacaoAuxiliares& s) { s.tZQBook = ""; }, "livro"},
      {"livro sem versão no servidor, nuvem", [](SituacaoAuxiliares& s) {
         s.tZQBook = "";
         s.cloud = true;
       }, "livro"},
      {"livro faltando na nuvem com versões", [](SituacaoAuxiliares& s) {
         s.temZQBook = false;
         s.cloud = true;
       }, ""},
      // Versions are numbers part by part: 10.0 is above 9.0.
      {"roteador 9.0 para 10.0", [](SituacaoAuxiliares& s) { s.tRZQ = "10.0"; }, "roteador!"},
      {"roteador 10.0 para 9.0", [](SituacaoAuxiliares& s) { s.vRZQ = "10.0"; }, ""},
      {"zqop faltando", [](SituacaoAuxiliares& s) { s.temZQOP = false; }, "zqop!"},
      {"dde diferente", [](SituacaoAuxiliares& s) { s.vDDE = "1.2"; }, "dde"},
      {"aviso de outra versão", [](SituacaoAuxiliares& s) { s.vAviso = "1.0.5"; }, "aviso"},
      {"feeder diferente", [](SituacaoAuxiliares& s) { s.tZQfeeder = "4.1"; }, "feeder!"},
      {"nuvem pula internet e dde", [](SituacaoAuxiliares& s) {
         s.cloud = true;
         s.temZQInternet = false;
         s.vDDE = "";
       }, ""},
      {"só filtros pula livro, roteador, zqop e feeder", [](SituacaoAuxiliares& s) {
         s.soMLP = true;
         s.vZQBook = s.vDDE = s.vRZQ = s.vZQOP = s.vZQFeeder = s.vAviso = "";
         s.temZQBook = s.temZQInternet = s.temZQOP = s.temZQAviso = s.temFZQN = false;
       }, "internet dde aviso fechamento"},
      {"janela 2 pula internet", [](SituacaoAuxiliares& s) {
         s.numJanela = 2;
         s.temZQInternet = false;
       }, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    SituacaoAuxiliares s = EmDia();
    c.muda(s);
    EXPECT_EQ(Membros(PlanejaAuxiliares(s)), c.membros);
  }
}

using teste::ScriptPrograma;

class RefrescoNoSite : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    Sessao& s = SessaoAtual();
    s.TZQBook = "2.6";
    s.tDDE = "1.1";
    s.tRZQ = "9.0";
    s.tZQOP = "3.2";
    s.tZQfeeder = "4.0";
    s.Log_CPF = "12345678901";
    s.TokenSessao = "tok";
    s.SiteQM2 = "qm2";
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
    fs::create_directories(PastaPrograma());
    for (const char* p : {"zqbook.exe", "zqinternet.exe", "zq_dde.exe", "rzq.exe", "ZQOP.exe", "zqaviso.exe",
                          "zqfeeder.exe", "fzqn.exe"})
      Publica(p);
  }

  // The program's archive under the table's name, with its digest.
  void Publica(const std::string& programa) {
    static const std::map<std::string, std::string> arquivos = {
        {"zqbook.exe", "zqbookb.zip"}, {"zqinternet.exe", "zqinternet.zip"}, {"zq_dde.exe", "zq_ddeb.zip"},
        {"rzq.exe", "rzqd.zip"},       {"ZQOP.exe", "ZQOP.zip"},             {"zqaviso.exe", "zqavison.zip"},
        {"zqfeeder.exe", "zqfeederb.zip"}, {"fzqn.exe", "fzqn.zip"}};
    teste::PublicaArquivo(servidor, pasta, arquivos.at(programa), {{programa, ScriptPrograma("novo " + programa)}});
  }

  ResultadoAuxiliares Executa() {
    return AtualizaAuxiliares(escolha, inet, nullptr, [this](double p) { progresso += p; });
  }
  ControleInet inet;
  static std::string Pref(const char* chave) { return LeConfig("Quorvex", "Pref", chave); }
  static bool Novo(const char* programa) {
    return LeArquivo(CaminhoPrograma(programa)).find("# novo") != std::string::npos;
  }

  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  teste::EscolhaNotada escolha;
  double progresso = 0;
};

TEST_F(RefrescoNoSite, PastaNovaInstalaTudoEPerguntaUmaVez) {
  for (const bool robos : {true, false}) {
    SCOPED_TRACE(robos ? "robôs" : "manual");
    fs::remove_all(PastaPrograma());
    fs::create_directories(PastaPrograma());
    ApagaConfig("Quorvex", "Pref");
    ApagaConfig("Quorvex", "ZQAvisoN");
    escolha = {};
    escolha.robos = robos;
    progresso = 0;
    GravaArquivo(CaminhoPrograma("Quorvex.exe"), "velho");

    const ResultadoAuxiliares r = Executa();
    EXPECT_EQ(escolha.perguntas, 1);
    EXPECT_EQ(r.usaRobo, robos);
    EXPECT_EQ(r.zqBookInstalado, !robos) << "robots: the order-book program is not started at the end";
    for (const char* p : {"zqbook.exe", "zqinternet.exe", "zq_dde.exe", "rzq.exe", "ZQOP.exe", "zqaviso.exe",
                          "zqfeeder.exe", "fzqn.exe"})
      EXPECT_TRUE(Novo(p)) << p;
    EXPECT_FALSE(fs::exists(CaminhoPrograma("Quorvex.exe")));
    EXPECT_EQ(Pref("VersaoZQBook"), "2.6");
    EXPECT_EQ(Pref("VersaoDDE"), "1.1");
    EXPECT_EQ(Pref("Versaorzqd"), "9.0");
    EXPECT_EQ(Pref("VersaoZQOP"), "3.2");
    EXPECT_EQ(Pref("VersaoZQFeeder"), "4.0");
    EXPECT_EQ(LeConfig("Quorvex", "ZQAvisoN", "Versao"), "1.0.6");
    EXPECT_NEAR(progresso, 1.2, 1e-9);
    // The first chart-window process starts its helper; the router starts,
    // in simulation and with a one-time key, only for robots.
    ASSERT_TRUE(EsperaAte([] { return fs::exists(CaminhoPrograma("zqinternet.exe.args")); }));
    EXPECT_EQ(LeArquivo(CaminhoPrograma("zqinternet.exe.args")), "0");
    const std::string rzq = CaminhoPrograma("rzq.exe.args");
    if (robos) {
      ASSERT_TRUE(EsperaAte([&] { return fs::exists(rzq); }));
      EXPECT_EQ(TomaEntrega(LeArquivo(rzq)), "12345678901,tok,,,,,,SIMU,qm2,BOLETA");
    } else {
      EXPECT_FALSE(fs::exists(rzq));
    }
    // Installed and recorded: the next access has nothing to do.
    servidor.LimpaRequisicoes();
    const ResultadoAuxiliares depois = Executa();
    EXPECT_FALSE(depois.zqBookInstalado);
    EXPECT_TRUE(servidor.Requisicoes().empty());
    EXPECT_EQ(escolha.perguntas, 1);
  }
}

TEST_F(RefrescoNoSite, FalhaDeUmProgramaMantemOAnteriorESuaVersao) {
  Sessao& s = SessaoAtual();
  s.TZQBook = s.tRZQ = s.tZQOP = s.tZQfeeder = "";
  GravaConfig("Quorvex", "Pref", "VersaoDDE", "1.0");
  // Installed before: the chooser is not asked again.
  GravaConfig("Quorvex", "Pref", "VersaoZQBook", "2.0");
  GravaConfig("Quorvex", "Pref", "Versaorzqd", "1.0");
  for (const char* p : {"zqbook.exe", "zqinternet.exe", "ZQOP.exe", "zqaviso.exe", "fzqn.exe"})
    GravaExecutavel(CaminhoPrograma(p), ScriptPrograma("antigo"));
  GravaConfig("Quorvex", "ZQAvisoN", "Versao", "1.0.6");
  GravaExecutavel(CaminhoPrograma("zq_dde.exe"), ScriptPrograma("antigo dde"));
  struct Falha {
    const char* nome;
    teste::RespostaRoteiro arquivo;
  };
  teste::RespostaRoteiro ausente;
  ausente.status = 404;
  teste::RespostaRoteiro outro;
  outro.corpo = "PK não é o arquivo publicado";
  for (const Falha& f : {Falha{"não baixa", ausente}, Falha{"digest não confere", outro}}) {
    SCOPED_TRACE(f.nome);
    servidor.Responde("/cotacoes/zq_ddeb.zip", f.arquivo);
    Executa();
    EXPECT_NE(LeArquivo(CaminhoPrograma("zq_dde.exe")).find("# antigo dde"), std::string::npos);
    EXPECT_EQ(Pref("VersaoDDE"), "1.0");
  }
  EXPECT_EQ(escolha.perguntas, 0);
}

}  // namespace
}  // namespace qv
