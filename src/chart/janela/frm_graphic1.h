#pragma once
// The chart window frmGraphic1: its header controls, the price pane P and
// the window frame. The window owns one EstadoJanelaGrafico; each control's
// handler (named as the event) runs the plain rule of controles_* or visao_*
// over that state and then shows the state again (MostraEstado), with the
// controls' signals blocked so that showing never runs a rule twice.
//
// Each registry keeps its chart windows in its table (TabelaGraficos, slots
// 1 to 10); the table's Cria fills an empty slot with its window, loaded
// but hidden.
// The load's one-shot second stage shows the window.
#include "chart/janela/comandos_grafico.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/tabela_graficos.h"
#include "chart/visao/controles_cabecalho.h"
#include "chart/janela/coordenacao_janela_qt.h"
#include "chart/janela/estrategia_da_janela.h"
#include "chart/carga/estado_grafico.h"
#include "chart/carga/grava_sugestao.h"
#include "chart/legendas/executa_formula.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/frm_graphic1_servicos.h"
#include "chart/janela/parte_janela.h"
#include "chart/janela/servico_barra.h"
#include "chart/legendas/legendas.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/visao/organiza_paineis.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/vista_paineis.h"
#include "chart/visao/visao_escala.h"
#include "app/consulta_janela.h"
#include "common/consulta_grafico.h"
#include "common/monitores.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "data/servicos.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "platform/dialogos.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QDateEdit;
class QPushButton;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QShortcut;
class QListWidget;
class QMenu;
class QRadioButton;
class QTimer;
class QVBoxLayout;

namespace qv {
class CanvasQt;
}
class QToolBar;
class QToolButton;

namespace qv {

class PainelGrafico;
class PinturaRetida;
class SimuladorDosGraficos;
struct OrdensDoClique;
class ServicoMenusJanela;
class ItensMenu;
class ServicoComandosJanela;
class ServicoDownloadJanela;
class ServicoConsultaJanela;
class FitaNoticiasJanela;
class LivroJanela;

// A menu of the process's menu container found by its object name ("a3",
// "mnuBarra"); null while no such menu exists.
QMenu* MenuNomeado(const std::string& nome);

class CoordenadaGrafico;
struct EstadoAtualizacao;

class frmGraphic1 : public QWidget, public ComandosGrafico {
  Q_OBJECT

 public:
  // `servicos`: the program's registry, where the window takes the services
  // of the folders above it and the dialogs its boxes (and its formulas')
  // show in.
  frmGraphic1(int slot, const Registro& servicos, QWidget* pai = nullptr);
  // The window's controls alone, made ahead of its start while the user has
  // not yet chosen (the table's Cria adopts them): hidden, unnamed, with no
  // native window, reading nothing of the session, holding no slot and
  // starting no timer. PreparaControles makes the next group of them; false
  // once all are made. A window so made and never started goes without
  // effect.
  struct SoControles {};
  frmGraphic1(SoControles, int slot, const Registro& servicos, QWidget* pai = nullptr);
  bool PreparaControles();
  ~frmGraphic1() override;

  int Slot() const { return slot_; }
  // The registry the window was built with: the services it and what it
  // opens call (every one the window calls is there, see
  // ConfereServicosJanela).
  const Registro& Servicos() const override { return registro_; }
  // The mouse tools and drawn objects of the window (the drawing folder's).
  FerramentasDoGrafico& Ferramentas() const override { return ferramentas_; }
  QWidget* JanelaQt() override { return this; }
  EstadosDasPartes& Partes() override { return pintura_.partes; }
  const std::string& SimboloCarregado() const override { return TagTicker; }

  // The commands other windows, the menus and the root call
  // (ComandosGrafico); the window does each the way the user's action on
  // its control would (frm_graphic1_comandos.cpp).
  std::string TextoTicker() const override;
  void DefineTextoTicker(const std::string& texto) override;
  void AbreNoTicker(const std::string& texto) override;
  void AbreDiarioNoTicker(const std::string& texto) override;
  void AplicaDias(const std::string& dias) override;
  bool DesligaCursor() override;
  std::string PeriodoMostrado() const override;
  std::string IntervaloMostrado() const override;
  void AplicaPeriodos(const PeriodosDoCabecalho& p) override;
  void HabilitaBotaoBarra(const std::string& dado, bool habilitado) override;
  void TravaCabecalho(bool travado) override;
  bool TickerHabilitado() const override;
  void DesligaLinka() override { estado_.visao.Linka = false; }
  void EscolheGraficoAuxiliar(const std::string& escolha) override;
  bool TimerAtivo(TimerGrafico t) const override;
  void ParaTimer(TimerGrafico t) override;
  void ReligaTimer(TimerGrafico t) override;
  void AdiaEsperaCabecalho() override;
  void AdiaMenuEstudos() override;
  QWidget* PainelPreco() const override;
  QWidget* PainelAuxiliar(int k) const override;
  void FocaPainelPreco() override;
  QImage ImagemDosPaineis(int largura, int altura) override;

  // Loads what the ticker box holds for the chosen period (the load of the
  // chart data) and shows the result.
  void CarregaPapel();
  // The rescale and repaint; Cima / Baixo non-zero take one scale step.
  void MaxMin(int Cima, int Baixo) override;

  const SerieBarras& Serie() const override { return estado_.serie; }
  const ValoresGrafico& Valores() const override { return estado_.valores; }
  int UltimaVisivel() const override { return estado_.visao.Cf; }
  EstadoJanelaGrafico& Estado() { return estado_; }
  const std::string& ZoomMostrado() const override { return estado_.zoom; }
  double PrecoTopo() const override;
  double PrecoBase() const override;
  bool MegaHist() const override { return estado_.megaHist; }
  void DefineMegaHist(bool ligado) override;
  bool MarcasCarteira() const override { return estado_.mnuComprVend; }
  void DefineMarcasCarteira(bool ligadas) override { estado_.mnuComprVend = ligadas; }
  const MenusPintura& Menus() const override { return pintura_.menus; }
  VistaDosPaineis VistaPaineis() const override { return VistaDe(pintura_); }
  bool PressaoNoPreco(int barra) override;
  DefinicaoEstrategia LeEstrategia() const override { return estrategia_.Le(pintura_); }
  void DefineEstrategia(const DefinicaoEstrategia& d) override { estrategia_.Aplica(d, pintura_); }
  std::string DescreveEstrategia(bool curta) const override { return estrategia_.Descreve(pintura_, curta); }
  GraficoDaEstrategia LeGraficoDaEstrategia() const override { return estrategia_.LeGrafico(pintura_); }
  SessaoPregao SessaoDoPregao() const override { return estrategia_.Sessao(pintura_); }
  std::unique_ptr<EstrategiaParaCorrida> LeEstrategiaDaCorrida(const PedidoCorrida& p) const override {
    return estrategia_.ParaCorrida(p, pintura_);
  }
  RelatorioDaJanela MostraRelatorioDaEstrategia(Dialogos& dialogos, const DefinicaoEstrategia& d,
                                                const PedidoRelatorio& p) override {
    return estrategia_.MostraRelatorio(JanelaQt(), dialogos, d, p, pintura_, Serie(), TextoTicker());
  }
  const EstadoJanelaGrafico& Estado() const { return estado_; }
  // Writes the state into the controls and repaints.
  void MostraEstado();
  // The status line: what the last action, load or paint could not do, or
  // else the newest bar's summary.
  void MostraStatus();

  // Handlers, named as the events. Key codes are the Windows ones (13
  // Enter, 37 to 40 arrows...); the Qt events are translated before.
  void txtTicker_KeyPress(int& KeyAscii) override;
  void txtTicker_Change();
  void cboPeriodo_Click();
  void cboIntra_Click();
  void cboIntra_KeyPress(int& KeyAscii);
  void optPeriodo_Click(int Index) override;
  void chkLog2_Click();
  void chkMegaHist_Click();
  void optGraf_Click(int Index);
  void cboAlta_Click();
  void cboBaixa_Click();
  void cboVolume_Click();
  void chkCursor_Click();
  void chkLG_Click();
  void mnuRemoverLG_Click() override;    // the window's grid lines off or on, kept per window
  void txtTicker_LostFocus();   // an unopened text goes back to the symbol shown
  void txtDias_KeyPress(int& KeyAscii) override;
  void P_KeyPress(int& KeyAscii) override;
  void MostraMarcaAnalise() override {
    estado_.picAnalise = true;
    MostraEstado();
  }
  void P_KeyDown(int& KeyCode, int& Shift) override;
  void Timer1_Timer();
  void TimerPeriodo_Timer();
  void TimerAT_Timer();
  // Header buttons: 9/13 minimise, 10/14 maximise to the monitor or
  // restore, 11/15 close, 16 hide the window-configuration frame.
  void fm_Click(int Index) override;
  void lblMnu_Click(int Index);  // a menu label of the title strip: its menu under it
  void imgICO_MouseUp();         // the window icon: the window's menu
  // Pops up the container's menu of that name at the pointer once the
  // event that asked for it has returned; "a3" offers the click orders
  // given, or none.
  // `depois` runs once the menu has closed (after its chosen command).
  void MostraMenu(const std::string& nome, const OrdensDoClique* ordens = nullptr,
                  std::function<void()> depois = {}) override;
  // The day's support and resistance commentary of the symbol shown, with
  // the price pane's picture, under the Arquivos folder; the files' base
  // name, empty when nothing was written.
  std::string AnaliseIA() override;
  void frmGraphic1_Resize();
  void cboGraf2z_Click();
  void txtBuscaEstudos_KeyUp();
  void lstEstudos_DblClick();
  // The ticker box's suggestion list (frm_graphic1_sugestoes.cpp): shown
  // under the box with the rows given, `alturaTwips` high; a row chosen
  // opens its symbol.
  void MostraSugestoes(const std::vector<std::string>& linhas, int alturaTwips) override;
  // The service look-ups' suggestion lists: the ticker box's rows (its text
  // kept), the index and futures symbols and the recent ones.
  void AplicaSugestoes(const Sugestoes& sugestoes);
  void txtSugest_Click();
  // Study selection (frm_graphic1_estudos.cpp): a study picked by its full
  // name, the pane strips' buttons (`fecha`: the close button, else
  // reduce/enlarge) and the reload buttons.
  void CarregaEstudo(const std::string& legenda) override;
  // The study commands of the menus, the toolbar, the keys and the search
  // (Index: the item's index where the command has one), and a custom-study
  // item with its caption and check mark.
  void ExecutaEstudo(ComandoEstudo comando, int Index = 0) override;
  void EstPers_Click(const std::string& legenda, bool marcado) override;
  void picFech_Click(int Index, bool fecha);
  void picReload_Click(int Index);
  void picVerBook_Click();

  // The date-range frame, the title strip, the minimise and tape timers and
  // the symbol finder (frm_graphic1_janela.cpp).
  void MostraFraDatas();        // shows fraDatas with chkZoom unticked
  void cmdInter_Click();
  void chkZoom_Click();
  void lblInt_Click();
  void mnuAtivos_Click() override;
  // Layout files (frm_graphic1_layout.cpp): 0 opens one through the open
  // dialog, any other index saves the window's layout; Abrir opens the
  // autosave ("@@@"), a file path, or asks the user ("").
  void mnuAbrirSalvar_Click(int Index) override;
  void Abrir(std::string& Arquivo) override;
  void picTit_MouseMove() override;
  void TimerTi_Timer();
  void RecarregaPaineisPendentes();
  void TNTimer(int Retorno);
  // The ticker tape and the news bar (frm_graphic1_fita.cpp): shown or
  // hidden as their menu items and toolbar buttons ask, the tape rebuilt,
  // the news bar's colours; nothing while the window has neither.
  void mnuTicker_Click() override;
  void mnuNoticias_Click() override;
  void MontaTi(std::string& Retorno) override;
  void AplicaCoresNoticias(uint32_t fundo, uint32_t texto) override;
  FitaNoticiasJanela* FitaNoticias() const { return fita_.get(); }

  // The configurable buttons of the bar, kept in the support database's
  // tblTBR (frm_graphic1_ferramentas.cpp): the table made and filled when
  // missing, the buttons rebuilt from it, the table rebuilt with the default
  // buttons after the user confirms, and a button's click.
  void CriaTabelaFerr();
  void CarregaFerr() override;
  void PreparaBarraDeBotoes();
  void MontaBotoes(const std::vector<BotaoBarra>& botoes);
  void mnuBarra1_Click() override;
  void mnuBarra2_Click() override;
  void MarcarRetas() override;
  void tbrFerr_ButtonClick(const std::string& chave);


  std::string Tag;              // "1" once the entry routine showed the window
  std::string TagFerramentas;   // tag of tbrFerr
  void DefineTag(const std::string& tag) override { Tag = tag; }
  void DefineTagFerramentas(const std::string& tag) override { TagFerramentas = tag; }
  bool Maximizada = false;      // maximised by its own header button
  std::array<std::string, 4> BDEstudos;  // study index (0, 1), index symbols (2), recent symbols (3)
  const std::string& SimbolosIndices() const override { return BDEstudos[2]; }
  const std::string& SimbolosRecentes() const override { return BDEstudos[3]; }
  void GuardaIndiceEstudos(const std::string& indice) override { BDEstudos[1] = indice; }


  // The start: preferences restored before the first load, the second
  // stage's pane buttons and interval box (frm_graphic1_inicio.cpp).
  void AplicaPreferenciasInicio();
  void PreparaBotoesPaineis();
  // The chart area's pane strips and reload buttons, and the book panel,
  // made, hidden, on controls not yet started: the start then keeps them.
  void PreparaBotoesPaineisAdiantados();
  void AjustaIntra();
  // The File menu's tiling commands: Index 0 two charts (stacked, or side
  // by side when Vertical), 1 four, 2 six; on every monitor (MeuMonitor 0)
  // or on monitor MeuMonitor alone.
  void mnuGraf_Click(int Index, bool Vertical, int MeuMonitor = 0) override;
  // The extended-desktop entry: while its item still reads "Detectar" the
  // monitors are measured and the user told what was found.
  void mnuGrafEstend_Click(int Index, const std::string& legenda) override;
  // A further chart window over this one (File menu, Ctrl+N).
  void mnuJanela2_Click() override;
  // Reopens a window set: Index 0 the last one stored, 1 a ".jan" file.
  void mnuConfigJan_Click(int Index) override;

  // Live quotes (frm_graphic1_vivo.cpp).
  void LigaTimerQM(int ms) override;
  void TimerQM_Timer();
  void AtualizaCotacaoJanela();
  const EstadoAtualizacao& Atualizacao() const { return *atualizacao_; }
  CoordenacaoJanela* Coordenacao() const { return coordenacao_; }
  // The window's side of its plain routines, for the program's wiring check.
  const ServicosControles& ServicosDosControles() const { return controles_; }
  const ServicosVisao& ServicosDaVisao() const { return visao_; }
  const ServicosPintura& ServicosDaPintura() const { return pinturaJanela_; }
  // What the paint of the price pane reads and leaves behind.
  const JanelaPintura& Pintura() const { return pintura_; }
  JanelaPintura& Pintura() { return pintura_; }
  // The evolution summary's switch ("&Resumo da evolução do ativo") that
  // the legends read.
  bool& ResumoLigado() { return dadosLegendas_.mnuDesenhar0; }
  void DefineResumo(bool ligado) override { dadosLegendas_.mnuDesenhar0 = ligado; }
  // The automatic analysis' options as its dialog left them.
  const std::string& ConfigAnal() const override { return dadosLegendas_.ConfigAnal; }
  // The legend pass's lasting values (the spreadsheet link's switch and sheet).
  EstadoLegendas& Legendas() { return legendas_; }
  void LigaPlanilha(const std::string& planilha, bool ingles) override;
  // The automatic analysis switched off by a command that asked the user:
  // the Studies menu's mark goes, the "A" button takes the colour of an
  // analysis that is off and the chart is repainted without its figures,
  // before the command goes on.
  void DesligaAutoAnalise() override;
  // The price pane's units at a pixel of P, and back, in the scale of its
  // last paint; false before the first paint.
  bool PontoDoPixel(double px, double py, double& x, double& y) const override;
  bool PixelDoPonto(double x, double y, double& px, double& py) const override;
  double YDoPreco(double preco) const override;
  bool BuscaEmCurso() const override { return estado_.buscaEmCurso; }
  bool LivroMostrado() const override { return estado_.MostraBook; }
  void FechaLivro() override;
  // Chart paints so far: pointer moves over the pane must not add any.
  int PinturasP() const { return pinturasP_; }
  // The price pane's picture as the last paint drew it (what the pane shows).
  const QImage& ImagemP() const { return imagemP_; }
  // The price pane's surface as its last paint left it (its scale), or null.
  const CanvasQt* CanvasPreco() const override { return canvasP_.get(); }
  // The chart area that holds the price pane and the auxiliary panes (the
  // picture export lays it out at the picture's size).
  QWidget* AreaPaineis() const { return areaPaineis_; }

 protected:
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // The auxiliary panes' right button and double click, and a click on the
  // analysis picture: their menus. True when the event opened one.
  bool AbreMenuDoEvento(QObject* objeto, QEvent* evento);
  void AbreMenuNaJanela(QMenu* m, QPoint onde, bool modal = false);

 private:
  // The window's adapters for its plain routines and services
  // (frm_graphic1_servicos.h): they stand for the window towards the load,
  // the header rules, the view, the paint, the live update, the study
  // selection, the layout files and the session's coordination, and reach
  // its state as its own code does.
  friend class CoordenadaGrafico;
  friend class CargaDaJanela;
  friend class ControlesDaJanela;
  friend class VisaoDaJanela;
  friend class PinturaDaJanela;
  friend class AtualizacaoDaJanela;
  friend class AoVivoDaJanela;
  friend class EstudosNaJanela;
  friend class LayoutDoGrafico;
  std::unique_ptr<JanelaCoordenada> CriaCoordenada();
  void SegueCargaNoTimerQM();
  void PosicionaBotaoAuto(const ContextoPintura& c);
  void PintaBotaoAuto(Cor corFundo);
  void ColocaBotoesPaineis(const std::array<Retangulo, 3>& fech, const std::array<Retangulo, 3>& reload);
  friend class TabelaGraficos;
  // The rest of the constructor over the controls: the session's values,
  // the services, the load and the second stage, in that order.
  void Inicia();
  void AplicaSessaoAosControles();
  void CriaTitulo();
  void CriaLinhasDaBarra();
  void CriaAreaEStatus();
  void CriaLinhaDoAtivo();
  QToolBar* CriaLinhaDoGrafico();
  void CriaBarraDeBotoes();
  void CriaAreaDosPaineis(QVBoxLayout& layout);
  void CriaListasFlutuantes();
  void CriaTimers();
  void CriaFitaNoticias();
  void CriaLivro();
  void LigaTimerBook(bool liga);
  void LigaSinaisDoCabecalho();
  void CriaAtalhos();
  void DigitandoEm(QLineEdit* caixa);
  bool FiltraAtalho(QObject* objeto, QEvent* evento);
  void LigaServicos();
  void SegundaEtapa();
  void DepoisDaCarga();
  void OrganizaPaineis();
  void MostraTitulosPaineis();
  void PintaP(double& maximo);
  void CriaBarraTitulo();
  void CriaSugestoes();
  void MostraJanela();          // the frame's and title strip's share of MostraEstado
  void GuardaRetangulo();       // JN_Janela\<n> after a resize
  void PublicaSimbolo(const std::string& simbolo);
  // A load asked for from the header: what was asked for, or the chart as
  // it was with the reason on the status line.
  void CargaPedida(Periodo pedido, const std::string& simbolo, const std::function<void()>& carga);
  std::string SimboloMostrado() const;
  // Tells every part of the window of one of its events.
  void AvisaPartes(void (ParteJanela::*evento)(JanelaDaParte&) const);
  // After a live quote or a live update: the parts hear of a bar added and
  // of a newest bar that differs from the one they last heard of (each
  // load's newest bar is where they start).
  void AvisaPartesAoVivo();
  // Keeps the window's frame inside the work area of its screen.
  void AjustaNaTela();

  // What the paint reads and leaves behind; its chart state is the window's.
  JanelaPintura pintura_;
  EstadoJanelaGrafico& estado_ = pintura_.grafico;
  // What the studies, signals and legends keep from one paint to the next.
  EstadoEstudosTendencia estudosTendencia_;
  EstadoEstudosVolume estudosVolume_;
  EstadoSinaisGrafico sinaisGrafico_;
  EstadoLegendas legendas_;
  DadosLegendasEstudos dadosLegendas_;
  // The window's script module: formulas and custom studies evaluate here.
  MotorFormulas formulas_;

 public:
  std::string& TagTicker;       // txtTicker.Tag: the symbol of the loaded chart

 private:
  int slot_;
  int controlesFeitos_ = 0;  // groups of controls PreparaControles made
  bool iniciada_ = false;    // Inicia ran: the window holds its slot
  TabelaGraficos* tabela_ = nullptr;  // the table whose slot holds the window, while it lives
  const Registro& registro_;
  FerramentasDoGrafico& ferramentas_;
  const SimuladorDosGraficos& simulador_;
  // The menu container's state and commands, and the history symbols open
  // with: required entries of the registry the window is built from.
  ServicoMenusJanela& menus_;
  ItensMenu& itens_;
  ServicoComandosJanela& comandos_;
  ServicoDownloadJanela& download_;
  ServicoConsultaJanela& consulta_;
  PartesJanela partes_;  // what the folders above the chart add to the window
  // The newest bar as the parts last heard of it (bar count, values).
  int nAvisado_ = 0;
  Barra barraAvisada_;
  bool segundaEtapaFeita_ = false;
  bool cabecalhoTravado_ = false;  // a strategy run holds the header's controls
  CoordenacaoJanela* coordenacao_ = nullptr;  // support timer, second stage, unload
  std::unique_ptr<JanelaCoordenada> coordenada_;  // what the coordination asks of this window
  std::unique_ptr<EstadoAtualizacao> atualizacao_;  // what the live update reads and leaves
  bool atualizando_ = false;       // a live update runs (a paint it starts asks for none)
  bool preencheSugestoes_ = true;  // the suggestion lists are filled by the second stage
  void LigaCoordenacao();
  bool corAnaliseVerde_ = false;
  std::vector<QShortcut*> atalhos_;     // the window's shortcut keys
  QLineEdit* caixaDigitada_ = nullptr;  // the text box being typed into, if any
  // The start's paints, held until the window is first on the screen.
  PinturaRetida* pinturaRetida_ = nullptr;
  // The support database's connection of the start, kept for the held
  // paint's bars (which read it too) and closed once that paint is made.
  std::unique_ptr<SuporteDoPasso> suporteDaPartida_;
  void GuardaSuporteAtePintura(std::unique_ptr<SuporteDoPasso> suporte);
  // The start's load count for the recent-symbols table: its write syncs the
  // disk, so it waits for the window's first frame (or its close, or a later
  // load, which write it first).
  std::optional<RegistroSugestao> sugestaoPendente_;
  void GravaSugestaoDaCarga(const RegistroSugestao& registro);
  void GravaSugestaoPendente();
  // The price pane's picture: each paint draws it whole, the pane shows it.
  QImage imagemP_;
  int pinturasP_ = 0;
  bool barrasMarcadas_ = false;
  QTimer* timerPlanilhas_ = nullptr;  // the spreadsheet link's flush, while the link is in use
  std::unique_ptr<CanvasQt> canvasP_;
  // The auxiliary panes' pictures, drawn whole by their oscillators at
  // every paint while the pane is shown.
  std::array<QImage, 3> imagemP2_;
  std::array<std::unique_ptr<CanvasQt>, 3> canvasP2_;
  void PreparaPaineisAuxiliares();
  QTimer* TimerDe(TimerGrafico t) const;
  // The buttons inside the title strip and the chart area that the picture
  // of the panes leaves out.
  std::vector<QWidget*> BotoesForaDaImagem() const;
  // The window as its load, header and view routines call it.
  CargaDaJanela carga_{*this};
  ControlesDaJanela controles_{*this, carga_};
  VisaoDaJanela visao_{*this};
  PinturaDaJanela pinturaJanela_{*this};
  AtualizacaoDaJanela atualizacaoJanela_{*this};
  AoVivoDaJanela aoVivo_{*this};
  LblIntDaJanela servicosLblInt_{*this};
  EstudosNaJanela estudosJanela_{*this};
  // The commands of study selection and of the live links, and the
  // strategy record's keeper, which the program's start saw registered.
  ServicoEstudosJanela& estudos_ = registro_.Servico<ServicoEstudosJanela>();
  ServicoLigacoesJanela& ligacoes_ = registro_.Servico<ServicoLigacoesJanela>();
  const EstrategiaDaJanela& estrategia_ = registro_.Servico<EstrategiaDaJanela>();
  QRect retanguloNormal_;
  QWidget* areaPaineis_ = nullptr;
  std::unique_ptr<FitaNoticiasJanela> fita_;  // the tape and the news bar, when the live links built them
  std::unique_ptr<LivroJanela> livro_;        // the book panel's picture and timer, likewise

  // The controls and timers: the window's own; others go through
  // ComandosGrafico, tests find them by their object names.
  QToolBar* tbrBotoes = nullptr;
  std::vector<BotaoBarra> botoesAdiantados_;  // the bar made ahead, until the start's load
  QWidget* picTit = nullptr;    // title strip: lblTit, the menu-bar labels, the frame buttons
  QLabel* imgICO = nullptr;     // the window icon at the strip's left
  QWidget* shpON = nullptr;     // shpON(0), the connection lamp beside it
  std::array<QLabel*, 9> lblMnu{};
  std::array<QToolButton*, 17> fm{};  // header images; 8..15 are the frame buttons
  QFrame* fraDatas = nullptr;   // "Intervalo"
  QDateEdit* dtpInicio = nullptr;
  QDateEdit* dtpFim = nullptr;
  QPushButton* cmdInter = nullptr;
  QCheckBox* chkZoom = nullptr;
  QTimer* TimerTi = nullptr;    // ticker tape step and tape/news clock, 100 ms
  QToolBar* tbrFerr = nullptr;
  QComboBox* txtTicker = nullptr;
  QLabel* lblInt = nullptr;
  QLabel* lblPeriodo = nullptr;
  QComboBox* cboPeriodo = nullptr;
  QComboBox* cboIntra = nullptr;
  std::array<QRadioButton*, 4> optPeriodo{};
  QLabel* lblDias = nullptr;
  QLineEdit* txtDias = nullptr;
  QCheckBox* chkLog2 = nullptr;
  QCheckBox* chkMegaHist = nullptr;
  std::array<QRadioButton*, 3> optGraf{};
  QComboBox* cboAlta = nullptr;
  QComboBox* cboBaixa = nullptr;
  QComboBox* cboVolume = nullptr;
  QCheckBox* chkCursor = nullptr;
  QCheckBox* chkLG = nullptr;
  QComboBox* cboGraf2z = nullptr;
  QLineEdit* txtBuscaEstudos = nullptr;
  QListWidget* lstEstudos = nullptr;
  QListWidget* txtSugest = nullptr;  // symbol suggestions while the ticker box is typed in
  QLabel* lblTit = nullptr;
  QLabel* picAnalise = nullptr;
  QToolButton* picVerBook = nullptr;  // order-book toggle; its tag is "F" while the book is shown
  QWidget* P = nullptr;          // the price pane
  std::array<QFrame*, 3> P2{};   // auxiliary panes, placed by OrganizaPaineis
  QFrame* fraBook = nullptr;     // the order-book panel
  QLabel* lblLivroIndisponivel = nullptr;  // its notice while there is no book
  QLabel* lblStatus = nullptr;   // what the last action could not do
  QTimer* Timer1 = nullptr;      // deferred zoom, 100 ms
  QTimer* TimerPeriodo = nullptr;  // header idle timer, 1000 ms one-shot
  QTimer* TimerAT = nullptr;     // analysis badge blink, 1 s
  QTimer* TimerQM = nullptr;     // live quotes: 10 s after the load, 1 s / 400 ms once on-line
  void FazBotoesPaineis(int reloads);
  void PoeNoFimDoTab(QWidget* w);
  bool botoesPaineisAdiantados_ = false;  // the chart area's strips were made before the start
  std::array<QFrame*, 3> picFech{};       // button strips of the auxiliary panes
  std::array<QToolButton*, 4> picReload{};  // reload buttons; 3 serves the price pane's study
  QToolButton* cmdAuto = nullptr;  // the automatic analysis switch at the price area's lower left
};

// Chart window 1 of `graficos`: its outer rectangle in twips; nothing
// while it does not exist.
std::optional<RetanguloTwips> RetanguloJanela1(const GraficosDoProcesso& graficos);


// What the database layer asks of the chart program: its waits run the
// window's events, its last failure ends the program, and "(MH)" follows
// chart window 1's maximum-history box. Its boxes show in `dialogos`.
class BancoDoGrafico : public ProgramaDoBanco {
 public:
  BancoDoGrafico(Dialogos& dialogos, const Relogio& relogio, const TabelaGraficos& graficos)
      : dialogos_(dialogos), relogio_(relogio), graficos_(graficos) {}
  void Espera(int milissegundos) override;
  void EncerraPrograma() override;
  bool MegaHistMarcado() override;
  Dialogos& Caixas() override { return dialogos_; }
  const Relogio& RelogioDoPrograma() const override { return relogio_; }

 private:
  Dialogos& dialogos_;
  const Relogio& relogio_;
  const TabelaGraficos& graficos_;
};


// The rectangle of a window maximised by its own button on a monitor's
// work area: 60 twips in from the left, 120 twips narrower, the full height.
RetanguloPixels RetanguloMaximizado(const RetanguloPixels& monitor);

}  // namespace qv
