/*
 * Drives the back-test report window with synthetic mouse events and checks its size, drawing,
 * readings, buttons and exports. Cenario builds one small back-test, which the tests load through
 * MostraRelatorioDoBacktest or through Carrega and a show call. DialogosRoteiro stands in for the
 * dialogs: a test queues its answers before the click that needs them, then reads what was shown.
 * The window settles through the event loop, so tests wait with EsperaAte before they compare
 * sizes or pictures.
 */
#include "strategy/report/frm_rel1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "chart/carga/titulo_grafico.h"
#include "common/abridor_falso.h"
#include "common/sessao.h"
#include "platform/caixa_desenho.h"
#include "platform/dialogos_roteiro.h"
#include "platform/numeros.h"
#include "strategy/backtest/backtest.h"
#include "strategy/report/relatorio_estrategia.h"
#include "support/caminhos_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// A negative x, the default, means the widget's centre. sendEvent delivers directly, so the
// handlers have finished when Clica returns and their effects can be checked at once.
void Clica(QWidget* w, QPoint p = {-1, -1}) {
  if (p.x() < 0) p = w->rect().center();
  QMouseEvent aperta(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
  QApplication::sendEvent(w, &aperta);
  QMouseEvent solta(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &solta);
}

void Move(QWidget* w, QPointF p) {
  QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// A daily back-test of eight trades, the last one open.
struct Cenario {
  // Index 0 is a filler in the three series, so that bars count from 1: bar 1 is "01/03/10" at 20,
  // bar 16 is "16/03/10" at 26.
  std::vector<std::string> datas{""};
  std::vector<double> abe{0}, fech{0};
  EntradaBacktest e;
  ResultadoBacktest r;
  GraficoRelatorio g;
  Cenario() {
    const double precos[] = {20, 21.5, 21, 19.8, 20.4, 22.6, 22, 21.2, 23, 24.1, 23.5, 22.9, 24.4, 25, 24.2, 26};
    for (int k = 0; k < 16; ++k) {
      char d[24];
      std::snprintf(d, sizeof d, "%02d/03/10", k + 1);
      datas.push_back(d);
      abe.push_back(precos[k]);
      fech.push_back(precos[k]);
    }
    ListaSinaisExecutados l;
    // Odd bars buy and even bars sell, at the bar's price in cents: bar 2 sells at 21.5, passed as
    // 2150. Fifteen signals close seven pairs and leave the buy of bar 15 open. llrint keeps a
    // product a hair under a whole number from losing a cent.
    for (int k = 1; k <= 15; ++k)
      l.push_back({k % 2 ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda, k, datas[k],
                   std::llrint(fech[k] * 100)});
    e.Aplic = 10000;
    e.lblTit = "D PETR4 - Petrobras PN - Quorvex - https://www.quorvex.com.br";
    e.booCorret = true;
    e.CorretF = 5;
    e.estudoPainel[3] = ": Média Móvel{[9_21]}";
    r = Estrategia(e, l, {datas, abe, fech});
    g.lblTit = e.lblTit;
    g.D0 = r.D0;
  }
};

std::string Guardada(const std::string& nome) { return std::string(QUORVEX_TEST_DATA) + "/" + nome; }

// With QUORVEX_GRAVA_IMAGENS set, the picture is written as the new reference and nothing is
// compared.
void ComparaComGuardada(const QImage& img, const std::string& nome) {
  const QString arquivo = QString::fromStdString(Guardada(nome));
  if (std::getenv("QUORVEX_GRAVA_IMAGENS")) {
    std::filesystem::create_directories(std::filesystem::path(arquivo.toStdString()).parent_path());
    ASSERT_TRUE(img.save(arquivo, "PNG"));
    return;
  }
  QImage guardada(arquivo);
  ASSERT_FALSE(guardada.isNull()) << "falta a imagem " << nome;
  guardada = guardada.convertToFormat(img.format());
  ASSERT_EQ(guardada.size(), img.size());
  int diferentes = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb a = img.pixel(x, y), b = guardada.pixel(x, y);
      if (std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
          std::abs(qBlue(a) - qBlue(b)) > 40)
        ++diferentes;
    }
  // One pixel in 200 may be off by more than 40 in some channel: of the 340,200 pixels in a 567 x
  // 600 picture, 1,701 are let through.
  EXPECT_LE(diferentes, img.width() * img.height() / 200) << nome;
}

// The centre of the first grid cell holding a value, in PRel's pixels.
QPointF PontoDaGrade(frmRel1& j, const std::vector<double>& grade, double& valor) {
  // Searching the grid ties the pointer's place to the data, not to a fixed pixel. On success
  // valor is never zero, which the colour check in the pointer test relies on.
  for (int x = 11; x <= 90; ++x)
    for (int y = 0; y <= 100; ++y)
      if (grade[GradesRelatorio::Indice(x, y)] != 0) {
        valor = grade[GradesRelatorio::Indice(x, y)];
        const Canvas& c = j.CaixaRelatorio()->Tela();
        return {c.PixelX(x), c.PixelY(y)};
      }
  // ASSERT cannot be used in a function that returns a value, so an empty grid is recorded as a
  // failure and the origin returned, with valor left as it was.
  ADD_FAILURE() << "grade vazia";
  return {};
}

TEST(FrmRel1, PaginaTamanhoEImagem) {
  DialogosRoteiro roteiro;
  teste::PastaTemporaria pasta;
  Cenario c;
  c.g.filtros.DiasFiltradas = "5-";
  c.g.filtros.HorasFiltradas = "09-10-";
  QWidget dono;
  dono.resize(900, 700);
  frmRel1 j(roteiro, &dono);
  ASSERT_TRUE(MostraRelatorioDoBacktest(j, c.r, c.e, c.g, ResumoEstrategia{}, "PETR4"));
  ASSERT_TRUE(teste::EsperaAte([&] { return j.isVisible(); }));
  // The page sizes the window after its redraw: 8500 twips wide, its rows high.
  const int altura = static_cast<int>(std::lround((j.Pagina().LinhaRel + 5.5) * 230 / 15.0));
  // At 15 twips to the pixel, 8500 twips are 566.7, rounded to 567. With LinhaRel at 40 the height
  // would be 45.5 x 230 / 15 = 697.7, so 698.
  ASSERT_TRUE(teste::EsperaAte([&] { return j.width() == 567 && j.height() == altura; }))
      << j.width() << "x" << j.height() << " esperado 567x" << altura;
  EXPECT_EQ(j.Pagina().ColValor, 55);
  // The rating from the results written out here: sqrt(N) x m / s.
  const std::vector<double>& res = c.r.resultados;
  double soma = 0, quad = 0;
  for (double v : res) {
    soma += v;
    quad += v * v;
  }
  const double n = static_cast<double>(res.size());
  const double s = std::sqrt(quad / n - (soma / n) * (soma / n));
  // Taking 1e-9 off before rounding up keeps a span of 15.0000000001 days at 15, while 15.2
  // becomes 16.
  const double D = std::ceil(c.r.sTotal - 1e-9);
  // N is the trades in a year, capped at 250: seven trades in 15 days would give 170.3. The mean m
  // comes from the change in capital, not from soma.
  const double q = std::sqrt(std::min(250.0, 365 / D * n)) * ((c.r.Aplic - c.r.AplicInicial) / n) / s;
  // The band is checked first, so that scenario prices moving the rating out of it fail here and
  // not as a wrong text.
  ASSERT_GE(q, 5);
  ASSERT_LT(q, 7);
  EXPECT_EQ(j.Pagina().classificacao, "***** Soberbo");
  EXPECT_TRUE(roteiro.Mostrados().empty()) << "no spreadsheet asked for";
  EXPECT_EQ(j.Grafico().DataEst, c.r.D0) << "an empty range start takes the tested start";

  // A size given by dragging the border is undone.
  j.resize(700, 300);
  ASSERT_TRUE(teste::EsperaAte([&] { return j.width() == 567 && j.height() == altura; }));
  ComparaComGuardada(j.CaixaRelatorio()->Imagem(), "relatorio.png");
  // The whole window as a user sees it, for the project's screenshots.
  if (const char* captura = std::getenv("QUORVEX_CAPTURA_RELATORIO")) j.grab().save(captura, "PNG");
}

TEST(FrmRel1, PonteiroSobreOsDoisGraficos) {
  DialogosRoteiro roteiro;
  Cenario c;
  frmRel1 j(roteiro);
  j.Carrega(ValoresDoResultado(c.r), c.g);
  j.Mostra();
  ASSERT_TRUE(teste::EsperaAte([&] { return j.isVisible() && j.width() == 567; }));
  QWidget* prel = j.CaixaRelatorio();

  double valor = 0;
  const QPointF noDiagrama = PontoDaGrade(j, j.Grades().diagrama, valor);
  Move(prel, noDiagrama);
  ASSERT_TRUE(j.Leitura()->isVisible());
  EXPECT_EQ(j.Leitura()->text().toStdString(), TextoNumero(ArredondaPar(valor, 2)));
  EXPECT_EQ(j.Leitura()->palette().color(QPalette::WindowText),
            valor > 0 ? QColor(0, 192, 0) : QColor(255, 0, 0));
  EXPECT_LE(j.Leitura()->geometry().bottom(), noDiagrama.y() + 1) << "the label stands above the pointer";

  // This call overwrites valor, so the checks on the first graph must come before it.
  const QPointF naEvolucao = PontoDaGrade(j, j.Grades().evolucao, valor);
  Move(prel, naEvolucao);
  ASSERT_TRUE(j.Leitura()->isVisible());
  EXPECT_EQ(j.Leitura()->text().toStdString(), "R$ " + FormataNumero(valor, 0, true) + " (aprox.)");
  EXPECT_EQ(j.Leitura()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

  Move(prel, QPointF(3, 3));  // the title: nothing to read
  EXPECT_FALSE(j.Leitura()->isVisible());
}

TEST(FrmRel1, BotoesHoraFiltrosESalvar) {
  DialogosRoteiro roteiro;
  teste::PastaTemporaria pasta;
  teste::AbridorFalso abridor(pasta);
  Cenario c;
  c.g.filtros.HorasFiltradas = "09-10-";
  frmRel1 j(roteiro);
  j.Carrega(ValoresDoResultado(c.r), c.g);
  j.Mostra();
  ASSERT_TRUE(teste::EsperaAte([&] {
    return j.isVisible() && j.height() == static_cast<int>(std::lround((j.Pagina().LinhaRel + 5.5) * 230 / 15.0));
  }));

  auto* hora = j.findChild<QPushButton*>("cmdHora");
  auto* filtros = j.findChild<QPushButton*>("cmdFiltros");
  auto* salvar = j.findChild<QPushButton*>("cmdSalvar");
  ASSERT_TRUE(hora && filtros && salvar);

  // The answer is queued ahead because the message comes up and is answered inside Clica. The
  // scenario is daily, so the hour button only warns.
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  Clica(hora);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Esta função funciona apenas em gráficos intraday.");
  EXPECT_EQ(roteiro.Mostrados()[0].titulo, "Advertência");

  ASSERT_TRUE(filtros->isVisible());
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  Clica(filtros);
  ASSERT_EQ(roteiro.Mostrados().size(), 2u);
  EXPECT_EQ(roteiro.Mostrados()[1].texto, "§§§§   EXCLUINDO:\r\n\r\n   HORAS:\r\n      09 / 10 \r\n");
  EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Filtros Aplicados");

  struct Caso {
    const char* nome;
    const char* assinatura;
  };
  // The extension picks the format, whatever its case: rel.JpG starts with the JPEG bytes FF D8.
  // The other names, .png and no extension included, get a bitmap starting with BM, under the name
  // as given.
  for (const Caso& caso : {Caso{"rel.JpG", "\xFF\xD8"}, Caso{"rel.bmp", "BM"}, Caso{"rel.png", "BM"}, Caso{"rel", "BM"}}) {
    SCOPED_TRACE(caso.nome);
    roteiro.Limpa();
    const std::string arquivo = pasta.Arquivo(caso.nome);
    roteiro.RespondeArquivo(arquivo);
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    Clica(salvar);
    ASSERT_EQ(roteiro.Mostrados().size(), 2u);
    EXPECT_EQ(roteiro.Mostrados()[0].filtro, "Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp");
    EXPECT_EQ(roteiro.Mostrados()[0].nomeSugerido.rfind("Relatório de Estratégia ", 0), 0u);
    EXPECT_EQ(roteiro.Mostrados()[1].texto, "Tela de relatório salva com sucesso.");
    EXPECT_EQ(teste::LeArquivo(arquivo).substr(0, 2), caso.assinatura);
    QImage lida(QString::fromStdString(arquivo));
    EXPECT_EQ(lida.size(), j.size());
  }
  ASSERT_TRUE(abridor.EsperaAbertos(4));
  EXPECT_EQ(abridor.Abertos()[0], pasta.Arquivo("rel.JpG"));
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), j.size()) << "the picture stays on the clipboard";

  // The logo opens the maker's site.
  Clica(j.findChild<QLabel*>("picLogo"));
  ASSERT_TRUE(abridor.EsperaAbertos(5));
  EXPECT_EQ(abridor.Abertos()[4].rfind("https://", 0), 0u);

  // Cancelling the dialog: no message, no file.
  roteiro.Limpa();
  // An empty name stands for the cancelled dialog; the one entry counted below is the dialog
  // itself.
  roteiro.RespondeArquivo("");
  Clica(salvar);
  EXPECT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST(FrmRel1, PlanilhaAntesDoRelatorio) {
  DialogosRoteiro roteiro;
  teste::PastaTemporaria pasta;
  teste::AbridorFalso abridor(pasta);
  Cenario c;
  c.e.MeExcel = 1;
  // The chart title ends with the service site of the session, here not the
  // maker's: the proposed name leaves that suffix out, "https://" included.
  struct SiteDoTeste {
    // The session outlives this test, so the old site is kept here and put back by the destructor,
    // which also runs when an ASSERT leaves the test early.
    std::string antes = SessaoAtual().SiteServico;
    SiteDoTeste() { SessaoAtual().SiteServico = "https://servico.exemplo.net:8443"; }
    ~SiteDoTeste() { SessaoAtual().SiteServico = antes; }
  } site;
  // This must follow the change of site, as the suffix is made from the session's current address.
  c.e.lblTit = "D PETR4 - Petrobras PN" + SufixoProduto(SessaoAtual().SiteServico);
  struct Caso {
    std::string arquivo;
    bool gravada;
  };
  // A folder that does not exist: the failure is said, nothing is opened.
  for (const Caso& caso : {Caso{pasta.Arquivo("Estrategia.xls"), true},
                           Caso{pasta.Arquivo("falta/Estrategia.xls"), false}, Caso{"", false}}) {
    SCOPED_TRACE(caso.arquivo);
    roteiro.Limpa();
    roteiro.RespondeArquivo(caso.arquivo);
    if (!caso.gravada && !caso.arquivo.empty()) roteiro.RespondeMensagem(RespostaMsg::Ok);
    frmRel1 j(roteiro);
    ASSERT_TRUE(MostraRelatorioDoBacktest(j, c.r, c.e, c.g, ResumoEstrategia{}, "PETR4"));
    EXPECT_TRUE(j.isVisible()) << "the report is shown also after a cancelled or failed export";
    ASSERT_GE(roteiro.Mostrados().size(), 1u);
    const DialogoMostrado& d = roteiro.Mostrados()[0];
    EXPECT_EQ(d.filtro, "Planilha do Excel (*.xls)|*.xls");
    EXPECT_EQ(d.nomeSugerido, "Estratégia - D PETR4 - Petrobras PN");
    EXPECT_EQ(d.pasta.substr(d.pasta.size() - 18), "Arquivos/Planilhas");
    EXPECT_EQ(std::filesystem::exists(caso.arquivo), caso.gravada);
    // A written file or a cancelled choice shows the file dialog alone; a failed write adds the
    // error message.
    EXPECT_EQ(roteiro.Mostrados().size(), caso.gravada || caso.arquivo.empty() ? 1u : 2u);
    if (roteiro.Mostrados().size() == 2) {
      EXPECT_EQ(roteiro.Mostrados()[1].titulo.rfind("Erro Nº", 0), 0u);
    }
    EXPECT_FALSE(roteiro.HouveInesperado());
  }
  // The three cases share one opener, so a list holding a single file also shows that the other
  // two opened nothing.
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos(), std::vector<std::string>{pasta.Arquivo("Estrategia.xls")});
}

TEST(FrmRel1, MaximizadaGuardaOTamanho) {
  DialogosRoteiro roteiro;
  Cenario c;
  frmRel1 j(roteiro);
  j.Carrega(ValoresDoResultado(c.r), c.g);
  j.showMaximized();
  ASSERT_TRUE(teste::EsperaAte([&] { return j.isMaximized() && j.width() > 600; }));
  ASSERT_TRUE(teste::EsperaAte([&] { return j.Pagina().ColValor == 40; }));
  const QSize tamanho = j.size();
  // Gives a resize still in the queue its chance to run; without it the size would be compared
  // with itself at once.
  QApplication::processEvents();
  EXPECT_EQ(j.size(), tamanho) << "a maximised window keeps its size";
}

TEST(FrmRel1, SemOperacaoFechadaNaoMostra) {
  DialogosRoteiro roteiro;
  Cenario c;
  c.r.NumSaidas = 0;
  frmRel1 j(roteiro);
  // The spreadsheet is asked for on purpose: the empty record then shows that the refusal comes
  // before the file dialog.
  c.e.MeExcel = 1;
  EXPECT_FALSE(MostraRelatorioDoBacktest(j, c.r, c.e, c.g, ResumoEstrategia{}, "PETR4"));
  EXPECT_FALSE(j.isVisible());
  EXPECT_TRUE(roteiro.Mostrados().empty());
}

}  // namespace
}  // namespace qv
