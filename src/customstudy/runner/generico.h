#pragma once
// `Generico`: prepares a custom study for a pane from its stored definition
// (section ".ESP", key the study name, kept by the custom-study menus).
//
// Called when the user picks the study from a menu or presses a pane's
// reload button (it then decides the pane and asks for the variables and
// levels), and by the runner before every run (asking nothing). Either way it
// leaves the study's line definitions and zero line for the pane in the
// settings sections ":<study>:Linha1".."Linha4" and ":<study>:LinhaZero"
// (key the pane), where the runner and the formula engine read them, sets
// the window's variables, levels, zero line and step switch, and gives the
// study's rule clauses.
//
// All or nothing: the definition is read and every answer collected before
// anything is changed, so a definition that cannot be read or a question
// left unanswered changes nothing at all.
#include "customstudy/runner/carrega_param_p2.h"
#include "customstudy/runner/execucao_estudo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Dialogos;
class DialogoPainelAlvo;
struct MenusPintura;

// Section of the stored study definitions, key the study name.
inline constexpr std::string_view kSecaoDefinicoesEstPers = ".ESP";

// One item of the custom-study submenus ("Categoria: ..." headings
// included): its caption and its check mark.
struct ItemMenuEstPers {
  std::string legenda;
  bool marcado = false;
};

// The custom-study submenus of the chart window's menus, read to learn
// whether a price-pane study is already shown.
class MenusEstPers {
 public:
  virtual ~MenusEstPers() = default;
  virtual std::vector<ItemMenuEstPers> ItensEstPers() const = 0;
};

// The submenus as the chart's paint mirrors them (mnuEstPers3..9).
class MenusEstPersPintura final : public MenusEstPers {
 public:
  explicit MenusEstPersPintura(const MenusPintura& menus) : menus_(menus) {}
  std::vector<ItemMenuEstPers> ItensEstPers() const override;

 private:
  const MenusPintura& menus_;
};

// The questions `Generico` asks the user.
class PerguntasGenerico {
 public:
  virtual ~PerguntasGenerico() = default;
  // An input box; nothing when cancelled.
  virtual std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                             std::string_view padrao) = 0;
  // The auxiliary pane for a new study: the pane number as text.
  virtual std::string PainelAlvo(const std::string& titulo) = 0;
  // Tells the user that an answer was not a valid whole number.
  virtual void ValorInvalido() = 0;
  // Tells the user that the study's stored definition could not be read.
  virtual void EstudoIlegivel() = 0;
};

// The questions through the program's dialogs and the target-pane dialog of
// a chart window with pane layout `layout`.
class PerguntasGenericoDialogos final : public PerguntasGenerico {
 public:
  PerguntasGenericoDialogos(Dialogos& dialogos, DialogoPainelAlvo& alvo, int layout)
      : dialogos_(dialogos), alvo_(alvo), layout_(layout) {}
  std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                     std::string_view padrao) override;
  std::string PainelAlvo(const std::string& titulo) override;
  void ValorInvalido() override;
  // "Ocorreu um erro ao abrir este estudo.", titled "Erro".
  void EstudoIlegivel() override;

 private:
  Dialogos& dialogos_;
  DialogoPainelAlvo& alvo_;
  int layout_;
};

struct PedidoGenerico {
  int Perguntas = 0;  // -1: ask the user (pane, variables, levels); otherwise ask nothing
  int GIndex = 4;     // 0..3: the pane of a reload button; 4: no pane given
  int Reload3 = 0;    // -1: from a reload button, the menus are not looked at
  int NumJanela = 1;  // the chart window's number (key of the run state)
};

enum class FimGenerico {
  Feito,         // everything stored and set
  SemDefinicao,  // no study of that name is stored: nothing changed
  JaMarcado,     // a price-pane study already shown: only iSVC became "3"
  Interrompido,  // unreadable definition (the user is told when asked) or
                 // unanswered question: nothing changed
};

struct ResultadoGenerico {
  FimGenerico fim = FimGenerico::SemDefinicao;
  int painel = -1;   // the pane the study was prepared for (Feito), 3 for JaMarcado
  std::string erro;  // why it was interrupted (for the log)
};

// `regras` receives only the clauses (and the connectors of the second
// clauses) that the study has; the rest keep what the caller passed.
// `perguntas` is needed only when `pedido.Perguntas` is -1 and `menus` only
// for a price-pane study picked from a menu; either may be null otherwise.
ResultadoGenerico Generico(const std::string& Estudo, const PedidoGenerico& pedido, ParametrosEstudoJanela& janela,
                           RegrasEstudo& regras, PerguntasGenerico* perguntas, const MenusEstPers* menus);

// The settings section of a study's line k (1..4) and of its zero line.
std::string SecaoLinhaEstudo(std::string_view estudo, int k);
std::string SecaoLinhaZeroEstudo(std::string_view estudo);

}  // namespace qv
