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
inline constexpr std::string_view kSecaoJNJanela = "JN_Janela";
inline constexpr std::string_view kSecaoSalvaTempLayout = "SalvaTempLayout";

}  // namespace qv
