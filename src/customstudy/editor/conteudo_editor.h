#pragma once
// What the custom-study editor window holds of the study being edited, as a
// plain value: the library operations (list, load, save, delete) read and
// set it without a window, and the window copies itself to and from it.
// Plain C++: no Qt type.
#include <array>
#include <cstdint>
#include <string>

namespace qv {

// One of "Programação da Linha 1" to "4": in the study while ticked; the
// definition (the line text that OK of the edit frame builds) stays when
// the line is unticked. Empty = never programmed.
struct LinhaDoEditor {
  bool marcada = false;
  std::string definicao;

  bool operator==(const LinhaDoEditor&) const = default;
};

// One of the levels "Linha Sobre-Compra", "Linha Sobre-Venda", "Linha Zero":
// the tick and the value box's text as typed.
struct NivelDoEditor {
  bool marcado = false;
  std::string texto;

  bool operator==(const NivelDoEditor&) const = default;
};

// One rule clause, "Quando <linha> for <operador> do que <operando>
// <numero>": each list's text as shown, empty while nothing is chosen.
struct RegraDoEditor {
  std::string linha;     // "Linha 1" to "Linha 4"
  std::string operador;  // "> (Maior)" ... "<> (Diferente)"
  std::string operando;  // "Linha 1" ... "Linha Zero", "Número"
  std::string numero;    // the number box's text

  bool Vazia() const { return linha.empty() && operador.empty() && operando.empty(); }
  bool operator==(const RegraDoEditor&) const = default;
};

// How the two clauses of a rule group join.
enum class JuncaoRegras { E, OU };

// The three rule groups, each two rows: buy rows 0 and 1, sell rows 2 and
// 3, indefinite rows 4 and 5.
enum GrupoRegras { kGrupoCompra = 0, kGrupoVenda = 1, kGrupoIndefinido = 2 };

struct ConteudoEditor {
  std::string nome;  // the text of the study-name box
  std::string tipo = "Tipo de Estudo";  // the classification label
  // Defaults of Var1 to Var4; 0 = the variable has no default.
  std::array<int16_t, 4> ValorPadraoVar{};
  std::array<LinhaDoEditor, 4> linhas;
  // true: "Gráfico Principal" (the price pane); false: "Gráfico Auxiliar".
  bool graficoPrincipal = false;
  // Over-bought, over-sold, zero line.
  std::array<NivelDoEditor, 3> niveis;
  bool escada = false;  // "Linha Estilo Escada"
  std::array<RegraDoEditor, 6> regras;
  std::array<JuncaoRegras, 3> juncoes{JuncaoRegras::E, JuncaoRegras::E, JuncaoRegras::E};

  bool operator==(const ConteudoEditor&) const = default;
};

}  // namespace qv
