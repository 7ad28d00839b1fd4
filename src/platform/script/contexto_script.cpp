/*
 * Runs script text against a context: module code, named functions, expressions, and formulas
 * whose names are bound to slots. Modules and expressions are compiled through a mutex-guarded
 * cache, formulas directly, and a MaquinaScript built for the call then runs the program over the
 * context's Estado. A formula that is plain arithmetic also gets a stack code over doubles, which
 * answers only when its result is certain and otherwise leaves the evaluation to the interpreter.
 * Entry points that return a ResultadoScript turn exceptions into a memory error.
 */
#include "platform/script/contexto_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <list>
#include <mutex>
#include <new>
#include <type_traits>
#include <unordered_map>

#include "platform/script/analisador_script.h"
#include "platform/script/embutidas_script.h"
#include "platform/script/maquina_script.h"

namespace qv {
namespace {

namespace E = erro_script;

// Compilation errors carry a line; the run-time errors that Conclui builds do not set one.
void CopiaErro(const ErroCompilacaoScript& e, ResultadoScript& r) {
  r.ok = false;
  r.erro = e.numero;
  r.descricao = e.descricao;
  r.linha = e.linha;
}

// Turns the end state of a machine into the result handed to the caller. The error fields come
// from the machine, so it must be called before that machine goes away.
ResultadoScript Conclui(MaquinaScript& m, bool ok, ValorScript valor) {
  ResultadoScript r;
  if (ok) {
    r.ok = true;
    // A reference would tie the result to a variable that may change or end with its frame, so the
    // value it points at is copied out; a plain value is moved.
    r.valor = valor.EReferencia() ? *valor.Alvo() : std::move(valor);
    return r;
  }
  r.erro = m.erro;
  r.descricao = m.descricao;
  r.interrompido = m.fatal;
  return r;
}

// Every exception that the catch-all handlers of the entry points intercept is reported as this
// error, whatever its type.
ResultadoScript SemMemoria() {
  ResultadoScript r;
  r.erro = E::kMemoria;
  r.descricao = DescricaoErroScript(E::kMemoria);
  return r;
}

// ---- numeric form of a formula ----

bool GeraNumerico(const ProgramaScript& p, int32_t no, std::vector<InstrNumerica>& code, int prof,
                  int& maximo);

// One binary operation whose left operand is already on the stack.
bool GeraOperacao(const ProgramaScript& p, const NoScript& n, std::vector<InstrNumerica>& code,
                  int prof, int& maximo) {
  OpNumerica op;
  switch (n.op) {
    case OpScript::Soma: op = OpNumerica::Soma; break;
    case OpScript::Subtrai: op = OpNumerica::Subtrai; break;
    case OpScript::Multiplica: op = OpNumerica::Multiplica; break;
    case OpScript::Divide: op = OpNumerica::Divide; break;
    case OpScript::Potencia: op = OpNumerica::Potencia; break;
    case OpScript::DivideInteiro: op = OpNumerica::DivideInteiro; break;
    case OpScript::Resto: op = OpNumerica::Resto; break;
    case OpScript::Igual: op = OpNumerica::Igual; break;
    case OpScript::Diferente: op = OpNumerica::Diferente; break;
    case OpScript::Menor: op = OpNumerica::Menor; break;
    case OpScript::Maior: op = OpNumerica::Maior; break;
    case OpScript::MenorIgual: op = OpNumerica::MenorIgual; break;
    case OpScript::MaiorIgual: op = OpNumerica::MaiorIgual; break;
    // An operator with no numeric counterpart rejects the whole formula, which then stays with the
    // interpreter.
    default: return false;
  }
  // A constant or a slot on the right is read by the operation itself.
  int32_t direito = n.c;
  // Parentheses are peeled off first, so "x * (2)" gets the same compact form as "x * 2".
  while (p.nos[static_cast<size_t>(direito)].tipo == TipoNoScript::Parenteses)
    direito = p.nos[static_cast<size_t>(direito)].b;
  const NoScript& d = p.nos[static_cast<size_t>(direito)];
  // The operand is generated into a scratch vector, so a rejected attempt leaves `code` untouched.
  // Its depth is dropped as well, because an operand read in place takes no stack position.
  std::vector<InstrNumerica> folha;
  int maxFolha = 0;
  if ((d.tipo == TipoNoScript::Constante || d.tipo == TipoNoScript::Local) &&
      GeraNumerico(p, direito, folha, 0, maxFolha) && folha.size() == 1 &&
      (folha[0].op == OpNumerica::Constante || folha[0].op == OpNumerica::Slot)) {
    InstrNumerica i{op, folha[0].slot, folha[0].k};
    // 1 reads the operand from k, 2 from the slot, and 0 pops it from the stack. "x * 2" thus
    // becomes two instructions: push slot x, then Multiplica with operando 1 and k = 2.
    i.operando = folha[0].op == OpNumerica::Constante ? 1 : 2;
    code.push_back(i);
    return true;
  }
  // The left operand already occupies position `prof`, so the right one is generated one level
  // deeper.
  if (!GeraNumerico(p, n.c, code, prof + 1, maximo)) return false;
  code.push_back({op, 0, 0});
  return true;
}

// Appends code that leaves exactly one value on the stack. `prof` is how many values are already
// there when it starts, and `maximo` collects the highest count reached. After a false return
// `code` may hold a partial sequence, which the caller must discard.
bool GeraNumerico(const ProgramaScript& p, int32_t no, std::vector<InstrNumerica>& code, int prof,
                  int& maximo) {
  // The limit keeps `maximo` at 60 or less, within the 64 positions of the fixed stack in
  // ExecutaNumerico, which pushes without checking.
  if (prof >= 60) return false;
  if (prof + 1 > maximo) maximo = prof + 1;
  const NoScript& n = p.nos[static_cast<size_t>(no)];
  switch (n.tipo) {
    case TipoNoScript::Constante: {
      const ValorScript& v = p.constantes[static_cast<size_t>(n.a)];
      const auto t = v.Tipo();
      // A constant of any other type follows conversion rules that a bare double cannot carry, so
      // the formula is left to the interpreter.
      if (t != TipoValorScript::Inteiro && t != TipoValorScript::Longo &&
          t != TipoValorScript::Duplo && t != TipoValorScript::Booleano)
        return false;
      code.push_back({OpNumerica::Constante, 0, v.NumeroBruto()});
      return true;
    }
    case TipoNoScript::Local:
      // The bound names are the first nSlots locals, and only they have an entry in the input
      // arrays. Any other local has no number to read.
      if (n.c != 0 || n.a >= p.nSlots) return false;
      code.push_back({OpNumerica::Slot, n.a, 0});
      return true;
    case TipoNoScript::Parenteses: return GeraNumerico(p, n.b, code, prof, maximo);
    case TipoNoScript::Unario:
      // Unary plus emits nothing: on a number it changes no value.
      if (n.op == OpScript::Positivo) return GeraNumerico(p, n.b, code, prof, maximo);
      if (n.op != OpScript::Negativo || !GeraNumerico(p, n.b, code, prof, maximo)) return false;
      code.push_back({OpNumerica::Negativo, 0, 0});
      return true;
    case TipoNoScript::Binario: {
      // A chain "a + 1 + 1 ..." leans left as deep as it is long: its left
      // operands are walked in a loop, and only the right ones (bounded by
      // the parser's nesting) recurse.
      std::vector<int32_t> cadeia;
      int32_t folha = no;
      while (p.nos[static_cast<size_t>(folha)].tipo == TipoNoScript::Binario) {
        cadeia.push_back(folha);
        folha = p.nos[static_cast<size_t>(folha)].b;
      }
      if (!GeraNumerico(p, folha, code, prof, maximo)) return false;
      // The chain was collected from the outermost operation inwards, so it is emitted backwards.
      // For "a - 1 - 2" the list holds the outer subtraction, then the inner one, and `folha` ends
      // at a; the code becomes push a, subtract 1, subtract 2.
      for (size_t k = cadeia.size(); k-- > 0;)
        if (!GeraOperacao(p, p.nos[static_cast<size_t>(cadeia[k])], code, prof, maximo)) return false;
      return true;
    }
    case TipoNoScript::Livre: {
      const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
      // Only a built-in called with one argument qualifies. The choice is frozen into the code
      // here, which is why the numeric paths are taken only while sombreiaEmbutidas is 0.
      if (n.c != 1 || nome.embutida < 0) return false;
      OpNumerica op;
      switch (static_cast<EmbutidaScript>(nome.embutida)) {
        case EmbutidaScript::Abs: op = OpNumerica::Abs; break;
        case EmbutidaScript::Sqr: op = OpNumerica::Sqr; break;
        case EmbutidaScript::Int: op = OpNumerica::Int; break;
        case EmbutidaScript::Fix: op = OpNumerica::Fix; break;
        case EmbutidaScript::Sgn: op = OpNumerica::Sgn; break;
        case EmbutidaScript::Exp: op = OpNumerica::Exp; break;
        case EmbutidaScript::Log: op = OpNumerica::Log; break;
        case EmbutidaScript::Sin: op = OpNumerica::Sin; break;
        case EmbutidaScript::Cos: op = OpNumerica::Cos; break;
        case EmbutidaScript::Tan: op = OpNumerica::Tan; break;
        case EmbutidaScript::Atn: op = OpNumerica::Atn; break;
        default: return false;
      }
      if (!GeraNumerico(p, p.listas[static_cast<size_t>(n.b)], code, prof, maximo)) return false;
      code.push_back({op, 0, 0});
      return true;
    }
    default: return false;
  }
}

// The numeric form applies to a body that is, after any "On Error Resume
// Next", the single assignment of an expression to Func.
void CompilaNumerico(ProgramaScript& p) {
  // When the body does not fit, p.numerico stays empty, and that emptiness is what the evaluators
  // and Numerica test.
  const FuncaoScript& f = p.funcoes[0];
  const InstrScript* unica = nullptr;
  for (const int32_t i : f.corpo) {
    const InstrScript& instr = p.instrs[static_cast<size_t>(i)];
    // The statement can be skipped because an operation that fails numerically makes the
    // interpreter run the whole body, where the error handling applies. After the assignment it is
    // no longer skipped and disqualifies the body.
    if (instr.tipo == TipoInstrScript::ErroRetoma && !unica) continue;
    if (unica || instr.tipo != TipoInstrScript::Atribui) return;
    unica = &instr;
  }
  if (!unica) return;
  const NoScript& alvo = p.nos[static_cast<size_t>(unica->alvo)];
  // The target must be the return variable itself, with no arguments.
  if (alvo.tipo != TipoNoScript::Local || alvo.a != f.slotRetorno || alvo.c != 0) return;
  std::vector<InstrNumerica> code;
  int maximo = 0;
  if (!GeraNumerico(p, unica->expr, code, 0, maximo)) return;
  // Stored only after generation succeeded, so partial code never reaches the program.
  p.numerico = std::move(code);
  p.pilhaNumerica = maximo;
}

// Both limits are included, and NaN gives false because each comparison with it fails.
bool Inteiro32(double x) { return x >= -2147483648.0 && x <= 2147483647.0; }

// One operation of the numeric form on `a`, the top of the stack, with `b`
// its right operand when it has one: false whenever the language would not
// give exactly this double (an error, an overflow), and the caller then
// runs the general interpreter. A non-finite value propagates to the result
// through every operation except those that could hide it (a division by
// it, a comparison, Sgn, Atn...), which check their operands. Both the
// one-evaluation and the many-evaluation loops apply these.
template <OpNumerica op>
inline bool AplicaNumerica(double& a, double b) {
  using O = OpNumerica;
  if constexpr (op == O::Negativo) {
    a = -a;
  } else if constexpr (op == O::Abs) {
    a = std::fabs(a);
  } else if constexpr (op == O::Int) {
    a = std::floor(a);
  } else if constexpr (op == O::Fix) {
    a = std::trunc(a);
  } else if constexpr (op == O::Sgn) {
    // NaN would come out as 0 and an infinity as 1 or -1, hiding an earlier overflow.
    if (!std::isfinite(a)) return false;
    a = a > 0 ? 1 : a < 0 ? -1 : 0;
  } else if constexpr (op == O::Sqr) {
    // Written as a negation so that NaN is refused too. A positive infinity passes, stays infinite
    // through the root and is caught by the check on the final result.
    if (!(a >= 0)) return false;
    a = std::sqrt(a);
  } else if constexpr (op == O::Log) {
    if (!(a > 0)) return false;
    a = std::log(a);
  } else if constexpr (op == O::Exp || op == O::Sin || op == O::Cos || op == O::Tan || op == O::Atn) {
    // Exp of negative infinity is 0 and Atn of an infinity is finite, so the operand is checked
    // before the call.
    if (!std::isfinite(a)) return false;
    a = op == O::Exp ? std::exp(a) : op == O::Sin ? std::sin(a) : op == O::Cos ? std::cos(a)
        : op == O::Tan ? std::tan(a) : std::atan(a);
  } else if constexpr (op == O::Soma) {
    // Overflow is not tested in the sum, difference or product: an infinity or NaN cannot become
    // finite again through them, and the final check rejects it.
    a += b;
  } else if constexpr (op == O::Subtrai) {
    a -= b;
  } else if constexpr (op == O::Multiplica) {
    a *= b;
  } else if constexpr (op == O::Divide) {
    // A finite number divided by an infinity would give 0 and hide the overflow in the divisor.
    if (b == 0 || !std::isfinite(b)) return false;
    a /= b;
  } else if constexpr (op == O::Potencia) {
    // std::pow gives 1 for an infinite or NaN base raised to 0, so the operands are checked first.
    // The check after the call catches overflow and cases such as a negative base with a
    // fractional exponent, which gives NaN.
    if ((a == 0 && b < 0) || !std::isfinite(a) || !std::isfinite(b)) return false;
    a = std::pow(a, b);
    if (!std::isfinite(a)) return false;
  } else if constexpr (op == O::DivideInteiro || op == O::Resto) {
    const double x = std::nearbyint(a), y = std::nearbyint(b);
    if (!Inteiro32(x) || !Inteiro32(y) || y == 0) return false;
    // The remainder takes the sign of the dividend, so -7 Mod 3 is -1; the quotient is cut towards
    // zero.
    double r = op == O::Resto ? std::fmod(x, y) : std::trunc(x / y);
    if (r == 0) r = 0;  // no negative zero from an integer operation
    if (!Inteiro32(r)) return false;
    a = r;
  } else {
    // An operation added to the enum and to PorOperacao without a branch above stops the build
    // here instead of being treated as a comparison.
    static_assert(op == O::Igual || op == O::Diferente || op == O::Menor || op == O::Maior ||
                  op == O::MenorIgual || op == O::MaiorIgual);
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const bool v = op == O::Igual ? a == b : op == O::Diferente ? a != b : op == O::Menor ? a < b
                   : op == O::Maior ? a > b : op == O::MenorIgual ? a <= b : a >= b;
    // True is -1, so a comparison can be used inside arithmetic: (3 > 2) * 5 gives -5.
    a = v ? -1 : 0;
  }
  return true;
}

// Calls `aplica` with the operation as a compile-time value, for every
// operation but the two that push (Constante, Slot).
template <class F>
inline bool PorOperacao(OpNumerica op, F&& aplica) {
  using O = OpNumerica;
  // Passing the operation as a type lets the block version choose once per instruction and then
  // run a loop specialised for it, instead of branching for each element.
  switch (op) {
#define QV_OP(o) \
  case O::o: return aplica(std::integral_constant<O, O::o>{});
    QV_OP(Negativo) QV_OP(Abs) QV_OP(Int) QV_OP(Fix) QV_OP(Sgn) QV_OP(Sqr) QV_OP(Log) QV_OP(Exp)
    QV_OP(Sin) QV_OP(Cos) QV_OP(Tan) QV_OP(Atn) QV_OP(Soma) QV_OP(Subtrai) QV_OP(Multiplica)
    QV_OP(Divide) QV_OP(Potencia) QV_OP(DivideInteiro) QV_OP(Resto) QV_OP(Igual) QV_OP(Diferente)
    QV_OP(Menor) QV_OP(Maior) QV_OP(MenorIgual) QV_OP(MaiorIgual)
#undef QV_OP
    case O::Constante:
    // Both executors handle the two pushes before calling this function.
    case O::Slot: break;
  }
  return false;
}

// Depends on the order of the enum: every operation from Abs onwards is taken as having one
// operand. A two-operand operation placed after Abs would never have its right operand read.
constexpr bool Unaria(OpNumerica op) { return op >= OpNumerica::Abs || op == OpNumerica::Negativo; }

// Returns false without touching `saida` when any step declines. For "(a + 1) * a" with a = 3 it
// pushes 3, adds the constant 1 to get 4, then multiplies by the slot to get 12, with one stack
// position in use throughout.
bool ExecutaNumerico(const ProgramaScript& p, const double* slots, double& saida) {
  double pilha[64];
  int sp = 0;
  for (const InstrNumerica& i : p.numerico) {
    if (i.op == OpNumerica::Constante) {
      pilha[sp++] = i.k;
      continue;
    }
    if (i.op == OpNumerica::Slot) {
      pilha[sp++] = slots[i.slot];
      continue;
    }
    const bool ok = PorOperacao(i.op, [&](auto op) {
      if constexpr (Unaria(op.value)) {
        return AplicaNumerica<op.value>(pilha[sp - 1], 0);
      } else {
        // The right operand; `a` is then the top of the stack.
        const double b = i.operando == 0 ? pilha[--sp] : i.operando == 1 ? i.k : slots[i.slot];
        return AplicaNumerica<op.value>(pilha[sp - 1], b);
      }
    });
    if (!ok) return false;
  }
  // This is where an overflow carried through sums and products is finally rejected.
  if (sp != 1 || !std::isfinite(pilha[0])) return false;
  saida = pilha[0];
  return true;
}

// The same code over a block of evaluations at once, one column of the
// stack per depth: evaluation j binds slot k to colunas[k][j]. falha[j]
// becomes 1 where ExecutaNumerico would answer false.
constexpr size_t kBlocoNumerico = 64;

// `pilha` must hold profundidade * kBlocoNumerico doubles, and m may not exceed kBlocoNumerico.
// `saida` is written for failed evaluations too, so its values count only where `falha` is 0.
void ExecutaNumericoBloco(const ProgramaScript& p, const double* const* colunas, size_t inicio, size_t m,
                          double* pilha, size_t profundidade, double* saida, uint8_t* falha) {
  std::fill(falha, falha + m, 0);
  size_t sp = 0;
  double constante[kBlocoNumerico];
  auto coluna = [&](size_t k) { return pilha + k * kBlocoNumerico; };
  for (const InstrNumerica& i : p.numerico) {
    if (i.op == OpNumerica::Constante || i.op == OpNumerica::Slot) {
      if (sp == profundidade) return std::fill(falha, falha + m, 1);
      double* a = coluna(sp++);
      if (i.op == OpNumerica::Constante) std::fill(a, a + m, i.k);
      else std::copy(colunas[i.slot] + inicio, colunas[i.slot] + inicio + m, a);
      continue;
    }
    PorOperacao(i.op, [&](auto op) {
      if constexpr (Unaria(op.value)) {
        double* a = coluna(sp - 1);
        // A failure is only recorded and the loop goes on: the flag stays set through later
        // instructions, and the other evaluations of the block are unaffected.
        for (size_t j = 0; j < m; ++j) falha[j] |= !AplicaNumerica<op.value>(a[j], 0);
      } else {
        const double* b;
        if (i.operando == 0) {
          b = coluna(--sp);
        } else if (i.operando == 1) {
          std::fill(constante, constante + m, i.k);
          b = constante;
        } else {
          // The caller's column is read in place, with no copy, since the operations write only to
          // `a`, a column of the stack.
          b = colunas[i.slot] + inicio;
        }
        double* a = coluna(sp - 1);
        for (size_t j = 0; j < m; ++j) falha[j] |= !AplicaNumerica<op.value>(a[j], b[j]);
      }
      return true;
    });
  }
  if (sp != 1) return std::fill(falha, falha + m, 1);
  const double* r = coluna(0);
  for (size_t j = 0; j < m; ++j) {
    falha[j] |= !std::isfinite(r[j]);
    saida[j] = r[j];
  }
}

}  // namespace

// ---- cache ----

struct CacheScript::Dados {
  struct Entrada {
    std::string texto;
    std::shared_ptr<const ProgramaScript> programa;
  };
  // The index keys are views of the text stored in the list nodes. List nodes do not move when
  // spliced or when others are inserted, so keys and iterators stay valid until their own node is
  // removed.
  struct Modo {
    std::list<Entrada> ordem;  // most recent first
    std::unordered_map<std::string_view, std::list<Entrada>::iterator> indice;
  };
  size_t capacidade;
  // Position 0 is for modules and 1 for expressions; the same text compiles to a different program
  // in each.
  std::array<Modo, 2> modos;
  // Hashes of texts compiled once: a text enters the cache on its second
  // compilation only.
  std::array<uint64_t, 4096> vistos{};
  // Guards both lists, their indexes and `vistos`. It is not held during compilation.
  mutable std::mutex mutex;
};

CacheScript::CacheScript(size_t capacidade) : dados_(std::make_unique<Dados>()) {
  // The capacity applies to each mode separately, so Tamanho can reach twice this number.
  dados_->capacidade = capacidade == 0 ? 1 : capacidade;
}

CacheScript::~CacheScript() = default;

size_t CacheScript::Tamanho() const {
  std::lock_guard trava(dados_->mutex);
  return dados_->modos[0].ordem.size() + dados_->modos[1].ordem.size();
}

// Returns the cached program and makes it the most recent, or compiles the text and keeps it if it
// was seen before. `erro` is written only when compilation fails; a failed text is never stored
// and is compiled again each time. The returned pointer keeps the program alive after eviction.
std::shared_ptr<const ProgramaScript> CacheScript::Compila(std::string_view texto, int modo,
                                                           ResultadoScript& erro) {
  Dados& d = *dados_;
  Dados::Modo& m = d.modos[modo == 1 ? 1 : 0];
  const uint64_t h = std::hash<std::string_view>{}(texto);
  bool guarda = false;
  {
    std::lock_guard trava(d.mutex);
    auto it = m.indice.find(texto);
    if (it != m.indice.end()) {
      m.ordem.splice(m.ordem.begin(), m.ordem, it->second);
      return it->second->programa;
    }
    // The low 12 bits pick one of the 4096 positions, with the mode mixed in. Two texts that share
    // a position overwrite each other's mark, so alternating between them only delays their entry
    // into the cache.
    uint64_t& visto = d.vistos[(h ^ static_cast<uint64_t>(modo)) & (d.vistos.size() - 1)];
    guarda = visto == h;
    visto = h;
  }
  ErroCompilacaoScript e;
  auto p = modo == 1 ? CompilaExpressaoScript(texto, e) : CompilaModuloScript(texto, e);
  if (!p) {
    CopiaErro(e, erro);
    return nullptr;
  }
  if (guarda) {
    std::lock_guard trava(d.mutex);
    // Another thread may have stored the same text while this one compiled without the lock. A
    // second insertion would leave a list node that the index does not point to.
    if (!m.indice.count(texto)) {
      m.ordem.push_front({std::string(texto), p});
      m.indice.emplace(m.ordem.front().texto, m.ordem.begin());
      if (m.ordem.size() > d.capacidade) {
        // The index entry goes first, because its key views the text owned by the node that
        // pop_back destroys.
        m.indice.erase(m.ordem.back().texto);
        m.ordem.pop_back();
      }
    }
  }
  return p;
}

// ---- formulas with slots ----

std::shared_ptr<const FormulaScript> FormulaScript::Compila(std::string_view texto,
                                                            std::vector<std::string> nomes,
                                                            ResultadoScript* erro) {
  try {
    // A line is either an expression or a body that assigns Func.
    std::string corpo;
    if (MaiusculasScript(texto).find("FUNC =") == std::string::npos) {
      corpo = "Func = ";
      corpo += texto;
    } else {
      corpo = texto;
    }
    ErroCompilacaoScript e;
    auto p = CompilaCorpoFormulaScript(corpo, nomes, e);
    if (!p) {
      if (erro) CopiaErro(e, *erro);
      return nullptr;
    }
    // The numeric form is added before the FormulaScript exists, so nobody holding the formula
    // sees its program change.
    auto editavel = std::const_pointer_cast<ProgramaScript>(p);
    CompilaNumerico(*editavel);
    auto f = std::shared_ptr<FormulaScript>(new FormulaScript());
    f->programa_ = std::move(p);
    f->nomes_ = std::move(nomes);
    if (erro) {
      *erro = ResultadoScript();
      erro->ok = true;
    }
    return f;
  } catch (...) {
    if (erro) *erro = SemMemoria();
    return nullptr;
  }
}

// The position returned is the one the value must have in the evaluation inputs. Case is ignored,
// -1 means the name is unknown, and the first of two equal names wins.
int FormulaScript::Slot(std::string_view nome) const {
  const std::string m = MaiusculasScript(nome);
  for (size_t i = 0; i < nomes_.size(); ++i)
    if (MaiusculasScript(nomes_[i]) == m) return static_cast<int>(i);
  return -1;
}

// True means that a numeric form exists; a given evaluation may still need the interpreter, for
// instance on a division by zero.
bool FormulaScript::Numerica() const { return !programa_->numerico.empty(); }

// ---- context ----

ContextoScript::ContextoScript(const Relogio& relogio, std::shared_ptr<CacheScript> cache)
    : estado_(std::make_unique<Estado>()) {
  // Only the address is kept, so the clock must outlive the context.
  estado_->relogio = &relogio;
  // Contexts given the same cache share compiled programs but not globals. Without one, the
  // context gets its own.
  estado_->cache = cache ? std::move(cache) : std::make_shared<CacheScript>();
}

ContextoScript::~ContextoScript() = default;

ResultadoScript ContextoScript::AdicionaCodigo(std::string_view codigo) {
  try {
    ResultadoScript r;
    auto p = estado_->cache->Compila(codigo, 0, r);
    if (!p) return r;
    MaquinaScript m(*estado_);
    // The program is passed as a shared pointer because globals that name its functions hold on to
    // it, as Executa relies on.
    const bool ok = m.ExecutaModulo(p, nullptr);
    return Conclui(m, ok, ValorScript());
  } catch (...) {
    return SemMemoria();
  }
}

ResultadoScript ContextoScript::Executa(std::string_view nome,
                                        std::span<const ValorScript> argumentos) {
  try {
    const std::string m = MaiusculasScript(nome);
    GlobalScript* g = estado_->globais.Busca(m, HashNomeScript(m));
    MaquinaScript maq(*estado_);
    // An unknown name and a global that is not a function give the same error.
    if (!g || g->funcao < 0) {
      maq.Falha(E::kTiposIncompativeis);
      return Conclui(maq, false, ValorScript());
    }
    // The copy keeps the program alive during the call even if the running code redefines or
    // removes the global it was found through.
    const std::shared_ptr<const ProgramaScript> fp = g->programa;
    ValorScript saida;
    const bool ok = maq.ChamaUsuario(*fp, fp->funcoes[static_cast<size_t>(g->funcao)],
                                     argumentos.data(), static_cast<int>(argumentos.size()),
                                     nullptr, saida);
    return Conclui(maq, ok, std::move(saida));
  } catch (...) {
    return SemMemoria();
  }
}

ResultadoScript ContextoScript::Avalia(std::string_view expressao) {
  try {
    ResultadoScript r;
    auto p = estado_->cache->Compila(expressao, 1, r);
    if (!p) return r;
    MaquinaScript m(*estado_);
    // The frame has no locals, so the expression works with the context's globals.
    QuadroScript q;
    q.programa = p.get();
    ValorScript saida;
    const bool ok = m.Avalia(*p, p->raiz, q, saida);
    return Conclui(m, ok, std::move(saida));
  } catch (...) {
    return SemMemoria();
  }
}

ResultadoScript ContextoScript::AvaliaFormula(const FormulaScript& formula,
                                              std::span<const ValorScript> valores) {
  try {
    const ProgramaScript& p = formula.Programa();
    const FuncaoScript& f = p.funcoes[0];
    MaquinaScript m(*estado_);
    // One value is needed per slot, in slot order; a different count is reported as an argument
    // error before anything runs.
    if (valores.size() != static_cast<size_t>(p.nSlots)) {
      m.Falha(E::kArgumentos);
      return Conclui(m, false, ValorScript());
    }
    // Up to 16 locals live on the native stack, sparing an allocation per evaluation; a function
    // with 17 or more uses the heap array.
    constexpr int kFixos = 16;
    ValorScript fixos[kFixos];
    std::unique_ptr<ValorScript[]> extra;
    ValorScript* locais = fixos;
    if (f.nLocais > kFixos) {
      extra = std::make_unique<ValorScript[]>(static_cast<size_t>(f.nLocais));
      locais = extra.get();
    }
    // Values fill the first locals in order, and the remaining ones stay default-constructed.
    for (size_t k = 0; k < valores.size(); ++k) locais[k] = CopiaParaAtribuicao(valores[k]);
    QuadroScript q;
    q.locais = locais;
    q.funcao = &f;
    q.programa = &p;
    // The body is entered directly through Bloco and not through ChamaUsuario, so the call count
    // is kept by hand.
    ++m.chamadas;
    const bool ok = m.Bloco(p, f.corpo, q) != FluxoScript::Falha;
    --m.chamadas;
    // The result is whatever the return variable holds at the end; every flow but Falha counts as
    // success.
    return Conclui(m, ok, ok ? std::move(locais[f.slotRetorno]) : ValorScript());
  } catch (...) {
    return SemMemoria();
  }
}

bool ContextoScript::AvaliaFormulaNumero(const FormulaScript& formula,
                                         std::span<const double> valores, double& saida) {
  const ProgramaScript& p = formula.Programa();
  if (valores.size() != static_cast<size_t>(p.nSlots)) return false;
  // Retrying in the interpreter from the start is possible because the numeric code changes
  // nothing in the context. With x / y and y = 0 it declines, and the interpreter then raises the
  // error or resumes after it, as the body says.
  if (!p.numerico.empty() && estado_->sombreiaEmbutidas == 0 &&
      ExecutaNumerico(p, valores.data(), saida))
    return true;
  try {
    std::vector<ValorScript> v;
    v.reserve(valores.size());
    for (double d : valores) v.push_back(ValorScript::Duplo(d));
    const ResultadoScript r = AvaliaFormula(formula, v);
    if (!r.ok) return false;
    // The conversion returns 0 on success, so a result that is not convertible to a number gives
    // false.
    return ConverteParaDuplo(r.valor, saida) == 0;
  } catch (...) {
    return false;
  }
}

// Never falls back to the interpreter: feito[j] = 0 tells the caller to evaluate item j another
// way, and saida[j] is then left as it was. Each column must hold at least n values.
void ContextoScript::AvaliaFormulaNumeroColunas(const FormulaScript& formula,
                                                std::span<const double* const> colunas, size_t n,
                                                double* saida, uint8_t* feito) const {
  const ProgramaScript& p = formula.Programa();
  if (colunas.size() != static_cast<size_t>(p.nSlots) || p.numerico.empty() ||
      estado_->sombreiaEmbutidas != 0) {
    std::fill(feito, feito + n, 0);
    return;
  }
  const size_t profundidade = static_cast<size_t>(p.pilhaNumerica) + 1;
  std::vector<double> pilha(profundidade * kBlocoNumerico);
  double resultado[kBlocoNumerico];
  uint8_t falha[kBlocoNumerico];
  // The last block may be short: n = 150 is done as 64, 64 and 22.
  for (size_t inicio = 0; inicio < n; inicio += kBlocoNumerico) {
    const size_t m = std::min(kBlocoNumerico, n - inicio);
    ExecutaNumericoBloco(p, colunas.data(), inicio, m, pilha.data(), profundidade, resultado, falha);
    for (size_t j = 0; j < m; ++j) {
      feito[inicio + j] = !falha[j];
      if (!falha[j]) saida[inicio + j] = resultado[j];
    }
  }
}

// Looks only at globals, so a built-in name that no script has defined gives false.
bool ContextoScript::ExisteNome(std::string_view nome) const {
  const std::string m = MaiusculasScript(nome);
  return estado_->globais.Busca(m, HashNomeScript(m)) != nullptr;
}

// Drops the globals and the error state. The cache, step limit, deadline and message box callback
// are kept.
void ContextoScript::Limpa() {
  estado_->globais.Limpa();
  estado_->sombreiaEmbutidas = 0;
  estado_->errNumero = 0;
  estado_->errDescricao.clear();
  estado_->errOrigem.clear();
}

void ContextoScript::DefineCaixaMensagem(
    std::function<int(const std::string&, int, const std::string&)> caixa) {
  estado_->caixa = std::move(caixa);
}

void ContextoScript::DefineLimitePassos(int64_t passos) {
  // Zero or a negative number becomes 1, and no caller can raise the limit above
  // kLimitePassosScript.
  estado_->limitePassos = std::clamp<int64_t>(passos, 1, kLimitePassosScript);
}

void ContextoScript::DefinePrazo(std::chrono::steady_clock::time_point prazo) {
  estado_->temPrazo = true;
  estado_->prazo = prazo;
  // Without this reset, a context that ran out of time once would still report the new deadline as
  // expired.
  estado_->prazoEsgotado = false;
}

void ContextoScript::LimpaPrazo() {
  estado_->temPrazo = false;
  estado_->prazoEsgotado = false;
}

// Reports an expiry already recorded in the state; it does not read the clock, so a deadline that
// has passed with nothing running still gives false.
bool ContextoScript::PrazoEsgotado() const { return estado_->temPrazo && estado_->prazoEsgotado; }

}  // namespace qv
