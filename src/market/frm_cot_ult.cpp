#include "market/frm_cot_ult.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "common/excel_file.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "common/trata_erro.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "market/lista_indices.h"
#include "market/painel_cot_ult.h"
#include "platform/caminhos.h"
#include "platform/texto_qt.h"

namespace qv {
namespace {

frmCotUlt* unica = nullptr;

const char* kCabecalhos[] = {"Ativo",    "Descrição",   "Abertura",         "Máxima",   "Mínima", "Fechamento",
                             "Variação", "Nº Negócios", "Vol (Qtde Papel)", "Vol (R$)", "Candle"};

// The busy pointer for as long as a step runs.
struct AmpulhetaCotacoes {
  AmpulhetaCotacoes() { QApplication::setOverrideCursor(Qt::BusyCursor); }
  ~AmpulhetaCotacoes() { QApplication::restoreOverrideCursor(); }
};

std::string DataCurta(const QDate& d) { return d.toString("dd/MM/yyyy").toStdString(); }

}  // namespace

frmCotUlt* frmCotUlt::Aberta() { return unica; }

frmCotUlt* frmCotUlt::Mostra(const GraficosDoProcesso& graficos) {
  if (!unica) {
    unica = new frmCotUlt(graficos);
    unica->setAttribute(Qt::WA_DeleteOnClose);
    unica->showMaximized();
  } else {
    unica->show();
  }
  unica->raise();
  unica->activateWindow();
  return unica;
}

frmCotUlt::frmCotUlt(const GraficosDoProcesso& graficos, QWidget* pai) : QWidget(pai), graficos_(graficos) {
  setObjectName("frmCotUlt");
  setWindowTitle("Últimas Cotações");
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, Qt::white);
  setPalette(fundo);
  resize(PixelsDeTwips(9810), PixelsDeTwips(5730));

  auto* label1 = new QLabel("Ativos:", this);
  label1->move(PixelsDeTwips(120), PixelsDeTwips(120));
  cboAtivos_ = new QComboBox(this);
  cboAtivos_->setObjectName("cboAtivos");
  cboAtivos_->setGeometry(PixelsDeTwips(720), PixelsDeTwips(80), PixelsDeTwips(2295), PixelsDeTwips(315));
  cmdExcel_ = new QToolButton(this);
  cmdExcel_->setObjectName("cmdExcel");
  cmdExcel_->setText("XLS");
  cmdExcel_->setToolTip("Exporta a tabela abaixo para o Excel");
  cmdExcel_->setGeometry(PixelsDeTwips(3360), 0, PixelsDeTwips(470), PixelsDeTwips(400));
  auto* label3 = new QLabel("Data:", this);
  label3->move(PixelsDeTwips(4080), PixelsDeTwips(120));
  dtpData_ = new QDateEdit(this);
  dtpData_->setObjectName("dtpData");
  dtpData_->setDisplayFormat("dd/MM/yyyy");
  dtpData_->setCalendarPopup(true);
  dtpData_->setGeometry(PixelsDeTwips(4680), PixelsDeTwips(75), PixelsDeTwips(1335), PixelsDeTwips(315));

  cabecalho_ = new QStandardItemModel(0, 11, this);
  for (int c = 0; c < 11; ++c) cabecalho_->setHorizontalHeaderItem(c, new QStandardItem(QString::fromUtf8(kCabecalhos[c])));
  lvwCU_ = new QHeaderView(Qt::Horizontal, this);
  lvwCU_->setObjectName("lvwCU");
  lvwCU_->setModel(cabecalho_);
  lvwCU_->setSectionsClickable(true);
  lvwCU_->setSectionResizeMode(QHeaderView::Fixed);
  lvwCU_->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(lvwCU_, &QHeaderView::sectionClicked, this, [this](int i) { lvwCU_ColumnClick(i + 1); });
  // Two quick clicks on a header are two clicks: the order turns twice.
  connect(lvwCU_, &QHeaderView::sectionDoubleClicked, this, [this](int i) { lvwCU_ColumnClick(i + 1); });

  picCU_ = new PainelCotUlt(*this, this);
  picCU_->setObjectName("picCU");
  vsCU_ = new QScrollBar(Qt::Vertical, this);
  vsCU_->setObjectName("vsCU");
  vsCU_->setRange(0, 0);
  connect(vsCU_, &QScrollBar::valueChanged, this, [this] { DesenhaTabela(); });

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName("Timer1");
  Timer1_->setInterval(1);
  connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(cboAtivos_, QOverload<int>::of(&QComboBox::activated), this, [this] { cboAtivos_Click(); });
  connect(dtpData_, &QDateEdit::dateChanged, this, [this] { dtpData_Change(); });
  connect(cmdExcel_, &QToolButton::clicked, this, [this] { cmdExcel_Click(); });

  {
    const QSignalBlocker quieto(dtpData_);
    dtpData_->setDate(QDate::currentDate());
  }
  Timer1_->start();
  if (ComandosGrafico* j = graficos_.Janela(1)) j->JanelaQt()->show();
}

frmCotUlt::~frmCotUlt() {
  if (unica == this) unica = nullptr;
}

int frmCotUlt::Rolagem() const { return vsCU_->value(); }

void frmCotUlt::Timer1_Timer() {
  Timer1_->stop();
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  linhas_.clear();
  std::vector<std::string> descricoes;
  {
    AmpulhetaCotacoes ampulheta;
    if (ConDB(j->Servicos().Servico<ProgramaDoBanco>(), "")) {
      const bool ok = ConexaoDB().ParaCadaLinhaTexto(
          "SELECT Descricao FROM tblPapel ORDER BY Papel", {}, [&](std::span<const std::string_view> c) {
            descricoes.emplace_back(c[0]);
            return true;
          });
      if (!ok) {
        descricoes.clear();
        TrataErro(j->Servicos().Servico<Dialogos>(), "frmCotUlt", 45, "3021", ConexaoDB().UltimoErro());
      }
    }
    FechaDB();
  }
  const std::vector<std::string> tipos = TiposUltimas(descricoes, ValorIndices("INDICES"));
  for (const std::string& t : tipos) cboAtivos_->addItem(Q(t));
  const int ibov = cboAtivos_->findText("IBOVESPA");
  if (ibov >= 0) {
    cboAtivos_->setCurrentIndex(ibov);
    cboAtivos_Click();
  } else {
    cboAtivos_->setCurrentIndex(-1);
  }
}

void frmCotUlt::cboAtivos_Click() {
  CarregaUltimas();
  picCU_->setFocus();
}

std::string frmCotUlt::Legenda() const {
  const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
  return "Últimas Cotações - " + cboAtivos_->currentText().toStdString() + " - Cotações de " +
         brasil.toString(dtpData_->date(), "dddd, d 'de' MMMM 'de' yyyy").toStdString();
}

void frmCotUlt::CarregaUltimas() {
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j || carregando_ || cboAtivos_->currentIndex() < 0) return;
  carregando_ = true;
  linhas_.clear();
  vsCU_->setValue(0);
  Display_Grid();
  const QDate dia = dtpData_->date();
  setWindowTitle(Q(Legenda()));
  linhaComparacao_ = LinhaComparacaoUltimas(dia.year(), dia.month(), dia.day());
  const std::string url = UrlUltimas(SessaoAtual().SiteServico, dia.toString("yyyyMMdd").toStdString(),
                                     cboAtivos_->currentText().toStdString());
  std::string resposta;
  {
    AmpulhetaCotacoes ampulheta;
    resposta = PegaURL(ServicosBusca::Do(j->Servicos()), url, "1", false);
  }
  RespostaUltimas r = LeRespostaUltimas(resposta);
  if (r.tipo == RespostaUltimas::Tipo::Registros) {
    seguindoSubstituta_ = false;
    linhas_ = std::move(r.linhas);
    OrdenaUltimas(linhas_, colunaOrdem_, descendente_);
    if (r.erro)
      TrataErro(j->Servicos().Servico<Dialogos>(), "frmCotUlt", 46, "13", "A resposta do servidor não pôde ser lida.");
    vsCU_->setRange(0, std::max(0, TotalLinhas() - linhasVisiveis_));
    DesenhaTabela();
    carregando_ = false;
    return;
  }
  const bool substituta = r.tipo == RespostaUltimas::Tipo::DataSubstituta;
  QDate nova;
  if (substituta) nova = QDate::fromString(Q(r.dataSubstituta), "yyyyMMdd");
  // A named date is followed once: the load of that date ends there even
  // when its reply names yet another date, so two dates that name each
  // other never ask forever.
  const bool segue = substituta && nova.isValid() && nova != dia && !seguindoSubstituta_;
  seguindoSubstituta_ = segue;
  if (primeiraCarga_) {
    primeiraCarga_ = false;
  } else {
    std::string texto = "Não há cotações disponíveis na data escolhida.";
    if (segue) texto += "\r\n\r\nCarregando dados de " + DataCurta(nova) + ".";
    j->Servicos().Servico<Dialogos>().Mensagem(texto, "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
  }
  carregando_ = false;
  if (segue) {
    dtpData_->setDate(nova);  // the date change loads that date's table
  } else {
    DesenhaTabela();
  }
}

void frmCotUlt::dtpData_Change() {
  if (cboAtivos_->currentIndex() >= 0) cboAtivos_Click();
  setWindowTitle(Q(Legenda()));
}

void frmCotUlt::lvwCU_ColumnClick(int coluna) {
  const int s = ColunaOrdem(coluna);
  if (s == 0) return;
  if (s == colunaOrdem_) {
    descendente_ = !descendente_;
  } else {
    colunaOrdem_ = s;
    descendente_ = false;
  }
  OrdenaUltimas(linhas_, colunaOrdem_, descendente_);
  vsCU_->setValue(0);
  DesenhaTabela();
}

void frmCotUlt::Display_Grid() {
  linhasVisiveis_ = LinhasVisiveisDe(TwipsDePixels(picCU_->height()));
  const double largura = lvwCU_->width();
  for (int c = 1; c <= 11; ++c)
    lvwCU_->resizeSection(c - 1, static_cast<int>(largura * 0.97 * (BordaColuna(c) - BordaColuna(c - 1)) / 11));
  picCU_->update();
}

void frmCotUlt::DesenhaTabela() {
  Display_Grid();
  vsCU_->setRange(0, std::max(0, TotalLinhas() - linhasVisiveis_));
  // What the surface shows, for assistive tools: the symbols in view.
  QStringList vistos;
  for (int i = Rolagem(); i < TotalLinhas() && i < Rolagem() + linhasVisiveis_; ++i)
    vistos << Q(linhas_[static_cast<size_t>(i)].ativo);
  picCU_->setAccessibleDescription(vistos.join(' '));
}

void frmCotUlt::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int W = width(), H = height();
  const int minW = PixelsDeTwips(10770), minH = PixelsDeTwips(1740);
  if (W < minW || H < minH) {
    resize(std::max(W, minW), std::max(H, minH));
    return;
  }
  // The client area stands for the outer size the surface was measured
  // against: the surface runs from under the header bar to the bottom.
  const int topo = PixelsDeTwips(720);
  const int alto = std::max(1, H - topo - PixelsDeTwips(60));
  const int barra = std::max(12, static_cast<int>(W * 0.015));
  lvwCU_->setGeometry(0, PixelsDeTwips(420), W, PixelsDeTwips(300));
  picCU_->setGeometry(0, topo, W, alto);
  vsCU_->setGeometry(W - barra, topo, barra, alto);
  DesenhaTabela();
}

void frmCotUlt::picCU_MouseUp(double x, double y) {
  if (x < 0 || x > BordaColuna(1) * 100 / 11 || y < 0 || y > 100) return;
  const int i = LinhaDoClique(y, linhasVisiveis_, Rolagem());
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  if (i >= 1 && i <= TotalLinhas()) j->DefineTextoTicker(linhas_[static_cast<size_t>(i - 1)].ativo);
  j->JanelaQt()->show();
  j->JanelaQt()->raise();
  int enter = kTeclaEnter;
  j->txtTicker_KeyPress(enter);
}

void frmCotUlt::cmdExcel_Click() {
  ComandosGrafico* j = graficos_.Janela(1);
  if (!j) return;
  Dialogos& caixas = j->Servicos().Servico<Dialogos>();
  const std::string titulo = windowTitle().toStdString();
  std::string arquivo = caixas.SalvaArquivo("Salvar", "Planilha do Excel (*.xls)|*.xls",
                                            CaminhoPrograma("Arquivos/Planilhas"), titulo);
  if (arquivo.empty()) return;  // cancelled: no message
  int32_t erro = 0;
  {
    AmpulhetaCotacoes ampulheta;
    ExcelFile xls;
    erro = ExportaUltimas(xls, arquivo, titulo, linhaComparacao_, linhas_);
  }
  if (erro != 0) {
    TrataErro(caixas, "frmCotUlt", 55, std::to_string(erro), "A planilha não pôde ser gravada.");
    return;
  }
  ExecutaShell(arquivo, "Open", "0", 1);
}

}  // namespace qv
