#pragma once
// Message boxes, input boxes and the open/save file dialogs, behind one
// interface. The program registers the Qt ones (platform/liga_platform.h) and
// every window or command that shows a box is given them when it is built;
// tests give a scripted DialogosRoteiro (platform/dialogos_roteiro.h) to what
// they build, so nothing waits on a modal window. Texts are UTF-8; CR LF
// inside a text is a line break.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The plain message of a command whose feature is not available yet.
inline constexpr std::string_view kRecursoIndisponivel = "Recurso ainda não disponível.";

enum class BotoesMsg { Ok, OkCancelar, AbortarRepetirIgnorar, SimNaoCancelar, SimNao, RepetirCancelar };
enum class IconeMsg { Nenhum, Critico, Pergunta, Exclamacao, Informacao };
enum class RespostaMsg { Ok, Cancelar, Abortar, Repetir, Ignorar, Sim, Nao };

class Dialogos {
 public:
  static constexpr const char* kNomeServico = "caixas de diálogo";
  virtual ~Dialogos() = default;
  // botaoPadrao: 1, 2 or 3, counted in the order the button set names them
  // (SimNaoCancelar: 1 = Sim, 2 = Nao, 3 = Cancelar).
  virtual RespostaMsg Mensagem(std::string_view texto, std::string_view titulo,
                               BotoesMsg botoes = BotoesMsg::Ok, IconeMsg icone = IconeMsg::Nenhum,
                               int botaoPadrao = 1) = 0;
  // nullopt when the user cancels (the old input box gave "" then: each
  // caller decides what cancel means to it).
  virtual std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                             std::string_view padrao = {}) = 0;
  // filtro in the Windows form "Layout (*.zbl)|*.zbl|Todos|*.*"; "" on cancel.
  virtual std::string AbreArquivo(std::string_view titulo, std::string_view filtro,
                                  std::string_view pasta) = 0;
  virtual std::string SalvaArquivo(std::string_view titulo, std::string_view filtro,
                                   std::string_view pasta, std::string_view nomeSugerido) = 0;
};

// Tells the user kRecursoIndisponivel.
inline void AvisaIndisponivel(Dialogos& d) {
  d.Mensagem(kRecursoIndisponivel, "Informação", BotoesMsg::Ok, IconeMsg::Informacao);
}

// The answers a button set offers, in the order botaoPadrao counts them.
std::vector<RespostaMsg> RespostasDoConjunto(BotoesMsg botoes);
// The answer of a box closed without choosing a button, also what scripted
// dialogs give when nothing was scripted: Cancelar when the set offers it,
// else Nao, else Abortar, else Ok.
RespostaMsg RespostaDeDesistencia(BotoesMsg botoes);

}  // namespace qv
