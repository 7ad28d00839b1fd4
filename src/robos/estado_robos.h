#pragma once
// The signal-robot manager's state between events: the sixty robot rows,
// the ten stop groups, the six signal variants, the two contract panels and
// the manager's own day values. The manager window shows these fields and
// writes the configuration into them; the engine (motor_robos.h) is the
// only code that moves a robot. Every caption is kept as the text the
// window shows, as the engine reads and compares it.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace qv {

inline constexpr int kRobosVX = 60;
inline constexpr int kGruposVX = 10;    // stop groups "A" to "J"
inline constexpr int kVariantesVX = 6;  // VX1, VX2, VX3, VX4, VXX, VXL

// A colour as red, green and blue.
struct CorVX {
  uint8_t r = 255, g = 255, b = 255;
  friend bool operator==(const CorVX&, const CorVX&) = default;
};
inline constexpr CorVX kBrancoVX{255, 255, 255};
inline constexpr CorVX kVermelhoVX{255, 0, 0};
inline constexpr CorVX kPretoVX{0, 0, 0};
inline constexpr CorVX kVerdeVX{0, 128, 0};
inline constexpr CorVX kAmareloVX{255, 255, 0};
inline constexpr CorVX kMagentaVX{192, 0, 192};

// One of a robot's two orders as the router reports it: number, status
// code, execution price in points, time, quantity sent, quantity executed.
struct DetalheOrdemVX {
  std::string num, status, preco, hora, qtde, exec;
};

// One robot row (index 0..59).
// The sell order number of a robot whose entry failed: the order details
// show the robot as disabled.
inline constexpr std::string_view kRoboDesativadoVX = "Robô Desativado";

struct LinhaRoboVX {
  // Row labels.
  bool emUso = false;          // the row holds a robot (its first label shown)
  std::string lAtQt;           // "W" or "I" and the quantity
  std::string lNome;           // the code name
  bool nomeOpaco = false;      // the name's colours, by its stop-gain mode
  CorVX nomeFundo{0, 0, 0}, nomeTexto = kBrancoVX;
  std::string l2N;             // stop group letter "A".."J"; other text: none
  std::string lStatus = "OFF";
  std::string tagStatus;       // the variant 1..6 whose order the robot works
  std::string lFinanc = "R$ -";
  CorVX corFinanc = kBrancoVX;
  std::string lCyborg = "...";  // "...", "SAIR" or "FORÇAR"

  // Configuration (the layout file's names).
  std::string rEstudo, rNome, rAjusteE, rAjusteS, rLimiteTimerS, rAjusteT, rTimer;
  std::string rPapel, rQtde, rSG, rSGf, rSL, rSF, r16h, rStatus;
  int rZerar = 0, rIgnoraE = 0;

  // The sell (entry) and buy (exit) orders.
  DetalheOrdemVX venda, compra;

  // Day stamps: the DataHoje of the day something happened.
  std::string DataEntrada, DataSaida, DataCancV;
  double HoraEntrada = 0;       // seconds since midnight of the entry record
  std::string HoraExecEntrada;  // "hhmm" of the first full entry fill seen
  // Today's sell order was acknowledged before the program was restarted:
  // chart window 1's start wipes the router's acknowledgements, so the
  // robot follows that order by the number kept beside its day stamps.
  bool vendaAceitaAntes = false;
  std::string PrecoSaida;       // the exit price basis in points

  // The money the row's status step computed in this pass (after it was
  // added to the contract total), so a second status step of the same pass
  // (the buy record written right after the position's step) adds nothing
  // again. Cleared at the start of every row visit.
  bool dinheiroSomadoNoPasso = false;

  // The day a position was reinstated after a cancellation request the
  // router answered with a fill: once a day at most, so a new exit the
  // router never numbers does not bring a buy record every pass.
  std::string DataReinstaura;
  // The midday re-pricing of the resting exit was done today.
  bool Altera12Feito = false;
  // What the earlier buy orders of today's exit bought (contracts and
  // their average price), on the day DiaCompradoAntes: a sell that filled
  // further once its exit was done is bought back by a further buy order
  // under the same order key, whose answers then are that order's alone.
  double CompradoAntes = 0, PrecoCompradoAntes = 0;
  std::string DiaCompradoAntes;
};

// One stop group (index 0..9 for "A".."J").
struct GrupoStopVX {
  bool configurado = false;    // its name label shown
  std::string l2Nome;          // the letter
  std::string l2Nro = "0";
  bool l2NroVisivel = true;
  std::string l2Loss, l2Gain;  // limits in whole reais
  std::string l2Financ = "R$ -";
  CorVX corFinanc = kBrancoVX;
  std::string l2Cyborg = "...";
  bool l2CyborgVisivel = true;
  std::string fLoss, fGain;    // the same limits, for the layout file
};

// A display label of a signal: caption and tool tip.
struct RotuloSinalVX {
  std::string texto = "-", dica;
  // Opaque red: a buy put in place by a remote zeroing (the daily reset
  // makes the label transparent again).
  bool vermelho = false;
};

// One signal variant (index 1..6; element 0 unused).
struct VarianteVX {
  // Panel counters.
  std::string lvxQt = "0", lvxVend = "0", lvxRobos = "0", lvxFinanc = "0";
  CorVX corFinanc = kBrancoVX;
  bool contadoresVisiveis = true;
  std::string lvxCyborg = "...";
  // Signal state.
  std::string PrecoSinalV, PrecoSinalC, MaxSinal, MinSinal, HoraMaxSinal, HoraMinSinal;
  bool SinalEncerrado = false;
  // Display.
  RotuloSinalVX lblSinalVenda, lblSinalCompra, lblSinalMax, lblSinalMin;
};

// One contract panel (WIN or IND).
struct ContratoVX {
  std::string Qtde = "0", Vend = "0", Robos = "0", Financ = "0";
  CorVX corFinanc = kBrancoVX;
  bool resumoVisivel = true;   // Financ, Qtde, Robos shown
  std::string Cyborg = "...";
  bool cyborgVisivel = true;
  std::string lQtde = "0";     // net position: minus the sold count
  std::string lContrato;       // the contract symbol (lWIN / lIND caption)
  std::string lblContrato;     // its short label caption
  std::string cotacao = "0";   // the last price in points, grouped (lblWIN / lblIND)
  std::string hora = "00:00:00";  // the quote's time (lblHoraW / lblHoraI)
};

// The stream indicator.
enum class IndicadorFluxoVX { Neutro, Fresco, Parado };

// The switch's three states, as the button's caption says them.
inline constexpr const char* kLigarVX = "LIGAR";
inline constexpr const char* kDesligarVX = "DESLIGAR";
inline constexpr const char* kAgendadoVX = "AGENDADO";
inline constexpr const char* kVXLigado = "VX LIGADO";
inline constexpr const char* kVXDesligado = "VX DESLIGADO";

// The manager as a whole.
struct EstadoGerenciadorVX {
  std::array<LinhaRoboVX, kRobosVX> robos{};
  std::array<GrupoStopVX, kGruposVX> grupos{};
  std::array<VarianteVX, kVariantesVX + 1> variantes{};  // 1..6
  ContratoVX win, ind;

  // Switch.
  std::string cmdON = kLigarVX;
  std::string tagCmdON;        // "1": the engine switched itself off
  std::string lblON = kVXDesligado;
  bool lblOFFVisivel = true;
  std::string tagTimer2;       // "1": a scheduled switch-on runs
  bool layoutHabilitado = true;  // cmdAbrir, cmdSalvar, cmdReset
  bool opcoesHabilitadas = true;  // shield and Stats options

  // Header of the robot table.
  std::string lblControlRobos = "CONTROLES DE ROBÔS";
  bool cabecalhoVermelho = false;  // opaque red: zeroed remotely
  bool cabecalhoVisivel = true;

  // Day values.
  std::string DataHoje;        // dd/mm/yyyy, set by every pass while on
  std::string AjusteMax = "50";
  bool ZeradoRemoto = false;
  std::string StatsNivel, StatsData;
  int optStats = 0;            // 0, 1 or 2
  std::string DiaSinal;        // yyyymmdd of the signal day
  std::string DataSinais;      // dd/mm/yyyy of the last day a suffix was seen after 5 h
  std::string HoraReabreGrafico;
  double SlotMonitor = 0;
  int EscudoMercado = 0;
  IndicadorFluxoVX VXcon = IndicadorFluxoVX::Neutro;

  // Stop shield settings the switch checks.
  bool chkEscudo = false;
  std::string txtEscudo = "0";
  std::string lblMaxRS = "0", lblMinRS = "0";
  bool fraTimerEntVisivel = false;
  bool escudoVisivel = false;
  std::string lblEscudo = "0";

  // The failed statements already put in the error records today.
  std::set<std::string> errosVistos;
  std::string diaErrosVistos;

  // Totals of the last pass.
  double TotalRobos = 0;
  std::array<double, kGruposVX> TotalGrupo{};

  // The pass epilogue and the money stage: closed replays' money (0 "PLAY",
  // 1..5 "REPLAY 1".."REPLAY 5"), the global result, the money scale in
  // twips (ends 120 and 3720), the position display and the shield.
  std::array<std::string, 6> rplFinanc{"Financeiro", "Financeiro", "Financeiro",
                                       "Financeiro", "Financeiro", "Financeiro"};
  std::string lblFinGlobal = "R$ -";
  CorVX corFinGlobal = kBrancoVX;
  double lineMinX1 = 120, lineMaxX1 = 3720;
  double linePrecoX = 1920, lineRedX2 = 1920, lineGreenX1 = 1920;
  std::string lblPos = "0 %";
  CorVX picPosFundo{64, 64, 64};
  CorVX picPosCor{255, 192, 128};
  double picPosLargura = 0;    // the filled share of picPos's width, 0..100
  std::string cboEscudo = "10%";
  bool chkEscudoM = false;
  // (escudoVisivel above is imgEscudo and lblEscudo: the shield armed.)

  // The entry timer's settings (the window's cboTimerEnt, cmdTimerEnt's
  // Tag and txtAjusteTimerEnt) and the flag the force command reads.
  std::string cboTimerEnt = "Nenhum";
  std::string tagTimerEnt = "0";
  std::string txtAjusteTimerEnt;
  bool ForcaTimerEnt = false;

  // The remote zeroing: the WIN quote and its time at that moment, and the
  // day (yyyymmdd, the exchange's) on which it came, which outlives the
  // daily reset so a scheduled switch-on never follows a zeroing of the
  // same day.
  std::string PrecoZerado = "0", HoraZerado, DiaZerado;
};

}  // namespace qv
