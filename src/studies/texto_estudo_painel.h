#pragma once
// The pane study text: the one form in which the study of an auxiliary pane
// (0 to 2) or of the price pane's study slot (3) is kept in the settings
// store (section "P2(k)", key "<window>-1") and in layout files:
//   [": "] name "{[" v1 "_" v2 "_" v3 "_" v4 "_" over-sold "_" over-bought "_" extra "]}"
// ": " marks a custom study. The variables are written as given: a whole
// value as an integer (14), any other in the regional form (decimal comma,
// 2,5), so that a study's variables read back unchanged.
// One reader and one writer. The reader takes what it can, as the chart
// reads a pane at every paint: the name is the text before the first "{";
// after "{[" each of the four variables and the two levels is the text
// before the next "_", which is then dropped with it; a value that is not
// a number (or a level that is no 16-bit whole number) leaves 0, and a
// value with no "_" left is 0 and leaves the text to the next ones; what
// remains, every "]}" removed, is the extra value. So "X{[5_3]}" reads as
// variable 1 = 5, everything else 0 and the extra value "3".
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct EstudoPainel {
  bool personalizado = false;   // ": " in front: run by the custom-study runner
  std::string nome;
  std::array<double, 4> var{};  // fVar1 .. fVar4
  int nivelSV = 0;              // over-sold line level, 0 = none
  int nivelSC = 0;              // over-bought line level, 0 = none
  std::string extra;            // ExtraEstudo: written without "_"
  bool operator==(const EstudoPainel&) const = default;
};

struct LeituraEstudoPainel {
  std::optional<EstudoPainel> estudo;  // set when the text names a study
  std::string erro;                    // what is wrong otherwise ("" for an empty text)
};

// An empty text is no study (estudo empty, erro empty); so is a text with
// no name before its first "{", the one thing a pane cannot do without.
LeituraEstudoPainel LeEstudoPainel(std::string_view texto);
// The values alone, read the same way whatever the name: an empty text
// gives zeros and an empty extra value.
EstudoPainel LeValoresEstudoPainel(std::string_view texto);
std::string EscreveEstudoPainel(const EstudoPainel& e);

// The settings section of a pane ("P2(0)" .. "P2(3)") and the window's key.
std::string SecaoEstudoPainel(int painel);
std::string ChaveEstudoPainel(int janela);

// The message shown when a stored pane study cannot be read.
inline constexpr std::string_view kEstudoPainelInvalido =
    "Valor inválido.\r\nO estudo gravado para este gráfico auxiliar não pôde ser lido.";

}  // namespace qv
