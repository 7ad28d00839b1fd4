#pragma once
// Message boxes, input boxes and the open/save file dialogs, behind one
// interface: windows call DialogosAtuais(), tests install a scripted
// DialogosRoteiro (platform/dialogos_roteiro.h) so nothing waits on a modal
// window. Texts are UTF-8; CR LF inside a text is a line break.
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

// The dialogs in use: the Qt ones unless a test installed others.
Dialogos& DialogosAtuais();
// Installs dialogs (not owned); nullptr restores the Qt ones.
void DefineDialogos(Dialogos* dialogos);
// Dialogs that pass each call to the ones in use at that moment: what a
// window is given by default, so it keeps one reference and still shows
// whatever dialogs the program (or a test) has installed when it asks.
Dialogos& DialogosEmUso();

// Installs dialogs for the life of the object and puts back the ones that
// were in use before.
class DialogosInstalados {
 public:
  explicit DialogosInstalados(Dialogos& dialogos);
  ~DialogosInstalados();
  DialogosInstalados(const DialogosInstalados&) = delete;
  DialogosInstalados& operator=(const DialogosInstalados&) = delete;

 private:
  Dialogos* anterior_;
};

// The answers a button set offers, in the order botaoPadrao counts them.
std::vector<RespostaMsg> RespostasDoConjunto(BotoesMsg botoes);
// The answer of a box closed without choosing a button, also what scripted
// dialogs give when nothing was scripted: Cancelar when the set offers it,
// else Nao, else Abortar, else Ok.
RespostaMsg RespostaDeDesistencia(BotoesMsg botoes);

}  // namespace qv
