#pragma once
// The studies a chart window switches on when it opens, as the window
// "Escolher quais estudos abrir junto com o programa" (frmEstudos) shows and
// saves them: keys of Quorvex\Pref read by the chart window's start, the
// Didi Index keys prefixed with the window number. Plain code over the
// settings store and the boxes it is given.
#include <span>
#include <string>
#include <string_view>

namespace qv {

class Dialogos;
class OpcoesAnaliseAutomatica;

inline constexpr std::string_view kSeparadorEstudos = "----------------------------------------";

// The 42 entries of the list, separators included, in their order.
std::span<const std::string> ListaEstudosInicio();

struct EstadoEstudoInicio {
  bool iniciar = false;
  std::string parametros;  // values joined by " - "
};
EstadoEstudoInicio EstadoEstudo(std::string_view entrada, int NumJanela);

struct SalvaEstudoResultado {
  bool confirmado = false;    // "Sim" to the question; nothing changed otherwise
  bool sucesso = false;       // the success box was shown
  bool voltaNaoIniciar = false;  // the options dialog was closed without OK
  std::string parametros;     // what the parameters label shows now
};
// The save of the selected entry: the question, the entry's "Iniciar"
// sequence with its prompts (or its "Não iniciar" values), the success box.
// A prompt answered with what is not a number (Cancel included), a whole
// number outside 16 bits or a period below 1 stops the save there with the
// invalid-number box; what was written before stays. `opcoes` is the
// automatic analysis' options dialog (it leaves an emptied text empty when
// closed without OK).
SalvaEstudoResultado SalvaEstudoInicio(std::string_view entrada, bool iniciar, int NumJanela, Dialogos& d,
                                      OpcoesAnaliseAutomatica& opcoes);

}  // namespace qv
