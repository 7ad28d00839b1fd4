/*
 * Evaluates the script language's operators over variants, returning 0 or an error number and
 * leaving the result in `r`. The two Opera functions first follow a reference operand to its
 * target, then settle Null, since each operator family treats it differently. Arithmetic turns
 * operands into doubles plus a numeric rank, and the higher rank picks the result type; logic
 * works on 32-bit patterns; comparisons reduce to -1, 0 or 1. No state is kept between calls, and
 * nothing here charges the step budget, so that falls to the caller.
 */
#include "platform/script/operadores_script.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

using T = TipoValorScript;
namespace E = erro_script;

// Numeric rank of an operand: 0 Integer (also Boolean and Empty), 1 Long,
// 2 Double, 3 Date; -1 not numeric.
int Rank(const ValorScript& v) {
  // The order of the ranks matters: Aritmetica takes the larger of two, so Integer + Long is
  // worked as Long and anything + Date as Date. Byte shares rank 0, so Byte + Byte gives an
  // Integer.
  switch (v.Tipo()) {
    case T::Vazio:
    case T::Booleano:
    case T::Byte:
    case T::Inteiro: return 0;
    case T::Longo: return 1;
    case T::Simples:
    case T::Duplo:
    case T::Moeda: return 2;
    case T::Data: return 3;
    default: return -1;
  }
}

// The operand as a number for arithmetic: texts convert to Double.
int Numero(const ValorScript& v, double& d, int& rank) {
  rank = Rank(v);
  if (rank >= 0) {
    d = v.NumeroBruto();
    return 0;
  }
  // A numeric text takes rank 2, so "2" + 3 gives the Double 5, not an Integer.
  if (v.ETexto()) {
    rank = 2;
    return ConverteParaDuplo(v, d);
  }
  return E::kTiposIncompativeis;
}

// An integer result in the narrowest type the operands allow.
ValorScript Inteiro(int64_t x, int rank) {
  // Results widen instead of overflowing: 30000 + 10000 at rank 0 becomes the Long 40000, and a
  // sum past 32 bits becomes a Double. Rank 1 never narrows back, so Long 5 - Long 3 stays Long.
  if (rank == 0 && x >= -32768 && x <= 32767) return ValorScript::Inteiro(static_cast<int32_t>(x));
  if (x >= INT32_MIN && x <= INT32_MAX) return ValorScript::Longo(static_cast<int32_t>(x));
  return ValorScript::Duplo(static_cast<double>(x));
}

int Duplo(double x, ValorScript& r, bool data = false) {
  // Infinity and NaN are stopped here, before they can be stored in a variant; `r` is left
  // untouched on this error.
  if (!std::isfinite(x)) return E::kEstouro;
  r = data ? ValorScript::Data(x) : ValorScript::Duplo(x);
  return 0;
}

int Aritmetica(OpScript op, const ValorScript& a, const ValorScript& b, ValorScript& r) {
  double x, y;
  int ra, rb;
  if (int e = Numero(a, x, ra)) return e;
  if (int e = Numero(b, y, rb)) return e;
  const int rank = ra > rb ? ra : rb;
  // Both operands fit in 32 bits at these ranks, so the 64-bit sum, difference or product cannot
  // overflow before Inteiro picks its type.
  if (rank <= 1) {
    const int64_t i = static_cast<int64_t>(x), j = static_cast<int64_t>(y);
    switch (op) {
      case OpScript::Soma: r = Inteiro(i + j, rank); return 0;
      case OpScript::Subtrai: r = Inteiro(i - j, rank); return 0;
      case OpScript::Multiplica: r = Inteiro(i * j, rank); return 0;
      default: break;
    }
  }
  switch (op) {
    case OpScript::Soma: return Duplo(x + y, r, rank == 3);
    case OpScript::Subtrai:
      // Date - Date is a number of days; Date - number is a date.
      return Duplo(x - y, r, ra == 3 && rb != 3);
    // A product involving a Date is a plain Double.
    case OpScript::Multiplica: return Duplo(x * y, r);
    default: return E::kTiposIncompativeis;
  }
}

int DivisaoInteira(OpScript op, const ValorScript& a, const ValorScript& b, ValorScript& r) {
  int32_t x, y;
  if (int e = ConverteParaLongo(a, x)) return e;
  if (int e = ConverteParaLongo(b, y)) return e;
  if (y == 0) return E::kDivisaoPorZero;
  // A text operand has rank -1 and so forces a Long result, even when its value is small.
  const int rank = (Rank(a) == 0 && Rank(b) == 0) ? 0 : 1;
  if (op == OpScript::DivideInteiro) {
    r = Inteiro(static_cast<int64_t>(x) / y, rank);
    if (r.Tipo() == T::Duplo) return E::kEstouro;
    return 0;
  }
  // The remainder by -1 is 0 for any number, and answering it directly avoids -2147483648 % -1,
  // which is undefined in C++.
  r = Inteiro(y == -1 ? 0 : x % y, rank);
  return 0;
}

// A text "True" or "False" is the Boolean it names.
bool TextoBooleano(const ValorScript& v, int32_t& x) {
  if (!v.ETexto()) return false;
  bool b;
  // Texts that read as numbers are excluded, so "1" stays a number and is not taken as a Boolean.
  if (ConverteParaBooleano(v, b) != 0 || LeNumeroScript(v.Texto())) return false;
  x = b ? -1 : 0;
  return true;
}

// An operand of a logical operator as a 32-bit pattern; `booleano` when it
// is (or names) a Boolean.
int OperandoLogico(const ValorScript& v, int32_t& x, bool& booleano) {
  // Null counts as Boolean so that it does not spoil the type of the result: Null And False is the
  // Boolean False, while Null And 0 is an Integer. `x` is not written for Null.
  booleano = v.Tipo() == T::Booleano || v.ENulo();
  if (v.ENulo()) return 0;
  if (TextoBooleano(v, x)) {
    booleano = true;
    return 0;
  }
  return ConverteParaLongo(v, x);
}

int Logica(OpScript op, const ValorScript& a, const ValorScript& b, ValorScript& r) {
  const bool na = a.ENulo(), nb = b.ENulo();
  int32_t x = 0, y = 0;
  bool ba = false, bb = false;
  if (int e = OperandoLogico(a, x, ba)) return e;
  if (int e = OperandoLogico(b, y, bb)) return e;
  const bool booleanos = ba && bb;
  if (na || nb) {
    // Three-valued logic: Null only where the known side does not decide.
    const int32_t conhecido = na ? y : x;
    if (na && nb) {
      r = ValorScript::Nulo();
      return 0;
    }
    switch (op) {
      case OpScript::E:
        // A zero pattern clears every bit whatever the other side is; Null And 5 stays undecided
        // and falls to the Null below.
        if (conhecido == 0) {
          r = booleanos ? ValorScript::Booleano(false) : Inteiro(0, 0);
          return 0;
        }
        break;
      case OpScript::Ou:
        // Only -1, with all bits set, decides an Or by itself.
        if (conhecido == -1) {
          r = booleanos ? ValorScript::Booleano(true) : Inteiro(-1, 0);
          return 0;
        }
        break;
      case OpScript::Implica:
        // Null Imp True = True, False Imp Null = True.
        if ((na && y == -1) || (nb && x == 0)) {
          r = booleanos ? ValorScript::Booleano(true) : Inteiro(-1, 0);
          return 0;
        }
        break;
      default: break;
    }
    r = ValorScript::Nulo();
    return 0;
  }
  int32_t z = 0;
  switch (op) {
    case OpScript::E: z = x & y; break;
    case OpScript::Ou: z = x | y; break;
    case OpScript::OuExclusivo: z = x ^ y; break;
    case OpScript::Equivale: z = ~(x ^ y); break;
    case OpScript::Implica: z = ~x | y; break;
    default: return E::kTiposIncompativeis;
  }
  // Boolean patterns are 0 or -1, and these bitwise operators keep them so; the nonzero test
  // therefore loses nothing.
  if (booleanos) {
    r = ValorScript::Booleano(z != 0);
    return 0;
  }
  r = Inteiro(z, (Rank(a) == 0 && Rank(b) == 0) ? 0 : 1);
  return 0;
}

int CompareTextos(const std::string& a, const std::string& b, bool textual) {
  // Without `textual` the order is by byte, so "B" sorts before "a".
  if (!textual) {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  const std::string x = MaiusculasScript(a), y = MaiusculasScript(b);
  const int c = x.compare(y);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

int ComparaScript(const ValorScript& a0, const ValorScript& b0, bool literalA, bool literalB,
                  bool textual, int& r, bool& nulo) {
  const ValorScript& a = a0.EReferencia() ? *a0.Alvo() : a0;
  const ValorScript& b = b0.EReferencia() ? *b0.Alvo() : b0;
  nulo = false;
  if (a.ENulo() || b.ENulo()) {
    // `r` is not written here; callers must test `nulo` first.
    nulo = true;
    return 0;
  }
  if (a.EMatriz() || b.EMatriz()) return E::kTiposIncompativeis;
  const bool ta = a.ETexto(), tb = b.ETexto();
  if (ta && tb) {
    r = CompareTextos(a.Texto(), b.Texto(), textual);
    return 0;
  }
  if (ta || tb) {
    const ValorScript& texto = ta ? a : b;
    const ValorScript& outro = ta ? b : a;
    // Empty compares as "": equal to an empty text and less than any other, whatever the literal
    // flags say.
    if (outro.EVazio()) {
      r = texto.Texto().empty() ? 0 : (ta ? 1 : -1);
      return 0;
    }
    const bool numeroLiteral = ta ? literalB : literalA;
    const bool textoLiteral = ta ? literalA : literalB;
    // Tested before the text literal, so when both sides are literals the comparison is numeric:
    // "10" > 9 holds, though as texts "10" would come first.
    if (numeroLiteral) {
      double d;
      int32_t logico;
      // "True" = True: a Boolean compares with the Boolean the text names.
      if (outro.Tipo() == T::Booleano && TextoBooleano(texto, logico)) d = logico;
      else if (int e = ConverteParaDuplo(texto, d)) return e;
      const double n = outro.NumeroBruto();
      const int c = d < n ? -1 : d > n ? 1 : 0;
      // `c` is text against number; the sign flips when the number is on the left. For 9 < "10", c
      // is 1 and r is -1.
      r = ta ? c : -c;
      return 0;
    }
    if (textoLiteral) {
      std::string s;
      if (int e = ConverteParaTexto(outro, s)) return e;
      const int c = CompareTextos(texto.Texto(), s, textual);
      r = ta ? c : -c;
      return 0;
    }
    // A number is less than any text.
    r = ta ? 1 : -1;
    return 0;
  }
  const double x = a.NumeroBruto(), y = b.NumeroBruto();
  r = x < y ? -1 : x > y ? 1 : 0;
  return 0;
}

int OperaUnarioScript(OpScript op, const ValorScript& a0, ValorScript& r) {
  const ValorScript& a = a0.EReferencia() ? *a0.Alvo() : a0;
  if (a.ENulo()) {
    r = ValorScript::Nulo();
    return 0;
  }
  if (op == OpScript::Nao) {
    int32_t logico;
    if (a.Tipo() == T::Booleano || TextoBooleano(a, logico)) {
      // Logical negation for Booleans; numbers below get a bitwise one, so Not 5 is -6.
      r = ValorScript::Booleano((a.Tipo() == T::Booleano ? a.Inteiro() : logico) == 0);
      return 0;
    }
    int32_t x;
    if (int e = ConverteParaLongo(a, x)) return e;
    r = Inteiro(~x, Rank(a) == 0 ? 0 : 1);
    return 0;
  }
  if (op == OpScript::Positivo) {
    // Unary plus converts nothing: a text stays a text.
    r = a;
    return 0;
  }
  double d;
  int rank;
  if (int e = Numero(a, d, rank)) return e;
  if (rank <= 1) {
    // Negating in 64 bits lets -32768 become the Long 32768, and the lowest Long a Double.
    r = Inteiro(-static_cast<int64_t>(d), rank);
    return 0;
  }
  return Duplo(-d, r, rank == 3);
}

int OperaBinarioScript(OpScript op, const ValorScript& a0, const ValorScript& b0, ValorScript& r,
                       bool literalA, bool literalB) {
  const ValorScript& a = a0.EReferencia() ? *a0.Alvo() : a0;
  const ValorScript& b = b0.EReferencia() ? *b0.Alvo() : b0;
  switch (op) {
    case OpScript::Concatena: {
      if (a.ENulo() && b.ENulo()) {
        r = ValorScript::Nulo();
        return 0;
      }
      // A single Null joins as an empty text, so Null & "a" is "a".
      std::string x, y;
      if (!a.ENulo())
        if (int e = ConverteParaTexto(a, x)) return e;
      if (!b.ENulo())
        if (int e = ConverteParaTexto(b, y)) return e;
      x += y;
      r = ValorScript::Texto(std::move(x));
      return 0;
    }
    // Logic and comparisons leave before the general Null test further down, because Null does not
    // always make their result Null or needs its own handling.
    case OpScript::E:
    case OpScript::Ou:
    case OpScript::OuExclusivo:
    case OpScript::Equivale:
    case OpScript::Implica: return Logica(op, a, b, r);
    case OpScript::Igual:
    case OpScript::Diferente:
    case OpScript::Menor:
    case OpScript::Maior:
    case OpScript::MenorIgual:
    case OpScript::MaiorIgual: {
      int c = 0;
      bool nulo = false;
      if (int e = ComparaScript(a, b, literalA, literalB, false, c, nulo)) return e;
      if (nulo) {
        r = ValorScript::Nulo();
        return 0;
      }
      bool v = false;
      switch (op) {
        case OpScript::Igual: v = c == 0; break;
        case OpScript::Diferente: v = c != 0; break;
        case OpScript::Menor: v = c < 0; break;
        case OpScript::Maior: v = c > 0; break;
        case OpScript::MenorIgual: v = c <= 0; break;
        default: v = c >= 0; break;
      }
      r = ValorScript::Booleano(v);
      return 0;
    }
    default: break;
  }
  if (a.ENulo() || b.ENulo()) {
    r = ValorScript::Nulo();
    return 0;
  }
  if (a.EMatriz() || b.EMatriz()) return E::kTiposIncompativeis;
  switch (op) {
    case OpScript::Soma:
      // Two texts are joined, so "2" + "3" is "23"; one text and one number are added.
      if (a.ETexto() && b.ETexto()) {
        r = ValorScript::Texto(a.Texto() + b.Texto());
        return 0;
      }
      if (a.EVazio() && b.EVazio()) {
        r = ValorScript::Inteiro(0);
        return 0;
      }
      // Empty leaves the other operand as it is, type included, so Empty + "a" is "a" and no
      // conversion can fail.
      if (a.EVazio()) {
        r = b;
        return 0;
      }
      if (b.EVazio()) {
        r = a;
        return 0;
      }
      return Aritmetica(op, a, b, r);
    case OpScript::Subtrai:
    case OpScript::Multiplica: return Aritmetica(op, a, b, r);
    case OpScript::Divide: {
      double x, y;
      int ra, rb;
      if (int e = Numero(a, x, ra)) return e;
      if (int e = Numero(b, y, rb)) return e;
      // 0 / 0 reports overflow, and any other dividend over zero reports division by zero.
      if (y == 0) return x == 0 ? E::kEstouro : E::kDivisaoPorZero;
      return Duplo(x / y, r);
    }
    case OpScript::DivideInteiro:
    case OpScript::Resto: return DivisaoInteira(op, a, b, r);
    case OpScript::Potencia: {
      double x, y;
      int ra, rb;
      if (int e = Numero(a, x, ra)) return e;
      if (int e = Numero(b, y, rb)) return e;
      // Zero to a negative power would give infinity, which Duplo would report as overflow; this
      // makes it an invalid call, as is a NaN such as (-8) ^ 0.5.
      if (x == 0 && y < 0) return E::kChamadaInvalida;
      const double p = std::pow(x, y);
      if (std::isnan(p)) return E::kChamadaInvalida;
      return Duplo(p, r);
    }
    default: return E::kTiposIncompativeis;
  }
}

}  // namespace qv
