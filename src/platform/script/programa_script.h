#pragma once
// Compiled script code: the tree the parser builds and the interpreter walks.
// A program is immutable once built and may be shared by any number of
// module contexts (and threads); everything that changes while it runs lives
// in the context and in the call frames.
//
// Expressions are one flat vector of nodes addressed by index; argument lists
// are runs of indices in `listas`. Names are resolved as far as the parser
// can: locals of a function become slots, everything else is a free name
// looked up in the module at run time (a global variable or function, else a
// built-in, else an implicit local or Empty).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/script/valor_script.h"

namespace qv {

enum class TipoNoScript : uint8_t {
  Constante,   // a: index in `constantes`
  Local,       // a: slot; b, c: argument run (indexing) when kComArgumentos
  Livre,       // a: name; b, c: argument run; d: implicit local slot or -1
  Membro,      // a: member name; b, c: argument run; d: object node (only Err)
  Unario,      // op; b: operand
  Binario,     // op; b, c: operands
  Parenteses,  // b: inner node; an argument in parentheses goes by value
  Indice,      // b, c: argument run; d: the node whose value is indexed (a(0)(1))
};

enum class OpScript : uint8_t {
  Nenhum,
  // unary
  Negativo, Positivo, Nao,
  // binary
  Potencia, Multiplica, Divide, DivideInteiro, Resto, Soma, Subtrai, Concatena,
  Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual, E, Ou, OuExclusivo,
  Equivale, Implica,
};

constexpr uint8_t kComArgumentos = 1;  // written with a list in parentheses, maybe empty

struct NoScript {
  TipoNoScript tipo;
  OpScript op = OpScript::Nenhum;
  uint8_t marcas = 0;
  int32_t a = -1, b = -1, c = 0, d = -1;
};

struct NomeScript {
  std::string maiusculo;  // the lookup key
  std::string original;   // as first written
  uint64_t hash = 0;
  int16_t embutida = -1;  // built-in function or constant of that name
};

enum class TipoInstrScript : uint8_t {
  Atribui,     // alvo = expr
  Chama,       // expr: the call
  Se,          // ramos (one condition each), senao
  Para,        // alvo = expr To expr2 Step expr3 (-1 when absent); corpo
  ParaCada,    // alvo In expr; corpo
  Faca,        // variante: kFaca*; expr: condition; corpo
  Seleciona,   // expr; ramos (a list of values each), senao
  Dim,         // decls
  ReDim,       // decls; variante 1 = Preserve
  Const,       // decls (valor)
  Sai,         // variante: kSai*
  ErroRetoma,  // On Error Resume Next
  ErroZero,    // On Error GoTo 0
  Apaga,       // Erase: decls (alvo)
};

constexpr uint8_t kFacaSempre = 0, kFacaEnquantoAntes = 1, kFacaAteAntes = 2,
                  kFacaEnquantoDepois = 3, kFacaAteDepois = 4;
constexpr uint8_t kSaiFaca = 0, kSaiPara = 1, kSaiFuncao = 2;

struct RamoScript {
  std::vector<int32_t> condicoes;  // If: one condition; Case: the values of the list
  std::vector<int32_t> corpo;
};

struct DeclaracaoScript {
  int32_t alvo = -1;                 // Local or Livre node of the name
  std::vector<int32_t> dimensoes;    // Dim a(3, 4) / ReDim: upper bounds
  bool matriz = false;               // written with parentheses: Dim a() or a(3)
  int32_t valor = -1;                // Const
};

struct InstrScript {
  TipoInstrScript tipo;
  uint8_t variante = 0;
  int32_t linha = 0;
  int32_t alvo = -1, expr = -1, expr2 = -1, expr3 = -1;
  std::vector<int32_t> corpo;
  std::vector<RamoScript> ramos;
  std::vector<int32_t> senao;
  bool temSenao = false;
  std::vector<DeclaracaoScript> decls;
};

struct FuncaoScript {
  std::string nome;
  NomeScript chave;
  bool sub = false;
  int32_t linha = 0;
  int32_t nParametros = 0;
  std::vector<uint8_t> porReferencia;  // one per parameter
  int32_t nLocais = 0;                 // parameters, declared, implicit, return value
  int32_t slotRetorno = -1;
  std::vector<std::string> nomesLocais;  // upper case, one per slot (for Eval)
  std::vector<uint8_t> constante;        // one per slot
  std::vector<int32_t> corpo;
};

// Numeric form of a pure expression over the slots of a formula: postfix code
// run on doubles. Anything it cannot answer exactly (a non-finite result, a
// division by zero, an out-of-range integer division) sends the evaluation to
// the general interpreter, which gives the language's own answer.
enum class OpNumerica : uint8_t {
  Constante, Slot, Negativo, Soma, Subtrai, Multiplica, Divide, Potencia,
  DivideInteiro, Resto, Igual, Diferente, Menor, Maior, MenorIgual, MaiorIgual,
  Abs, Sqr, Int, Fix, Sgn, Exp, Log, Sin, Cos, Tan, Atn,
};

struct InstrNumerica {
  OpNumerica op;
  int32_t slot = 0;
  double k = 0;
  // A binary operation's right operand: 0 the stack, 1 the constant k,
  // 2 the slot (one instruction instead of a push and an operation).
  uint8_t operando = 0;
};

struct ProgramaScript {
  std::vector<NoScript> nos;
  std::vector<int32_t> listas;
  std::vector<ValorScript> constantes;
  std::vector<NomeScript> nomes;
  std::vector<InstrScript> instrs;
  std::vector<FuncaoScript> funcoes;
  std::vector<int32_t> modulo;  // module-level statements
  int32_t raiz = -1;            // an expression program: its node
  bool explicito = false;       // Option Explicit
  // A formula: function 0 is Func, whose first nSlots locals are the slots.
  int32_t nSlots = 0;
  std::vector<InstrNumerica> numerico;  // empty when the formula has no numeric form
  int32_t pilhaNumerica = 0;
};

uint64_t HashNomeScript(std::string_view maiusculo);
// Upper case of a name: ASCII and the accented Latin-1 letters.
std::string MaiusculasScript(std::string_view texto);

}  // namespace qv
