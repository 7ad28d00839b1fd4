/*
 * Drives the update window by calling its timer handler directly, with a local web server for the
 * downloads, scripted dialogs and a fixture that plays the surrounding program and records its
 * requests. The first tick checks the version and, if there is a newer one, downloads the archive;
 * a second tick installs it and asks the program to end. Failures must close the window, restore
 * the chart timers and leave the installed file alone. The session and the stored settings are
 * shared with the code under test, so SetUp fills them and TearDown puts the session back.
 */
#include "data/frm_atualizar.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/abridor_falso.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "common/sha256.h"
#include "common/versao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

std::string Texto(const QLabel* l) { return l->text().toStdString(); }

// Adds one to the revision of the running version, so 1.2.3 gives 1.2.4. The result stays newer
// whatever the program's version becomes.
std::string VersaoMaisNova() {
  const VersaoPrograma v = Versao();
  return std::to_string(v.maior) + "." + std::to_string(v.menor) + "." + std::to_string(v.revisao + 1);
}

// Incompressible bytes, so the archive spans many chunks.
std::string BytesDeTeste(size_t n) {
  std::string s(n, '\0');
  // A fixed seed makes each run produce the same bytes. The type must be 32 bits and unsigned, as
  // the generator relies on wrapping.
  uint32_t x = 11;
  for (auto& c : s) {
    x = x * 1103515245u + 12345u;
    // Takes bits 16 to 23; the low bits of this generator repeat too soon and would compress well.
    c = static_cast<char>(x >> 16);
  }
  return s;
}

// Copies the first 64 bytes of the running test program, the length of a 64-bit ELF header, so
// that a made-up update begins like a real program for this machine. A shorter read would leave
// zeros at the end.
std::string CabecalhoDesteSistema() {
  std::ifstream f("/proc/self/exe", std::ios::binary);
  std::string h(64, '\0');
  f.read(h.data(), 64);
  return h;
}

// What the hooks were asked to do.
struct Chamadas {
  // Counts and lists start empty for each test, since the fixture is built anew. The lists keep
  // every value passed, so a second call shows up as a second entry.
  int paradas = 0, encerrou = 0;
  std::vector<EstadoTimersGrafico> restauradas;
  std::vector<bool> menu;
  std::vector<std::string> anuncios;
};

// The fixture is itself the program interface handed to the window, so the window's requests land
// in `chamadas`, where the test can read them. It must outlive the windows, which hold in the
// tests because they are local to the test bodies.
class FrmAtualizarTeste : public ::testing::Test, public ProgramaDoAtualizador {
 protected:
  // The program around the updater: every request is recorded.
  EstadoTimersGrafico LeTimersJanela1() override { return timers; }
  void ParaTimersGraficos() override { ++chamadas.paradas; }
  void RestauraTimersGraficos(const EstadoTimersGrafico& e) override { chamadas.restauradas.push_back(e); }
  void HabilitaMenuArquivo(bool b) override { chamadas.menu.push_back(b); }
  void MostraAnuncio(const std::string& t) override { chamadas.anuncios.push_back(t); }
  // There is no chart window here, so the updater has to manage with a null pointer.
  QWidget* JanelaGrafico1() override { return nullptr; }
  // Only counts the request, so the test goes on after the program was told to end.
  void EncerraPrograma() override { ++chamadas.encerrou; }

  teste::PastaTemporaria pasta;
  ServidorWebTeste servidor;
  DialogosRoteiro roteiro;
  // Built from `pasta`, which therefore has to be declared before it.
  teste::AbridorFalso abridor{pasta};
  Chamadas chamadas;
  // Copied while the fixture is being built, before SetUp changes the session.
  Sessao sessaoAntes = SessaoAtual();
  std::string exe = pasta.Arquivo("bin/borvel");
  // Alternating values make a mix-up visible: a reset to one value, or two neighbours swapped,
  // would no longer compare equal.
  const EstadoTimersGrafico timers{true, false, true, false, true, false, true};

  void SetUp() override {
    std::filesystem::create_directories(pasta.Arquivo("bin"));
    // A short text takes the place of the installed program, so any replacement shows in its
    // content.
    teste::GravaArquivo(exe, "versao antiga");
    // Both site addresses lead to the local server, so the version page, the archive and the
    // manual's address share one base.
    ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base()));
    ASSERT_TRUE(GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor.Base()));
    Sessao& s = SessaoAtual();
    s.ModoInternet[0] = 2;
    // By default the server offers the running version, meaning no update. Tests that want one set
    // a newer version themselves.
    s.VersaoServidor = VersaoTexto();
    s.MsgServidor.clear();
    // Starts as true so that the download test can see it turned off.
    s.NewCot = true;
    s.Atualizando = false;
  }
  void TearDown() override {
    // Puts back the whole session at once, including fields changed by the window.
    SessaoAtual() = sessaoAntes;
  }

  // Serves borvel.zip holding `membros` and its digest (the true one unless
  // given); returns the archive's size.
  long ServeArquivo(const std::vector<std::pair<std::string, std::string>>& membros,
                    const std::string& digest = "") {
    const std::string fonte = pasta.Arquivo("fonte");
    std::filesystem::create_directories(fonte);
    // The names are appended in the loop and the command runs once, after the files are written.
    // -X leaves out extra file attributes and -q the listing.
    std::string comando = "cd '" + fonte + "' && zip -q -X archive.zip";
    for (const auto& [nome, bytes] : membros) {
      teste::GravaArquivo(fonte + "/" + nome, bytes);
      comando += " '" + nome + "'";
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns one.
    EXPECT_EQ(std::system(comando.c_str()), 0);
    const std::string zip = fonte + "/archive.zip";
    RespostaRoteiro r;
    r.arquivo = zip;
    servidor.Responde("/cotacoes/borvel.zip", r);
    RespostaRoteiro d;
    // The digest is taken from the finished archive, so this must follow the zip command. The line
    // has the form that sha256sum prints: digest, two spaces, file name.
    d.corpo = (digest.empty() ? CalculaSHA256(teste::LeArquivo(zip)) : digest) + "  borvel.zip\n";
    servidor.Responde("/cotacoes/borvel.zip.sha256", d);
    return static_cast<long>(std::filesystem::file_size(zip));
  }

  // Checks the state that a window must leave when it closes without an update. The list of
  // restored timers must hold exactly one entry, so this fits only a test in which a single window
  // has closed so far.
  void EsperaFechadoSemFim(const frmAtualizar& janela) {
    EXPECT_TRUE(janela.Descarregado());
    EXPECT_EQ(chamadas.encerrou, 0) << "a failure never ends the program";
    EXPECT_EQ(chamadas.restauradas, (std::vector<EstadoTimersGrafico>{timers}));
    EXPECT_EQ(LeConfig("Quorvex", "NewVersion", "Atualizando"), "Nao");
    EXPECT_EQ(teste::LeArquivo(exe), "versao antiga");
  }
};

TEST_F(FrmAtualizarTeste, SemVersaoNovaFechaEMostraOAnuncioEmDuasLinhas) {
  // The bar separates the lines of the server's message; the announcement has a line break in its
  // place.
  SessaoAtual().MsgServidor = "Novidade um|Veja http://exemplo.com.br/x";
  frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
  EXPECT_EQ(chamadas.paradas, 1) << "loading stops the chart timers";
  EXPECT_TRUE(janela.Timer1->isActive());
  EXPECT_EQ(janela.Timer1->interval(), 100);
  EXPECT_EQ(janela.width(), 0) << "the check runs unseen";
  // Calls the handler directly instead of waiting 100 ms for the timer, so the test needs no event
  // loop here.
  janela.Timer1_Timer();
  EXPECT_FALSE(janela.Timer1->isActive());
  EsperaFechadoSemFim(janela);
  EXPECT_EQ(chamadas.anuncios, (std::vector<std::string>{"Novidade um\r\nVeja http://exemplo.com.br/x"}));
  EXPECT_TRUE(roteiro.Mostrados().empty());
  EXPECT_TRUE(chamadas.menu.empty());
  EXPECT_EQ(servidor.Requisicoes().size(), 0u) << "an unforced check uses the login's version";
}

TEST_F(FrmAtualizarTeste, ForcadoSemVersaoNovaSoAvisaQueEhAMaisRecente) {
  SessaoAtual().MsgServidor = "Anúncio";
  // An empty version leaves nothing to fall back on: the forced check has to fetch it from the
  // server.
  SessaoAtual().VersaoServidor = "";
  RespostaRoteiro v;
  // The page ends with a line break, which must not reach the session; the comparison further down
  // would fail with it.
  v.corpo = VersaoTexto() + "\r\n";
  servidor.Responde("/v.asp", v);
  frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), true, nullptr, exe);
  janela.Timer1_Timer();
  EsperaFechadoSemFim(janela);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Esta versão já é a mais recente.");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Informação");
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Informacao);
  EXPECT_TRUE(chamadas.anuncios.empty());
  EXPECT_EQ(SessaoAtual().VersaoServidor, VersaoTexto());
  EXPECT_EQ(servidor.ContaRequisicoes("/v.asp"), 1u);

  // A version page that does not answer is not "the newest".
  RespostaRoteiro erro;
  erro.status = 500;
  servidor.Responde("/v.asp", erro);
  // Drops the first window's message, so that index 0 below is the second window's.
  roteiro.Limpa();
  frmAtualizar outra(*this, roteiro, teste::BuscaDaMaquina(), true, nullptr, exe);
  outra.Timer1_Timer();
  EXPECT_TRUE(outra.Descarregado());
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Exclamacao);
  EXPECT_NE(roteiro.Mostrados()[0].texto, "Esta versão já é a mais recente.");
  EXPECT_EQ(chamadas.encerrou, 0);
}

TEST_F(FrmAtualizarTeste, FecharDeForaEhRecusadoAteOBotao) {
  frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
  // Keeps the update check from starting by itself; only the ways of closing are tested.
  janela.Timer1->stop();
  QCloseEvent fechar;
  QCoreApplication::sendEvent(&janela, &fechar);
  // A QCloseEvent starts out accepted, so false here proves that the window itself refused it.
  EXPECT_FALSE(fechar.isAccepted());
  janela.reject();  // Escape
  EXPECT_FALSE(janela.Descarrega());
  EXPECT_FALSE(janela.Descarregado());
  EXPECT_TRUE(chamadas.restauradas.empty());

  // The button is the one way out: it lets the window close, restores the timers once and asks the
  // program to end.
  janela.cmdEnd_Click();
  EXPECT_TRUE(janela.Descarregado());
  EXPECT_EQ(chamadas.encerrou, 1) << "Cancelar ends the program";
  EXPECT_EQ(chamadas.restauradas.size(), 1u);
}

TEST_F(FrmAtualizarTeste, TextosDeProgressoTaxaETempo) {
  frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
  // Without the timer, the labels change only through the direct calls below.
  janela.Timer1->stop();
  struct Caso {
    const char* taxa;
    const char* texto;
  };
  // Rates in KB are shown with exactly one decimal: 12,34 becomes 12,3 and 1023 becomes 1023,0.
  // Other texts, the empty one included, follow the label unchanged.
  for (const Caso& c : {Caso{"1,5 KB/S", "Taxa de Transferência - 1,5 KB/s"},
                        Caso{"12,34 KB/S", "Taxa de Transferência - 12,3 KB/s"},
                        Caso{"1023 KB/S", "Taxa de Transferência - 1023,0 KB/s"},
                        Caso{"1023 Bytes/S", "Taxa de Transferência - 1023 Bytes/S"},
                        Caso{"", "Taxa de Transferência - "}}) {
    janela.DL1_Rate(c.taxa);
    EXPECT_EQ(Texto(janela.lbltr), c.texto) << c.taxa;
  }
  janela.DL1_TimeLeft("1 min 1 seg");
  EXPECT_EQ(Texto(janela.lbltl), "Tempo Restante - 1 min 1 seg");
  janela.DL1_Percent(68);
  EXPECT_EQ(Texto(janela.lblp), "68%");
  // Kilobytes of 1000 bytes, halves to even (DL1 knows no size yet).
  for (auto [bytes, texto] : {std::pair<long, const char*>{1500, "Recebidos 2 KB de 0 KB."},
                              {2500, "Recebidos 2 KB de 0 KB."},
                              {2501, "Recebidos 3 KB de 0 KB."}}) {
    // 1500 is 1.5 and goes to the even 2; 2500 is 2.5 and also goes to 2; 2501 lies past the half
    // and gives 3.
    janela.DL1_RecievedBytes(bytes);
    EXPECT_EQ(Texto(janela.lblt), texto) << bytes;
  }
}

TEST_F(FrmAtualizarTeste, BaixaInstalaAvisaEEncerra) {
  const std::string novo = CabecalhoDesteSistema() + BytesDeTeste(60000);
  const long tamanho = ServeArquivo({{"borvel2", novo}});
  // The script writes its arguments to a file without a line break, so the test can compare them
  // exactly.
  teste::GravaExecutavel(pasta.PastaPrograma() + "/fzqn.exe",
                         "#!/bin/sh\nprintf '%s' \"$*\" > '" + pasta.Arquivo("fzqn.txt") + "'\n");
  SessaoAtual().VersaoServidor = VersaoMaisNova();
  SessaoAtual().MsgServidor = "não mostrado";

  frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
  // Served in parts, the transfer waits and lets the window's events run: a
  // timer samples the label meanwhile.
  RespostaRoteiro emPartes;
  // Replaces the plain reply set by ServeArquivo with the same archive in parts. The digest stays
  // valid because the bytes are the same.
  emPartes.arquivo = pasta.Arquivo("fonte") + "/archive.zip";
  emPartes.pedacoBytes = 8000;
  emPartes.pausaPedacosMs = 30;
  servidor.Responde("/cotacoes/borvel.zip", emPartes);
  std::vector<std::string> vistos;
  QTimer amostra;
  amostra.setInterval(1);
  // This can fire only if the window lets events run during the download, since the test itself
  // runs no event loop meanwhile.
  QObject::connect(&amostra, &QTimer::timeout, [&] {
    if (janela.Label1->text() == "Baixando nova versão...") vistos.push_back(Texto(janela.Label1));
  });
  amostra.start();
  // Returns only after the whole download is done.
  janela.Timer1_Timer();
  amostra.stop();

  // Downloaded inside the tick; the install waits for the next one.
  EXPECT_FALSE(janela.Descarregado());
  EXPECT_FALSE(vistos.empty()) << "the label during the transfer";
  EXPECT_EQ(Texto(janela.Label1), "Download Completo!");
  EXPECT_TRUE(janela.Timer1->isActive());
  // The first tick has set the timer again, with a longer interval, for the install stage.
  EXPECT_EQ(janela.Timer1->interval(), 1000);
  // The window was zero wide during the check; it takes its visible size once there is something
  // to download.
  EXPECT_EQ(janela.width(), PixelsDeTwips(3195));
  EXPECT_EQ(janela.height(), PixelsDeTwips(2325));
  // Integer rounding to the nearest thousand: 60200 + 500 = 60700, and 60700 / 1000 gives 60.
  const std::string kb = std::to_string((tamanho + 500) / 1000);
  EXPECT_EQ(Texto(janela.lblt), "Recebidos " + kb + " KB de " + kb + " KB.");
  EXPECT_EQ(Texto(janela.lblp), "100%");
  EXPECT_EQ(janela.pb1->maximum(), tamanho);
  EXPECT_EQ(janela.pb1->value(), tamanho);
  // rfind with position 0 tests for a prefix. The rest of the text depends on the speed of the
  // run.
  EXPECT_EQ(Texto(janela.lbltr).rfind("Taxa de Transferência - ", 0), 0u);
  EXPECT_EQ(Texto(janela.lbltl).rfind("Tempo Restante - ", 0), 0u);
  EXPECT_FALSE(janela.lblt->isHidden());
  EXPECT_EQ(chamadas.menu, (std::vector<bool>{false}));
  EXPECT_FALSE(SessaoAtual().NewCot);
  // Marked before anything is replaced; the failure paths put this setting back to "Nao".
  EXPECT_EQ(LeConfig("Quorvex", "NewVersion", "Atualizando"), "Sim");
  EXPECT_EQ(teste::LeArquivo(exe), "versao antiga") << "nothing replaced before the install stage";

  janela.msReinicio = 1;
  // The second tick installs. The new content is in place when it returns, and the old program
  // stays beside it under a name ending in an exclamation mark.
  janela.Timer1_Timer();
  EXPECT_EQ(teste::LeArquivo(exe), novo);
  EXPECT_EQ(teste::LeArquivo(pasta.Arquivo("bin/borvel!")), "versao antiga");
  EXPECT_TRUE(janela.lblt->isHidden());
  EXPECT_TRUE(janela.Descarregado());
  EXPECT_EQ(janela.Resultado().fim, FimAtualizacao::Instalado);
  EXPECT_TRUE(SessaoAtual().Atualizando);
  EXPECT_EQ(chamadas.encerrou, 1);
  EXPECT_EQ(chamadas.restauradas.size(), 1u);
  EXPECT_TRUE(chamadas.anuncios.empty());
  EXPECT_TRUE(roteiro.Mostrados().empty()) << "no message besides the restart notice";
  // The restart notice is written by a process of its own: the file can be
  // there before its text is.
  EXPECT_TRUE(teste::EsperaAte([&] { return teste::LeArquivo(pasta.Arquivo("fzqn.txt")) == "0"; }))
      << teste::LeArquivo(pasta.Arquivo("fzqn.txt"));
}

TEST_F(FrmAtualizarTeste, ErroDeDownloadAvisaAbreOManualENaoEncerra) {
  RespostaRoteiro nao;
  nao.status = 404;
  servidor.Responde("/cotacoes/borvel.zip", nao);
  SessaoAtual().VersaoServidor = VersaoMaisNova();
  {
    // The inner block destroys the first window before the second is made, as at a new start of
    // the program.
    frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
    janela.Timer1_Timer();
    // Must come before the second window, whose closing would add another entry to the restored
    // timers.
    EsperaFechadoSemFim(janela);
    EXPECT_EQ(janela.Resultado().fim, FimAtualizacao::FalhaDownload);
  }
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Exclamacao);
  EXPECT_NE(roteiro.Mostrados()[0].texto.find("Arquivo Não Encontrado!"), std::string::npos);
  // Waits for the opener to record the address before reading it.
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos()[0], servidor.Base() + "/forum/manual");
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/borvel.zip"), 1u);

  // The next start does not fetch the failed version again.
  frmAtualizar outra(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
  // The offered version is still the newer one, yet the request count stays at 1: the failure is
  // remembered outside the window.
  outra.Timer1_Timer();
  EXPECT_TRUE(outra.Descarregado());
  EXPECT_EQ(servidor.ContaRequisicoes("/cotacoes/borvel.zip"), 1u);
  EXPECT_EQ(chamadas.encerrou, 0);
}

TEST_F(FrmAtualizarTeste, DigestErradoNaoInstalaNemEncerra) {
  // 64 characters is the right length for a SHA-256 in hexadecimal, so only the value is wrong and
  // not the form.
  ServeArquivo({{"borvel2", CabecalhoDesteSistema() + "adulterada"}}, std::string(64, 'b'));
  SessaoAtual().VersaoServidor = VersaoMaisNova();
  frmAtualizar janela(*this, roteiro, teste::BuscaDaMaquina(), false, nullptr, exe);
  janela.Timer1_Timer();
  EXPECT_EQ(Texto(janela.Label1), "Erro no Download!");
  // With the timer stopped, no install stage can follow.
  EXPECT_FALSE(janela.Timer1->isActive());
  EXPECT_EQ(janela.Resultado().fim, FimAtualizacao::DigestInvalido);
  EsperaFechadoSemFim(janela);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Exclamacao);
  // The rejected archive is removed, so a later run cannot find it and install it.
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/borvel.zip"));
}

}  // namespace
}  // namespace qv
