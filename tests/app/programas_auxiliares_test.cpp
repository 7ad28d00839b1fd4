#include "app/programas_auxiliares.h"
#include "app/controle_inet.h"

#include "app/arquivos_publicados.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "common/abridor_falso.h"
#include "common/grafico_consultado_falso.h"
#include "common/entrega_sessao.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/compacta_zip.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using teste::AbridorFalso;
using teste::EsperaAte;
using teste::GravaArquivo;
using teste::GravaExecutavel;
using teste::LeArquivo;
using teste::PastaTemporaria;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

RespostaRoteiro Corpo(std::string corpo, int status = 200) {
  RespostaRoteiro r;
  r.status = status;
  r.corpo = std::move(corpo);
  return r;
}

using teste::ScriptPrograma;

class ProgramasAuxiliares : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
    fs::create_directories(PastaPrograma());
  }

  void PublicaArquivo(const std::string& nome, const std::vector<std::pair<std::string, std::string>>& membros,
                      std::optional<std::string> digest = std::nullopt) {
    teste::PublicaArquivo(servidor, pasta, nome, membros, std::move(digest));
  }

  // The program folder's entries apart from the ones a test put there.
  std::vector<std::string> Entradas() const {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(PastaPrograma())) nomes.push_back(e.path().filename());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  DialogosRoteiro dialogos;
  ControleInet inet;
};

// Chart window 1's news label and timer, and the process's end, as the
// routines ask for them.
struct ProgramaContado : ProgramaDosAuxiliares {
  void MostraNoticias(const std::string& legenda) override { legendas.push_back(legenda); }
  void ArmaTimerNoticias() override { ++armados; }
  void EncerraProcesso() override { ++encerrou; }
  std::vector<std::string> legendas;
  int armados = 0;
  int encerrou = 0;
};

TEST_F(ProgramasAuxiliares, RoteadorPresenteIniciaComChaveDeUmaVezSemBaixar) {
  Sessao& s = SessaoAtual();
  s.Log_CPF = "12345678901";
  s.TokenSessao = "tok";
  s.HashLogin = "hash";
  s.HostServidor = "h";
  s.PortaServidor = "8080";
  s.RotaServidor = "r";
  s.ExtraServidor = "x";
  s.SiteQM2 = "qm2";
  const std::string rzq = CaminhoPrograma("rzq.exe");
  GravaExecutavel(rzq, ScriptPrograma("rzq"));
  {
    teste::GraficoConsultadoFalso grafico("PETR4");
    AbreRoteador(dialogos, inet, grafico);
  }

  ASSERT_TRUE(EsperaAte([&] { return fs::exists(rzq + ".args"); }));
  const std::string chave = LeArquivo(rzq + ".args");
  EXPECT_EQ(chave.find("tok"), std::string::npos);
  EXPECT_EQ(TomaEntrega(chave), "12345678901,tok,hash,h,8080,r,x,PETR4,qm2,BOLETA");
  EXPECT_TRUE(servidor.Requisicoes().empty());
  EXPECT_TRUE(dialogos.Mostrados().empty());
}

TEST_F(ProgramasAuxiliares, FaltandoComDigestCertoInstalaSoOsMembrosEsperados) {
  // The archive brings only the replacement copy, plus members that are not
  // the program's: only the program is taken, under its own name.
  PublicaArquivo("zqbookb.zip", {{"zqbook2.exe", ScriptPrograma("novo")},
                                 {"leiame.txt", "x"},
                                 {"sub/zqbook.dll", "y"}});
  AbreZQBook(dialogos, inet);

  const std::string zqbook = CaminhoPrograma("zqbook.exe");
  ASSERT_TRUE(EsperaAte([&] { return fs::exists(zqbook + ".args"); }));
  EXPECT_EQ(LeArquivo(zqbook + ".args"), "0");
  EXPECT_NE(LeArquivo(zqbook).find("# novo"), std::string::npos);
  EXPECT_EQ(Entradas(), (std::vector<std::string>{"zqbook.exe", "zqbook.exe.args"}));
  EXPECT_TRUE(dialogos.Mostrados().empty());
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/zqbookb.zip"), 1u);
}

TEST_F(ProgramasAuxiliares, ArquivoComOsDoisNomesFicaComOProprio) {
  PublicaArquivo("rzqd.zip", {{"rzq.exe", ScriptPrograma("proprio")}, {"RZQ2.EXE", ScriptPrograma("copia")}});
  EXPECT_EQ(VerificaPrograma(dialogos, inet, kRoteador), FimVerificacao::Instalado);
  EXPECT_NE(LeArquivo(CaminhoPrograma("rzq.exe")).find("# proprio"), std::string::npos);
  EXPECT_EQ(Entradas(), std::vector<std::string>{"rzq.exe"});
  struct stat st {};
  ASSERT_EQ(::stat(CaminhoPrograma("rzq.exe").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  // Present now: no further download.
  EXPECT_EQ(VerificaPrograma(dialogos, inet, kRoteador), FimVerificacao::Presente);
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/rzqd.zip"), 1u);
}

TEST_F(ProgramasAuxiliares, DigestErradoOuAusenteNaoInstalaNemIniciaEAvisa) {
  AbridorFalso abridor(pasta);
  for (const std::optional<std::string>& digest :
       {std::optional<std::string>(std::string(64, 'a')), std::optional<std::string>("")}) {
    SCOPED_TRACE(digest->empty() ? "sem digest" : "digest errado");
    dialogos.Limpa();
    PublicaArquivo("zqbookb.zip", {{"zqbook.exe", ScriptPrograma("x")}}, digest);
    AbreZQBook(dialogos, inet);
    ASSERT_EQ(dialogos.Mostrados().size(), 1u);
    EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Programa Não Instalado");
    EXPECT_TRUE(Entradas().empty());
  }
  EXPECT_TRUE(abridor.Abertos().empty());
}

// A program and its digest fetched over plain HTTP from a remote server
// could both be replaced on the way: nothing is fetched, the user is told.
TEST_F(ProgramasAuxiliares, ServidorSemHttpsNaoBaixaProgramas) {
  AbridorFalso abridor(pasta);
  PublicaArquivo("zqbookb.zip", {{"zqbook.exe", ScriptPrograma("x")}}, std::nullopt);
  GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://192.0.2.10");
  servidor.LimpaRequisicoes();
  AbreZQBook(dialogos, inet);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Programa Não Instalado");
  EXPECT_NE(dialogos.Mostrados()[0].texto.find("https"), std::string::npos) << dialogos.Mostrados()[0].texto;
  EXPECT_TRUE(Entradas().empty());
  EXPECT_TRUE(abridor.Abertos().empty());
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

TEST_F(ProgramasAuxiliares, SemConexaoZQBookAvisaUmaVezEAbreContato) {
  AbridorFalso abridor(pasta);
  servidor.Responde("/cotacoes/zqbookb.zip", Corpo("Not Found", 404));
  AbreZQBook(dialogos, inet);
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Erro Função Não Encontrada");
  EXPECT_EQ(dialogos.Mostrados()[0].icone, IconeMsg::Critico);
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos()[0], servidor.Base() + "/borvel/default.asp?Page=contato");
  EXPECT_TRUE(Entradas().empty());
  // The silent ones report nothing.
  dialogos.Limpa();
  VerificaZQAviso(dialogos, inet);
  VerificaSocketExe(dialogos, inet);
  EXPECT_TRUE(dialogos.Mostrados().empty());
}

TEST_F(ProgramasAuxiliares, OfflineSoAMensagem) {
  SessaoAtual().ModoTeste = "Teste";
  teste::GraficoConsultadoFalso grafico("PETR4");
  AbreRoteador(dialogos, inet, grafico);
  AbreZQBook(dialogos, inet);
  ASSERT_EQ(dialogos.Mostrados().size(), 2u);
  for (const auto& d : dialogos.Mostrados()) {
    EXPECT_EQ(d.texto, "Função não disponível off-line.");
    EXPECT_EQ(d.titulo, "Programa Off-line");
    EXPECT_EQ(d.icone, IconeMsg::Informacao);
  }
  EXPECT_TRUE(servidor.Requisicoes().empty());
  EXPECT_TRUE(Entradas().empty());
}

TEST_F(ProgramasAuxiliares, ProxyDoNavegadorLevaODownloadPeloProxy) {
  PublicaArquivo("zqsocket.zip", {{"zqsocket.exe", ScriptPrograma("s")}});
  GravaConfig("Quorvex", "Proxy", "ProxyEnable", "1");
  GravaConfig("Quorvex", "Proxy", "ProxyServer", "127.0.0.1:" + std::to_string(servidor.Porta()));
  VerificaSocketExe(dialogos, inet);
  auto pedidos = servidor.Requisicoes();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_TRUE(pedidos[0].alvoAbsoluto);
  EXPECT_EQ(pedidos[0].caminho, "/cotacoes/zqsocket.zip");
  EXPECT_TRUE(fs::exists(CaminhoPrograma("zqsocket.exe")));

  GravaConfig("Quorvex", "Proxy", "ProxyEnable", "0");
  servidor.LimpaRequisicoes();
  fs::remove(CaminhoPrograma("zqsocket.exe"));
  VerificaSocketExe(dialogos, inet);
  pedidos = servidor.Requisicoes();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_FALSE(pedidos[0].alvoAbsoluto);
}

TEST_F(ProgramasAuxiliares, ResultadosDoLeitorRSS) {
  ProgramaContado programa;
  std::vector<std::string>& legendas = programa.legendas;
  const int& armados = programa.armados;
  // Nothing listed at all: the timer is armed.
  ResultadoRSS r = LeResultadoRSS(105, programa);
  EXPECT_EQ(r.linhas, 0);
  EXPECT_EQ(armados, 1);

  GravaConfig("Quorvex", "LeitorRSS-Result", "106.0001", "outra|x");
  r = LeResultadoRSS(105, programa);
  EXPECT_EQ(r.legenda, "");
  EXPECT_TRUE(r.rearmado);
  EXPECT_EQ(armados, 2);

  for (int i = 1; i <= 5; ++i)
    GravaConfig("Quorvex", "LeitorRSS-Result", "105.000" + std::to_string(i),
                "Notícia " + std::to_string(i) + "|http://a|b");
  legendas.clear();
  r = LeResultadoRSS(105, programa);
  EXPECT_EQ(r.legenda, "Notícia 1\r\nNotícia 2\r\nNotícia 3\r\n");
  EXPECT_FALSE(r.rearmado);
  EXPECT_EQ(armados, 2);
  ASSERT_FALSE(legendas.empty());
  EXPECT_EQ(legendas.front(), "");
  EXPECT_EQ(legendas.back(), r.legenda);

  // A new search clears only its own key's results.
  GravaExecutavel(CaminhoPrograma("zqrss.exe"), ScriptPrograma("rss"));
  GravaConfig("Quorvex", "LeitorRSS-Result", "105.0100", "fim|");
  AbreLeitorRSS(dialogos, inet, 105);
  const auto resta = ListaConfig("Quorvex", "LeitorRSS-Result");
  ASSERT_EQ(resta.size(), 1u);
  EXPECT_EQ(resta[0].first, "106.0001");
  ASSERT_TRUE(EsperaAte([&] { return fs::exists(CaminhoPrograma("zqrss.exe.args")); }));
  EXPECT_EQ(LeArquivo(CaminhoPrograma("zqrss.exe.args")), "0");
}

TEST_F(ProgramasAuxiliares, AtualizaProgramaSemNovaVersaoApagaSoOQueCriou) {
  ProgramaContado programa;
  for (const char* nome : {"zqupd.exe", "rzqd.zip", "zqbookb.zip", "zqrss.zip", "zqavison.zip", "zqsocket.zip",
                           "borvel.zip", "fotos.zip", "config.ini", "lista.cad", "rzq.exe"})
    GravaArquivo(CaminhoPrograma(nome), "x");
  EXPECT_EQ(AtualizaPrograma(dialogos, programa), FimAtualizaPrograma::Limpo);
  EXPECT_EQ(Entradas(), (std::vector<std::string>{"config.ini", "fotos.zip", "lista.cad", "rzq.exe"}));
}

TEST_F(ProgramasAuxiliares, AtualizaProgramaEntregaAoMoverUmaVezPorArquivo) {
  ProgramaContado programa;
  const int& encerrou = programa.encerrou;
  GravaArquivo(CaminhoPrograma("borvel2.exe"), "nova versão");
  const std::string mover = ScriptPrograma("mover");
  servidor.Responde("/cotacoes/zqupd.exe", Corpo(mover));
  servidor.Responde("/cotacoes/zqupd.exe.sha256", Corpo(CalculaSHA256(mover)));

  EXPECT_EQ(AtualizaPrograma(dialogos, programa), FimAtualizaPrograma::Entregue);
  EXPECT_EQ(encerrou, 1);
  ASSERT_TRUE(EsperaAte([&] { return fs::exists(CaminhoPrograma("zqupd.exe.args")); }));
  EXPECT_EQ(LeArquivo(CaminhoPrograma("zqupd.exe.args")), "0");
  // The mover did not move the waiting build: the next start goes on.
  EXPECT_EQ(AtualizaPrograma(dialogos, programa), FimAtualizaPrograma::JaTentado);
  EXPECT_EQ(encerrou, 1);
}

TEST_F(ProgramasAuxiliares, AtualizaProgramaComMoverAdulteradoNaoEncerraNemRepete) {
  ProgramaContado programa;
  const int& encerrou = programa.encerrou;
  GravaArquivo(CaminhoPrograma("borvel2.exe"), "nova versão");
  servidor.Responde("/cotacoes/zqupd.exe", Corpo(ScriptPrograma("mover")));
  servidor.Responde("/cotacoes/zqupd.exe.sha256", Corpo(CalculaSHA256("outro")));

  EXPECT_EQ(AtualizaPrograma(dialogos, programa), FimAtualizaPrograma::Falhou);
  EXPECT_FALSE(fs::exists(CaminhoPrograma("zqupd.exe")));
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(AtualizaPrograma(dialogos, programa), FimAtualizaPrograma::JaTentado);
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/zqupd.exe"), 1u);
  EXPECT_EQ(encerrou, 0);
  // Another waiting build is tried again.
  GravaArquivo(CaminhoPrograma("borvel2.exe"), "outra versão, maior");
  EXPECT_EQ(AtualizaPrograma(dialogos, programa), FimAtualizaPrograma::Falhou);
}

TEST_F(ProgramasAuxiliares, CriaPastasDuasVezes) {
  CriaPastas();
  CriaPastas();
  for (const char* p : {"Arquivos", "Arquivos/Dicas", "Arquivos/Layout", "Arquivos/Planilhas", "Backup", "Integra",
                        "Sons"})
    EXPECT_TRUE(fs::is_directory(CaminhoPrograma(p))) << p;
  EXPECT_TRUE(dialogos.Mostrados().empty());
}

class VariavelAmbiente {
 public:
  VariavelAmbiente(const char* nome, const std::string& valor) : nome_(nome) {
    if (const char* v = std::getenv(nome)) antigo_ = v;
    ::setenv(nome, valor.c_str(), 1);
  }
  ~VariavelAmbiente() {
    if (antigo_) ::setenv(nome_, antigo_->c_str(), 1);
    else ::unsetenv(nome_);
  }

 private:
  const char* nome_;
  std::optional<std::string> antigo_;
};

TEST_F(ProgramasAuxiliares, InicioDoAgenteNoLogonEAtalhosSaoEntradasXdg) {
  VariavelAmbiente home("HOME", pasta.Arquivo("casa"));
  VariavelAmbiente config("XDG_CONFIG_HOME", pasta.Arquivo("casa/.config"));
  VariavelAmbiente dados("XDG_DATA_HOME", pasta.Arquivo("casa/.local/share"));
  fs::create_directories(pasta.Arquivo("casa/Desktop"));

  GravaAutoIniciarAgt();
  const std::string entrada = ArquivoAutoIniciarAgt();
  EXPECT_EQ(entrada, pasta.Arquivo("casa/.config/autostart/BorvelAgt.desktop"));
  const std::string texto = LeArquivo(entrada);
  EXPECT_EQ(texto.rfind("[Desktop Entry]\n", 0), 0u);
  const std::string pastaExe = fs::read_symlink("/proc/self/exe").parent_path();
  EXPECT_NE(texto.find("\nExec=\"" + pastaExe + "/BorvelAgt\"\n"), std::string::npos) << texto;
  ApagaAutoIniciarAgt();
  EXPECT_FALSE(fs::exists(entrada));
  ApagaAutoIniciarAgt();  // nothing to delete: no complaint

  // No launcher for an order-book program that is not there.
  CriaAtalhos();
  EXPECT_FALSE(fs::exists(pasta.Arquivo("casa/.local/share/applications/quorvex-livro-de-ofertas.desktop")));
  GravaExecutavel(CaminhoPrograma("zqbook.exe"), ScriptPrograma("livro"));
  CriaAtalhos();
  for (const std::string& arquivo : {pasta.Arquivo("casa/Desktop/quorvex-livro-de-ofertas.desktop"),
                                     pasta.Arquivo("casa/.local/share/applications/quorvex-livro-de-ofertas.desktop")}) {
    const std::string atalho = LeArquivo(arquivo);
    EXPECT_NE(atalho.find("\nName=Quorvex - Livro de Ofertas e Negociação ON-LINE\n"), std::string::npos);
    EXPECT_NE(atalho.find("\nExec=\"" + CaminhoPrograma("zqbook.exe") + "\"\n"), std::string::npos) << atalho;
  }
}

TEST(ArgumentoDesktop, CaminhoComCaracteresReservadosFicaUmSoArgumento) {
  PastaTemporaria pasta;
  VariavelAmbiente dados("XDG_DATA_HOME", pasta.Arquivo("d"));
  VariavelAmbiente home("HOME", pasta.Arquivo("h"));
  VariavelAmbiente programa("QUORVEX_HOME", pasta.Arquivo("a \"b\" $c %d\\e\nName=x"));
  fs::create_directories(PastaPrograma());
  GravaExecutavel(CaminhoPrograma("zqbook.exe"), ScriptPrograma("livro"));
  CriaAtalhos();
  const std::string atalho = LeArquivo(pasta.Arquivo("d/applications/quorvex-livro-de-ofertas.desktop"));
  EXPECT_NE(atalho.find("\nExec=\"" + pasta.Arquivo("a \\\\\"b\\\\\" \\\\$c %%d\\\\\\\\e\\nName=x/zqbook.exe\"\n")), std::string::npos)
      << atalho;
}

}  // namespace
}  // namespace qv
