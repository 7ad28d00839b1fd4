#pragma once
// The buy, sell and indefinite rules of a custom study, tested bar by bar,
// and the crossing mode that an auxiliary-pane study without rules takes
// from its over-bought and over-sold levels. Each bar gets at most one
// signal call, handed to a SinalizadorEstudo: the chart adapts it to its
// signal registration (filters, marks, back-test), and the rules never see
// a canvas, so the same signals come out headless and on screen.
#include "customstudy/runner/execucao_estudo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qv {

// Where the rule passes hand their decisions. `preco` is the bar's arrow
// value, the price the signal is registered at; the receiver may change it.
enum class ChamadaSinal : uint8_t { Compra, Venda, Zera };
class SinalizadorEstudo {
 public:
  virtual ~SinalizadorEstudo() = default;
  virtual void Compra(int barra, double& preco) = 0;
  virtual void Venda(int barra, double& preco) = 0;
  virtual void Zera(int barra, double& preco) = 0;
  // The calls of bars de .. de + m - 1 handed at once: bar de + k gets
  // chamadas[k] at precos[k], as the calls above one bar after another
  // (what this default makes).
  virtual void Barras(int de, const ChamadaSinal* chamadas, double* precos, size_t m);
  // The receiver never reads a call's price: Barras may then get `precos`
  // unwritten.
  virtual bool SemPrecos() const { return false; }
};

// One rule at a bar: its first clause, the join of the second ("And" needs
// both, anything else either) and the second clause. A clause without a
// line text is false. Lines, levels and the zero line that do not read as a
// number count as 0; "Linha SC" and "Linha SV" are 0 outside the auxiliary
// panes 0 to 2. Operators are told apart by their first two characters
// without blanks (">", ">=", "=", "<", "<=", "<>"); any other makes the
// clause false.
bool TestaRegra(int barra, int painel, const ClausulaRegra& clausula1, std::string_view juncao,
                const ClausulaRegra& clausula2, const ExecucaoEstudoPers& execucao);

// The study has at least one clause with a line (its rules run instead of
// the crossing mode).
bool TemRegras(const RegrasEstudo& regras);

// First bar of the rule passes: bar 1 in strategy mode, Co + 1 otherwise.
int PrimeiraBarraRegras(const ExecucaoEstudoPers& execucao);

// State of the crossing mode, carried from bar to bar of one run.
struct EstadoCruzamento {
  int EstadoSCSV = 0;  // 0 none, 1 buy zone, 2 sell zone
  double atual = 0;    // the reference line at the bar and at the bar before,
  double anterior = 0; // kept when it does not read as a number
};

// The rule pass at one bar: indefinite, then buy, then sell, else flat;
// exactly one call. A non-number text in the bar's arrow value becomes 0
// first.
void PassoRegras(ExecucaoEstudoPers& execucao, int barra, SinalizadorEstudo& sinais);

// The crossing mode at one bar, for an auxiliary-pane study without rules:
// crossing up through the over-sold level opens the buy zone, crossing down
// through the over-bought level the sell zone. Nothing at all when both
// levels are 0.
void PassoCruzamento(ExecucaoEstudoPers& execucao, int barra, EstadoCruzamento& estado, SinalizadorEstudo& sinais);

// The bar's signal step as each branch runs it: the rules when the study has
// any, else the crossing mode on an auxiliary pane, else (price pane)
// nothing.
void PassoSinais(ExecucaoEstudoPers& execucao, int barra, EstadoCruzamento& estado, SinalizadorEstudo& sinais);

// The rules of one run read once from their texts: each clause's line,
// operand and operator, and each rule's join, as TestaRegra reads them at
// every bar. Valid while the run's rules, levels and zero line stay.
struct RegrasProntas {
  enum class Operador : uint8_t { Nenhum, Maior, MaiorIgual, Igual, Menor, MenorIgual, Diferente };
  struct Clausula {
    bool ativa = false;      // it has a line text
    int linha = -1;          // the line compared, -1: it reads 0
    int linhaOperando = -1;  // the line it is compared with, -1: `valor`
    double valor = 0;        // a level, the zero line, the number, or 0
    Operador op = Operador::Nenhum;
  };
  std::array<Clausula, 6> clausulas;  // C1, C2, V1, V2, I1, I2
  bool C12E = false, V12E = false, I12E = false;  // the join is "And"
  bool temRegras = false;
};
RegrasProntas PreparaRegras(const ExecucaoEstudoPers& execucao);

// PassoSinais with the run's rules read once.
void PassoSinais(ExecucaoEstudoPers& execucao, int barra, EstadoCruzamento& estado, SinalizadorEstudo& sinais,
                 const RegrasProntas& regras);
// The same at every bar de..ate in turn, for a receiver that leaves the
// run's lines as they are (it sees the run only through its calls).
void PassoSinais(ExecucaoEstudoPers& execucao, int de, int ate, EstadoCruzamento& estado, SinalizadorEstudo& sinais,
                 const RegrasProntas& regras);

}  // namespace qv
