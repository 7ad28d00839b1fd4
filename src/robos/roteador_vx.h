#pragma once
// The order router as the robot engine sees it: the order keys under which
// it answers, the entry order record left under "VX.TemOrdem", the status
// codes it writes, and the refresh of a robot's order details from its
// settings applications.
#include <string>
#include <string_view>

#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"

namespace qv {

inline constexpr std::string_view kAppTemOrdemVX = "VX.TemOrdem";
inline constexpr std::string_view kRoteadorVX = "BorvelRZQ";

// How the engine reads a status code.
enum class LeituraStatusVX {
  Aberta,        // 0, 1, 6, any other code, none
  Parcial,       // 3
  Executada,     // 4
  Cancelada,     // 5
  AguardaCancel, // 7, 8
  Rejeitada,     // 9
};
LeituraStatusVX LeStatusVX(std::string_view codigo);

// The order key (ChaveOrdem) of row i's sell (venda) or buy order: i, "V#"
// or "C#", NAME, "-", i, "@", DataHoje; its group (before "-") and its day
// key (after it).
std::string ChaveOrdemVX(int i, bool venda, std::string_view nome, std::string_view dataHoje);
std::string GrupoOrdemVX(int i, bool venda, std::string_view nome);
std::string DiaOrdemVX(int i, std::string_view dataHoje);
// The record's key under "VX.TemOrdem"\"Ordem": "V" or "C", i, "_", NAME.
std::string ChaveRegistroVX(int i, bool venda, std::string_view nome);

// The entry record: "VENDA <digest> <contract>", "Preço: ", "Qtde: ",
// "Auto: <key>Nome: NAME", CR LF between the lines.
std::string RegistroVendaVX(std::string_view chaveRobo, std::string_view simbolo, std::string_view precoCentavos,
                            std::string_view qtde, std::string_view chaveOrdem, std::string_view nome);

// The entry price in hundredths: (R5(S) - R5(A)) x 100. The adjustment is
// brought to the tick too, so any adjustment gives a price on the tick.
double PrecoEntradaCentavosVX(double sinal, double ajuste);

// A router price in hundredths as points ("" and non-numbers unchanged).
std::string PrecoDoRoteadorVX(std::string_view centavos);

// An order's status code, price (in points), executed quantity and time as
// the router filed them under its number.
void LeExecucaoVX(DetalheOrdemVX& d, ConfigRobosVX& config);

// A fill reported above what was ordered is no fill the engine can
// believe: it is held to the order's quantity (true when it was).
bool LimitaExecutadoVX(DetalheOrdemVX& d, std::string_view ordenado);

// Stage 8 of the row visit: the row's order details refreshed from the
// router's applications (the sell number kept once known, the buy number
// read again every pass), then the quantities and prices normalised and
// the fills held to the robot's quantity (true when one was).
void AtualizaOrdensVX(DetalheOrdemVX& venda, DetalheOrdemVX& compra, int i, std::string_view nome,
                      std::string_view dataHoje, ConfigRobosVX& config);
bool AtualizaDetalhesVX(LinhaRoboVX& r, int i, std::string_view dataHoje, ConfigRobosVX& config);

}  // namespace qv
