// The commands that lead chart window 1 of the program, as its composition
// root builds it, to and from the service: the connection switch reached by
// Alt+Backspace on the focused control (the question answered, and the
// window, the menu container and the session following the new mode), and
// the analysis comment of the symbol fetched from the product's site.
#include "main/raiz_borvel.h"
#include "support/janela_do_registro.h"

#include "app/frm_cadastro.h"
#include "app/janelas_grafico.h"
#include "chart/carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "common/abridor_falso.h"
#include "common/navegador.h"
#include "common/sessao.h"
#include "common/servico_acoes.h"
#include "menus/chave_conexao.h"
#include "menus/despacho_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "support/espera_eventos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AguardaEventos;

using teste::AmbienteCarga;
using teste::GeraHistorico;

// Alt+Backspace where the window system sends it: to the focused control.
void AltBackspace() {
  QWidget* foco = QApplication::focusWidget();
  ASSERT_TRUE(foco);
  QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Backspace, Qt::AltModifier);
  QApplication::sendEvent(foco, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Backspace, Qt::AltModifier);
  QApplication::sendEvent(foco, &solta);
}

class NavegadorGravado : public NavegadorInterno {
 public:
  void Abre(const std::string& titulo, const std::string& url) override { abertos.emplace_back(titulo, url); }
  std::vector<std::pair<std::string, std::string>> abertos;
};

class ConexaoJanela : public testing::Test {
 protected:
  void Abre(const std::string& modoTeste) {
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    // The intraday replies cached while on-line: two intervals of the
    // symbol shown, one of another symbol.
    for (const char* chave : {"IBOV-Intraday15", "IBOV-Intraday5", "PETR4-Intraday1"})
      GravaConfig(kAplicacao, "Graficos", chave, "x");
    GravaConfig(kAplicacao, "Pref", "mnuNoticias", "True");
    SessaoAtual().ModoTeste = modoTeste;
    SessaoAtual().NumJanela = 1;
    raiz_ = MontaRaizBorvel(&dialogos_);
    // The pages the program would show in its browser are recorded: chart
    // window 1, built next, receives this one.
    raiz_->Servicos().Retira<NavegadorInterno>();
    raiz_->Servicos().Registra<NavegadorInterno>(navegador_);
    raiz_->Janelas().CriaJanela1();
    j_ = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    ASSERT_TRUE(j_);
    ASSERT_TRUE(AguardaEventos([this] { return j_->Coordenacao() && j_->Coordenacao()->Inicio().InicioConcluido; }));
    ASSERT_TRUE(AguardaEventos([this] { return !j_->findChild<QTimer*>("Timer1")->isActive(); }));
    j_->activateWindow();
    j_->findChild<QWidget*>("P")->setFocus();
    QApplication::processEvents();
  }
  void TearDown() override {
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmCadastro" || t->objectName() == "frmLogin") delete t;
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }
  bool BotaoNoticiasHabilitado() const {
    for (QAction* a : j_->findChild<QToolBar*>("tbrBotoes")->actions())
      if (a->data().toString() == "news") return a->isEnabled();
    return false;
  }
  QStringList Itens(QComboBox* c) const {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }

  NavegadorGravado navegador_;
  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  std::unique_ptr<RaizBorvel> raiz_;
  frmGraphic1* j_ = nullptr;
};

// On-line: the caption offers to disconnect; No changes nothing; Yes takes
// the window off-line in place, without touching the stored news-bar choice.
TEST_F(ConexaoJanela, OnlineWindowGoesOfflineInPlace) {
  Abre("");
  SessaoAtual().TokenSessao = "tok";
  SessaoAtual().Log_CPF = "123";
  SessaoAtual().ModoInternet[0] = 4;
  ASSERT_EQ(LegendaCanonica("mnuArquivo", 0), kLegendaDesconectar);
  j_->LigaTimerQM(60000);  // the live quotes running

  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  AltBackspace();
  QApplication::processEvents();
  ASSERT_FALSE(dialogos_.Mostrados().empty());
  EXPECT_EQ(dialogos_.Mostrados().back().titulo, "Desconectar (OFF-LINE)");
  EXPECT_EQ(LegendaCanonica("mnuArquivo", 0), kLegendaDesconectar);
  EXPECT_EQ(SessaoAtual().TokenSessao, "tok");

  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  AltBackspace();
  ASSERT_TRUE(AguardaEventos([] { return LegendaCanonica("mnuArquivo", 0) == kLegendaConectar; }));
  EXPECT_EQ(teste::JanelaDoRegistro(raiz_->Servicos(), 1), j_) << "the window stays open";
  EXPECT_EQ(j_->property("shpON0").toString(), "vermelho");
  EXPECT_FALSE(j_->findChild<QTimer*>("TimerQM")->isActive());
  EXPECT_FALSE(Habilitado("mnuArquivo", 24));
  EXPECT_FALSE(Habilitado("mnuArquivo", 25));
  EXPECT_FALSE(Visivel("mnuManuOutros", 2));
  EXPECT_FALSE(BotaoNoticiasHabilitado());
  EXPECT_EQ(Tag("mnuArquivo", 0), "");
  EXPECT_EQ(SessaoAtual().TokenSessao, "");
  EXPECT_EQ(SessaoAtual().Log_CPF, "");
  EXPECT_EQ(SessaoAtual().ModoInternet[0], 0);
  EXPECT_FALSE(SessaoAtual().Descon[0]);
  EXPECT_EQ(SessaoAtual().ModoTeste, "Teste");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "mnuNoticias"), "True");
  // Only the cached intervals of the symbol shown stay on offer.
  EXPECT_EQ(Itens(j_->findChild<QComboBox*>("cboPeriodo")), QStringList({"Diário", "Semanal", "Mensal", "Intraday"}));
  EXPECT_EQ(Itens(j_->findChild<QComboBox*>("cboIntra")), QStringList({"5", "15"}));
  EXPECT_TRUE(j_->findChild<QRadioButton*>("optPeriodo3")->isEnabled());
}

// The service ends the session while a request runs: off-line with no
// question, once the event that saw it has returned.
TEST_F(ConexaoJanela, LostSessionGoesOfflineWithoutAsking) {
  Abre("");
  ProgramaDaBusca& busca = raiz_->Servicos().Servico<ProgramaDaBusca>();
  SessaoAtual().Descon[0] = true;
  busca.ConectarJanela1();
  EXPECT_EQ(LegendaCanonica("mnuArquivo", 0), kLegendaDesconectar) << "nothing inside the event";
  ASSERT_TRUE(AguardaEventos([] { return LegendaCanonica("mnuArquivo", 0) == kLegendaConectar; }));
  for (const DialogoMostrado& d : dialogos_.Mostrados())
    EXPECT_NE(d.botoes, BotoesMsg::SimNao) << "asked: " << d.titulo;
  EXPECT_FALSE(SessaoAtual().Descon[0]);
}

// Off-line: the caption offers to connect; Yes closes window 1 without its
// exit question and runs the launcher's on-line start, which asks for the
// login; the process goes on.
TEST_F(ConexaoJanela, OfflineWindowReconnectsThroughTheLauncher) {
  Abre("Teste");
  ASSERT_EQ(LegendaCanonica("mnuArquivo", 0), kLegendaConectar);
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  AltBackspace();
  ASSERT_TRUE(AguardaEventos([this] { return teste::JanelaDoRegistro(raiz_->Servicos(), 1) == nullptr; }));
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u) << "no exit question";
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Conectar (ON-LINE)");
  EXPECT_FALSE(JanGrafCarregada()[1]);
  EXPECT_EQ(SessaoAtual().ModoTeste, "");
  EXPECT_EQ(Tag("mnuArquivo", 0), "");
  bool login = false;
  ASSERT_TRUE(AguardaEventos([&] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmLogin" && t->isVisible()) login = true;
    return login;
  }));
}

// "Ver apenas comentário sobre o ativo": the comment of the symbol shown,
// fetched with the symbol encoded and without the CPF over plain http, in
// the chart's comment frame with its line breaks.
TEST_F(ConexaoJanela, AnalysisCommentFrame) {
  teste::ServidorWebTeste servidor;
  servidor.Responde("/analises/download.asp",
                    // The site speaks Windows-1252.
                    {.corpo = "17/12/2026 18:00@N\xe3o \xe9 recomenda\xe7\xe3o.@Alta|@|Suporte em 30@31"});
  GravaConfig(kAplicacao, "Servidores", "SitePrincipal", servidor.Base());
  Abre("Teste");
  SessaoAtual().Log_CPF = "12345678900";
  ClicaMenu("mnuAT2");
  ASSERT_EQ(servidor.Requisicoes().size(), 1u);
  EXPECT_EQ(servidor.Requisicoes()[0].consulta, "P=IBOV&C=");
  auto* f = j_->findChild<QFrame*>("fraAnalise");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->findChild<QLabel*>("fraAnaliseTitulo")->text(), "Comentário de Análise Técnica de IBOV");
  EXPECT_EQ(f->findChild<QLabel*>("lblHora")->text(), "Comentário feito em 17/12/2026 18:00");
  EXPECT_EQ(f->findChild<QPlainTextEdit*>("txtDis")->toPlainText(), QString::fromUtf8("Não é recomendação."));
  EXPECT_EQ(f->findChild<QPlainTextEdit*>("txtAnalise")->toPlainText(), "Alta\nSuporte em 30@31");

  // No reply: the frame shows again, emptied.
  servidor.Responde("/analises/download.asp", {.status = 404});
  ClicaMenu("mnuAT2");
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->findChild<QPlainTextEdit*>("txtAnalise")->toPlainText(), "");
}

// The Portfolio menu by caption: the option registration page in the
// program's browser; the portfolio window, with the crosshair switched off
// first; the option calculator; a separator does nothing.
TEST_F(ConexaoJanela, PortfolioMenu) {
  GravaConfig(kAplicacao, "Servidores", "SitePrincipal", "https://produto.teste");
  Abre("Teste");
  const NavegadorGravado& navegador = navegador_;
  ClicaMenu("mnuCart", 7);
  ASSERT_EQ(navegador.abertos.size(), 1u);
  EXPECT_EQ(navegador.abertos[0], std::make_pair(std::string("Cadastro de Opções (Call e Put)"),
                                                 std::string("https://produto.teste/opcoes/?ZQ=1")));
  j_->findChild<QCheckBox*>("chkCursor")->setChecked(true);
  j_->chkCursor_Click();
  ClicaMenu("mnuCart", 0);
  EXPECT_FALSE(j_->findChild<QCheckBox*>("chkCursor")->isChecked());
  for (const auto& m : dialogos_.Mostrados()) ADD_FAILURE() << m.titulo << ": " << m.texto;
  QWidget* carteira = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmCarteira" && w->isVisible()) carteira = w;
  ASSERT_TRUE(carteira);
  EXPECT_EQ(carteira->windowTitle(), "Carteira de Ativos - Quorvex");
  const size_t antes = dialogos_.Mostrados().size();
  ClicaMenu("mnuCart", 6);
  QWidget* calculadora = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmBS" && w->isVisible()) calculadora = w;
  ASSERT_TRUE(calculadora);
  EXPECT_EQ(calculadora->windowTitle(), "Aplicar Black-Scholes (Opções)");
  calculadora->close();
  EXPECT_EQ(dialogos_.Mostrados().size(), antes);
  ClicaMenu("mnuCart", 5);
  EXPECT_EQ(dialogos_.Mostrados().size(), antes);
  EXPECT_EQ(navegador.abertos.size(), 1u);
}

// The header's social-network image, clicked: the product's media page and
// then its social-network page, both through the desktop's opener; the
// image stands at the strip's right end, as tall as the title.
TEST_F(ConexaoJanela, SocialNetworkImageOpensBothPages) {
  Abre("Teste");
  teste::PastaTemporaria pasta;
  teste::AbridorFalso abridor(pasta);
  GravaConfig(kAplicacao, "Servidores", "SitePrincipal", "https://produto.teste");
  GravaConfig(kAplicacao, "Servidores", "SiteRedeSocial", "https://social.teste/quorvex");
  auto* img = j_->findChild<QToolButton*>("imgTweet");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->height(), j_->findChild<QLabel*>("lblTit")->height());
  EXPECT_GT(img->mapTo(j_, QPoint(0, 0)).x(), j_->findChild<QLabel*>("lblTit")->mapTo(j_, QPoint(0, 0)).x());
  img->click();
  ASSERT_TRUE(abridor.EsperaAbertos(2));
  // Each page opens in a detached opener process, so the log's order is the
  // order the two processes happened to finish in.
  auto abertos = abridor.Abertos();
  std::sort(abertos.begin(), abertos.end());
  EXPECT_EQ(abertos, (std::vector<std::string>{"https://produto.teste/YouTube/?O=Tweetar",
                                               "https://social.teste/quorvex"}));
}

}  // namespace
}  // namespace qv
