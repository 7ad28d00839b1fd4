#pragma once
// What one paint of a chart window's price pane works with. JanelaPintura is
// everything of the window that the paint reads or leaves behind between
// paints; ContextoPintura is one paint: the canvas, the window, the private
// series copies and the values the frame computes once (W, xMax, yMax,
// zqBlack...). Every step painter takes the ContextoPintura& of the paint.
//
// No Qt type here: the same paint runs over CanvasQt (screen, QImage),
// CanvasGravador (tests) and CanvasNulo (strategy runs), and nothing that
// computes may read pixels.
//
// The study and signal steps are declared at the end, in paint order, with
// the condition the frame tests before each. Where a step's own file is not
// in the tree yet, a stand-in in passos_pendentes_*.cpp does nothing; that
// file goes when the step lands.
#include "chart/escala/escala_preco.h"
#include "chart/carga/estado_grafico.h"
#include "chart/pintura/escala_painel_osc.h"
#include "chart/pintura/menus_pintura.h"
#include "chart/pintura/estados_partes.h"
#include "chart/pintura/passos_pintura.h"
#include "common/servico_acoes.h"
#include "common/sessao.h"
#include "platform/canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ContextoPintura;
// Lasting state of the step owners, defined in their own headers.
struct EstadoEstudosTendencia;
struct EstadoEstudosVolume;
struct EstadoSinaisGrafico;
struct DadosLegendasEstudos;
class Relogio;

// Chart type buttons optGraf: 0 bars, 1 candles, 2 line; Nenhum draws no bar.
enum class TipoGrafico : int { Nenhum = -1, Barra = 0, Candle = 1, Linha = 2 };

// Entries of the volume series box cboVolume, by list index.
enum class SerieVolume : int { Negocios = 0, Quantidade = 1, Reais = 2, SemVolume = 3 };

// The header and pane controls the paint reads or writes, as plain values.
struct ControlesPintura {
  TipoGrafico optGraf = TipoGrafico::Candle;
  std::string cboAlta = "Verde";      // palette name of the rise colour
  std::string cboBaixa = "Vermelho";  // palette name of the fall colour
  SerieVolume cboVolume = SerieVolume::Reais;
  bool chkLog2 = false;               // logarithmic price scale

  // Header text box txtDados: its text (the header line) and the height of
  // one line in twips.
  std::string txtDados;
  double alturaTxtDados = 285;
  // Period label: the period letter, or the interval text on intraday charts.
  std::string RotuloPeriodo;
  // Width of the button cmdAuto in twips (the variation text starts at 1.1 x it).
  double larguraCmdAuto = 600;
  // Tag of P: width of the last variation text printed, in pane units.
  double tagP = 0;
  // Top-left corner of that text, in pane units (none on intraday charts).
  double xVariacao = 0, yVariacao = 0;

  // Theme colours the grid step gives the window's controls (0x00BBGGRR).
  Cor corFundoJanela = 0xFFFFFF;
  Cor corFundoPaineis = 0xFFFFFF;     // P, P2 0 to 2, picReload 0 to 3
  Cor corFundoNoticias = 0xFFFFFF, corTextoNoticias = 0;  // chkNot 0 to 2
  Cor corFundoTxtDados = 0xFFFFFF, corTextoTxtDados = 0xFF0000;
  Cor corLinhasPrevia = 0;            // drawing-tool preview lines

  // Live last-price controls drawn by the live marker.
  bool lineBarVisivel = false, picBarVisivel = false, txtUltVisivel = false;

  bool pVisivel = true;                          // the price pane is visible
  std::array<bool, 3> p2Mostrado{};              // auxiliary pane k shown (its top is 0 or more)
  // What the painter of auxiliary pane k left: P2(k).Tag, the short name of
  // the study shown, and the pane's title with its parameters.
  std::array<std::string, 3> tagP2{};
  std::array<std::string, 3> tituloP2{};
  std::string tagTimerQM;                        // seconds since midnight of the last quote update
};

// What the signalling studies of a window share around the registration's
// routines (sinais_estrategia.h): the stop-exit flag each of their readings
// hands on, kept from paint to paint (the studies clear it where their
// chains start, a layout keeps it), and the readings each auxiliary pane's
// oscillator made in this paint (every paint starts by clearing them).
struct LeiturasSinais {
  int SaidaStop = 0;                     // a stop rule is closing the position
  std::array<int, 3> registrosPainel{};  // registrations made by each auxiliary pane's oscillator
};

// Values that studies leave behind for the legends and other readers.
struct ResultadosEstudos {
  std::array<double, 7> niveisPivot{};                 // the seven public pivot levels
  double SarStop = 0;
  std::array<double, 11> UltMMS{}, UltMME{};            // last values of averages 1 to 10
  std::vector<double> BandaSup, BandaMedia, BandaInf;   // per bar, index = bar
  std::vector<double> VetorOscilador;                   // per bar, index = bar
  std::string UltDataPivot = "0";                       // "0": day aggregates rebuilt
  // The spreadsheet-link cells of the price pane's custom study in this
  // paint (row 19), as escalaP2[k] holds the auxiliary panes' (rows 16 to
  // 18): its title and the text of its newest values. Every paint clears them.
  std::string celulaTituloPreco, celulaValorPreco;
};

// Outside services a paint calls. Each receives the paint's context. The
// chart window implements them; a paint without a window (a strategy run, a
// test) takes PinturaSemJanela().
class ServicosPintura {
 public:
  virtual ~ServicosPintura() = default;
  virtual void PosicionaControles(ContextoPintura& c) const = 0;  // side buttons and boxes
  virtual void ConSup(ContextoPintura& c) const = 0;              // support database around the bar loop
  virtual void FechaSup(ContextoPintura& c) const = 0;
  virtual void EscreveLegendas(ContextoPintura& c) const = 0;
  // The weekly/monthly live update. It may rescale and repaint, so the bar
  // painter only asks for it (ContextoPintura::atualizaDepois); DisplayGrap
  // runs it once the paint is complete, and a paint that update starts asks
  // for no further one.
  virtual void AtualizaCotacao() const = 0;
  // A fresh paint, asked from outside a paint by what learns something the
  // chart shows later (a robot order's answers from the router). Here:
  // nothing (no window to paint).
  virtual void Repinta() const {}
};

// A paint with no window around it: no side control to place, no support
// database, no legend pass, no live update, and none of the steps of the
// subsystems above the chart.
const ServicosPintura& PinturaSemJanela();

// Settings read and written by the paint. Writes of an unchanged value are
// skipped. Unset functions use the process's settings store.
struct ConfigPintura {
  std::function<std::string(std::string_view app, std::string_view secao, std::string_view chave)> le;
  std::function<bool(std::string_view app, std::string_view secao, std::string_view chave,
                     std::string_view valor)> grava;

  std::string Le(std::string_view app, std::string_view secao, std::string_view chave) const;
  // Writes only when the stored value differs; true when it holds the value.
  bool Grava(std::string_view app, std::string_view secao, std::string_view chave,
             std::string_view valor) const;
  // Writes without reading first, for a caller that knows the value changed.
  bool GravaSemComparar(std::string_view app, std::string_view secao, std::string_view chave,
                        std::string_view valor) const;
};

// Everything of a chart window that the paint reads or leaves behind between
// paints. The window owns one; tests and strategy runs build their own.
struct JanelaPintura {
  // `relogio`: the clock the paint stamps and dates with; it must outlive
  // the window.
  explicit JanelaPintura(const Relogio& relogio) : relogio(&relogio) {}

  const Relogio* relogio;
  EstadoJanelaGrafico grafico;  // series, view (grafico.visao), values, title, symbol tag
  ControlesPintura controles;
  MenusPintura menus;
  LeiturasSinais leituras;
  ResultadosEstudos resultados;
  const ServicosPintura* servicos = &PinturaSemJanela();  // the window's, once it has one
  // The steps the folders above the chart add to the road, in road order
  // (none: the paint of the chart alone).
  PassosPintura passos;
  // What those folders keep per window, their paint steps included.
  EstadosDasPartes partes;
  ConfigPintura config;

  bool GraficoPronto = false;  // the window finished its initialisation
  bool atualizacaoEmCurso = false;  // the live update asked by a paint is running
  double xMax = 0, yMax = 0;   // right and bottom margins of the price pane
  Cor zqBlack = 0;             // theme foreground

  // The session's values; a paint needs them (the window hands the
  // process's).
  const Sessao* sessao = nullptr;
  bool SessaoOnLine = false;   // the access check with the service succeeded
  ServicoAcoes* acoes = nullptr;   // the program's action queue; a paint needs it

  // Auxiliary pane canvases 0 to 2 (null: the pane has no surface).
  std::array<Canvas*, 3> P2{};
  // Scale and parameter slot each auxiliary pane's oscillator left.
  std::array<EscalaPainelOsc, 3> escalaP2{};

  // Step owners keep their own lasting state behind these (defined in their
  // headers); null until the window creates them.
  EstadoEstudosTendencia* estudosTendencia = nullptr;  // SAR, HiLo, averages, Didi
  EstadoEstudosVolume* estudosVolume = nullptr;        // pivots, volume, Bollinger
  EstadoSinaisGrafico* sinaisGrafico = nullptr;        // pane and composite studies
  // The study values the menus set and the legends show (channel period,
  // analysis options, trend-line and tops-and-bottoms parameters).
  DadosLegendasEstudos* legendasEstudos = nullptr;
};

// One paint.
struct ContextoPintura {
  ContextoPintura(JanelaPintura& janela, Canvas& canvas);

  JanelaPintura& j;
  Canvas& P;
  const Relogio& relogio;     // = *j.relogio
  VisaoGrafico& visao;        // = j.grafico.visao (Co, Cf, Dias, ZZ, Maximo, Minimo, MaxVol, Fator)
  const SerieBarras& serie;   // = j.grafico.serie, bars 1 to n
  const Sessao& sessao;
  ServicoAcoes& acoes;

  // Private copies of open, close, high and low, entries 0 to n; the bar
  // loop converts them in place (logarithms on the log scale).
  std::vector<double> xAb, xFe, xMa, xMI;

  int Nvalues = 8;            // divisions of the price scale
  double W = 0, B = 0;        // bar width 100 / Dias, body width 0.6 W
  int d = 1;                  // 0 when the view starts at bar 1 (ZZ), else 1
  bool escalaLog = false;     // chkLog2 ticked
  int32_t chkLogTag = 1;
  bool linhasDia = true;      // day-change lines of the intraday shading

  // Shared by the Parabolic SAR and HiLo steps: false at every paint start.
  bool comprado = false, vendido = false;

  // False on strategy searches and optimisations: no outward action is sent.
  bool enviaAcoes = true;
  // Set by the closing steps: run the live update once after this paint.
  bool atualizaDepois = false;
  // The paint ended early (a step at the start ended it, no symbol).
  bool encerrada = false;

  int n() const { return serie.n(); }
  Cor zqBlack() const { return j.zqBlack; }
  // y of a value of the converted copies: 10 + (v - Minimo) * Fator.
  double Y(double v) const { return 10 + (v - visao.Minimo) * visao.Fator; }
  // The scale of this paint for the price conversions (PrecoParaY...): after
  // the bar painter's frame, Maximo and Minimo are in scale units.
  EscalaPreco Escala() const { return EscalaDaVisao(visao, escalaLog, chkLogTag); }
};

// ---------------------------------------------------------------------------
// Steps of other painters, in paint order. Each runs under its own
// conditions except where the bar painter's table gives one (noted here).
//
// Before the bars, the steps of the folders above the chart registered for
// those moments (passos_pintura.h): the chart's open orders before the
// window title, the robot status panel and then the automatic analysis and
// the tops and bottoms after the intraday day shading. The live marker of
// the newest bar is a step too; the channels and trend lines are the steps
// after the volume histogram.
// Pivot points, volume histogram and average, Bollinger bands:
//   CarregaPivot(c)             bar loop, first painted bar, when mnuEstudos[8]
//   DesenhaNiveisPivot(c, i)    bar loop, every painted bar, when mnuEstudos[8]
//   ZeraNiveisPivot(c)          bar loop, every painted bar, when not mnuEstudos[8]
//   then the registered CadaBarra steps of the bar (the portfolio marks)
//   DesenhaHistogramaVolume(c)  after the loop, when cboVolume != SemVolume
//   DesenhaMediaVolume(c)       after the Didi step, always called
//   DesenhaBollinger(c)         after the volume average, always called
// Parabolic SAR, HiLo, moving averages, Didi needles (after Co = 0 when ZZ):
//   DesenhaParabolico(c)        when mnuEstudos[9]
//   DesenhaHiLo(c)              when mnuEstudos[10]
//   DefinePeriodosDidi(c)       always called (own test of MCompVendDidi / Sintonia)
//   DesenhaMediasMoveis(c)      always called (own menu tests)
//   DesenhaAgulhadasDidi(c)     when mnuDidi[0] or mnuDidi[1]; it does not call
//                               the volume average and Bollinger (the frame does)
// Then the steps of the folders above the chart (JanelaPintura::passos,
// passos_pintura.h): the auxiliary panes' dispatch, composite studies,
// newest-bar execution, and among the closing steps the robot order marks.
//   VerificaAlarme / LimpaVetor are called by the legends and the oscillators, not by the frame.
// ---------------------------------------------------------------------------
void CarregaPivot(ContextoPintura& c);
// antesDeDesenhar, when given, is called just before the levels touch the
// canvas (its pen or its pixels).
void DesenhaNiveisPivot(ContextoPintura& c, int i, const std::function<void()>& antesDeDesenhar = {});
// With the study off the public levels read 0.
void ZeraNiveisPivot(ContextoPintura& c);
void DesenhaHistogramaVolume(ContextoPintura& c);
void DesenhaParabolico(ContextoPintura& c);
void DesenhaHiLo(ContextoPintura& c);
void DefinePeriodosDidi(ContextoPintura& c);
void DesenhaMediasMoveis(ContextoPintura& c);
void DesenhaAgulhadasDidi(ContextoPintura& c);
void DesenhaMediaVolume(ContextoPintura& c);
void DesenhaBollinger(ContextoPintura& c);

// ---------------------------------------------------------------------------
// The paint road (pintura_grafico.cpp, barras_pintura.cpp).

// The paint entry: refuses while Maximo and Minimo are both 0 without a
// strategy, before the window finished its initialisation or before any
// rescale (Co 0); otherwise wipes P, runs the grid step and the bar painter.
// pintou: it painted. atualizaDepois: the closing steps asked for the live
// update; unless the paint sends no outward action (strategy runs) or is
// itself inside that update, DisplayGrap then runs servicos->AtualizaCotacao
// once, after the paint.
struct ResultadoPintura {
  bool pintou = false;
  bool atualizaDepois = false;
};
ResultadoPintura DisplayGrap(JanelaPintura& janela, Canvas& P, bool enviaAcoes = true);

// The fonts the grid and the header print in (the labels, plain and bold,
// and the variation text), for a warm-up ahead of a first paint.
std::vector<Fonte> FontesDaGrade();

// The same paint over a canvas that draws nothing, of the given pixel size
// (strategy runs: they register the same signals as the screen).
ResultadoPintura PinturaSemTela(JanelaPintura& janela, int larguraPixels, int alturaPixels,
                                bool enviaAcoes = false);

// The grid step and the bar painter (called by DisplayGrap).
void Display_Grid(ContextoPintura& c);
void Display_Bars(ContextoPintura& c);

}  // namespace qv
