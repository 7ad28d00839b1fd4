#pragma once
// The user's preferences that a chart window restores when it starts: the
// check marks of the shared menu form, the header controls and the study
// values, read from the settings store (application "Quorvex", mostly
// section "Pref") for window number n. Keys that carry n belong to that
// window alone; every other key is shared by all chart windows.
//
// Reading writes nothing. A missing value reads as the empty text and gives
// the default; a value that does not convert (a Boolean text that is neither
// "True"/"False" nor a number, a number that is not one, a list position
// outside the list) leaves the field as the base state passed in had it,
// which for the menu items is the state the menu form is designed with.
// The few writes a start makes (a first-use default, a copy and a key
// conversion) are listed by the reading and done by GravaPreferenciasInicio.
//
// Field names are those of the controls, menu items and window values they
// go to; arrays are indexed as the control arrays are.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct MenusPintura;
struct EstadoEstudosTendencia;

// The study of the first auxiliary pane written on the first start of a
// window number.
inline constexpr std::string_view kEstudoPainelInicial = ". Acumulação Estatística{[21_0_0_0_0_0_0]}";

struct PreferenciasInicio {
  // ---- Header controls, menus and lists (read before progress 77) ----
  bool PreencheSugestoes = true;  // fill the suggestion and index lists
  bool mnuAbreSugest = false;
  bool mnuRemoverLG = false;
  bool chkLG = true;  // grid lines shown
  bool mnuFundoPreto = false, mnuFundoLO = false, mnuFundoIntra = false, mnuLVertIntra = false;
  bool mnuFundoLOHabilitado = true;  // disabled in the off-line session
  bool mnuCorSombra = false, mnuFundoVerdeVermelho = false, mnuCorVolume = false;
  bool mnuUltMaxMin = false, mnuLinhaUlt = false, mnuMostrarParam = false;
  bool cmdParam0Visivel = true;  // cmdParam(0) ("Esconder ...") shown, cmdParam(1) hidden
  bool mnuTFRetas = false, mnuRompLT = false, mnuCandle3em1 = false, mnuManuFlecha = false;
  bool mnuLiberaFlag = false, mnuTracarFibo11 = false, mnuMVFibo = false, mnuProlongDir = false;
  bool mnuPergEst = false;
  int mnuCDMI = 0;  // the one ticked item of mnuCDMI(0 to 2)
  bool mnuLoteBovespa = false, mnuAtFech = false, mnuCoresMFN3 = false, mnuILenta = false;
  bool mnuJanelasConfig = false, mnuDireitaEsquerda = false, mnuUsaTemp = false;
  bool mnuUltLayout = false, mnuVincular0 = false;

  // ---- Group 1: agent, price corrections, after-market, synchronous net ----
  bool mnuManuOutros2 = false, mnuCotad = false, mnuSemAfter = false, mnuNetAntiga = false;

  // ---- Group 2 ----
  // Caption of the ticker tape's index item; empty: item 0 ("Ibovespa").
  std::string IndiceTicker;
  std::string txtDias = "105";
  int cboVolume = 2;  // 0 "Negócios", 1 "Qtde Papel", 2 "R$", 3 "Sem Volume"
  bool mnuCiclo = false;
  bool mnuDesenhar12 = true, mnuDesenhar13 = true, mnuDesenhar14 = true;
  bool mnuComprVend = false, mnuDolarUlt = false;

  // ---- Group 3 ----
  int cboAlta = 0, cboBaixa = 0;  // palette entry 1 to 20; 0 none chosen
  std::string txtTicker;
  // Off-line session: the minutes of the stored intraday series of the
  // symbol, ascending (the period list gains "Intraday" when there are any).
  std::vector<int> minutosIntraday;
  bool apagaGraficos = false;  // section Graficos holds 52 pairs or more
  int cboGraf2 = -1;           // auxiliary-pane layout position; -1 as the control is
  std::string copiaGraf2;      // not empty: the shared "Graf2" goes to <n>-1-Graf2
  bool primeiroInicio = false; // first start of this window number
  // Strategy slots and switches, set only on the first start.
  std::array<int, 4> MComp{}, MVend{};
  int MCompX = 0, MVendX = 0;
  bool SaiCV = false, Strat = false, MostraBook = false;
  int chkCursor = 0;
  int optGraf = 1;  // 0 bars, 1 candles, 2 line
  bool TickerLigado = true;
  int CorNot = 0;   // news colour scheme 0 to 3; -1: no scheme applied
  std::array<bool, 11> mnuEstudos{};
  std::string ConfigAnal;
  bool TriBB = false, TriBB_Lodo = false;
  int PeriodoCanal = 0, TopFund = 0, LTend1 = 0, LTend3 = 0;
  double LTend2 = 0, AFs = 0, AFm = 0;
  int SarSuave = 0, HiLo = 0, HiLoRomp = 0, BB = 0, Envelopes = 0;
  bool mnuBBand = false;
  bool converteDidi = false;  // the outdated <n>DidiIndex = "ON" is converted
  std::array<bool, 2> mnuDidi{}, mnuEnvMM{};
  std::array<int, 11> PMM{}, PMME{};          // periods of MMS 1-10 / MME 1-10
  std::array<bool, 11> mnuMA{}, mnuME{};
  bool mnuMMVol = false;
  std::string mnuMMVolTag;

  // ---- Group 4 ----
  std::array<bool, 3> chkNot{true, true, true};

  // ---- Group 5 (after the first symbol load) ----
  bool chkLog2 = false;
  std::string Corretoras;  // broker list for the order-book scroll bar's tag
  bool mnuLOi8 = true;
};

// Reads the preferences of window n onto `base`.
PreferenciasInicio LePreferenciasInicio(int n, bool sessaoOffline, PreferenciasInicio base = {});

// The writes of a start: the copy of "Graf2", the first-use pane study, the
// conversion of the outdated Didi Index key, the deletion of an overfull
// Graficos section.
void GravaPreferenciasInicio(int n, const PreferenciasInicio& p);

// The averages the preferences switch on (simple and exponential 1 to 10,
// the Didi Index and envelope variants they belong to, the volume average)
// put on the window's study switches with their periods; a period below 1
// keeps the table's own.
void AplicaMediasInicio(const PreferenciasInicio& p, MenusPintura& m, EstadoEstudosTendencia& t);

// Position of the index item whose caption equals `indice` ignoring case
// (captions in item order); 0 for an empty `indice`; -1 when none matches.
int EscolheIndiceTicker(std::string_view indice, const std::vector<std::string>& legendas);

}  // namespace qv
