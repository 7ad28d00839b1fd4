#pragma once
// Settings sections and keys (application kAplicacao) that several files of
// the chart windows (and the folders above them) share; those that lower
// folders use too are in common/chaves_config.h. The texts are what users'
// stored settings carry.
#include <string>
#include <string_view>

#include "common/chaves_config.h"

namespace qv {

inline constexpr std::string_view kSecaoGraficos = "Graficos";
inline constexpr std::string_view kSecaoGrafAbertConfig = "GrafAbertConfig";
inline constexpr std::string_view kSecaoTempLayout = "TempLayout";
inline constexpr std::string_view kSecaoTempJanLayout = "TempJanLayout";
inline constexpr std::string_view kChaveJanelas = "Janelas";
inline constexpr std::string_view kSecaoDataN = "DataN";
inline constexpr std::string_view kSecaoRedim = "REDIM";
inline constexpr std::string_view kSecaoFechaSessao = "FechaSessao";
inline constexpr std::string_view kSecaoEstiloMMs = "EstiloMMs";
inline constexpr std::string_view kSecaoEspessuraMMs = "EspessuraMMs";
inline constexpr std::string_view kSecaoLegendaP2_3 = "P2(3)";
inline constexpr std::string_view kChaveIntraC = "INTRA-C";
inline constexpr std::string_view kChaveSemAfterB = "SemAfterB";
inline constexpr std::string_view kChaveDias = "Dias";
inline constexpr std::string_view kChaveCursor = "Cursor";
inline constexpr std::string_view kChaveDireitaEsquerda = "DireitaEsquerda";
inline constexpr std::string_view kChaveFundoIntra = "FundoIntra";
inline constexpr std::string_view kChaveFundoIntraVert = "FundoIntraVert";
inline constexpr std::string_view kChaveHiLoP = "HiLoP";
inline constexpr std::string_view kChaveHiLoR = "HiLoR";
inline constexpr std::string_view kChaveJanelasConfig = "JanelasConfig";
inline constexpr std::string_view kChaveParabolicoAFm = "ParabolicoAFm";
inline constexpr std::string_view kChaveParabolicoAFs = "ParabolicoAFs";
inline constexpr std::string_view kChaveParabolicoSuave = "ParabolicoSuave";
inline constexpr std::string_view kChaveTipo = "Tipo";
inline constexpr std::string_view kChaveVol = "Vol";
inline constexpr std::string_view kChaveCboAlta = "cboAlta";
inline constexpr std::string_view kChaveCboBaixa = "cboBaixa";
inline constexpr std::string_view kChaveChkLog = "chkLog";
inline constexpr std::string_view kChaveMnuUltLayout = "mnuUltLayout";
inline constexpr std::string_view kChaveMnuVincular0 = "mnuVincular(0)";
inline constexpr std::string_view kSecaoUsaTempLayout = "UsaTempLayout";
inline constexpr std::string_view kChaveTemp = "Temp";

// The key (in kSecaoPref) of the auxiliary-pane layout of chart window n:
// the list index of the layout chosen last, read back at the window's start.
inline std::string ChaveLayoutPaineis(int janela) { return std::to_string(janela) + "-1-Graf2"; }

// The switch that takes the grid lines off chart window n: section
// kSecaoRemoverLG, key ChaveRemoverLG(n), "off" while they are off.
inline constexpr std::string_view kSecaoRemoverLG = "RemoverLG";
inline std::string ChaveRemoverLG(int janela) { return "RemoverLG" + std::to_string(janela); }

// The key (in kSecaoPref) of the period and interval chart window n opens
// with ("<period>-<interval>").
inline std::string ChavePeriodoJanela(int janela) { return "Periodo-" + std::to_string(janela) + "-1"; }

// The key (in kSecaoPref) of the interval last chosen for a symbol in chart
// window n.
inline std::string ChaveIntra(int janela, std::string_view simbolo) {
  return "Intra(" + std::to_string(janela) + ")-" + std::string(simbolo);
}

}  // namespace qv
