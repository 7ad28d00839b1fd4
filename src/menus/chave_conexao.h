#pragma once
// The connection switch of chart window 1 (mnuConectar_Click): on-line work
// (logged in to the service) or off-line work (the local databases and the
// reply caches). The mode shows as the caption of the File menu's first
// item; the command goes off-line in place, or back on-line by replacing
// the window through the launcher's on-line start.
//
// A caller that saw the service end the session (the request routine's
// "Desconecta", a socket's close event) sets Descon[0] first: the switch then
// asks nothing and does its work once the event that called it has
// returned, so no window or socket is taken apart under its own handler.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Captions of the File menu's first item: the command it runs next.
inline constexpr std::string_view kLegendaConectar = "Conecta&r (ON-LINE)";     // off-line now
inline constexpr std::string_view kLegendaDesconectar = "Desconecta&r (OFF-LINE)";  // on-line now

// The caption that shows the session's mode ("Teste": off-line).
std::string_view LegendaDoModo(std::string_view modoTeste);

// What the switch does to the process; the program's side acts on the
// windows, tests record.
class ProcessoConexao {
 public:
  static constexpr const char* kNomeServico = "chave de conexão";
  virtual ~ProcessoConexao() = default;
  virtual std::string Indicador() = 0;  // the caption of mnuArquivo(0)
  // A Yes/No question with the question icon; true on Yes.
  virtual bool Pergunta(std::string_view texto, std::string_view titulo) = 0;
  // Runs `passo` once the current event has returned to the event loop.
  virtual void Adia(std::function<void()> passo) = 0;
  // The on-line start: companions and window 1 unloaded, the launcher's
  // on-line start run.
  virtual void Reconecta() = 0;
  // The off-line sequence: the session's values and the windows.
  virtual void Desconecta() = 0;
};

enum class CaminhoConexao { Nada, Online, Offline };

// mnuConectar_Click. Returns the path taken (Nada: the user said No, or an
// off-line run is already waiting); the path itself runs through Adia.
CaminhoConexao mnuConectar_Click(ProcessoConexao& processo);

// The period and interval lists off-line: only intervals the intraday reply
// cache holds for the symbol shown (keys "<symbol>-Intraday<minutes>" of
// Quorvex\Graficos, 1 to 120 minutes) stay on offer, in ascending order.
struct PeriodosOffline {
  bool intraday = false;          // "Intraday" stays in the period list
  std::vector<std::string> intervalos;
  // The interval shown, kept (without a reload) when the chart shows
  // intraday bars.
  std::optional<std::string> intervaloMantido;
};
PeriodosOffline CalculaPeriodosOffline(bool mostraIntraday, const std::string& intervaloAtual,
                                       const std::string& simbolo,
                                       const std::vector<std::pair<std::string, std::string>>& graficos);

}  // namespace qv
