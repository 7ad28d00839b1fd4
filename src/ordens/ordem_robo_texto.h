#pragma once
// The text of a new robot order for the outside order router ("BorvelRZQ")
// and what goes with it: the order's identifier (window and day, then a
// centisecond stamp), the base price in hundredths, the price rule, the
// doubled quantity of a reversing robot from its second order of a day, and
// the exit sent ahead at the gain target. Plain computation: the caller
// reads the settings and the clock, and hands the text over.
#include "chart/pintura/definicao_estrategia.h"

#include <optional>
#include <string>

namespace qv {

// The robot's settings an order reads: those the robot settings window
// writes, and the strategy's name.
struct ConfigRoboOrdem : ValoresRobo {
  std::string RbtNome;
};

// "M" alone or followed by a number (the entry adjustment): the chart's own
// symbol; anything else names a symbol.
bool RoboNoSimboloDoGrafico(const std::string& RbtPapel);

// The base price in hundredths: the arrow's (with UsarFlecha, on the
// chart's own symbol or the other contract of its futures pair), the live
// record's last price for another symbol (cotacaoCentavos, 0 or none: not
// known), else the newest close, else the one before.
double PrecoBaseOrdem(const ConfigRoboOrdem& robo, const std::string& simboloGrafico, double RbtFlecha,
                      std::optional<double> cotacaoCentavos, double fechN, double fechAnterior);

// The last quote the order guard holds the robot's price against, in
// hundredths: the chart's close rule (the newest close, else the one
// before) for the chart's own symbol, the same symbol named, and the other
// contract of its futures pair; for any other symbol only its own live
// record's price (cotacaoCentavos): another symbol's close is no quote of
// it. 0: none.
double CotacaoReferenciaOrdem(const ConfigRoboOrdem& robo, const std::string& simboloGrafico,
                              std::optional<double> cotacaoCentavos, double fechN, double fechAnterior);

// The symbol a new order's text names: the chart's (its tag without "$"),
// unchanged, or RbtPapel in capitals.
std::string SimboloTextoOrdem(const ConfigRoboOrdem& robo, const std::string& simboloGraficoSemDolar);

// A price in hundredths on the tick of the futures contract it trades
// (whole hundredths for any other symbol).
double PrecoNoTick(double centavos, const std::string& simbolo);

// GrupoOrdem "<window>.<yyyymmdd>" and ChaveOrdem, the seconds since
// midnight times 100 in single precision, rounded; a stamp not above the
// group's last one becomes the last one plus 1.
std::string GrupoOrdem(int janela, int anoMesDia);
long long ChaveOrdem(double segundosDesdeMeiaNoite, std::optional<long long> ultimaDoGrupo);

struct PedidoOrdemRobo {
  bool compra = true;
  int CV = 0;                   // 0: a buy enters
  std::string simboloGrafico;   // the ticker box's tag
  std::string chaveRobo;        // the authorisation digest
  double precoOrdem = 0;        // PrecoBaseOrdem
  std::string grupo;            // GrupoOrdem
  long long chave = 0;          // ChaveOrdem
  bool viraJaHoje = false;      // the reversing robot already ordered today
  bool pedePreEnvio = false;    // PreEnvio is "ENV": send the exit ahead
  std::string ajusteSaida;      // the entry order's number for a managed exit ("" none)
};

struct OrdemRoboMontada {
  std::string texto;          // for EnviaOrdemRoteador
  std::string IdOrdemRobo;    // GrupoOrdem-ChaveOrdem
  std::optional<double> precoEntrada;  // a managed entry's base price
  std::string preEnvio;       // the pre-send recorded: "<id>#<price>", else ""
  bool marcaVira = false;     // first order of the day of a reversing robot: write "SIM"
};

OrdemRoboMontada MontaOrdemRobo(const ConfigRoboOrdem& robo, const PedidoOrdemRobo& pedido);

}  // namespace qv
