// The ticker tape and the order-book stream in chart window 1 of the program
// as its composition root builds it: the tape shown at the first start and
// moved by the housekeeping tick, its menu item hiding it; the book asked of
// the two book hosts in turn (stand-ins), its messages handed to the book
// painters, and "Desconectado" taking the session off-line with its message.
#include "app/frm_login.h"
#include "support/janela_do_registro.h"
#include "app/janelas_grafico.h"
#include "chart/carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/lampada_conexao_qt.h"
#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "common/servico_acoes.h"
#include "common/sessao.h"
#include "feeds/pintor_livro.h"
#include "main/raiz_borvel.h"
#include "menus/chave_conexao.h"
#include "menus/despacho_menus.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/espera_eventos.h"
#include "support/pasta_temporaria.h"
#include "platform/caminhos.h"

#include <sys/stat.h>

#include <filesystem>
#include <unistd.h>
#include "trading/frm_book_aba.h"
#include "trading/book/mensagem_livro.h"

#include <QApplication>
#include <functional>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QMouseEvent>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qv {
namespace {

using teste::AguardaEventos;

class FitaLivroJanela : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("IBOV", teste::GeraHistorico(7, 400));
    SessaoAtual().ModoTeste = "Teste";
    SessaoAtual().NumJanela = 1;
    raiz_ = MontaRaizBorvel(&dialogos_);
    raiz_->Janelas().CriaJanela1();
    j_ = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    ASSERT_TRUE(j_);
    ASSERT_TRUE(AguardaEventos([this] { return j_->Coordenacao() && j_->Coordenacao()->Inicio().InicioConcluido; }));
  }
  void TearDown() override {
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }
  QWidget* Controle(const char* nome) const { return j_->findChild<QWidget*>(nome); }
  // The login window is modal: what the user does there is done from a
  // timer of the test, which runs inside the login's own wait.
  void AoAparecerLogin(std::function<void(frmLogin&)> acao) {
    auto* vigia = new QTimer(j_);
    vigia->setInterval(20);
    QObject::connect(vigia, &QTimer::timeout, vigia, [vigia, acao = std::move(acao)] {
      frmLogin* login = LoginAtual();
      if (!login || !login->isVisible()) return;
      vigia->deleteLater();
      vigia->stop();
      acao(*login);
    });
    vigia->start();
  }
  // A book host that answers every request with `corpo`, and PETR4 open on
  // the chart with the book panel shown, on-line.
  void LivroRespondendo(teste::ServidorWebTeste& livro, const std::string& corpo) {
    for (const char* h : {"HostLivro1", "HostLivro2"})
      GravaConfig(kAplicacao, kSecaoServidores, h, "127.0.0.1:" + std::to_string(livro.Porta()));
    teste::RespostaRoteiro r;
    r.corpo = corpo;
    livro.Responde("/b/", r);
    amb_.GravaDias("PETR4", teste::GeraHistorico(11, 300));
    j_->AbreNoTicker("PETR4");
    ASSERT_TRUE(AguardaEventos([this] { return j_->TagTicker == "PETR4"; }));
    SessaoAtual().ModoTeste.clear();
    SessaoAtual().TokenSessao = "TK";
    j_->findChild<QToolButton*>("picVerBook")->click();
  }

  DialogosRoteiro dialogos_;
  teste::AmbienteCarga amb_;
  std::unique_ptr<RaizBorvel> raiz_;
  frmGraphic1* j_ = nullptr;
};

TEST_F(FitaLivroJanela, FitaNaPrimeiraPartidaAndaEObedeceAoMenu) {
  QWidget* ti = Controle("Ti");
  auto* rtb = j_->findChild<QLabel*>("rtbTi");
  ASSERT_TRUE(ti && rtb);
  EXPECT_TRUE(ti->isVisibleTo(j_));
  EXPECT_TRUE(Marcado("mnuArquivo", 22));
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoPref, "Ticker-1"), "True");
  EXPECT_TRUE(rtb->text().contains("IBOVESPA - Cotações de")) << rtb->text().toStdString();
  EXPECT_TRUE(rtb->text().contains("IBOV  ")) << rtb->text().toStdString();
  // Each housekeeping tick moves the text 50 twips to the left.
  const int x0 = rtb->x();
  for (int i = 0; i < 9; ++i) j_->TimerTi_Timer();
  EXPECT_NEAR(rtb->x(), x0 - PixelsDeTwips(450), 1);
  ClicaMenu("mnuArquivo", 22);
  EXPECT_FALSE(ti->isVisibleTo(j_));
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoPref, "Ticker-1"), "False");
  // Hidden, it stands still.
  const int x1 = rtb->x();
  j_->TimerTi_Timer();
  EXPECT_EQ(rtb->x(), x1);
}

// Each step of the tape and each drag of it shows on the window exactly
// what painting the strip afresh at that place shows, while the text itself
// paints only the column a step uncovers: the rest is moved on the window.
TEST_F(FitaLivroJanela, FitaAndaCopiandoOQueJaEstaNaJanela) {
  QWidget* ti = Controle("Ti");
  auto* rtb = j_->findChild<QLabel*>("rtbTi");
  ASSERT_TRUE(ti && rtb);
  ASSERT_TRUE(AguardaEventos([ti] { return ti->isVisible() && ti->width() > 200; }));
  // Only the test's ticks move the tape: one of the window's own between a
  // step and its check would show the step after it.
  j_->ParaTimer(TimerGrafico::Fita);
  struct Pinturas : QObject {
    std::vector<QRect> areas;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(e)->region().boundingRect());
      return false;
    }
  } pinturas;
  rtb->installEventFilter(&pinturas);
  QWidget* janela = ti->window();
  auto naTela = [&] {
    const QPoint canto = ti->mapTo(janela, QPoint(0, 0));
    return janela->screen()->grabWindow(janela->winId(), canto.x(), canto.y(), ti->width(), ti->height()).toImage();
  };
  // What the text painted for the step, then the window against the strip
  // painted afresh (a grab paints the text again, so it comes last).
  std::vector<QRect> doPasso;
  auto confere = [&](const char* passo, int i) {
    QCoreApplication::processEvents();
    doPasso.insert(doPasso.end(), pinturas.areas.begin(), pinturas.areas.end());
    const QImage tela = naTela().convertToFormat(QImage::Format_RGB32);
    const QImage nova = ti->grab().toImage().convertToFormat(QImage::Format_RGB32);
    pinturas.areas.clear();
    ASSERT_EQ(tela.size(), nova.size());
    EXPECT_TRUE(tela == nova) << passo << " " << i << " at x " << rtb->x();
  };
  // The strip settles as the start left it; the tape then runs until its
  // end has left the strip and it came back in from the right.
  QCoreApplication::processEvents();
  pinturas.areas.clear();
  int voltas = 0, depois = 0;
  for (int i = 0; i < 1000 && depois < 30; ++i) {
    const int antes = rtb->x();
    j_->TimerTi_Timer();
    if (rtb->x() > antes) ++voltas;
    if (voltas) ++depois;
    confere("step", i);
  }
  EXPECT_EQ(voltas, 1);
  ASSERT_FALSE(doPasso.empty());
  for (const QRect& r : doPasso) EXPECT_LE(r.width(), PixelsDeTwips(50) + 1) << r.x() << "+" << r.width();
  // Dragged to the right and back, the same.
  auto mouse = [&](QEvent::Type tipo, int x, Qt::MouseButtons botoes) {
    const QPoint onde(x, ti->height() / 2);
    QMouseEvent e(tipo, QPointF(onde), QPointF(ti->mapToGlobal(onde)), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(ti, &e);
  };
  mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
  for (int i = 1; i <= 6; ++i) {
    mouse(QEvent::MouseMove, 100 + (i < 4 ? 7 * i : 7 * (6 - i)), Qt::LeftButton);
    confere("drag", i);
  }
  mouse(QEvent::MouseButtonRelease, 100, Qt::NoButton);
  j_->ParaTimer(TimerGrafico::Fita);
  rtb->removeEventFilter(&pinturas);
  // The text's own fill is the strip's black: the strip looks as it does
  // with the text drawn straight over the strip.
  const QImage preenchida = ti->grab().toImage();
  rtb->setAutoFillBackground(false);
  EXPECT_TRUE(ti->grab().toImage() == preenchida);
  rtb->setAutoFillBackground(true);
}

TEST_F(FitaLivroJanela, RespostaGuardadaDoDiaValeMaisQueAsBases) {
  // The newest local IBOV day of the fixture.
  auto* rtb = j_->findChild<QLabel*>("rtbTi");
  ASSERT_TRUE(rtb->text().contains("Cotações de 18/08/2011")) << rtb->text().toStdString();
  struct Caso {
    std::string salva;
    std::string mostra;
  } casos[] = {
      {"18/08/11 17:00<br>PETR4-1,00 1m<br>", "Cotações de 18/08/11 17:00     "},  // same day: the saved reply
      {"17/08/11 17:00<br>PETR4-1,00 1m<br>", "Cotações de 18/08/2011     "},      // older: the databases
  };
  std::filesystem::create_directories(CaminhoPrograma("Arquivos"));
  for (const Caso& c : casos) {
    GravaConfig(kAplicacao, "Indices-1-1", "Ibovespa", c.salva);
    std::string vazio;
    j_->MontaTi(vazio);
    EXPECT_TRUE(rtb->text().contains(QString::fromStdString(c.mostra))) << c.salva << rtb->text().toStdString();
  }
  // The saved reply shown was exported as the list's CSV file.
  EXPECT_EQ(teste::LeArquivo(CaminhoPrograma("Arquivos/Ibovespa.csv")), "18/08/11;17:00\r\n\r\nPETR4;1,00;1%\r\n");
}

TEST_F(FitaLivroJanela, ArrastarParaAFitaEAMoveComOPonteiro) {
  QWidget* ti = Controle("Ti");
  auto* rtb = j_->findChild<QLabel*>("rtbTi");
  auto mouse = [&](QEvent::Type tipo, int x, Qt::MouseButtons botoes) {
    const QPoint onde(x, ti->height() / 2);
    QMouseEvent e(tipo, QPointF(onde), QPointF(ti->mapToGlobal(onde)), Qt::LeftButton, botoes, Qt::NoModifier);
    QApplication::sendEvent(ti, &e);
  };
  ASSERT_TRUE(j_->TimerAtivo(TimerGrafico::Fita));
  mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
  EXPECT_FALSE(j_->TimerAtivo(TimerGrafico::Fita)) << "a press stops the tape";
  const int x0 = rtb->x();
  mouse(QEvent::MouseMove, 160, Qt::LeftButton);
  EXPECT_NEAR(rtb->x(), x0 + 60, 1);
  mouse(QEvent::MouseMove, 130, Qt::LeftButton);
  EXPECT_NEAR(rtb->x(), x0 + 30, 1);
  mouse(QEvent::MouseButtonRelease, 130, Qt::NoButton);
  EXPECT_TRUE(j_->TimerAtivo(TimerGrafico::Fita)) << "the release lets it run again";
}

TEST_F(FitaLivroJanela, DuploCliqueNaFitaAbreOSimboloSobOPonteiro) {
  // The same days as IBOV: the tape shows only members of the newest IBOV day.
  amb_.GravaDias("PETR4", teste::GeraHistorico(7, 400));
  std::string vazio;
  j_->MontaTi(vazio);
  QWidget* ti = Controle("Ti");
  auto* rtb = j_->findChild<QLabel*>("rtbTi");
  ASSERT_TRUE(rtb->text().contains("PETR4  ")) << rtb->text().toStdString();
  // The plain text as the strip measures it: the pointer on the P of PETR4.
  const QString simples = QTextDocumentFragment::fromHtml(rtb->text()).toPlainText();
  const int antes = QFontMetrics(rtb->font()).horizontalAdvance(simples.left(simples.indexOf("PETR4")));
  const QPoint onde(rtb->mapTo(ti, QPoint(0, 0)).x() + antes + 3, ti->height() / 2);
  ASSERT_GT(onde.x(), 0);
  ASSERT_LT(onde.x(), ti->width());
  QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(onde), QPointF(ti->mapToGlobal(onde)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(ti, &duplo);
  EXPECT_TRUE(AguardaEventos([this] { return j_->TagTicker == "PETR4"; }, 10000)) << j_->TagTicker;
  // On the title's date nothing opens.
  const int data = QFontMetrics(rtb->font()).horizontalAdvance(simples.left(simples.indexOf("Cotações de ") + 13));
  const QPoint naData(rtb->mapTo(ti, QPoint(0, 0)).x() + data, ti->height() / 2);
  QMouseEvent outro(QEvent::MouseButtonDblClick, QPointF(naData), QPointF(ti->mapToGlobal(naData)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(ti, &outro);
  AguardaEventos([] { return false; }, 300);
  EXPECT_EQ(j_->TagTicker, "PETR4");
}

TEST_F(FitaLivroJanela, CliqueNaMancheteAbreOSeuLink) {
  // The opener records what it was asked to open.
  const std::string registro = CaminhoPrograma("aberto.txt");
  const std::string abridor = CaminhoPrograma("abridor.sh");
  teste::GravaArquivo(abridor, "#!/bin/sh\necho \"$1\" > '" + registro + "'\n");
  ::chmod(abridor.c_str(), 0755);
  setenv("QUORVEX_XDG_OPEN", abridor.c_str(), 1);
  GravaConfig(kAplicacao, "LeitorRSS-Result", "101.0001", "Primeira|http://n.h/a.asp?id%3d1");
  GravaConfig(kAplicacao, "LeitorRSS-Result", "101.0002", "Segunda|http://n.h/b.asp?id%3d2%26q%3dIBOV");
  GravaConfig(kAplicacao, "LeitorRSS-Result", "101.0003", "Terceira|ftp://n.h/c");
  auto* lbl = j_->findChild<QLabel*>("lblNews");
  ASSERT_TRUE(lbl);
  struct Caso {
    int yTwips;
    std::string aberto;
  } casos[] = {{300, "http://n.h/b.asp?id=2&q=IBOV"}, {150, "http://n.h/a.asp?id=1"}, {600, ""}};
  for (const Caso& c : casos) {
    ::unlink(registro.c_str());
    const QPoint onde(5, PixelsDeTwips(c.yTwips));
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(onde), QPointF(lbl->mapToGlobal(onde)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lbl, &solta);
    if (c.aberto.empty()) {
      AguardaEventos([] { return false; }, 300);
      EXPECT_NE(::access(registro.c_str(), F_OK), 0) << c.yTwips;
      continue;
    }
    ASSERT_TRUE(AguardaEventos([&] { return teste::LeArquivo(registro).size() > 1; }, 5000)) << c.yTwips;
    EXPECT_EQ(teste::LeArquivo(registro), c.aberto + "\n");
  }
  unsetenv("QUORVEX_XDG_OPEN");
}

TEST_F(FitaLivroJanela, LivroAlternaOsServidoresEEntregaAsMensagens) {
  teste::ServidorWebTeste livro1, livro2;
  GravaConfig(kAplicacao, kSecaoServidores, "HostLivro1", "127.0.0.1:" + std::to_string(livro1.Porta()));
  GravaConfig(kAplicacao, kSecaoServidores, "HostLivro2", "127.0.0.1:" + std::to_string(livro2.Porta()));
  teste::RespostaRoteiro livro;
  livro.corpo = "@B@BOOK|PETR4|32,45";
  livro2.Responde("/b/", livro);
  teste::RespostaRoteiro outro;
  outro.corpo = "@B@TTB|1@B@2";
  livro1.Responde("/b/", outro);
  amb_.GravaDias("PETR4", teste::GeraHistorico(11, 300));
  j_->AbreNoTicker("PETR4");
  ASSERT_TRUE(AguardaEventos([this] { return j_->TagTicker == "PETR4"; }));
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().TokenSessao = "TK";
  j_->findChild<QToolButton*>("picVerBook")->click();
  auto* pintor = dynamic_cast<frmBookAba*>(raiz_->Servicos().Extensao<PintorLivro>(kPintorLivro));
  ASSERT_TRUE(pintor);
  ASSERT_TRUE(AguardaEventos([&] { return pintor->BookDados(1) == "BOOK|PETR4|32,45"; }, 10000));
  ASSERT_TRUE(AguardaEventos([&] { return pintor->BookDados(1) == "TTB|1@B@2"; }, 10000));
  // The second host first, then the first, one request after the other.
  const auto pedidos2 = livro2.Requisicoes();
  ASSERT_FALSE(pedidos2.empty());
  EXPECT_EQ(pedidos2[0].alvo, "http://127.0.0.1:" + std::to_string(livro2.Porta()) + "/b/?A=PETR4&B=RT&C=TK&D=G");
  EXPECT_FALSE(livro1.Requisicoes().empty());

  // The service ends the session: its message, the login, and with the login
  // cancelled, off-line.
  teste::RespostaRoteiro fim;
  fim.corpo = "@B@Desconectado";
  livro1.Responde("/b/", fim);
  livro2.Responde("/b/", fim);
  bool loginDepoisDoAviso = false;
  AoAparecerLogin([&](frmLogin& login) {
    for (const auto& m : dialogos_.Mostrados())
      loginDepoisDoAviso = loginDepoisDoAviso || (m.texto == "A sua sessão foi desconectada." && m.titulo == "Sessão desconectada");
    EXPECT_TRUE(login.isModal());
    login.cmdCancel_Click();
  });
  ASSERT_TRUE(AguardaEventos([] { return SessaoAtual().ModoTeste == "Teste"; }, 10000));
  EXPECT_TRUE(loginDepoisDoAviso);
  EXPECT_TRUE(SessaoAtual().TokenSessao.empty());
  EXPECT_EQ(LegendaCanonica("mnuArquivo", 0), kLegendaConectar);
  EXPECT_FALSE(j_->TimerAtivo(TimerGrafico::Cotacoes));
}

TEST_F(FitaLivroJanela, DesconectadoComNovoLoginSegueOnLine) {
  // The user logs in again: the session goes on, the live quotes and the
  // tape run again, and the requests carry the new token.
  teste::ServidorWebTeste livro;
  LivroRespondendo(livro, "@B@Desconectado");
  ASSERT_TRUE(j_->TimerAtivo(TimerGrafico::Fita));
  int logins = 0;
  AoAparecerLogin([&](frmLogin& login) {
    ++logins;
    // What a granted login leaves: the session values anew.
    EXPECT_TRUE(SessaoAtual().TokenSessao.empty());
    EXPECT_FALSE(j_->TimerAtivo(TimerGrafico::Fita));
    SessaoAtual().HashLogin = "7-abc";
    SessaoAtual().TokenSessao = "NOVO";
    teste::RespostaRoteiro r;
    r.corpo = "@B@BOOK|de novo";
    livro.Responde("/b/", r);
    login.close();
  });
  ASSERT_TRUE(AguardaEventos([&] { return logins == 1 && j_->TimerAtivo(TimerGrafico::Cotacoes); }, 10000));
  EXPECT_NE(SessaoAtual().ModoTeste, "Teste");
  EXPECT_TRUE(j_->TimerAtivo(TimerGrafico::Fita));
  ASSERT_TRUE(AguardaEventos([&] {
    for (const auto& p : livro.Requisicoes())
      if (p.alvo.find("&C=NOVO&") != std::string::npos) return true;
    return false;
  }, 10000));
  EXPECT_EQ(logins, 1);
}

// The book the stream sends is painted on the panel; a message that does
// not read afterwards leaves the picture and the panel's records as they were.
TEST_F(FitaLivroJanela, LivroPintadoEMensagemRuimNaoMexeNoPainel) {
  teste::ServidorWebTeste livro;
  for (const char* h : {"HostLivro1", "HostLivro2"})
    GravaConfig(kAplicacao, kSecaoServidores, h, "127.0.0.1:" + std::to_string(livro.Porta()));
  MensagemLivro m;
  m.simbolo = "PETR4";
  m.resto = "PN";
  m.sequencia = 3;
  m.entradas = {{'A', 3245, 1, 1, "100", "3"}, {'V', 3250, 1, 2, "200", "2"}};
  m.negocios = {EscreveNegocioLivro(CarimboCompacto(27, 12, 26, 10, 5, 9), "300", 3245, "3", "2", 7)};
  teste::RespostaRoteiro bom;
  bom.corpo = "@B@" + EscreveMensagemLivro(m);
  livro.Responde("/b/", bom);
  amb_.GravaDias("PETR4", teste::GeraHistorico(11, 300));
  j_->AbreNoTicker("PETR4");
  ASSERT_TRUE(AguardaEventos([this] { return j_->TagTicker == "PETR4"; }));
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().TokenSessao = "TK";
  j_->findChild<QToolButton*>("picVerBook")->click();
  auto* pic = j_->findChild<QLabel*>("picBOOK");
  ASSERT_TRUE(pic);
  ASSERT_TRUE(AguardaEventos([&] { return pic->isVisible() && !pic->pixmap().isNull(); }, 10000));
  EXPECT_EQ(LeConfig(kAplicacao, "OrdensAntG1-1", "Ordens"), "-00003245C-(100)-00003250V-(200)");
  teste::RespostaRoteiro ruim;
  ruim.corpo = "@B@BOOK|PETR4 sem separadores";
  livro.Responde("/b/", ruim);
  auto* pintor = dynamic_cast<frmBookAba*>(raiz_->Servicos().Extensao<PintorLivro>(kPintorLivro));
  ASSERT_TRUE(pintor);
  ASSERT_TRUE(AguardaEventos([&] { return pintor->BookDados(1) == "BOOK|PETR4 sem separadores"; }, 10000));
  const QImage antes = pic->pixmap().toImage();
  // A few more requests and repaints of the bad message.
  const size_t pedidos = livro.Requisicoes().size();
  ASSERT_TRUE(AguardaEventos([&] { return livro.Requisicoes().size() >= pedidos + 2; }, 10000));
  EXPECT_TRUE(pic->pixmap().toImage() == antes);
  EXPECT_TRUE(pic->isVisible());
  EXPECT_EQ(LeConfig(kAplicacao, "OrdensAntG1-1", "Ordens"), "-00003245C-(100)-00003250V-(200)");
}

TEST_F(FitaLivroJanela, DesconectadoNumaJanelaSeguinteSoFicaOffline) {
  teste::ServidorWebTeste livro;
  for (const char* h : {"HostLivro1", "HostLivro2"})
    GravaConfig(kAplicacao, kSecaoServidores, h, "127.0.0.1:" + std::to_string(livro.Porta()));
  teste::RespostaRoteiro fim;
  fim.corpo = "@B@Desconectado";
  livro.Responde("/b/", fim);
  amb_.GravaDias("PETR4", teste::GeraHistorico(11, 300));
  j_->AbreNoTicker("PETR4");
  ASSERT_TRUE(AguardaEventos([this] { return j_->TagTicker == "PETR4"; }));
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().TokenSessao = "TK";
  SessaoAtual().NumJanela = 2;
  const size_t caixas = dialogos_.Mostrados().size();
  j_->findChild<QToolButton*>("picVerBook")->click();
  ASSERT_TRUE(AguardaEventos([] { return SessaoAtual().ModoTeste == "Teste"; }, 10000));
  for (size_t i = caixas; i < dialogos_.Mostrados().size(); ++i)
    EXPECT_NE(dialogos_.Mostrados()[i].titulo, "Sessão desconectada");
}


TEST_F(FitaLivroJanela, LivroRecusadoRegistraOErroEDepoisVolta) {
  // A book host that refuses: the error log, the red lamp and, on the blank
  // panel, which host did not answer; once it answers, the messages come
  // again and the notice goes.
  int porta = 0;
  {
    teste::ServidorWebTeste fechado;
    porta = fechado.Porta();
  }
  for (const char* h : {"HostLivro1", "HostLivro2"})
    GravaConfig(kAplicacao, kSecaoServidores, h, "127.0.0.1:" + std::to_string(porta));
  amb_.GravaDias("PETR4", teste::GeraHistorico(11, 300));
  j_->AbreNoTicker("PETR4");
  ASSERT_TRUE(AguardaEventos([this] { return j_->TagTicker == "PETR4"; }));
  SessaoAtual().ModoTeste.clear();
  SessaoAtual().TokenSessao = "TK";
  j_->findChild<QToolButton*>("picVerBook")->click();
  ASSERT_TRUE(AguardaEventos([] { return !LeConfig("ApoioZQ-0", "Erro", "Erro-Book-1").empty(); }, 10000));
  EXPECT_EQ(j_->property("shpON0").toString(), "vermelho");
  // The lamp in the title strip shows it.
  auto* lampada = j_->findChild<LampadaConexaoQt*>("shpON0");
  ASSERT_TRUE(lampada);
  EXPECT_TRUE(lampada->isVisibleTo(j_));
  EXPECT_FALSE(lampada->Verde());
  auto* aviso = j_->findChild<QLabel*>("lblLivroIndisponivel");
  ASSERT_TRUE(aviso);
  const std::string esperado =
      "Livro de ofertas indisponível: o servidor do livro 127.0.0.1:" + std::to_string(porta) + " não responde.";
  ASSERT_TRUE(AguardaEventos([&] { return aviso->text().toStdString() == esperado; }, 5000))
      << aviso->text().toStdString();
  EXPECT_TRUE(aviso->isVisible());
  teste::ServidorWebTeste livro;
  teste::RespostaRoteiro r;
  r.corpo = "@B@BOOK|de novo";
  livro.Responde("/b/", r);
  for (const char* h : {"HostLivro1", "HostLivro2"})
    GravaConfig(kAplicacao, kSecaoServidores, h, "127.0.0.1:" + std::to_string(livro.Porta()));
  auto* pintor = dynamic_cast<frmBookAba*>(raiz_->Servicos().Extensao<PintorLivro>(kPintorLivro));
  ASSERT_TRUE(pintor);
  EXPECT_TRUE(AguardaEventos([&] { return pintor->BookDados(1) == "BOOK|de novo"; }, 10000));
  // Both hosts have answered since.
  EXPECT_TRUE(AguardaEventos([&] { return aviso->text().isEmpty(); }, 10000)) << aviso->text().toStdString();
}

}  // namespace
}  // namespace qv
