#pragma once
// The values of the current session, module-level by design: the login and
// the session hand-over write them, and everything else reads them. One
// instance per process (SessaoAtual()); each window process gets its own
// copy from the process that opened it.
#include <array>
#include <string>

namespace qv {

struct Sessao {
  // The six session fields a further window receives from its opener.
  std::string TokenSessao, HashLogin, HostServidor, PortaServidor, RotaServidor, ExtraServidor;
  int NumJanela = 1;  // 1 for the first chart-window process, 2 to 99 for the others

  // Account data of the login.
  std::string Log_Codigo, Log_CPF, Log_Email, NomeUsuario;

  // Mode flags and transport.
  std::string ModoTeste;                    // "Teste" in an off-line session
  bool SoMLP = false;                       // trade-filter-only session
  std::array<bool, 2> ModoBroker{};         // broker-only session; with the order ticket
  std::array<bool, 1> Descon{};             // the service reported the session as disconnected
  std::array<int, 1> ModoInternet{};        // transport of web requests
  std::array<bool, 1> URLCot{};             // use the quote URL template
  std::string Proxy, ProxyName, ProxyPort;

  // Addresses (scheme and host, no closing "/").
  std::string SiteServico, SiteQM, SiteQM2;

  // Learned from the service or the agent.
  std::string EstadoDados;                  // "Bloq" while the agent installs quote files
  std::string VersaoServidor, MsgServidor;
  std::string StatsErro;                    // the latest error record

  // Web requests.
  bool UsaServidor2 = false;                // the next quote-history request goes to the second host
  bool AvisouSemConexao = false;            // "Sem conexão com a internet!" was shown in this process

  // Download control: the texts it shows for "no connection" and for a
  // broken download; only the session hand-over carries them.
  std::string ERRORNC, ERRORUE;

  // Session hand-over: what a window process passes on to the windows it
  // opens, besides the fields above.
  std::string TempI;                        // the INI and text buffer
  std::string Log_Google, Log_Quindaro;     // "True" or empty
  std::string Log_Endereco, Log_CEP, Log_Cidade, Log_Telefone, Log_Data, Log_UltAc, Log_Acessos;
  std::string Log_TDat, Log_Rota, Log_RotaHTTP, Log_IP;
  std::string Log_Inicio, Log_SQL, Log_Host3;
  std::string Log_HVerao;                   // daylight-saving text of the access reply ("10yyyymmdd")
  std::string Fone;
  // Server versions of the auxiliary programs and of the main program.
  std::string TAgt, TZQBook, TEstPers, TSolvane, tDDE, tRZQ, tZQfeeder, TZQ;
  std::string InternetRuim;                 // "True" in slow-internet mode
  bool NewCot = false;                      // new quote files were installed in this session
  std::string Selic;
  std::string DolarServidor;                // dollar rate of the access reply, reais per dollar x 10000
  std::string PlanilhaDDE;                  // sheet of the spreadsheet link, empty when off
  std::string CAtivos;                      // "|"-joined symbols the history window fetched
  std::string Data_Tag;
  double LastAplic = 0;                     // last initial capital of the strategy report
  bool Vincula = false;                     // symbol linking between windows
  std::string AutoAc;                       // "S": automatic access after login
  bool UsaFeeder = false;                   // the quote feeder program is there for this session
  bool AcessoVerificado = false;            // the access reply was handled in this process (never reset)
  bool CloudZQ = false;                     // cloud mode of the session
  std::string Crzqd;                        // the order-router check value of the access reply
  std::string tZQOP;                        // server version of ZQOP.exe
  std::string Log_AnalisesZUZ;              // the second list of symbols with published analyses
  std::string Satad_Arq, Cotad_Arq, SQL_Arq;  // "£"-lists of the data synchronisation
  std::string RankTag, RankTag2;
  bool UsaProc = false;                     // the strategy search uses the processed studies
  bool GraficoRetidoPelaCorrida = false;    // a strategy run keeps this process's chart hidden until its last message is answered

  // Corporate-event store and description migration.
  bool UmOito = false;                      // the one-time description migration rewrote rows

  // Program updater and start-up.
  bool Atualizando = false;                 // a program update is under way or was installed

  // Login values the chart load reads.
  std::string Log_Analises;                 // symbols with a published analysis ("Log_Analises=")
  std::string Log_AnaliseGraf;              // "True": the user may publish analyses ("Tarvelo=")

  // Program start-up: what the entry routine and the launcher's starts set
  // for the whole process.
  std::string SufixoTabela;                 // appended to the quote-table names of queries
  std::string DataCorteIntra;               // "20160311": cut-over date of the intraday data
  std::string SepDecimal;                   // decimal separator of the program's number forms
  std::string ModoData;                     // "P": dates read day-month-year; "I" otherwise
  std::string SitePortal;
  std::string ArgJanela;                    // the process's opening key (its progress key)
  int JanTop = 0, JanLeft = 0, JanHeight = 0, JanWidth = 0;  // rectangle of windows 2 and above, twips
  std::string TextoTemp;                    // scratch text of the starts
};

Sessao& SessaoAtual();

}  // namespace qv
