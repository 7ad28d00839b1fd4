#pragma once
// The ids under which the container's handlers run a feature that a folder
// above the menus brings (comando_registrado.h): the folder registers its
// command under the id from its Liga<Pasta>; until one does, the handler
// tells the user the feature is not there yet.
#include <string_view>

namespace qv {

// Help "Sobre": the about box.
inline constexpr std::string_view kComandoSobre = "MostraSobre";
// The market windows: Index 0 the broker ranking, 1 times and trades, 2 the
// full order book following chart window 1; texto the symbol of chart
// window 1.
inline constexpr std::string_view kComandoJanelaMercado = "AbreJanelaMercado";
// The staff's night analysis: one cycle over the members of "IBRX BRASIL"
// in the index window, which arms the timer again at its end.
inline constexpr std::string_view kComandoCicloAnalise = "IniciaCicloAnalise";
// File "Enviar Análise Gráfica": the analysis upload, modal over chart
// window 1.
inline constexpr std::string_view kComandoEnviaAnalise = "EnviaAnaliseGrafica";
// A downloaded analysis layout opened in chart window 1 with its published
// comment: texto the analysis' name (its layout is "<name>.zbl" in the
// program folder), Index 1 when it is remembered as the window's last
// layout, 0 when not.
inline constexpr std::string_view kComandoAbreAnalise = "AbreAnaliseBaixada";
// The Portfolio menu's windows: the portfolio (modeless) and the option
// calculator (modeless over chart window 1), brought forward when open.
inline constexpr std::string_view kComandoCarteira = "AbreCarteira";
inline constexpr std::string_view kComandoBlackScholes = "AbreBlackScholes";

}  // namespace qv
