// The chart window's start: the preferences restored before the first load,
// its side of the coordination with the session (CoordenadaGrafico), the
// pane button strips and the interval box of the second stage, and the
// tiling commands the File menu forwards.
#include "chart/visao/controles_janela.h"
#include "chart/visao/controles_paineis.h"
#include "chart/visao/controles_ticker.h"
#include "chart/legendas/executa_formula.h"
#include "chart/janela/estrategia_da_janela.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/janelas_abertura.h"
#include "chart/janela/janelas_monitores_qt.h"
#include "chart/janela/mosaico_janelas.h"
#include "chart/janela/mosaico_janelas_qt.h"
#include "chart/janela/preferencias_inicio.h"
#include "chart/janela/servicos_janela.h"
#include "chart/visao/visao_zoom.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/ids_comandos_janela.h"
#include "common/monitores_qt.h"
#include "common/chaves_config.h"
#include "common/paleta_cores.h"
#include "common/sessao.h"
#include "data/servicos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos.h"
#include "platform/relogio.h"
#include "platform/comando_registrado.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace qv {

// The chart window as its coordination with the session sees it.
class CoordenadaGrafico : public JanelaCoordenada {
 public:
  explicit CoordenadaGrafico(frmGraphic1& j) : j_(j) {}

  std::string SimboloCarregado() override { return j_.TagTicker; }
  std::string Titulo() override { return j_.lblTit->text().toStdString(); }
  std::string DataUltimaBarra() override {
    const SerieBarras& s = j_.Serie();
    return s.n() > 0 ? s.Data(s.n()) : std::string();
  }
  void AbreSimbolo(const std::string& simbolo) override {
    j_.txtTicker->setEditText(QString::fromStdString(simbolo));
    j_.txtTicker_Change();
    int tecla = kTeclaEnter;
    j_.txtTicker_KeyPress(tecla);
  }
  void AtualizaCotacao() override { j_.AtualizaCotacaoJanela(); }
  // The autosave and its reopening carry the whole layout, written and read
  // as a layout file is.
  void SalvaLayoutTemp() override { j_.mnuAbrirSalvar_Click(2); }
  void AbreLayout(const std::string& caminho) override {
    std::string arquivo = caminho;
    j_.Abrir(arquivo);
  }
  void RodaTimerPeriodo() override { j_.TimerPeriodo_Timer(); }
  void Redimensiona() override { j_.frmGraphic1_Resize(); }
  void CarregaPrimeiroPapel() override {
    ObtemHistoricoInicial(j_.Estado(), j_.ServicosDosControles());
    j_.CarregaPapel();
  }
  void PassoInicio(int passo) override {
    // The preferences are in place before the header's handlers may run
    // (the colour boxes hold back while Load is set, from step 78).
    if (passo == 70) j_.AplicaPreferenciasInicio();
    if (passo == 70) j_.CriaTabelaFerr();
    if (passo == 35) ExecutaComando(j_.registro_, kComandoMontaMenuListas);
    if (passo == 42) j_.BDEstudos[1] = j_.comandos_.MenusEstPersInicio(Numero());
  }
  void LigaTimerQM(int ms) override { j_.LigaTimerQM(ms); }
  bool TimerQMLigadoAte(int ms) override { return j_.TimerQM->isActive() && j_.TimerQM->interval() <= ms; }
  void TiqueQM() override { j_.TimerQM_Timer(); }
  void PreparaBotoesPaineis() override { j_.PreparaBotoesPaineis(); }
  bool CarregaScript() override {
    // The first evaluation loads the window's script module.
    ExecutaFormula(j_.formulas_, "0", 0);
    return true;
  }
  void AjustaIntra() override { j_.AjustaIntra(); }
  void OcultaCapa() override {
    // The window draws no cover over itself while it loads: the panes are
    // shown by the second stage itself.
  }
  // Each chart window is its own process: closing it ends the process.
  void EncerraProcesso() override { EncerraProcessoAgora(0); }

 private:
  int Numero() const { return SessaoAtual().NumJanela; }
  frmGraphic1& j_;
};

std::unique_ptr<JanelaCoordenada> frmGraphic1::CriaCoordenada() { return std::make_unique<CoordenadaGrafico>(*this); }

void frmGraphic1::AplicaPreferenciasInicio() {
  const int n = estado_.valores.janela;
  const bool offline = SessaoAtual().ModoTeste == "Teste";
  const PreferenciasInicio p = LePreferenciasInicio(n, offline);
  GravaPreferenciasInicio(n, p);
  menus_.AplicaMarcasInicio(p);
  AplicaMediasInicio(p, pintura_.menus, estudosTendencia_);
  preencheSugestoes_ = p.PreencheSugestoes;
  estado_.valores.ticker = p.txtTicker;
  estado_.zoom = p.txtDias;
  estado_.visao.indiceVolume = p.cboVolume;
  const auto& paleta = PaletaCores();
  auto nome = [&paleta](int posicao, const std::string& atual) {
    return posicao >= 1 && posicao <= static_cast<int>(paleta.size()) ? std::string(paleta[posicao - 1].Nome) : atual;
  };
  estado_.corAlta = nome(p.cboAlta, estado_.corAlta);
  estado_.corBaixa = nome(p.cboBaixa, estado_.corBaixa);
  estado_.optGraf = p.optGraf;
  estado_.mnuCandlestick = p.optGraf == 1 && estado_.mnuCandlestick;
  estado_.cursor = p.chkCursor != 0;
  estado_.visao.escalaLog = p.chkLog2;
  estado_.megaHist = LeConfig(kAplicacao, kSecaoPref, kChaveMegaHist) == "1";
  estado_.cboGraf2 = LayoutInicial(p.cboGraf2);
  estrategia_.InstalaInicial(p, pintura_);
  estado_.graf2zTexto = estado_.graf2zDica = std::string(kItensGraf2[estado_.cboGraf2]);
  MostraEstado();
}

void frmGraphic1::PreparaBotoesPaineis() {
  // Buttons made ahead come last in the Tab order, as if made now: what the
  // start made since (the news bar's boxes) keeps coming before them.
  if (std::exchange(botoesPaineisAdiantados_, false)) {
    for (QFrame* faixa : picFech)
      for (QToolButton* b : faixa->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) PoeNoFimDoTab(b);
    for (int k = 0; k < 3; ++k) PoeNoFimDoTab(picReload[k]);
  }
  FazBotoesPaineis(4);
  OrganizaPaineis();
}

void frmGraphic1::PoeNoFimDoTab(QWidget* w) {
  QWidget* ultimo = previousInFocusChain();
  while (ultimo != this && !(ultimo->focusPolicy() & Qt::TabFocus)) ultimo = ultimo->previousInFocusChain();
  if (ultimo != w) setTabOrder(ultimo, w);
}

// The strips first, then the reload buttons up to `reloads`, in the order
// that stacks them as the start does; what exists already is kept.
void frmGraphic1::FazBotoesPaineis(int reloads) {
  for (int k = 0; k < 3; ++k) {
    if (!picFech[k]) {
      auto* faixa = new QFrame(areaPaineis_);
      faixa->setObjectName(QString("picFech%1").arg(k));
      faixa->setAutoFillBackground(true);
      QPalette cores = faixa->palette();
      cores.setColor(QPalette::Window, Qt::black);
      faixa->setPalette(cores);
      auto* caixa = new QBoxLayout(QBoxLayout::TopToBottom, faixa);
      caixa->setContentsMargins(0, 0, 0, 0);
      caixa->setSpacing(0);
      // Close on top and reduce/enlarge below while the strip stands
      // upright; side by side, reduce on the left, when it lies flat.
      for (const bool fecha : {true, false}) {
        auto* b = new QToolButton(faixa);
        b->setText(fecha ? "\u2715" : "\u2013");
        b->setObjectName(QString(fecha ? "picFech%1Fechar" : "picFech%1Reduzir").arg(k));
        b->setToolTip(fecha ? "Fechar Gráfico Auxiliar" : "Reduzir / Ampliar Gráfico Auxiliar");
        connect(b, &QToolButton::clicked, this, [this, k, fecha] { picFech_Click(k, fecha); });
        b->setAutoRaise(true);
        b->setStyleSheet("color: white;");
        caixa->addWidget(b);
      }
      faixa->hide();
      picFech[k] = faixa;
    }
  }
  for (int k = 0; k < reloads; ++k) {
    if (picReload[k]) continue;
    picReload[k] = new QToolButton(k == 3 ? static_cast<QWidget*>(P) : areaPaineis_);
    picReload[k]->setObjectName(QString("picReload%1").arg(k));
    picReload[k]->setText("\u21bb");
    picReload[k]->hide();  // shown once a study sits in the pane
    connect(picReload[k], &QToolButton::clicked, this, [this, k] { picReload_Click(k); });
  }
}

// Only the chart area's own: the price pane's reload button stays with the
// start, under the price pane's children made by then, as always. Nothing
// here is placed or shown; the start's PreparaBotoesPaineis does that.
void frmGraphic1::PreparaBotoesPaineisAdiantados() {
  if (iniciada_ || !areaPaineis_ || picFech[0]) return;
  FazBotoesPaineis(3);
  botoesPaineisAdiantados_ = true;
  // The book panel's pictures and frames (its marker lines polish through
  // their style sheets): none of them takes the focus, and the panel reads
  // nothing until its timers run.
  CriaLivro();
}

void frmGraphic1::ColocaBotoesPaineis(const std::array<Retangulo, 3>& fech, const std::array<Retangulo, 3>& reload) {
  for (int k = 0; k < 3; ++k) {
    if (!picFech[k]) continue;
    const Retangulo& q = fech[k];
    picFech[k]->setGeometry(PixelsDeTwips(q.Left), PixelsDeTwips(q.Top), PixelsDeTwips(q.Width),
                            PixelsDeTwips(q.Height));
    if (auto* caixa = qobject_cast<QBoxLayout*>(picFech[k]->layout()))
      caixa->setDirection(q.Width > q.Height ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom);
    picFech[k]->setVisible(q.Visible && P2[k]->isVisibleTo(this) && q.Width > 0 && q.Height > 0);
    picFech[k]->raise();
    if (picReload[k]) {
      picReload[k]->setGeometry(PixelsDeTwips(reload[k].Left), PixelsDeTwips(reload[k].Top),
                                PixelsDeTwips(reload[k].Width), PixelsDeTwips(reload[k].Height));
      // A pane with a stored study offers to ask its parameters again.
      const bool temEstudo =
          !LeConfig(kAplicacao, "P2(" + std::to_string(k) + ")", std::to_string(estado_.valores.janela) + "-1").empty();
      picReload[k]->setVisible(picFech[k]->isVisibleTo(this) && temEstudo);
      picReload[k]->raise();
    }
  }
}

void frmGraphic1::AjustaIntra() {
  // A drop-down 300 pixels high, and the box as wide as its longest entry.
  ChangeHeight(cboIntra, 300);
  int largura = 0;
  for (int i = 0; i < cboIntra->count(); ++i)
    largura = std::max(largura, cboIntra->fontMetrics().horizontalAdvance(cboIntra->itemText(i)));
  cboIntra->setMinimumWidth(largura + 40);
}

void frmGraphic1::mnuGraf_Click(int Index, bool Vertical, int MeuMonitor) {
  const std::optional<int> disposicao = DisposicaoDoIndice(Index);
  if (!disposicao) return;
  TabelaMonitores tabela;
  ContMonitores(tabela, registro_.Servico<SistemaMonitores>());
  tabela.MeuMonitor = MeuMonitor;
  if (*disposicao == 6) {
    const QScreen* tela = QApplication::primaryScreen();
    const double largura = tela ? TwipsDePixels(tela->geometry().width()) : 0;
    if (!SeisGraficosCabem(tabela, largura) &&
        registro_.Servico<Dialogos>().Mensagem(std::string(kPerguntaSeisGraficos), std::string(kTituloSeisGraficos),
                                               BotoesMsg::SimNao, IconeMsg::Pergunta) != RespostaMsg::Sim)
      return;
  }
  int num = *disposicao;
  AbreGrafsQt(registro_.Servico<Relogio>(), registro_.Servico<GraficosDoProcesso>(), this, tabela, num, Vertical, SessaoAtual().NumJanela,
              registro_.Servico<SistemaMonitores>());
}

void frmGraphic1::mnuGrafEstend_Click(int Index, const std::string& legenda) {
  TabelaMonitores tabela;
  ContMonitores(tabela, registro_.Servico<SistemaMonitores>());
  if (legenda == kLegendaDetectar) {
    if (tabela.Monitores < 2)
      registro_.Servico<Dialogos>().Mensagem(kAvisoUmMonitor, kTituloUmMonitor, BotoesMsg::Ok, IconeMsg::Informacao);
    else
      registro_.Servico<Dialogos>().Mensagem(AvisoMonitoresDetectados(tabela.Monitores), kTituloMonitoresDetectados,
                                             BotoesMsg::Ok, IconeMsg::Informacao);
    return;
  }
  mnuGraf_Click(IndiceDaAreaEstendida(Index, legenda), false);
}

void frmGraphic1::mnuJanela2_Click() {
  NovaJanelaGrafico(registro_.Servico<Relogio>(), RetanguloJanela1(registro_.Servico<GraficosDoProcesso>()));
}

void frmGraphic1::mnuConfigJan_Click(int Index) {
  std::optional<ReaberturaJanelas> r;
  if (Index == 0) {
    r = ReabreUltimaConfigJanelas(registro_.Servico<Relogio>(), registro_.Servico<GraficosDoProcesso>());
    if (!r) {
      if (registro_.Servico<Dialogos>().Mensagem(kPerguntaSemUltimaConfig, kTituloSemUltimaConfig, BotoesMsg::SimNao,
                                                 IconeMsg::Pergunta, 2) == RespostaMsg::Sim)
        mnuConfigJan_Click(1);
      return;
    }
  } else {
    r = ReabreArquivoConfigJanelas(registro_.Servico<Relogio>(), registro_.Servico<GraficosDoProcesso>(),
                                   registro_.Servico<Dialogos>().AbreArquivo(
                                       "", "Arquivo de Config de Janelas (*.jan)|*.jan", CaminhoPrograma("Arquivos")));
  }
  if (r->max1ok && coordenacao_) coordenacao_->Apoio().TmpB = "Max1OK";
}

}  // namespace qv
