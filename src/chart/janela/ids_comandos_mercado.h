#pragma once
// The market windows a chart window opens or looks after: commands the
// market folder registers under these ids (platform/comando_registrado.h).
// A program without them has no such windows, so there is nothing to open,
// reopen or place; the menus' own items answer that the feature is not
// there yet.
#include <string_view>

namespace qv {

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
