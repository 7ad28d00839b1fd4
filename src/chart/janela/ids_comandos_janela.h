#pragma once
// The commands a chart window, or a command of it that a folder just above
// the chart registers (a drawing's), runs that a folder higher up brings, by
// the id the folder registers them under (platform/comando_registrado.h). A
// program without that folder has nothing to run there: the window goes
// on, and the menus' own items answer that the feature is not there yet.
#include <string_view>

namespace qv {

// The menus' commands the window runs.
// The ticker box's suggestion list follows the text typed so far (texto).
inline constexpr std::string_view kComandoFiltraSugestoes = "FiltraSugestoes";
// Every window load: the default Fibonacci line settings, written when the
// store has none.
inline constexpr std::string_view kComandoPadraoFibos = "PadraoFibos";
// A key in the study search box: a process whose custom-study menus are not
// built yet builds them first, so the search finds its studies.
inline constexpr std::string_view kComandoTeclaBuscaEstudos = "TeclaBuscaEstudos";
// The ticker's index and symbol lists of the menus, built again.
inline constexpr std::string_view kComandoMontaMenuListas = "MontaMenuListas";
// A toolbar button of the chart window in slot Index: the command of its
// key (texto).
inline constexpr std::string_view kComandoBotaoFerr = "BotaoFerr";
// The end of the load of chart window 1 in window process 1: the opening
// timer of the communications window starts.
inline constexpr std::string_view kComandoLigaTimerAbre = "LigaTimerAbre";
// The File menu's monitor items built again from the monitors chart window
// 1 measures now.
inline constexpr std::string_view kComandoDetectaMonitores = "DetectaMonitores";

// Run by the drawing commands and the menus' items.

// The Draw menu's market items: Index 0 the broker ranking, 1 times and
// trades, 2 the full order book, of chart window 1's symbol; off-line the
// user is told the feature needs the service.
inline constexpr std::string_view kComandoJanelaMercadoOnLine = "JanelaMercadoOnLine";

// The line-style dialogs of chart window 1, each shown modeless over it and
// repainting it after a save: the moving averages' colours and widths, the
// Fibonacci levels' colours and settings.
inline constexpr std::string_view kComandoCoresMedias = "CoresMedias";
inline constexpr std::string_view kComandoCoresFibo = "CoresFibo";

// The market windows a chart window opens or looks after.

// Chart window 1's news bar, through its own command (the start of window 1
// asks before the window has its slot: it shows once the start returns).
inline constexpr std::string_view kComandoMostraNoticias = "MostraBarraNoticias";
// The index panel, opened or brought forward and its item ticked.
inline constexpr std::string_view kComandoAbreIndice = "AbreJanelaIndice";
// The announcement popup: texto the announcement ("text|link").
inline constexpr std::string_view kComandoMostraAnuncio = "MostraAnuncioServico";
// Window 1's exit was refused: the index and news windows that closed with
// it open again.
inline constexpr std::string_view kComandoReabreAuxiliares = "ReabreJanelasAuxiliares";
// The index and news windows' positions to the preferences.
inline constexpr std::string_view kComandoGravaPosicoesAuxiliares = "GravaPosicoesAuxiliares";
// The symbol finder, modeless over the chart window in slot Index.
inline constexpr std::string_view kComandoLocalizadorAtivos = "AbreLocalizadorAtivos";
// The last-quotes table.
inline constexpr std::string_view kComandoUltimasCotacoes = "AbreUltimasCotacoes";
// The news window (the news bar's "+"), one per process.
inline constexpr std::string_view kComandoJanelaNoticias = "AbreJanelaNoticias";

}  // namespace qv
