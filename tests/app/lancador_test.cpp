// The launcher: its load, its closing guard, the animation strip, the side
// menu and the starts; the off-line start opening chart window 1; and the
// screenshots of the launcher and of chart window 1 against stored images.
#include "support/caminhos_teste.h"
#include "app/janelas_notadas.h"
#include "app/controle_inet.h"
#include "chart/servicos_falsos.h"
#include "support/janela_do_registro.h"
#include "app/frm_cadastro.h"

#include "app/frm_login.h"
#include "app/janelas_grafico.h"
#include "app/partidas.h"
#include "app/passos_apos_pintura.h"
#include "app/programas_auxiliares.h"
#include "app/servico_login.h"
#include "chart/janela/frm_graphic1.h"
#include "common/abridor_falso.h"
#include "common/arquivo_texto.h"
#include "common/sessao.h"
#include "data/con_db.h"
#include "demo/gerador_demo.h"
#include "menus/despacho_menus.h"
#include "menus/figuras_botoes.h"
#include "menus/frm_menus.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/dialogos_roteiro.h"
#include "platform/espera_local.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>
#include "support/banco_minimo.h"
#include "support/busca_minima.h"

namespace qv::teste {
namespace {

namespace fs = std::filesystem;

void RodaEventos() {
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The stand-in browser's shell creates its file before it writes the line:
// a file is there only once a whole line is in it.
bool EsperaArquivo(const std::string& caminho) {
  const auto completo = [&] {
    const std::string texto = fs::exists(caminho) ? LeArquivo(caminho) : std::string();
    return !texto.empty() && texto.back() == '\n';
  };
  for (int i = 0; i < 400 && !completo(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return completo();
}

// The program around the launcher: the end is counted, another instance
// always runs (no message to a real agent), nothing is updated or created,
// and an outside program is only looked for unless a test says otherwise.
struct LancadorContado : ProgramaDoLancador {
  LancadorContado(int& encerrou, Dialogos& dialogos, ControleInet& inet, ProgramaDosAuxiliares& auxiliares)
      : ProgramaDoLancador(dialogos, inet, auxiliares), encerrou_(encerrou) {}
  bool GarantePrograma(const std::string& p, const std::string& z, const std::string& p2) override {
    return garante ? garante(p, z, p2) : ExisteArquivo(CaminhoPrograma(p));
  }
  bool AtualizaPrograma() override { return false; }
  void CriaPastas() override {}
  void EncerraPrograma() override { ++encerrou_; }
  bool OutraInstancia() override { return true; }
  std::function<bool(const std::string&, const std::string&, const std::string&)> garante;

 private:
  int& encerrou_;
};

// An access that sends nothing: the access window goes back to the launcher.
struct AcessoSemPedido : ServicoLogin {
  PedidoAcesso PreparaAcesso() override { return {}; }
};

class Lancador : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    JanGrafCarregada().fill(false);
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", "http://127.0.0.1:9");
    // The desktop's opener is a stand-in that notes what it was asked to open.
    abridor = pasta.Arquivo("abridor.sh");
    GravaArquivo(abridor, "#!/bin/sh\necho \"$1\" >> " + pasta.Arquivo("aberto.txt") + "\n");
    fs::permissions(abridor, fs::perms::owner_all);
    setenv("QUORVEX_XDG_OPEN", abridor.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("QUORVEX_XDG_OPEN");
    for (QWidget* j : QApplication::topLevelWidgets())
      if (j->objectName() == "frmCadastro" || j->objectName() == "frmLogin" || j->objectName() == "frmGraphic1") {
        if (auto* c = qobject_cast<frmCadastro*>(j)) c->LiberaFechamento = true;
        j->close();
      }
    RodaEventos();
    FechaDB();
  }

  ServicosLancador Servicos() { return {login, programa, *janelas, dialogos, comunidade, banco_, teste::BuscaDaMaquina(), escolha, inet}; }
  QPointer<frmCadastro> Carrega() {
    QPointer<frmCadastro> l = new frmCadastro(Servicos());
    return l;
  }

  teste::BancoMinimo banco_;
  PastaTemporaria pasta;
  std::string abridor;
  int encerrou = 0;
  DialogosRoteiro dialogos;
  ControleInet inet;
  AuxiliaresDoProcesso auxiliares;
  LancadorContado programa{encerrou, dialogos, inet, auxiliares};
  AcessoSemPedido login;
  JanelasNotadas notadas;
  ComunidadeNotada comunidade;
  EscolhaNotada escolha;
  JanelasDoPrograma* janelas = &notadas;
};

TEST_F(Lancador, CargaAbreOBancoERecusaOFechamento) {
  QPointer<frmCadastro> l = Carrega();
  ASSERT_FALSE(l->Descarregado());
  EXPECT_TRUE(ConexaoDB().Aberto());
  EXPECT_EQ(l->windowTitle(), "Quorvex");
  EXPECT_EQ(l->lGraf->text(), "G1");
  EXPECT_EQ(l->lblTexto->text(), "Escolha abaixo a sua opção de acesso:");
  EXPECT_TRUE(l->lblVersao->text().startsWith("Versão "));
  EXPECT_FALSE(l->cmdZQBroker->isHidden());
  EXPECT_EQ(l->cmdZQBroker->x(), l->cmdOnline->geometry().right() + 1 + 3);
  l->show();
  EXPECT_FALSE(l->close());
  RodaEventos();
  ASSERT_TRUE(l);
  EXPECT_TRUE(l->isVisible());
}

// Started by the program, the launcher shows before the databases open:
// they open once it has been painted, or at a command that comes first. A
// main database that is not in order is dealt with by the load, as always.
TEST_F(Lancador, NaPartidaOBancoAbreDepoisDaPinturaOuNoPrimeiroComando) {
  enum class Caso { Pintura, Comando, BancoVazio };
  for (const Caso caso : {Caso::Pintura, Caso::Comando, Caso::BancoVazio}) {
    SCOPED_TRACE(static_cast<int>(caso));
    ASSERT_TRUE(ConDB(banco_, ""));
    FechaDB();
    if (caso == Caso::BancoVazio) GravaArquivo(CaminhoPrograma("borvel.mdb"), "");
    QPointer<frmCadastro> l = new frmCadastro(Servicos(), nullptr, true);
    ASSERT_FALSE(l->Descarregado());
    EXPECT_EQ(ConexaoDB().Aberto(), caso == Caso::BancoVazio);
    EXPECT_EQ(l->lblTexto->text(), "Escolha abaixo a sua opção de acesso:");
    if (caso == Caso::Comando) {
      l->lblGraf_Click(-1);  // no item: nothing but the load's own step
      EXPECT_TRUE(ConexaoDB().Aberto());
    } else {
      l->show();
      for (int i = 0; i < 200 && !ConexaoDB().Aberto(); ++i) {
        RodaEventos();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      EXPECT_TRUE(ConexaoDB().Aberto());
    }
    EXPECT_EQ(ConexaoDB().Caminho(), CaminhoPrograma("borvel.mdb"));
    l->LiberaFechamento = true;
    l->close();
    RodaEventos();
  }
}

// While the launcher waits for the user, the chart window's warm-up runs one
// step per turn of the event loop once the launcher is painted, until it
// says nothing is left; a chart window that opened ends it, and the
// launcher's end lets go of what it holds.
TEST_F(Lancador, AquecimentoDaJanela1CorreAposAPinturaEParaComAJanela) {
  for (const bool abreJanela : {false, true}) {
    SCOPED_TRACE(abreJanela);
    notadas.aquecimentos = 0;
    notadas.passosAquecimento = 40;
    JanGrafCarregada()[1] = false;
    QPointer<frmCadastro> l = Carrega();
    EXPECT_EQ(notadas.aquecimentos, 0) << "nothing before the first paint";
    EXPECT_FALSE(l->lblGraf[0]->testAttribute(Qt::WA_SetCursor)) << "the menu's hand comes after the first paint";
    l->show();
    for (int i = 0; i < 200 && notadas.aquecimentos == 0; ++i) {
      RodaEventos();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GT(notadas.aquecimentos, 0);
    for (QLabel* item : l->lblGraf) EXPECT_EQ(item->cursor().shape(), Qt::PointingHandCursor);
    if (abreJanela) {
      JanGrafCarregada()[1] = true;
      const int ate = notadas.aquecimentos;
      for (int i = 0; i < 20; ++i) RodaEventos();
      EXPECT_LE(notadas.aquecimentos, ate + 1) << "at most the step already asked for";
    } else {
      for (int i = 0; i < 200 && notadas.aquecimentos < 40; ++i) RodaEventos();
      EXPECT_EQ(notadas.aquecimentos, 40);
      for (int i = 0; i < 20; ++i) RodaEventos();
      EXPECT_EQ(notadas.aquecimentos, 40) << "no step after the last";
    }
    EXPECT_TRUE(notadas.pedidos.empty());
    notadas.encerramentosAquecimento = 0;
    l->LiberaFechamento = true;
    l->close();
    RodaEventos();
    EXPECT_TRUE(l.isNull());
    EXPECT_EQ(notadas.encerramentosAquecimento, 1) << "what a step holds goes with the launcher";
  }
  JanGrafCarregada()[1] = false;
}

// The start's file chores run once, after the launcher's first paint and
// before what that paint lets run, or before the action of a control used
// first, or at once when the launcher unloads itself unseen.
TEST_F(Lancador, PassosDaPartidaCorremUmaVezAposAPinturaOuAntesDoComando) {
  enum class Caso { Pintura, Menu, OffLine, Sair, Descarregado };
  for (const Caso caso : {Caso::Pintura, Caso::Menu, Caso::OffLine, Caso::Sair, Caso::Descarregado}) {
    SCOPED_TRACE(static_cast<int>(caso));
    ASSERT_TRUE(ConDB(banco_, ""));
    FechaDB();
    notadas.aquecimentos = 0;
    notadas.pedidos.clear();
    // What had run when the chore ran: the database's opening, a warm-up step.
    std::vector<std::string> vistos;
    AdiaParaAposPintura([&] {
      vistos.push_back(std::string(ConexaoDB().Aberto() ? "banco" : "-") + (notadas.aquecimentos ? " aquecida" : ""));
    });
    JanGrafCarregada()[1] = caso == Caso::Descarregado;
    if (caso == Caso::Descarregado) {
      MostraCadastro(Servicos());
      EXPECT_EQ(vistos, std::vector<std::string>{"-"});
      RodaEventos();
      JanGrafCarregada()[1] = false;
      continue;
    }
    QPointer<frmCadastro> l = new frmCadastro(Servicos(), nullptr, true);
    EXPECT_TRUE(vistos.empty()) << "nothing before the paint or a command";
    switch (caso) {
      case Caso::Pintura:
        l->show();
        for (int i = 0; i < 200 && !ConexaoDB().Aberto(); ++i) {
          RodaEventos();
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(ConexaoDB().Aberto());
        l->lblGraf_Click(-1);
        break;
      case Caso::Menu:
        l->lblGraf_Click(-1);
        break;
      case Caso::OffLine:
        l->cmdTestar_Click();
        break;
      default:
        l->cmdSair_Click();
        break;
    }
    EXPECT_EQ(vistos, std::vector<std::string>{"-"}) << "once, ahead of the database and the warm-up";
    EXPECT_EQ(encerrou, caso == Caso::Sair ? 1 : 0);
    EXPECT_EQ(notadas.pedidos.empty(), caso != Caso::OffLine) << "the action itself still ran";
    if (l) {
      l->LiberaFechamento = true;
      l->close();
    }
    RodaEventos();
    FechaDB();
  }
}

TEST_F(Lancador, ComAJanela1JaCriadaDescarregaSemAbrirOBanco) {
  JanGrafCarregada()[1] = true;
  QPointer<frmCadastro> l = Carrega();
  EXPECT_TRUE(l->Descarregado());
  EXPECT_FALSE(ConexaoDB().Aberto());
  EXPECT_FALSE(fs::exists(CaminhoPrograma("borvel.mdb")));
  RodaEventos();
  EXPECT_TRUE(l.isNull());
}

TEST_F(Lancador, AnimacaoVaiAoCentroEVolta) {
  QPointer<frmCadastro> l = Carrega();
  auto visiveis = [&] {
    std::vector<int> v;
    for (int i = 0; i < 17; ++i)
      if (!l->imgAni[i]->isHidden()) v.push_back(i);
    return v;
  };
  for (int i = 0; i < 17; ++i) l->imgAni[i]->setVisible(false);
  std::vector<int> intervalos;
  for (int passo = 0; passo < 17; ++passo) {
    l->TimerB_Timer();
    intervalos.push_back(l->TimerB->interval());
    const int k = passo <= 8 ? passo : 17 - passo;
    const std::vector<int> esperado = k == 8 ? std::vector<int>{8} : std::vector<int>{k, 16 - k};
    EXPECT_EQ(visiveis(), esperado) << "tag " << passo;
    // Each step shown has its picture: a disc whose green deepens towards the centre.
    for (int i : esperado) {
      const int tom = 90 + (i <= 8 ? i : 16 - i) * 18;
      EXPECT_EQ(l->imgAni[i]->pixmap().toImage().pixelColor(7, 7), QColor(0, tom, 60 + tom / 2)) << i;
    }
  }
  EXPECT_EQ(l->TagTimerB, "0");
  EXPECT_EQ(intervalos, (std::vector<int>{100, 80, 80, 80, 80, 80, 80, 80, 750, 750, 80, 80, 80, 80, 80, 80, 80}));
}

TEST_F(Lancador, MenuLateral) {
  const std::vector<std::string> legendas = {"Gráficos", "Cotações", "Boleta\u00A0Click", "Robôs",
                                             "Sair",     "Site",     "",                  "VUD-MLP"};
  {
    QPointer<frmCadastro> l = Carrega();
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(LegendaMenuLateral(i), legendas[i]);
      EXPECT_EQ(l->lblGraf[i]->text().trimmed().toStdString(), legendas[i]);
    }
    // Site: the maker's site through the desktop's opener; the launcher stays.
    l->lblGraf_Click(5);
    EXPECT_TRUE(EsperaArquivo(pasta.Arquivo("aberto.txt")));
    EXPECT_TRUE(l);
  }
  RodaEventos();
  struct Caso {
    int item;
    bool mlp, broker, simulador;
  };
  for (const Caso& c : {Caso{0, false, false, false}, Caso{3, false, true, false}, Caso{2, false, true, true},
                        Caso{7, true, false, false}}) {
    SessaoAtual() = Sessao{};
    std::vector<std::string> garantidos;
    programa.garante = [&](const std::string& p, const std::string& z, const std::string& p2) {
      garantidos.push_back(p + " " + z + " " + p2);
      return false;
    };
    QPointer<frmCadastro> l = Carrega();
    l->lblGraf_Click(c.item);
    RodaEventos();
    EXPECT_TRUE(l.isNull()) << c.item << ": every start unloads the launcher";
    frmLogin* login = LoginAtual();
    ASSERT_NE(login, nullptr) << c.item;
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->MLPlog, c.mlp) << c.item;
    EXPECT_EQ(login->windowTitle() == "VUD Exclusivo - MLP OFF-LINE", c.mlp) << c.item;
    EXPECT_EQ(SessaoAtual().ModoBroker[0], c.broker) << c.item;
    EXPECT_EQ(SessaoAtual().ModoBroker[1], c.simulador) << c.item;
    EXPECT_EQ(garantidos, c.simulador ? std::vector<std::string>{"ZQSIM.exe zqsim.zip ZQSIM2.exe"}
                                      : std::vector<std::string>{});
    EXPECT_TRUE(SessaoAtual().URLCot[0]);
    login->close();
    RodaEventos();
  }
  programa.garante = nullptr;  // `garantidos` ends with the loop
}

TEST_F(Lancador, CancelarOLoginSemJanelaDeGraficoEncerraOPrograma) {
  // Cancel (or the window's X, which runs the same rule) leaves the session
  // off-line: with a chart window in the process the charts go on, without
  // one the program ends. A close by code (the login's own steps) is no
  // cancel.
  struct Caso {
    bool comGrafico, cancela;
    int encerra;
  };
  for (const Caso& c : {Caso{false, true, 1}, Caso{true, true, 0}, Caso{false, false, 0}}) {
    encerrou = 0;
    SessaoAtual().ModoTeste.clear();
    auto grafico = std::make_unique<QWidget>();
    if (c.comGrafico) grafico->setObjectName("frmGraphic1");
    QPointer<frmLogin> login = MostraLogin(Servicos(), false);
    ASSERT_TRUE(login);
    if (c.cancela)
      login->cmdCancel->click();
    else
      login->close();
    RodaEventos();
    EXPECT_TRUE(login.isNull()) << c.comGrafico << c.cancela;
    EXPECT_EQ(encerrou, c.encerra) << c.comGrafico << c.cancela;
    EXPECT_EQ(SessaoAtual().ModoTeste == "Teste", c.cancela) << c.comGrafico << c.cancela;
  }
}

TEST_F(Lancador, SairApagaSoOBatimentoDaPropriaJanela) {
  SessaoAtual().NumJanela = 2;
  GravaConfig("Quorvex", "GrafAbert", "1", "10");
  GravaConfig("Quorvex", "GrafAbert", "2", "20");
  QPointer<frmCadastro> l = Carrega();
  l->lblGraf_Click(4);
  RodaEventos();
  EXPECT_TRUE(l.isNull());
  EXPECT_EQ(encerrou, 1);
  EXPECT_FALSE(ConexaoDB().Aberto());
  EXPECT_EQ(LeConfig("Quorvex", "GrafAbert", "2"), "");
  EXPECT_EQ(LeConfig("Quorvex", "GrafAbert", "1"), "10");
}

TEST_F(Lancador, CotacoesIniciaOProgramaPresenteOuAvisaEAbreOContato) {
  DialogosRoteiro& roteiro = dialogos;
  {
    QPointer<frmCadastro> l = Carrega();
    l->lblGraf_Click(1);
    ASSERT_EQ(roteiro.Mostrados().size(), 1u);
    EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Erro Função Não Encontrada");
    EXPECT_EQ(roteiro.Mostrados()[0].icone, IconeMsg::Critico);
    ASSERT_TRUE(EsperaArquivo(pasta.Arquivo("aberto.txt")));
    EXPECT_EQ(LeArquivo(pasta.Arquivo("aberto.txt")), "http://127.0.0.1:9/borvel/default.asp?Page=contato\n");
    EXPECT_TRUE(l);
    EXPECT_EQ(encerrou, 0);
  }
  const std::string marca = pasta.Arquivo("zqbook.txt");
  GravaArquivo(CaminhoPrograma("zqbook.exe"), "#!/bin/sh\necho \"$1\" > " + marca + "\n");
  fs::permissions(CaminhoPrograma("zqbook.exe"), fs::perms::owner_all);
  QPointer<frmCadastro> l = Carrega();
  l->lblGraf_Click(1);
  ASSERT_TRUE(EsperaArquivo(marca));
  EXPECT_EQ(encerrou, 1);
  EXPECT_EQ(roteiro.Mostrados().size(), 1u);
}

// A choice of the user while the launcher waits for a silent service (a
// step of the self-test, the program the Cotações item fetches) does not
// run inside the wait: it ends the wait and runs once the step is over,
// with nothing told about the fetch given up. A self-test tick that comes
// during the program's fetch runs no step.
TEST_F(Lancador, EscolhaDuranteEsperaDoServicoEncerraAEsperaERodaDepois) {
  ServidorWebTeste servidor;
  RespostaRoteiro calado;
  calado.atrasoMs = 20000;
  servidor.Responde("/teste.asp", calado);
  servidor.Responde("/cotacoes/zqbookb.zip", calado);
  GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
  SessaoAtual().ModoInternet[0] = 1;
  programa.garante = [this](const std::string& p, const std::string& z, const std::string& p2) {
    return programa.ProgramaDoLancador::GarantePrograma(p, z, p2);
  };
  enum class Espera { AutoTeste, Cotacoes };
  for (const Espera espera : {Espera::AutoTeste, Espera::Cotacoes}) {
    SCOPED_TRACE(espera == Espera::AutoTeste ? "self-test" : "Cotações");
    const std::string caminho = espera == Espera::AutoTeste ? "/teste.asp" : "/cotacoes/zqbookb.zip";
    const size_t antes = servidor.ContaRequisicoes(caminho);
    const size_t testesAntes = servidor.ContaRequisicoes("/teste.asp");
    encerrou = 0;
    QPointer<frmCadastro> l = Carrega();
    l->Timer1->setInterval(1);
    bool clicou = false, naEspera = false, vivo = false;
    int encerrouNoClique = -1;
    size_t testesNoClique = 0;
    QString relatorioNoClique;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
      if (clicou || !l || servidor.ContaRequisicoes(caminho) == antes) return;
      if (espera == Espera::Cotacoes && !l->Timer1->isActive()) {
        l->FazTeste();  // its ticks come during the program's fetch
        return;
      }
      clicou = true;
      if (espera == Espera::Cotacoes) {
        EsperaAte([] { return false; }, 50);  // the self-test's ticks come meanwhile
        testesNoClique = servidor.ContaRequisicoes("/teste.asp");
        relatorioNoClique = l->txtTeste->toPlainText();
      }
      naEspera = EmEsperaLocal();
      l->cmdSair->click();
      vivo = !l.isNull();
      encerrouNoClique = encerrou;
    });
    vigia.start(20);
    const auto inicio = std::chrono::steady_clock::now();
    if (espera == Espera::AutoTeste)
      l->FazTeste();
    else
      l->lblGraf_Click(1);
    EXPECT_TRUE(EsperaAte([&] { return l.isNull(); }));
    vigia.stop();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    ASSERT_TRUE(clicou);
    EXPECT_TRUE(naEspera);
    EXPECT_TRUE(vivo);
    EXPECT_EQ(encerrouNoClique, 0);  // not run inside the wait
    EXPECT_EQ(encerrou, 1);          // run after it
    EXPECT_LT(ms, 10000);            // far below the peer's 20 s
    EXPECT_EQ(servidor.ContaRequisicoes(caminho), antes + 1);
    EXPECT_TRUE(dialogos.Mostrados().empty());
    if (espera == Espera::Cotacoes) {
      EXPECT_EQ(testesNoClique, testesAntes);
      EXPECT_EQ(relatorioNoClique, "Testando Porta 80:\n");
    }
    RodaEventos();
  }
  servidor.LiberaAtrasos();
}

TEST_F(Lancador, PartidaOnlineInstalaOBancoReservaSemSubstituir) {
  {
    // Both present: neither changes its name.
    QPointer<frmCadastro> l = Carrega();  // its load made borvel.mdb
    ASSERT_TRUE(fs::exists(CaminhoPrograma("borvel.mdb")));
    GravaArquivo(CaminhoPrograma("borvel2.mdb"), "reserva");
    l->cmdOnline_Click();
    EXPECT_EQ(LeArquivo(CaminhoPrograma("borvel2.mdb")), "reserva");
  }
  RodaEventos();
  // Only the spare: it becomes the main database.
  QPointer<frmCadastro> l = Carrega();
  FechaDB();
  fs::remove(CaminhoPrograma("borvel.mdb"));
  l->cmdOnline_Click();
  EXPECT_EQ(LeArquivo(CaminhoPrograma("borvel.mdb")), "reserva");
  EXPECT_FALSE(fs::exists(CaminhoPrograma("borvel2.mdb")));
}

TEST_F(Lancador, AutoTesteMostraORelatorioInteiroEParaNaPartidaOnline) {
  ServidorWebTeste servidor;
  RespostaRoteiro um;
  um.corpo = "1";
  servidor.Responde("/teste.asp", um);
  GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
  SessaoAtual().ModoInternet[0] = 1;
  QPointer<frmCadastro> l = Carrega();
  l->Timer1->setInterval(1);
  EXPECT_TRUE(!l->txtTeste || !l->txtTeste->isVisibleTo(l));
  l->FazTeste();
  ASSERT_TRUE(l->txtTeste);
  EXPECT_TRUE(l->txtTeste->isVisibleTo(l));
  EXPECT_EQ(l->txtTeste->toPlainText(), "Testando Porta 80:\n");
  // The box lies over the animation strip it covers.
  QWidget* sobre = l->childAt(l->imgAni[8]->geometry().center());
  EXPECT_TRUE(sobre == l->txtTeste || l->txtTeste->isAncestorOf(sobre));
  ASSERT_TRUE(EsperaAte([&] { return !l->Timer1->isActive(); }));
  // The box holds the report as a whole, once, not line after line appended.
  std::string esperado;
  for (const char* porta : {"80", "443"}) {
    esperado += std::string("Testando Porta ") + porta + ":\n";
    for (int k = 1; k <= 6; ++k) esperado += "Teste " + std::to_string(k) + " ... OK\n";
    esperado += "\n";
  }
  EXPECT_EQ(l->txtTeste->toPlainText().toStdString(), esperado + "Fim");

  // Over again, then an on-line start half-way: the partial text stays and
  // no further step runs.
  l->FazTeste();
  ASSERT_TRUE(EsperaAte([&] { return l->txtTeste->toPlainText().contains("Teste 2 ... OK"); }));
  l->cmdOnline_Click();
  ASSERT_TRUE(l);
  EXPECT_FALSE(l->Timer1->isActive());
  const QString parcial = l->txtTeste->toPlainText();
  EXPECT_FALSE(parcial.contains("Fim"));
  const size_t pedidos = servidor.Requisicoes().size();
  EsperaAte([] { return false; }, 50);
  if (l) {
    EXPECT_EQ(l->txtTeste->toPlainText(), parcial);
  }
  EXPECT_EQ(servidor.Requisicoes().size(), pedidos);
}

TEST(SessaoFeeder, CamposDoTextoDoFeeder) {
  struct Caso {
    std::string texto;
    std::vector<std::string> campos;
  };
  for (const Caso& c : {
           Caso{"ABCDEffffGH,hash,host,80,rota,extra,x", {"ABCDEGH", "hash", "host", "80", "rota", "extra,x"}},
           // Fewer fields: those without a following "," keep their values.
           Caso{"tok01____,hash,resto", {"tok01", "hash", "H", "P", "R", "resto"}},
       }) {
    SessaoAtual() = Sessao{};
    Sessao& s = SessaoAtual();
    s.HostServidor = "H";
    s.PortaServidor = "P";
    s.RotaServidor = "R";
    LeSessaoFeeder(c.texto);
    EXPECT_EQ(std::vector<std::string>({s.TokenSessao, s.HashLogin, s.HostServidor, s.PortaServidor, s.RotaServidor,
                                        s.ExtraServidor}),
              c.campos)
        << c.texto;
  }
}

// ---------------------------------------------------------------------------
// The off-line start and the screenshots.

class PartidaOffline : public Lancador {
 protected:
  void SetUp() override {
    Lancador::SetUp();
    servicos.Completo();
    janelas = &qt;
    ASSERT_TRUE(demo::CriaBancoDemo(CaminhoPrograma("borvel.mdb"), "20240628").ok);
  }
  // Chart window 1 of the off-line start, built with the least services.
  ServicosMinimos servicos;
  JanelasDoProgramaQt qt{servicos};
};

// Differences of anti-aliasing aside, the images must match: at most 0.5 %
// of the pixels may differ by more than a faint shade. QUORVEX_GRAVA_IMAGENS=1
// writes the stored images anew (to be looked at before they are committed).
void ComparaComImagem(QImage imagem, const std::string& nome) {
  const std::string caminho = std::string(QUORVEX_TEST_DATA) + "/" + nome;
  imagem = imagem.convertToFormat(QImage::Format_RGB32);
  if (std::getenv("QUORVEX_GRAVA_IMAGENS")) {
    ASSERT_TRUE(imagem.save(QString::fromStdString(caminho)));
    return;
  }
  QImage guardada(QString::fromStdString(caminho));
  ASSERT_FALSE(guardada.isNull()) << caminho;
  guardada = guardada.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(imagem.size(), guardada.size()) << nome;
  int diferentes = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) {
      const QRgb a = imagem.pixel(x, y), b = guardada.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 48 || std::abs(qGreen(a) - qGreen(b)) > 48 || std::abs(qBlue(a) - qBlue(b)) > 48)
        ++diferentes;
    }
  EXPECT_LE(diferentes, imagem.width() * imagem.height() / 200) << nome;
}

// Chart window 1 as the off-line start left it, settled, at the stored
// picture's size.
void ComparaJanela1ComImagem(const Registro& servicos) {
  frmGraphic1* j = JanelaDoRegistro(servicos, 1);
  ASSERT_NE(j, nullptr);
  // A shown window is brought inside its screen again a moment later; the
  // picture's size is set once that is over, however slow the machine.
  QElapsedTimer assentada;
  assentada.start();
  while (assentada.elapsed() < 1200) QApplication::processEvents(QEventLoop::AllEvents, 50);
  j->resize(900, 560);
  j->Timer1_Timer();  // the deferred zoom's tick: the newest bars on their scale
  RodaEventos();
  ComparaComImagem(j->grab().toImage(), "janela1.png");
}

TEST_F(PartidaOffline, OfflineAbreAJanela1ComOIbov) {
  QPointer<frmCadastro> l = Carrega();
  l->show();
  l->cmdTestar_Click();
  RodaEventos();
  EXPECT_TRUE(l.isNull());
  frmGraphic1* j = JanelaDoRegistro(servicos, 1);
  ASSERT_NE(j, nullptr);
  EXPECT_TRUE(j->isVisible()) << "the window's second stage shows it";
  EXPECT_TRUE(JanGrafCarregada()[1]);
  EXPECT_TRUE(JanGrafAberta()[1]);
  EXPECT_EQ(j->TagFerramentas, "1");
  EXPECT_EQ(j->TagTicker, "IBOV");
  EXPECT_EQ(j->Serie().n(), 753) << "daily, with corrections and without the maximum history: the newest 753 days";
  EXPECT_EQ(j->Serie().Dia(j->Serie().n()), 20240628);
  EXPECT_TRUE(j->windowTitle().startsWith("IBOV (D) - "));
  EXPECT_FALSE(Visivel("mnuManuOutros", 2));
  EXPECT_EQ(SessaoAtual().ModoTeste, "Teste");
  EXPECT_TRUE(ConexaoDB().Aberto()) << "the launcher's connection stays for the session";
}

// The chart window's warm-up done to its end leaves no window in sight, no
// file or setting behind; the toolbar pictures it keeps are the ones drawn
// afresh; and the off-line start after it opens the same chart window.
TEST_F(PartidaOffline, AquecimentoNaoDeixaRastroEAJanela1AbreIgual) {
  namespace fs = std::filesystem;
  auto retrato = [] {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> r;
    for (const std::string& raiz : {CaminhoPrograma(""), fs::path(ArquivoConfig()).parent_path().string()})
      for (const auto& e : fs::recursive_directory_iterator(raiz))
        // A WAL database's -shm index is shared memory that readers write
        // their read marks into: a read alone can touch its time. A write
        // shows in the database or its -wal.
        if (e.is_regular_file() && !e.path().string().ends_with("-shm"))
          r[e.path().string()] = {e.file_size(), e.last_write_time()};
    return r;
  };
  const auto antes = retrato();
  const QWidgetList janelas = QApplication::topLevelWidgets();
  int passos = 0;
  while (qt.AqueceJanela1()) ASSERT_LT(++passos, 1000);
  RodaEventos();
  // Chart window 1's controls, made ahead, are the only new windows: hidden,
  // unnamed and without a native window, until the start adopts them. The
  // window itself keeps its picture in the window system, at the screen's
  // size; its menus have none. The wait pointer it made over its native
  // window is not left on it.
  int graficos = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (!janelas.contains(w)) {
      EXPECT_FALSE(w->isVisible());
      EXPECT_TRUE(w->objectName().isEmpty()) << w->objectName().toStdString();
      EXPECT_FALSE(w->testAttribute(Qt::WA_WState_Created)) << w->metaObject()->className();
      if (qobject_cast<frmGraphic1*>(w)) {
        ++graficos;
        ASSERT_NE(w->backingStore(), nullptr);
        EXPECT_EQ(w->backingStore()->size(), w->screen()->availableGeometry().size());
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
      }
    }
  EXPECT_EQ(graficos, 1);
  EXPECT_EQ(retrato(), antes);
  for (int i = 1; i <= kFigurasBotoes; ++i)
    EXPECT_EQ(FiguraBotao(i).pixmap(QSize(kLadoFiguraBotao, kLadoFiguraBotao)).toImage(),
              ImagemFiguraBotao(i, kLadoFiguraBotao))
        << i;
  EXPECT_FALSE(qt.AqueceJanela1()) << "done once per process";

  QPointer<frmCadastro> l = Carrega();
  l->show();
  l->cmdTestar_Click();
  RodaEventos();
  frmGraphic1* j = JanelaDoRegistro(servicos, 1);
  ASSERT_NE(j, nullptr);
  EXPECT_TRUE(j->isVisible());
  EXPECT_EQ(j->TagTicker, "IBOV");
  EXPECT_EQ(j->Serie().n(), 753);
  ComparaJanela1ComImagem(servicos);
}

TEST_F(PartidaOffline, ImagensDoLancadorEDaJanela1) {
  QPointer<frmCadastro> l = Carrega();
  l->lblVersao->setText("Versão 0.0.0");
  ComparaComImagem(l->grab().toImage(), "lancador.png");
  l->cmdTestar_Click();
  RodaEventos();
  ComparaJanela1ComImagem(servicos);
}

}  // namespace
}  // namespace qv::teste
