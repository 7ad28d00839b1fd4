// Printing and exporting chart window 1 as the user reaches them: the keys
// sent to the focused control, the File and Exportar menu items, the
// spreadsheet link dialog typed into.
#include "main/raiz_borvel.h"
#include "support/janela_do_registro.h"

#include "app/janelas_grafico.h"
#include "chart/carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/legendas/legendas.h"
#include "common/abridor_falso.h"
#include "common/sessao.h"
#include "common/servico_acoes.h"
#include "menus/comandos_exportar.h"
#include "menus/imagem_janela.h"
#include "menus/impressao.h"
#include "menus/comandos_manutencao.h"
#include "menus/despacho_menus.h"
#include "menus/exporta_cotacoes.h"
#include "menus/frm_dde.h"
#include "menus/frm_menus.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/planilha_sheetjs.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QCheckBox>
#include <QClipboard>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolBar>

#include "support/disco_cheio.h"
#include "support/espera_eventos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AguardaEventos;

using teste::AmbienteCarga;
using teste::GeraHistorico;

// A key where the window system sends it: to the focused control.
void Tecla(int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QWidget* w = QApplication::focusWidget();
  ASSERT_TRUE(w);
  QKeyEvent aperta(QEvent::KeyPress, tecla, mod);
  QApplication::sendEvent(w, &aperta);
  QKeyEvent solta(QEvent::KeyRelease, tecla, mod);
  QApplication::sendEvent(w, &solta);
}

// Typed into the focused control, key by key.
void Digita(const QString& texto) {
  for (QChar c : texto) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &solta);
  }
}

int Cores(const QImage& img) {
  QSet<QRgb> cores;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) cores.insert(img.pixel(x, y));
  return static_cast<int>(cores.size());
}

// The scripted dialogs, with a look at the chart window each time a save
// dialog opens: the window must be as it was while the user chooses.
class DialogosQueOlham : public DialogosRoteiro {
 public:
  std::function<void()> aoSalvar;
  std::string SalvaArquivo(std::string_view titulo, std::string_view filtro, std::string_view pasta,
                           std::string_view nomeSugerido) override {
    if (aoSalvar) aoSalvar();
    return DialogosRoteiro::SalvaArquivo(titulo, filtro, pasta, nomeSugerido);
  }
};

// What the user sees of the window.
struct VistaDaJanela {
  QRect geometria;
  QSize p;
  bool barra = false, cursor = false, fundoPreto = false, maximizada = false;
  bool operator==(const VistaDaJanela&) const = default;
};
VistaDaJanela Vista(const frmGraphic1& j) {
  return {j.geometry(), j.findChild<QWidget*>("P")->size(), !j.findChild<QToolBar*>("tbrFerr")->isHidden(), j.findChild<QCheckBox*>("chkCursor")->isChecked(), Marcado("mnuFundoPreto"),
          j.Maximizada};
}

class ExportarJanela : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    SessaoAtual().ModoTeste = "Teste";
    SessaoAtual().NumJanela = 1;
    // Files the program opens go to a stand-in opener that only notes them.
    abridor_ = CaminhoPrograma("abridor.sh");
    teste::GravaExecutavel(abridor_, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"" + CaminhoPrograma("abertos.txt") + "\"\n");
    ::setenv("QUORVEX_XDG_OPEN", abridor_.c_str(), 1);
    std::filesystem::create_directories(CaminhoPrograma("Arquivos"));
    raiz_ = MontaRaizBorvel(&dialogos_);
    // The window takes the test's clock: the picture's name is stamped with it.
    raiz_->Servicos().Retira<Relogio>();
    raiz_->Servicos().Registra<Relogio>(amb_.Relogio());
    raiz_->Janelas().CriaJanela1();
    j_ = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    ASSERT_TRUE(j_);
    ASSERT_TRUE(AguardaEventos([this] { return j_->Coordenacao() && j_->Coordenacao()->Inicio().InicioConcluido; }));
    ASSERT_TRUE(AguardaEventos([this] { return !j_->findChild<QTimer*>("Timer1")->isActive(); }));
    j_->activateWindow();
    j_->findChild<QWidget*>("P")->setFocus();
    ASSERT_TRUE(AguardaEventos([this] { return QApplication::focusWidget() == j_->findChild<QWidget*>("P"); }, 5000));
  }
  void TearDown() override {
    ::unsetenv("QUORVEX_XDG_OPEN");
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }
  bool EsperaCaptura() { return AguardaEventos([this] { return !CapturaPendente(*j_); }, 10000); }
  std::vector<std::string> Abertos() { return teste::Linhas(CaminhoPrograma("abertos.txt")); }

  // The window as the user saw it while the save dialog was open.
  void OlhaAoSalvar() {
    vistas_.clear();
    dialogos_.aoSalvar = [this] { vistas_.push_back(Vista(*j_)); };
  }

  DialogosQueOlham dialogos_;
  std::vector<VistaDaJanela> vistas_;
  AmbienteCarga amb_;
  std::string abridor_;
  std::unique_ptr<RaizBorvel> raiz_;
  frmGraphic1* j_ = nullptr;
};

// F3: the picture without the header and crosshair, saved where the user
// typed, then everything back; Cancel writes and says nothing.
TEST_F(ExportarJanela, F3SalvaAImagemDaJanelaSemCabecalho) {
  j_->findChild<QCheckBox*>("chkCursor")->setChecked(true);
  j_->chkCursor_Click();
  const QSize tamanho = j_->size();
  const std::string jpg = CaminhoPrograma("Arquivos") + "/grafico.JPG";
  dialogos_.RespondeArquivo(jpg);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  const VistaDaJanela antes = Vista(*j_);
  OlhaAoSalvar();
  Tecla(Qt::Key_F3);
  ASSERT_TRUE(CapturaPendente(*j_));
  // The picture is rendered apart: the window keeps its toolbar and
  // crosshair before the capture and while the save dialog is open.
  EXPECT_EQ(Vista(*j_), antes);
  ASSERT_TRUE(EsperaCaptura());
  ASSERT_EQ(vistas_.size(), 1u);
  EXPECT_EQ(vistas_[0], antes);

  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  const DialogoMostrado& salvar = dialogos_.Mostrados()[0];
  EXPECT_EQ(salvar.tipo, TipoDialogo::SalvaArquivo);
  EXPECT_EQ(salvar.filtro, "Imagem JPEG (*.jpg)|*.jpg|Imagem Bitmap (*.bmp)|*.bmp");
  EXPECT_EQ(salvar.pasta, CaminhoPrograma("Arquivos"));
  const SerieBarras& s = j_->Serie();
  std::string data = s.Data(j_->Estado().visao.Cf).substr(0, 8);
  std::replace(data.begin(), data.end(), '/', '-');
  EXPECT_EQ(salvar.nomeSugerido, j_->Estado().valores.titulo.substr(0, j_->Estado().valores.titulo.find(" - Quorvex")) +
                                     " - " + data);
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "Gráfico salvo com sucesso em:\r\n\r\n" + jpg);
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Sucesso");

  QImageReader leitor(QString::fromStdString(jpg));
  EXPECT_EQ(leitor.format(), "jpeg");
  const QImage img = leitor.read();
  EXPECT_EQ(img.size(), tamanho);
  EXPECT_GT(Cores(img), 16);
  EXPECT_FALSE(j_->findChild<QToolBar*>("tbrFerr")->isHidden());
  EXPECT_TRUE(j_->findChild<QCheckBox*>("chkCursor")->isChecked());

  // Cancel in the save dialog: nothing written, nothing said, all back.
  dialogos_.Limpa();
  dialogos_.RespondeArquivo("");
  ClicaMenu("mnuExport", 1);
  ASSERT_TRUE(EsperaCaptura());
  EXPECT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_FALSE(dialogos_.HouveInesperado());
  EXPECT_FALSE(j_->findChild<QToolBar*>("tbrFerr")->isHidden());
  EXPECT_TRUE(j_->findChild<QCheckBox*>("chkCursor")->isChecked());
}

// The clipboard gets the picture only from its own item, without a dialog;
// the rich-text document first warns of its size.
TEST_F(ExportarJanela, AreaDeTransferenciaEDocumento) {
  QApplication::clipboard()->setText("do usuário");
  dialogos_.RespondeArquivo("");
  ClicaMenu("mnuExport", 1);
  ASSERT_TRUE(EsperaCaptura());
  EXPECT_EQ(QApplication::clipboard()->text(), "do usuário");

  dialogos_.Limpa();
  Menus().Item("mnuExport", 3)->trigger();
  ASSERT_TRUE(EsperaCaptura());
  EXPECT_TRUE(dialogos_.Mostrados().empty());
  EXPECT_EQ(QApplication::clipboard()->image().size(), j_->size());
  EXPECT_FALSE(Marcado("mnuExport", 3));

  const std::string rtf = CaminhoPrograma("Arquivos") + "/grafico.rtf";
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  dialogos_.RespondeArquivo(rtf);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Menus().Item("mnuExport", 2)->trigger();
  ASSERT_TRUE(EsperaCaptura());
  ASSERT_EQ(dialogos_.Mostrados().size(), 3u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto,
            "Normalmente os arquivos exportados nesta opção\r\nficam com mais de 1MB de tamanho.");
  EXPECT_EQ(dialogos_.Mostrados()[1].filtro, "Documento do Word (*.rtf)|*.rtf");
  EXPECT_EQ(teste::LeArquivo(rtf).rfind("{\\rtf1", 0), 0u);
}

// Ctrl+F11 prints on the normal background (at the page's size as far as
// the screen allows); with no
// printer on the machine the print goes to the PDF file chosen. The black
// background and the window's size come back.
TEST_F(ExportarJanela, CtrlF11ImprimeEmPdfNoFundoNormal) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "esta máquina tem impressoras";
  // A fresh set-up has the black background on.
  if (!Marcado("mnuFundoPreto")) ClicaMenu("mnuFundoPreto");
  ASSERT_TRUE(Marcado("mnuFundoPreto"));
  const QRect antes = j_->geometry();
  const VistaDaJanela vista = Vista(*j_);
  const std::string pdf = CaminhoPrograma("Arquivos") + "/grafico.pdf";
  dialogos_.RespondeArquivo(pdf);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  OlhaAoSalvar();
  Tecla(Qt::Key_F11, Qt::ControlModifier);
  ASSERT_TRUE(CapturaPendente(*j_));
  // The page size and the normal background are the picture's alone: the
  // window neither shrinks nor turns white, before or during the dialog.
  EXPECT_EQ(Vista(*j_), vista);
  EXPECT_TRUE(Marcado("mnuArquivo", 28));
  ASSERT_TRUE(EsperaCaptura());
  ASSERT_EQ(vistas_.size(), 1u);
  EXPECT_EQ(vistas_[0], vista);
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[0].filtro, "Documento PDF (*.pdf)|*.pdf");
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Sucesso");
  EXPECT_EQ(teste::LeArquivo(pdf).rfind("%PDF", 0), 0u);
  EXPECT_TRUE(Marcado("mnuFundoPreto"));
  EXPECT_FALSE(Marcado("mnuArquivo", 28));
  EXPECT_EQ(j_->geometry(), antes);
}

// A disk that fills up while the PDF is written: the failure is said, no
// PDF (whole or cut short) stands under the chosen name and no temporary
// is left; the window comes back as after a print.
TEST_F(ExportarJanela, ImpressaoEmDiscoCheioAvisaENaoDeixaArquivo) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "esta máquina tem impressoras";
  const std::string pasta = CaminhoPrograma("Arquivos");
  const std::string inteiro = pasta + "/inteiro.pdf", cortado = pasta + "/cortado.pdf";
  dialogos_.RespondeArquivo(inteiro);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuArquivo", 28);
  ASSERT_TRUE(EsperaCaptura());
  const auto tamanho = std::filesystem::file_size(inteiro);
  ASSERT_GT(tamanho, 8192u);

  const QRect antes = j_->geometry();
  dialogos_.Limpa();
  dialogos_.RespondeArquivo(cortado);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  {
    teste::DiscoCheio cheio(tamanho / 2);
    ClicaMenu("mnuArquivo", 28);
    ASSERT_TRUE(EsperaCaptura());
  }
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "Não foi possível imprimir o gráfico.");
  EXPECT_EQ(dialogos_.Mostrados()[1].titulo, "Erro");
  EXPECT_FALSE(std::filesystem::exists(cortado));
  for (const auto& e : std::filesystem::directory_iterator(pasta))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
  EXPECT_FALSE(Marcado("mnuArquivo", 28));
  EXPECT_EQ(j_->geometry(), antes);
}

// A window maximised by its own button prints and comes back maximised at
// the same place.
TEST_F(ExportarJanela, ImpressaoDeJanelaMaximizadaVoltaMaximizada) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "esta máquina tem impressoras";
  j_->fm_Click(10);
  ASSERT_TRUE(j_->Maximizada);
  const QRect maximizada = j_->geometry();
  dialogos_.RespondeArquivo(CaminhoPrograma("Arquivos") + "/m.pdf");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  ClicaMenu("mnuArquivo", 28);
  EXPECT_TRUE(j_->Maximizada);
  EXPECT_EQ(j_->geometry(), maximizada);
  ASSERT_TRUE(EsperaCaptura());
  EXPECT_TRUE(j_->Maximizada);
  EXPECT_EQ(j_->geometry(), maximizada);
}

// The print's picture: the page-like size, the normal background, no
// crosshair, no toolbar; the window as it was afterwards, its chart painted
// again at its own size.
TEST_F(ExportarJanela, ImagemDaImpressaoFeitaAParte) {
  if (!Marcado("mnuFundoPreto")) ClicaMenu("mnuFundoPreto");
  j_->findChild<QCheckBox*>("chkCursor")->setChecked(true);
  j_->chkCursor_Click();
  const VistaDaJanela vista = Vista(*j_);
  const QImage tela = j_->grab().toImage();
  const QImage imagem = ImagemDaJanela(*j_, 1050, 756, true);
  ASSERT_EQ(imagem.size(), QSize(1050, 756));
  EXPECT_EQ(Vista(*j_), vista);
  EXPECT_EQ(j_->findChild<QWidget*>("P")->size(), vista.p);
  // The chart's middle: mostly light on the normal background, mostly dark
  // on the screen's black one.
  auto claros = [](const QImage& img, QRect r) {
    int n = 0, total = 0;
    for (int y = r.top(); y < r.bottom(); y += 4)
      for (int x = r.left(); x < r.right(); x += 4, ++total)
        if (qGray(img.pixel(x, y)) > 200) ++n;
    return total ? static_cast<double>(n) / total : 0.0;
  };
  EXPECT_GT(claros(imagem, QRect(100, 300, 700, 200)), 0.6);
  const QWidget* painel = j_->findChild<QWidget*>("P");
  const QPoint p = painel->mapTo(j_, QPoint(painel->width() / 4, painel->height() / 3));
  EXPECT_LT(claros(tela, QRect(p, QSize(painel->width() / 2, painel->height() / 4))), 0.4);
  // No toolbar row in the picture: the top rows are the title strip.
  const QImage picTit = j_->findChild<QWidget*>("picTit")->grab().toImage();
  EXPECT_EQ(imagem.pixel(5, picTit.height() / 2), picTit.pixel(5, picTit.height() / 2));
}

// The hidden web item: a JPEG named by the symbol and the time, in the
// program folder, opened at once; no dialog.
TEST_F(ExportarJanela, ItemWebGravaEAbreOJpeg) {
  ClicaMenu("mnuExport", 4);
  ASSERT_TRUE(EsperaCaptura());
  EXPECT_TRUE(dialogos_.Mostrados().empty());
  const std::string jpg = PastaPrograma() + "/IBOV15-03-2024_10.00.00.jpg";
  EXPECT_EQ(QImageReader(QString::fromStdString(jpg)).format(), "jpeg");
  ASSERT_TRUE(AguardaEventos([&] { return !Abertos().empty(); }, 5000));
  EXPECT_EQ(Abertos().back(), jpg);
  EXPECT_FALSE(Marcado("mnuExport", 4));
}

// Ctrl+F9: the date asked (the oldest bar offered), the sheet saved and
// opened; a text that is no date, and more bars than a sheet holds, are
// refused with a message and write nothing.
TEST_F(ExportarJanela, CtrlF9ExportaCotacoes) {
  const SerieBarras& s = j_->Serie();
  ASSERT_GT(s.n(), 10);
  dialogos_.RespondeEntrada("ontem");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Tecla(Qt::Key_F9, Qt::ControlModifier);
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[0].padrao, s.Data(1));
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "Valor inválido.\r\nApenas números inteiros devem ser utilizados.");

  dialogos_.Limpa();
  const std::string xls = CaminhoPrograma("Arquivos\\Planilhas") + "/ibov.xls";
  dialogos_.RespondeEntrada(s.Data(s.n() - 2));
  dialogos_.RespondeArquivo(xls);
  Menus().Item("mnuExport", 0)->trigger();
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].pasta, CaminhoPrograma("Arquivos\\Planilhas"));
  const auto leitura = teste::LeComSheetJS(xls);
  ASSERT_TRUE(leitura);
  int linhasDeDados = 0;
  for (const QJsonObject& c : leitura->celulas)
    if (c["c"].toInt() == 0 && c["r"].toInt() >= 3) ++linhasDeDados;
  EXPECT_EQ(linhasDeDados, 3);
  ASSERT_TRUE(AguardaEventos([&] { return !Abertos().empty(); }, 5000));
  EXPECT_EQ(Abertos().back(), xls);

  // A series longer than a sheet's rows (live bars may grow it so).
  SerieBarras& serie = j_->Estado().serie;
  Barra b = serie.Le(serie.n());
  const QDate seguinte = QDate(b.data.dia / 10000, b.data.dia / 100 % 100, b.data.dia % 100).addDays(1);
  b.data = {seguinte.year() * 10000 + seguinte.month() * 100 + seguinte.day(), 0, FormaData::HoraSegundo};
  for (int segundo = 0; serie.n() <= kMaxBarrasPlanilha; ++segundo) {
    b.data.hora = segundo / 3600 * 10000 + segundo / 60 % 60 * 100 + segundo % 60;
    ASSERT_TRUE(serie.Acrescenta(b));
  }
  dialogos_.Limpa();
  dialogos_.RespondeEntrada(serie.Data(1));
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  Menus().Item("mnuExport", 0)->trigger();
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].tipo, TipoDialogo::Mensagem);
  EXPECT_NE(dialogos_.Mostrados()[1].texto.find("32764"), std::string::npos);
}

// The link dialog from the File menu: a hostile sheet name is refused with a
// message and the dialog stays; a good one starts the feed in window 1 with
// the English row letter.
TEST_F(ExportarJanela, DialogoDoLinkRecusaNomeQueSaiDaPasta) {
  ClicaMenu("mnuArquivo", 17);
  frmDDE* d = nullptr;
  ASSERT_TRUE(AguardaEventos([&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmDDE" && w->isVisible()) d = static_cast<frmDDE*>(w);
    return d && QApplication::focusWidget() == d->txtPlan;
  }, 5000));
  EXPECT_EQ(d->txtPlan->text(), "Plan1");
  d->txtPlan->selectAll();
  Digita("../../x");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  d->cmdSalvar[0]->click();
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Valor inválido");
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(j_->Legendas().linkPlanilha);

  dialogos_.Limpa();
  d->txtPlan->setFocus();
  d->txtPlan->selectAll();
  Digita("Cotas");
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  d->cmdSalvar[0]->click();
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto.rfind("ATENÇÃO!", 0), 0u);
  EXPECT_TRUE(j_->Legendas().linkPlanilha);
  EXPECT_EQ(j_->Legendas().PlanilhaDDE, "Cotas");
  EXPECT_EQ(j_->Legendas().ExcelPortIng, "R");
  EXPECT_EQ(SessaoAtual().PlanilhaDDE, "Cotas");
  EXPECT_TRUE(Marcado("mnuArquivo", 17));
  // The feed writes the sheet's file.
  const std::string csv = CaminhoPrograma("Arquivos\\Planilhas") + "/Cotas.csv";
  ASSERT_TRUE(AguardaEventos([&] { return std::filesystem::exists(csv); }, 10000));
  EXPECT_NE(teste::LeArquivo(csv).find("IBOV"), std::string::npos);
}

// "Ver Exemplo" fetches the sample workbook once from the product's site
// and opens it; the second click opens the copy already there.
TEST_F(ExportarJanela, ExemploBaixadoUmaVezEAberto) {
  teste::ServidorWebTeste site;
  site.Responde("/cotacoes/DDE_GRAF.xls", {200, "planilha de exemplo"});
  GravaConfig("Quorvex", "Servidores", "SitePrincipal", site.Base());
  ClicaMenu("mnuArquivo", 17);
  frmDDE* d = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmDDE" && w->isVisible()) d = static_cast<frmDDE*>(w);
  ASSERT_TRUE(d);
  d->txtPlan->setText("Outra");
  const std::string exemplo = CaminhoPrograma("Arquivos\\Planilhas") + "/DDE_GRAF.xls";
  for (int vez = 1; vez <= 2; ++vez) {
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    d->cmdExemplo->click();
    ASSERT_TRUE(AguardaEventos([&] { return Abertos().size() == static_cast<size_t>(vez); }, 5000)) << vez;
  }
  EXPECT_EQ(site.ContaRequisicoes("/cotacoes/DDE_GRAF.xls"), 1u);
  EXPECT_EQ(teste::LeArquivo(exemplo), "planilha de exemplo");
  EXPECT_EQ(Abertos(), (std::vector<std::string>{exemplo, exemplo}));
  EXPECT_EQ(d->txtPlan->text(), "Plan1");
  ASSERT_EQ(dialogos_.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos_.Mostrados()[1].texto, "Exemplo carregado com sucesso.");
  d->close();
}

// The print module's answers are those of Qt Print Support asked directly:
// the PDF printer's page (the size, margins and resolution a PDF print is
// made at) and whether the machine has a printer.
TEST(ImpressaoNoModulo, PaginaPdfEImpressorasComoAsDoSuporteAImpressao) {
  std::string falha;
  const FuncoesImpressao* impressao = Impressao(falha);
  ASSERT_NE(impressao, nullptr) << falha;
  QPrinter pagina(QPrinter::HighResolution);
  pagina.setOutputFormat(QPrinter::PdfFormat);
  pagina.setPageOrientation(QPageLayout::Landscape);
  int resolucao = 0;
  QPageLayout layout;
  impressao->pagina_pdf(&resolucao, &layout);
  EXPECT_EQ(resolucao, pagina.resolution());
  EXPECT_EQ(layout, pagina.pageLayout());
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(impressao->ha_impressora(), !QPrinterInfo::availablePrinters().isEmpty());
}

}  // namespace
}  // namespace qv
