#pragma once
// Settings sections and keys (application kAplicacao) that files of more than
// one folder read or write, named once so a writer and its readers cannot
// drift apart. The texts are what users' stored settings carry: renaming one
// loses what was saved under it.
#include <string_view>

namespace qv {

inline constexpr std::string_view kSecaoPref = "Pref";
inline constexpr std::string_view kSecaoServidores = "Servidores";
inline constexpr std::string_view kSecaoCodigos = "Codigos";
inline constexpr std::string_view kSecaoCotacoes = "Cotacoes";
inline constexpr std::string_view kSecaoCorMMs = "CorMMs";
inline constexpr std::string_view kSecaoEntrega = "Entrega";
inline constexpr std::string_view kSecaoNewVersion = "NewVersion";
inline constexpr std::string_view kSecaoBancoLento = "BancoLento";
inline constexpr std::string_view kChaveBancoLento = "BancoLento";
inline constexpr std::string_view kSecaoError = "Error";
inline constexpr std::string_view kChaveError = "Error";
inline constexpr std::string_view kSecaoArgv = "Argv";
inline constexpr std::string_view kChaveArgvFeeder = "0";
inline constexpr std::string_view kChaveHVerao = "HVerao";
inline constexpr std::string_view kChaveNetAntiga5 = "NetAntiga5";
inline constexpr std::string_view kChaveNotNavWeb3 = "NotNavWeb3";
// The Draw menu's marks: Fibonacci level values shown ("" on, "0" off), and
// infinite lines prolonged to the right only (key "mnuProlongDir-<n>-1",
// "False" off).
inline constexpr std::string_view kChaveMVFibo = "MVFibo";
inline constexpr std::string_view kPrefixoProlongDir = "mnuProlongDir-";
// The DMI's signal mode, as its menu sets it ("1" also has it ask an ADX cut-off).
inline constexpr std::string_view kChaveConfigDMI = "mnuConfigDMI";
// The extra Fibonacci levels of window n ("<n>-1": "1" on).
inline constexpr std::string_view kSecaoFiboPercs = "FiboPercs";
// The layout file each window opened last ("<n>-1").
inline constexpr std::string_view kSecaoUltLayout = "UltLayout";
// The last-used values of each study, and the tops-and-bottoms options.
inline constexpr std::string_view kSecaoPrefEstudos = "Pref-Estudos";
inline constexpr std::string_view kSecaoCorretoras = "Corretoras";
inline constexpr std::string_view kChaveCorretoras = "Corretoras";
// "1" while "Buscar Histórico Máximo" is ticked; restored at the next start.
inline constexpr std::string_view kChaveMegaHist = "MegaHist";
// "ok" while "Internet Lenta (Latência > 200 ms)" is ticked.
inline constexpr std::string_view kChaveILenta = "ILenta";
// The outside quote feeder's live record of each symbol, by symbol key.
inline constexpr std::string_view kSecaoFeeder = "Feeder";

// The chart windows' bookkeeping: heartbeats, claims, the symbol each shows,
// the opening progress and the saved rectangles.
inline constexpr std::string_view kSecaoGrafAbert = "GrafAbert";
inline constexpr std::string_view kSecaoGrafAbertPid = "GrafAbertPid";
inline constexpr std::string_view kSecaoGrafAbertPapel = "GrafAbertPapel";
inline constexpr std::string_view kSecaoJanelaReserva = "JanelaReserva";
inline constexpr std::string_view kSecaoTelaAbre = "TelaAbre";
inline constexpr std::string_view kSecaoTelaAbrePerc = "TelaAbrePerc";
inline constexpr std::string_view kSecaoTelaAbreStep = "TelaAbreStep";
inline constexpr std::string_view kSecaoJNJanela = "JN_Janela";
inline constexpr std::string_view kSecaoSalvaTempLayout = "SalvaTempLayout";

}  // namespace qv
