/*
 * These tests drive CompartilhaEstudo from a saved study file through the description dialog to an
 * HTTP upload against a local test server, and check the message box the user ends up with. A
 * temporary program folder, a scripted message box and a fake dialog replace the real
 * surroundings, while the session that supplies the account codes and the server address is global
 * state set up for each test. Separate tests cover how the upload address is encoded and how the
 * real Qt dialog turns its buttons into a PedidoEnvio.
 */
#include "customstudy/editor/compartilha_estudo.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/sessao.h"
#include "customstudy/editor/frm_est_pers_envia.h"
#include "support/janela_modal.h"
#include "support/pasta_temporaria.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/comunidade_envia.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

// The upload fetched as the program fetches it.
std::string BuscaPelaRede(const std::string& url) { return PegaURL(teste::BuscaDaMaquina(), url, "1", false); }


using teste::ComunidadeEnvia;
using teste::RespostaRoteiro;

// Returns a preset answer without opening a window and counts the calls, so a test can prove that
// a refusal came before the user was asked anything.
class DialogoFalso : public DialogoEnvia {
 public:
  PedidoEnvio resposta;
  int vezes = 0;
  PedidoEnvio Mostra() override {
    ++vezes;
    return resposta;
  }
};

// A Base64 study file: 64 characters a line, CR LF after each.
const std::string kArquivo =
    "OkxpbmhhOkxpbmhhIDE6VGlwbzpNw6lkaWEgTcOzdmVsIFNpbXBsZXM6RnVuYzpNTVNbRmVfQTsgVmFyMV06Q29y\r\n"
    "OjI1NTpFc3RpbG86MDpFc3Blc3N1cmE6MQ==\r\n";

class Compartilha : public ::testing::Test {
 protected:
  // The session is reset before it is filled, so nothing left by an earlier test leaks in.
  // SiteServico must be the local server's base address, because the upload address is built from
  // it. The dialog starts out confirming; a test that wants a cancel sets it itself.
  void SetUp() override {
    SessaoAtual() = Sessao{};
    Sessao& s = SessaoAtual();
    s.ModoInternet[0] = 2;
    s.SiteServico = servidor.Base();
    s.Log_Codigo = "4711";
    s.Log_CPF = "123.456.789-09";
    comunidade.Instala(servidor);
    std::filesystem::create_directories(pasta.PastaPrograma() + "/Arquivos/Layout");
    dialogo.resposta.Cancelar = false;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  // Writes under the folder and extension CompartilhaEstudo looks in. Saving the same name again
  // replaces the content, which the repeated upload relies on.
  void GravaEstudo(const std::string& nome, const std::string& texto = kArquivo) {
    teste::GravaArquivo(pasta.PastaPrograma() + "/Arquivos/Layout/" + nome + ".esp", texto);
  }

  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  ComunidadeEnvia comunidade;
  DialogosRoteiro roteiro;
  DialogoFalso dialogo;
};

TEST_F(Compartilha, EnviaOArquivoGravadoEOServicoResponde) {
  // The name holds characters that would end or alter a query value if they went out raw: & would
  // start a new parameter, # would cut the address and + could be read as a space.
  const std::string nome = "Médias & Cia #2 100% + ação";
  GravaEstudo(nome);
  dialogo.resposta.Desc = "a&b+c/d é";
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  CompartilhaEstudo(nome, roteiro, dialogo, BuscaPelaRede);

  // Must stop the test on failure, since the next line indexes the first accepted upload.
  ASSERT_EQ(comunidade.Aceitos().size(), 1u) << comunidade.UltimaRecusa();
  const auto e = comunidade.Aceitos()[0];
  EXPECT_EQ(e.codigo, "4711");
  EXPECT_EQ(e.cpf, "123.456.789-09");
  EXPECT_EQ(AnsiParaTexto(e.nome), nome);
  // The description loses &, + and / before it is sent, so "a&b+c/d é" arrives as "abcd é"; the
  // name above keeps its own & and +.
  EXPECT_EQ(AnsiParaTexto(e.descricao), "abcd é");
  EXPECT_EQ(e.arquivo, kArquivo);  // as saved, line breaks included
  EXPECT_EQ(e.anonimo, "False");
  // Nothing but the six values in the address.
  const auto reqs = servidor.Requisicoes();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].consulta.substr(0, 2), "A=");
  // Position 2 is right after "A=", so the first value is exactly 4711 and B follows at once.
  EXPECT_EQ(reqs[0].consulta.find("4711&B="), 2u);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Estudo compartilhado com sucesso.");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Sucesso");
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Informacao);

  // The same study again, changed on disk: the service replaces it, and the
  // request is made again rather than answered from a cache.
  GravaEstudo(nome, "T3V0cm8=\r\n");
  dialogo.resposta.Desc.clear();
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  CompartilhaEstudo(nome, roteiro, dialogo, BuscaPelaRede);
  ASSERT_EQ(comunidade.Aceitos().size(), 2u) << comunidade.UltimaRecusa();
  EXPECT_EQ(comunidade.Aceitos()[1].arquivo, "T3V0cm8=\r\n");
  EXPECT_EQ(comunidade.Aceitos()[1].descricao, "");
  ASSERT_EQ(roteiro.Mostrados().size(), 2u);
  EXPECT_EQ(roteiro.Mostrados()[1].texto, "O estudo já estava compartilhado e\r\nfoi atualizado com sucesso.");
  EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Sucesso");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST_F(Compartilha, QualquerOutraRespostaEFalha) {
  GravaEstudo("Teste");
  struct {
    int status;
    const char* corpo;
  } casos[] = {{200, "1\r\n"}, {200, " 2"}, {200, ""}, {200, "0"}, {500, "1"}, {404, ""}};
  for (const auto& c : casos) {
    RespostaRoteiro r;
    r.status = c.status;
    r.corpo = c.corpo;
    servidor.Responde("/comunidade/envia.asp", r);
    roteiro.Limpa();
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    CompartilhaEstudo("Teste", roteiro, dialogo, BuscaPelaRede);
    ASSERT_EQ(roteiro.Mostrados().size(), 1u) << c.corpo;
    EXPECT_EQ(roteiro.Mostrados()[0].texto, "Falha no envio, tente novamente mais tarde.") << c.corpo;
    EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Falha");
    EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Critico);
  }
  // One request per case, so each failure came from the reply and no case was sent twice.
  EXPECT_EQ(servidor.ContaRequisicoes("/comunidade/envia.asp"), std::size(casos));

  // No connection at all: PegaURL's own notice, then the failure.
  servidor.Para();
  roteiro.Limpa();
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  CompartilhaEstudo("Teste", roteiro, dialogo, BuscaPelaRede);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Falha no envio, tente novamente mais tarde.");
}

TEST_F(Compartilha, NadaSaiSemSessaoEstudoOuConfirmacao) {
  GravaEstudo("Existe");
  // Off-line comes before the file: a missing study gives the same message.
  SessaoAtual().ModoTeste = "Teste";
  for (const char* nome : {"Existe", "Não existe"}) {
    roteiro.Limpa();
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    CompartilhaEstudo(nome, roteiro, dialogo, BuscaPelaRede);
    ASSERT_EQ(roteiro.Mostrados().size(), 1u);
    EXPECT_EQ(roteiro.Mostrados()[0].texto, "Função não disponível off-line.");
    EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Programa Off-line");
    EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Informacao);
  }
  // Left set, the off-line check would answer first and the cases below would never reach the file
  // lookup.
  SessaoAtual().ModoTeste.clear();

  // No file for the name, or a name that leads out of the study folder.
  teste::GravaArquivo(pasta.PastaPrograma() + "/Arquivos/fora.esp", kArquivo);
  // "../fora" points at a file that does exist one level above the study folder, so its refusal
  // comes from the name and not from a missing file.
  for (const char* nome : {"Outro", "../fora", "..", "a/b"}) {
    roteiro.Limpa();
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    CompartilhaEstudo(nome, roteiro, dialogo, BuscaPelaRede);
    ASSERT_EQ(roteiro.Mostrados().size(), 1u) << nome;
    EXPECT_EQ(roteiro.Mostrados()[0].texto, std::string("Estudo \"") + nome + "\" não encontrado.");
    EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Advertência");
    EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Exclamacao);
  }
  // Both the off-line and the not-found answers are given before the dialog opens.
  EXPECT_EQ(dialogo.vezes, 0);

  // An empty name does nothing; a cancelled dialog sends nothing.
  roteiro.Limpa();
  CompartilhaEstudo("", roteiro, dialogo, BuscaPelaRede);
  dialogo.resposta.Cancelar = true;
  CompartilhaEstudo("Existe", roteiro, dialogo, BuscaPelaRede);
  // The count runs over the whole test: the empty name never reached the dialog, and the single
  // call is the cancelled one.
  EXPECT_EQ(dialogo.vezes, 1);
  EXPECT_TRUE(roteiro.Mostrados().empty());
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

TEST(EnderecoEnvio, CadaValorCodificado) {
  EXPECT_EQ(LimpaDescricao("a&b+c/d"), "abcd");
  // The address builder cleans the description itself, so "x&y" goes out as "xy". The space
  // becomes %20 and the file's padding and line break are escaped too.
  EXPECT_EQ(EnderecoEnvio("http://h", "1", "2", "a b", "x&y", "QQ==\r\n", true),
            "http://h/comunidade/envia.asp?A=1&B=2&C=a%20b&D=xy&E=QQ%3D%3D%0D%0A&F=True");
  // Accented letters by their Windows-1252 code; characters the code page
  // lacks as "?".
  EXPECT_EQ(CodificaValorEnvio("é#%\t€漢"), "%E9%23%25%09%80%3F");
}

TEST(FrmEstPersEnvia, EnviarECancelar) {
  QWidget dono;
  dono.show();
  // Each window action is registered before Mostra is called, because it has to run while the
  // modal window is open.
  DialogoEnviaQt dialogo(&dono);
  // Type into the focused box, then "Enviar".
  teste::NaJanelaModal([](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Riv Uduvu - Guardar Estudo"));
    for (auto* o : w.findChildren<QRadioButton*>()) EXPECT_FALSE(o->isVisible());
    // DigitaNoFoco types into whatever holds the focus, so the text box must have it as soon as
    // the dialog opens.
    ASSERT_NE(qobject_cast<QTextEdit*>(QApplication::focusWidget()), nullptr);
    teste::DigitaNoFoco(QStringLiteral("Uma média"));
    for (auto* b : w.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("&Enviar")) b->click();
  });
  PedidoEnvio p = dialogo.Mostra();
  EXPECT_FALSE(p.Cancelar);
  EXPECT_EQ(p.Desc, "Uma média");
  EXPECT_FALSE(p.Anom);

  // A new dialog each time: empty again; closing it sends nothing.
  teste::NaJanelaModal([](QWidget& w) {
    auto* caixa = w.findChild<QTextEdit*>();
    ASSERT_NE(caixa, nullptr);
    EXPECT_TRUE(caixa->toPlainText().isEmpty());
    // Text is typed before closing to show that a filled box still counts as cancelled.
    teste::DigitaNoFoco(QStringLiteral("x"));
    w.close();
  });
  p = dialogo.Mostra();
  EXPECT_TRUE(p.Cancelar);

  teste::NaJanelaModal([](QWidget& w) {
    for (auto* b : w.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("&Cancelar")) b->click();
  });
  EXPECT_TRUE(dialogo.Mostra().Cancelar);
}

}  // namespace
}  // namespace qv
