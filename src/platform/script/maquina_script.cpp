/*
 * Runs script programs by walking their tree, executing statements block by block and evaluating
 * each expression node into a value. ExecutaModulo registers a program's functions and runs its
 * top-level code through Bloco, which hands statements to Instr; Instr uses Avalia to read and
 * Atribui to store, and a function call comes back to Bloco through ChamaNo and ChamaUsuario with
 * a new frame. Errors travel up as false or Falha, with details in erro, descricao and origem,
 * until a frame that resumes on error moves them to Err. Globals, Err and the deadline live in the
 * shared estado; locals and error mode belong to a QuadroScript.
 */
#include "platform/script/maquina_script.h"

#include <pthread.h>

#include <cmath>

#include "platform/script/embutidas_script.h"
#include "platform/script/operadores_script.h"

namespace qv {
namespace {

namespace E = erro_script;

// How much machine stack one public call may use: far below any thread's
// stack, far above what the nesting and call limits let a sound script use.
constexpr ptrdiff_t kPilhaMaxima = 2 << 20;
// Stack left unused below the last check: the frames of one statement
// between two checks, and what the C++ library needs under them.
constexpr ptrdiff_t kMargemPilha = 96 << 10;

// The lowest address of this thread's stack; null when the system does not
// tell. Asked once per thread.
const char* FundoDaPilha() {
  // A failed query is cached as null too and not retried on that thread; the machine's constructor
  // then relies on kPilhaMaxima alone.
  thread_local const char* fundo = [] {
    const char* r = nullptr;
    pthread_attr_t atributos;
    if (pthread_getattr_np(pthread_self(), &atributos) == 0) {
      void* endereco = nullptr;
      size_t tamanho = 0;
      if (pthread_attr_getstack(&atributos, &endereco, &tamanho) == 0 && tamanho > 0)
        r = static_cast<const char*>(endereco);
      // Once pthread_getattr_np has succeeded the attributes must be destroyed, even when reading
      // the stack bounds from them fails.
      pthread_attr_destroy(&atributos);
    }
    return r;
  }();
  return fundo;
}

// Follows a single level of reference. That is enough because Endereco returns addresses that are
// already dereferenced, so a ByRef parameter passed on to another function refers to the original
// variable and not to the parameter's slot.
ValorScript& Deref(ValorScript& v) { return v.EReferencia() ? *v.Alvo() : v; }

// Arguments evaluated for a call: a few on the machine stack.
struct Argumentos {
  // Up to six arguments use the arrays inside the object; a seventh moves both values and
  // references to the heap, so the two stay the same length. A null reference means the argument
  // goes by value, which is why the references must be cleared first.
  explicit Argumentos(int n) : n_(n) {
    if (n > kFixos) {
      extra_ = std::make_unique<ValorScript[]>(static_cast<size_t>(n));
      refsExtra_ = std::make_unique<ValorScript*[]>(static_cast<size_t>(n));
    }
    for (int i = 0; i < n; ++i) Refs()[i] = nullptr;
  }
  ValorScript* Valores() { return extra_ ? extra_.get() : fixos_; }
  ValorScript** Refs() { return refsExtra_ ? refsExtra_.get() : refsFixos_; }
  static constexpr int kFixos = 6;
  int n_;
  ValorScript fixos_[kFixos];
  ValorScript* refsFixos_[kFixos];
  std::unique_ptr<ValorScript[]> extra_;
  std::unique_ptr<ValorScript*[]> refsExtra_;
};

}  // namespace

// ---- module names ----

GlobalScript* TabelaGlobaisScript::Busca(const std::string& nome, uint64_t hash) {
  // An empty table has no buckets, so the mask below would wrap around to a huge number.
  if (baldes_.empty()) return nullptr;
  const size_t mascara = baldes_.size() - 1;
  // Linear probing over buckets that hold an index into itens_, or -1 when free. The mask works as
  // a modulo only because the bucket count is a power of two, and the loop ends because Cria keeps
  // at least half of the buckets free.
  for (size_t i = hash & mascara;; i = (i + 1) & mascara) {
    const int32_t k = baldes_[i];
    if (k < 0) return nullptr;
    GlobalScript& g = itens_[static_cast<size_t>(k)];
    if (g.hash == hash && g.nome == nome) return &g;
  }
}

// Does not look for an existing name, so callers try Busca first. A duplicate would sit later in
// the same probe path and Busca would keep finding the older entry.
GlobalScript& TabelaGlobaisScript::Cria(const std::string& nome, uint64_t hash) {
  // Grows before the new item is added: Redimensiona reinserts what is in itens_, so an item
  // already there would end up in two buckets. With 64 buckets 32 names fit, and the 33rd gives 33
  // * 2 = 66 > 64 and doubles the table to 128.
  if ((itens_.size() + 1) * 2 > baldes_.size()) Redimensiona(baldes_.empty() ? 64 : baldes_.size() * 2);
  GlobalScript& g = itens_.emplace_back();
  g.nome = nome;
  g.hash = hash;
  const size_t mascara = baldes_.size() - 1;
  size_t i = hash & mascara;
  while (baldes_[i] >= 0) i = (i + 1) & mascara;
  baldes_[i] = static_cast<int32_t>(itens_.size() - 1);
  return g;
}

void TabelaGlobaisScript::Redimensiona(size_t n) {
  // Only bucket indices are rebuilt, from the stored hashes; the items keep their positions in
  // itens_. The new size must be a power of two larger than the number of items, or the probe
  // below finds no free bucket.
  baldes_.assign(n, -1);
  const size_t mascara = n - 1;
  for (size_t k = 0; k < itens_.size(); ++k) {
    size_t i = itens_[k].hash & mascara;
    while (baldes_[i] >= 0) i = (i + 1) & mascara;
    baldes_[i] = static_cast<int32_t>(k);
  }
}

// Both containers are cleared together, because a bucket left behind would index an item that is
// gone. Pointers to any GlobalScript are invalid afterwards.
void TabelaGlobaisScript::Limpa() {
  itens_.clear();
  baldes_.clear();
}

// ---- machine ----

void PreparaPilhaScript() { static_cast<void>(FundoDaPilha()); }

// Machines on one estado nest: the new one remembers the current machine and takes its place, and
// the destructor puts it back. They must therefore be destroyed in the reverse order of their
// creation.
MaquinaScript::MaquinaScript(ContextoScript::Estado& e) : estado(e), anterior_(e.maquina) {
  // The stack grows towards lower addresses, so the allowance is subtracted from this frame's
  // address and a larger limiteStack is the stricter one.
  baseStack = static_cast<char*>(__builtin_frame_address(0));
  // Whichever comes first: the call's own allowance or the end of this
  // thread's stack less a margin for the frames between two checks.
  limiteStack = baseStack - kPilhaMaxima;
  if (const char* fundo = FundoDaPilha(); fundo && fundo + kMargemPilha > limiteStack)
    limiteStack = const_cast<char*>(fundo) + kMargemPilha;
  estado.maquina = this;
}

MaquinaScript::~MaquinaScript() { estado.maquina = anterior_; }

// Records an ordinary error, one that a resuming frame may absorb. The result is always false, so
// callers can return it directly, and in Instr and the loops "Falha(x) ? Segue : Falhou" always
// gives Falhou. Clearing origem drops a source left by an earlier Raise.
bool MaquinaScript::Falha(int numero) {
  erro = numero;
  origem.clear();
  descricao = DescricaoErroScript(numero);
  return false;
}

bool MaquinaScript::DentroDoPrazo() {
  // Reading the clock costs more than counting a step, so the next reading is set
  // kPassosEntreHoras steps ahead.
  proximaHora_ = passos + kPassosEntreHoras;
  if (!estado.prazoEsgotado && std::chrono::steady_clock::now() < estado.prazo) return true;
  // The flag stays in estado, so other machines on the same estado stop at their next check
  // without comparing times again.
  estado.prazoEsgotado = true;
  return Fatal(kPassosEsgotados);
}

// Records an error that On Error Resume Next cannot absorb: Retoma refuses while fatal is set, so
// every open block unwinds. Otherwise a script could swallow the limit error and carry on running.
bool MaquinaScript::Fatal(int numero) {
  fatal = true;
  erro = numero;
  descricao = numero == kPassosEsgotados ? "Limite de passos do script esgotado"
                                         : DescricaoErroScript(numero);
  return false;
}

// Gives assignment by value. Copying a ValorScript directly shares its array, so arrays go through
// CopiaParaAtribuicao, after their depth has been checked and their elements charged. A failure
// leaves destino as it was.
bool MaquinaScript::Copia(const ValorScript& v0, ValorScript& destino) {
  const ValorScript& v = Deref(const_cast<ValorScript&>(v0));
  if (!v.EMatriz()) {
    destino = v;
    return true;
  }
  int profundidade = 0;
  const size_t elementos = ElementosScript(v, profundidade);
  // Nesting is bounded so that copying and freeing a value never recurses
  // deeper than the machine stack allows.
  if (profundidade >= kAninhamentoMatrizScript) return Falha(E::kPilha);
  if (!Aloca(elementos * sizeof(ValorScript))) return false;
  destino = CopiaParaAtribuicao(v);
  return true;
}

bool MaquinaScript::PilhaFolgada() {
  // The address of the current frame stands for the stack pointer. Methods that can recurse
  // through script code call this before going deeper; the failure is fatal because resuming would
  // only recurse again.
  char* aqui = static_cast<char*>(__builtin_frame_address(0));
  return aqui > limiteStack || Fatal(E::kPilha);
}

// Moves the pending error into the Err state that the script can read. Setting erro back to 0
// matters beyond tidiness: ChamaNo and Atribui tell "not addressable" from "failed" by whether
// erro is set.
void MaquinaScript::RegistraErr() {
  estado.errNumero = erro;
  estado.errDescricao = descricao;
  estado.errOrigem = origem.empty() ? "Erro de tempo de execução do Microsoft VBScript" : origem;
  erro = 0;
  descricao.clear();
  origem.clear();
}

// Decides what happens to a failed statement. If the frame resumes on error, the error goes to Err
// and the run continues; otherwise Falha goes up with the error still pending, so the calling
// statement fails in its own frame and may resume there.
FluxoScript MaquinaScript::Retoma(QuadroScript& q) {
  if (fatal || !q.retoma) return FluxoScript::Falha;
  RegistraErr();
  return FluxoScript::Segue;
}

// Runs the statements in order within one frame. The innermost block handles an error first, so
// with resume on, a failure inside a loop body continues at the next statement of that body and
// not after the loop. SaiFaca, SaiPara and SaiFuncao end the block and pass to whoever can consume
// them.
FluxoScript MaquinaScript::Bloco(const ProgramaScript& p, const std::vector<int32_t>& corpo,
                                 QuadroScript& q) {
  for (const int32_t idx : corpo) {
    if (!Passo()) return FluxoScript::Falha;
    // A statement may call a function whose own Bloco changes quadro, so the previous frame is put
    // back after each one, on failure too.
    QuadroScript* anterior = quadro;
    quadro = &q;
    const FluxoScript f = Instr(p, p.instrs[static_cast<size_t>(idx)], q);
    quadro = anterior;
    if (f == FluxoScript::Segue) continue;
    if (f == FluxoScript::Falha) {
      if (Retoma(q) == FluxoScript::Falha) return FluxoScript::Falha;
      continue;
    }
    return f;
  }
  return FluxoScript::Segue;
}

bool MaquinaScript::Condicao(const ProgramaScript& p, int32_t no, QuadroScript& q, bool& saida) {
  ValorScript v;
  if (!Avalia(p, no, q, v)) return false;
  const ValorScript& r = Deref(v);
  // Null counts as false here without reaching the conversion, so If Null takes the Else branch
  // and raises no error.
  if (r.ENulo()) {
    saida = false;
    return true;
  }
  if (int e = ConverteParaBooleano(r, saida)) return Falha(e);
  return true;
}

FluxoScript MaquinaScript::Instr(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  switch (i.tipo) {
    case TipoInstrScript::Atribui: {
      // The value is evaluated before the target's indices: in a(f()) = g(), g runs before f.
      ValorScript v;
      if (!Avalia(p, i.expr, q, v)) return Falhou;
      return Atribui(p, i.alvo, q, v) ? Segue : Falhou;
    }
    case TipoInstrScript::Chama: {
      ValorScript v;
      const NoScript& n = p.nos[static_cast<size_t>(i.expr)];
      // The last argument tells AvaliaLivre that the name stands as a statement, where a plain
      // variable is a type mismatch and not a value to be dropped.
      if (n.tipo == TipoNoScript::Livre) return AvaliaLivre(p, n, q, v, true) ? Segue : Falhou;
      return Avalia(p, i.expr, q, v) ? Segue : Falhou;
    }
    case TipoInstrScript::Se: {
      for (const RamoScript& r : i.ramos) {
        bool c = false;
        if (!Condicao(p, r.condicoes[0], q, c)) {
          // Resuming goes to the next statement: the first of this branch.
          if (Retoma(q) == Falhou) return Falhou;
          return Bloco(p, r.corpo, q);
        }
        if (c) return Bloco(p, r.corpo, q);
      }
      return i.temSenao ? Bloco(p, i.senao, q) : Segue;
    }
    case TipoInstrScript::Para:
      return InstrPara(p, i, q);
    case TipoInstrScript::ParaCada:
      return InstrParaCada(p, i, q);
    case TipoInstrScript::Faca:
      return InstrFaca(p, i, q);
    case TipoInstrScript::Seleciona:
      return InstrSeleciona(p, i, q);
    case TipoInstrScript::Dim:
      return InstrDim(p, i, q);
    case TipoInstrScript::ReDim:
      return InstrReDim(p, i, q);
    case TipoInstrScript::Const: {
      for (const DeclaracaoScript& d : i.decls) {
        ValorScript v;
        if (!Avalia(p, d.valor, q, v)) return Falhou;
        // Passing true for declarando lets the store through even if the name is already constant.
        // A global is marked constant only after its value is stored; for a local, the function's
        // own constante table decides.
        if (!Atribui(p, d.alvo, q, v, true)) return Falhou;
        const NoScript& n = p.nos[static_cast<size_t>(d.alvo)];
        if (n.tipo == TipoNoScript::Livre)
          if (GlobalScript* g = Global(p.nomes[static_cast<size_t>(n.a)])) g->constante = true;
      }
      return Segue;
    }
    case TipoInstrScript::Apaga: {
      for (const DeclaracaoScript& d : i.decls) {
        // Endereco gives null for constants, functions and indexed names, and these end as a type
        // mismatch here. Names earlier in the same list have already been erased by then.
        ValorScript* v = Endereco(p, d.alvo, q);
        if (!v || !v->EMatriz()) return Falha(E::kTiposIncompativeis) ? Segue : Falhou;
        MatrizScript* m = v->Matriz();
        // An array with borrowed elements has callers' references pointing into it, so neither its
        // elements nor its storage may go until the call returns.
        if (m->emprestimos > 0) return Falha(E::kMatrizFixa) ? Segue : Falhou;
        if (m->fixa) {
          // A fixed array keeps its size; its elements become Empty.
          for (ValorScript& item : m->itens) item = ValorScript();
        } else {
          // A dynamic array has no elements until the next ReDim.
          *v = ValorScript::Matriz(std::make_shared<MatrizScript>());
        }
      }
      return Segue;
    }
    case TipoInstrScript::Sai:
      if (i.variante == kSaiFaca) return FluxoScript::SaiFaca;
      if (i.variante == kSaiPara) return FluxoScript::SaiPara;
      // Leaving through an Exit of this kind clears Err, while running off the end of the body
      // leaves it as it is.
      estado.errNumero = 0;
      estado.errDescricao.clear();
      estado.errOrigem.clear();
      return FluxoScript::SaiFuncao;
    case TipoInstrScript::ErroRetoma:
    case TipoInstrScript::ErroZero:
      // The mode belongs to this frame alone, so a called function does not inherit it. Both forms
      // of the statement also clear Err.
      q.retoma = i.tipo == TipoInstrScript::ErroRetoma;
      estado.errNumero = 0;
      estado.errDescricao.clear();
      estado.errOrigem.clear();
      return Segue;
  }
  return Segue;
}

FluxoScript MaquinaScript::InstrPara(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  ValorScript ini, fim, passo = ValorScript::Inteiro(1);
  double dFim = 0, dPasso = 1;
  bool ok = Avalia(p, i.expr, q, ini) && Avalia(p, i.expr2, q, fim) &&
            (i.expr3 < 0 || Avalia(p, i.expr3, q, passo));
  // Limit and step are converted once, so changing their variables in the body does not alter the
  // loop. A text start such as "1" becomes a number, since otherwise adding a text step could join
  // the two texts.
  if (ok) {
    int e = ConverteParaDuplo(Deref(fim), dFim);
    if (!e) e = ConverteParaDuplo(Deref(passo), dPasso);
    double dIni;
    if (!e) e = ConverteParaDuplo(Deref(ini), dIni);
    if (!e && Deref(ini).ETexto()) ini = ValorScript::Duplo(dIni);
    if (e) ok = Falha(e);
  }
  if (ok) ok = Atribui(p, i.alvo, q, ini);
  if (!ok) {
    // A header that failed under resume runs the body once and does not loop, because execution
    // simply goes on with the next statement.
    if (Retoma(q) == Falhou) return Falhou;
    const FluxoScript f = Bloco(p, i.corpo, q);
    return f == FluxoScript::SaiPara ? Segue : f;
  }
  // For i = 1 To 3 runs the body with 1, 2 and 3, then stores 4, finds 4 > 3 and stops, so i is 4
  // afterwards. The variable is read again on each pass, so a body that assigns it changes the
  // count. A step of 0 may never end by itself; the Passo call bounds it.
  for (;;) {
    if (!Passo()) return Falhou;
    ValorScript atual;
    double d;
    if (!Avalia(p, i.alvo, q, atual)) return Falhou;
    if (int e = ConverteParaDuplo(Deref(atual), d)) return Falha(e) ? Segue : Falhou;
    // A negative step turns the test round: from 3 to 1 by -1 the loop goes on until the value is
    // below 1. The test comes before the body, so a range that is already passed runs nothing.
    if (dPasso >= 0 ? d > dFim : d < dFim) break;
    const FluxoScript f = Bloco(p, i.corpo, q);
    if (f == FluxoScript::SaiPara) break;
    if (f != Segue) return f;
    if (!Avalia(p, i.alvo, q, atual)) return Falhou;
    ValorScript proximo;
    if (int e = OperaBinarioScript(OpScript::Soma, atual, passo, proximo)) return Falha(e) ? Segue : Falhou;
    if (!Atribui(p, i.alvo, q, proximo)) return Falhou;
  }
  return Segue;
}

FluxoScript MaquinaScript::InstrParaCada(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  ValorScript colecao;
  bool ok = Avalia(p, i.expr, q, colecao);
  if (ok && !Deref(colecao).EMatriz()) ok = Falha(E::kNaoColecao);
  if (!ok) {
    if (Retoma(q) == Falhou) return Falhou;
    const FluxoScript f = Bloco(p, i.corpo, q);
    return f == FluxoScript::SaiPara ? Segue : f;
  }
  const ValorScript matriz = Deref(colecao);  // keeps the elements alive
  // The size is read on each pass, since the body may change the array. The element is copied out
  // before it is assigned, so the source stays intact whatever the assignment touches.
  for (size_t k = 0; k < matriz.Matriz()->itens.size(); ++k) {
    if (!Passo()) return Falhou;
    const ValorScript item = matriz.Matriz()->itens[k];
    if (!Atribui(p, i.alvo, q, item)) return Falhou;
    const FluxoScript f = Bloco(p, i.corpo, q);
    if (f == FluxoScript::SaiPara) return Segue;  // Exit For keeps the element
    if (f != Segue) return f;
  }
  // Run to its end, the loop leaves its variable Empty.
  return Atribui(p, i.alvo, q, ValorScript()) ? Segue : Falhou;
}

FluxoScript MaquinaScript::InstrFaca(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  const uint8_t v = i.variante;
  for (;;) {
    // A loop with no condition leaves c unused and ends only through Exit Do, an exit from an
    // outer construct or a failure.
    bool c = true;
    if (v == kFacaEnquantoAntes || v == kFacaAteAntes) {
      if (!Condicao(p, i.expr, q, c)) {
        // The next statement is the first of the body.
        if (Retoma(q) == Falhou) return Falhou;
        // Picks the value that keeps the loop going: true for While, false for Until.
        c = v == kFacaEnquantoAntes;
      }
      // One comparison serves both forms. While leaves when c is false (true != false) and Until
      // when c is true (false != true).
      if ((v == kFacaEnquantoAntes) != c) break;
    }
    if (!Passo()) return Falhou;
    const FluxoScript f = Bloco(p, i.corpo, q);
    if (f == FluxoScript::SaiFaca) break;
    if (f != Segue) return f;
    if (v == kFacaEnquantoDepois || v == kFacaAteDepois) {
      if (!Condicao(p, i.expr, q, c)) {
        // The next statement is the one after the loop.
        return Retoma(q);
      }
      if ((v == kFacaEnquantoDepois) != c) break;
    }
  }
  return Segue;
}

FluxoScript MaquinaScript::InstrSeleciona(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  ValorScript teste;
  if (!Avalia(p, i.expr, q, teste)) {
    if (Retoma(q) == Falhou) return Falhou;
    // Resuming after a failed test expression goes to the next statement in the text, which is the
    // first one of the first Case, or of Case Else if there is no other.
    if (!i.ramos.empty()) return Bloco(p, i.ramos[0].corpo, q);
    return i.temSenao ? Bloco(p, i.senao, q) : Segue;
  }
  for (const RamoScript& r : i.ramos) {
    for (const int32_t cond : r.condicoes) {
      ValorScript v;
      int c = 1;
      bool nulo = false;
      bool ok = Avalia(p, cond, q, v);
      if (ok) {
        // The comparison is told whether the Case value is written as a constant in the script,
        // because that can affect how values of different types compare.
        const bool literal = p.nos[static_cast<size_t>(cond)].tipo == TipoNoScript::Constante;
        if (int e = ComparaScript(teste, v, false, literal, false, c, nulo)) ok = Falha(e);
        else ok = CobraOperandos(Deref(teste), Deref(v));
      }
      if (!ok) {
        if (Retoma(q) == Falhou) return Falhou;
        return Bloco(p, r.corpo, q);
      }
      // A comparison involving Null matches no Case, so the search moves on to the next value. The
      // first match wins and later conditions are not evaluated.
      if (!nulo && c == 0) return Bloco(p, r.corpo, q);
    }
  }
  return i.temSenao ? Bloco(p, i.senao, q) : Segue;
}

FluxoScript MaquinaScript::InstrDim(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  for (const DeclaracaoScript& d : i.decls) {
    const NoScript& n = p.nos[static_cast<size_t>(d.alvo)];
    if (n.tipo == TipoNoScript::Livre) {
      const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
      GlobalScript* g = Global(nome);
      // Dim on a global that already exists changes nothing, so running it again keeps the value.
      // Only the array form replaces what the name held, even a function.
      if (g && !d.matriz) continue;
      if (!g) {
        g = &estado.globais.Cria(nome.maiusculo, nome.hash);
        // The count must rise with each new global that has a built-in's name. AvaliaLivre skips
        // the global lookup for such names while it is 0, and the built-in would then win over the
        // variable.
        if (nome.embutida >= 0) ++estado.sombreiaEmbutidas;
      }
      g->funcao = -1;
      g->programa.reset();
      g->constante = false;
      // Dim a(3) gives a fixed array, while Dim a() gives a dynamic one with no elements until
      // ReDim.
      if (d.matriz && !NovaMatriz(p, d, q, g->valor, !d.dimensoes.empty())) return Falhou;
      continue;
    }
    if (d.matriz) {
      ValorScript m;
      if (!NovaMatriz(p, d, q, m, !d.dimensoes.empty())) return Falhou;
      Deref(q.locais[n.a]) = std::move(m);
    }
  }
  return Segue;
}

FluxoScript MaquinaScript::InstrReDim(const ProgramaScript& p, const InstrScript& i, QuadroScript& q) {
  constexpr auto Segue = FluxoScript::Segue;
  constexpr auto Falhou = FluxoScript::Falha;
  for (const DeclaracaoScript& d : i.decls) {
    ValorScript nova;
    // The new array is built before the variable is looked up, because evaluating the dimensions
    // can run script code that changes the variable.
    if (!NovaMatriz(p, d, q, nova, false)) return Falhou;
    ValorScript* atual = Endereco(p, d.alvo, q);
    if (atual && atual->EMatriz()) {
      MatrizScript* velha = atual->Matriz();
      if (velha->fixa || velha->emprestimos > 0) return Falha(E::kMatrizFixa) ? Segue : Falhou;
      if (i.variante == 1) {
        MatrizScript* m = nova.Matriz();
        if (velha->superiores.size() != m->superiores.size()) return Falha(E::kIndiceForaFaixa) ? Segue : Falhou;
        // Only the last dimension may change under Preserve. The first index varies fastest, so
        // elements then keep their positions: going from (1,2) to (1,4), element (1,2) is at 1 + 2
        // * 2 = 5 in both. When the array shrinks, elements past the new end are dropped.
        for (size_t k = 0; k + 1 < m->superiores.size(); ++k)
          if (velha->superiores[k] != m->superiores[k]) return Falha(E::kIndiceForaFaixa) ? Segue : Falhou;
        const size_t n = std::min(velha->itens.size(), m->itens.size());
        for (size_t k = 0; k < n; ++k) m->itens[k] = std::move(velha->itens[k]);
      }
      *atual = std::move(nova);
      continue;
    }
    // The name holds no array yet, so there is nothing to preserve. Declaring here lets ReDim
    // introduce the variable even under explicit declaration.
    if (!Atribui(p, d.alvo, q, nova, true)) return Falhou;
  }
  return Segue;
}

bool MaquinaScript::NovaMatriz(const ProgramaScript& p, const DeclaracaoScript& d, QuadroScript& q,
                               ValorScript& saida, bool fixa) {
  auto m = std::make_shared<MatrizScript>();
  m->fixa = fixa;
  // Dimensions are upper bounds counted from 0: (2,3) gives 3 * 4 = 12 elements, and a bound of -1
  // gives none. No dimensions at all also means no elements.
  size_t total = d.dimensoes.empty() ? 0 : 1;
  for (const int32_t dim : d.dimensoes) {
    ValorScript v;
    if (!Avalia(p, dim, q, v)) return false;
    int32_t sup;
    if (int e = ConverteParaLongo(Deref(v), sup)) return Falha(e);
    if (sup < -1) return Falha(E::kIndiceForaFaixa);
    m->superiores.push_back(sup);
    total *= static_cast<size_t>(sup + 1);
    if (total > kMaiorMatrizScript) return Falha(E::kMemoria);
  }
  // The memory is charged before the elements are created, so a refused request costs no
  // allocation.
  if (!Aloca(total * sizeof(ValorScript))) return false;
  m->itens.resize(total);
  saida = ValorScript::Matriz(std::move(m));
  return true;
}

// ---- expressions ----

bool MaquinaScript::Avalia(const ProgramaScript& p, int32_t no, QuadroScript& q, ValorScript& saida) {
  const NoScript& n = p.nos[static_cast<size_t>(no)];
  switch (n.tipo) {
    case TipoNoScript::Constante: saida = p.constantes[static_cast<size_t>(n.a)]; return true;
    case TipoNoScript::Local: {
      ValorScript& v = Deref(q.locais[n.a]);
      if (n.c == 0) {
        saida = v;
        return true;
      }
      return Indexa(p, n, q, v, saida);
    }
    case TipoNoScript::Livre: return AvaliaLivre(p, n, q, saida, false);
    case TipoNoScript::Membro: return AvaliaMembro(p, n, q, saida);
    // Parentheses do not change the value, but Endereco does not accept this node, so an argument
    // written as (x) reaches a ByRef parameter as a copy.
    case TipoNoScript::Parenteses: return Avalia(p, n.b, q, saida);
    case TipoNoScript::Indice: {
      if (!PilhaFolgada()) return false;
      ValorScript base;
      if (!Avalia(p, n.d, q, base)) return false;
      return Indexa(p, n, q, Deref(base), saida);
    }
    case TipoNoScript::Unario: {
      ValorScript a;
      if (!Avalia(p, n.b, q, a)) return false;
      if (int e = OperaUnarioScript(n.op, a, saida)) return Falha(e);
      return true;
    }
    case TipoNoScript::Binario: return AvaliaCadeia(p, no, q, saida);
  }
  return Falha(E::kSintaxe);
}

// "x = 1 + 1 + ... + 1" is a tree leaning left, as deep as the chain is
// long; the parser's nesting limit never sees it. The chain is walked down
// its left operands and evaluated back up in a loop, so its length costs no
// machine stack; only right operands (bounded by the nesting limit) recurse.
bool MaquinaScript::AvaliaCadeia(const ProgramaScript& p, int32_t no, QuadroScript& q,
                                 ValorScript& saida) {
  if (!PilhaFolgada()) return false;
  constexpr size_t kFixos = 32;
  int32_t fixos[kFixos];
  std::vector<int32_t> extra;  // only for long chains
  size_t n = 0;
  int32_t folha = no;
  // For 1 + 2 + 3 the chain holds the outer node first and then the inner one, with folha at 1.
  // The loop below goes backwards: 1 + 2 = 3, then 3 + 3 = 6. Operands run from left to right, and
  // both sides are evaluated for every operator, with no short circuit.
  while (p.nos[static_cast<size_t>(folha)].tipo == TipoNoScript::Binario) {
    if (n < kFixos) {
      fixos[n] = folha;
    } else {
      // At the 33rd node the first 32 move to the heap, so the chain lies in one array, whichever
      // is used.
      if (extra.empty()) extra.assign(fixos, fixos + kFixos);
      extra.push_back(folha);
    }
    ++n;
    folha = p.nos[static_cast<size_t>(folha)].b;
  }
  const int32_t* cadeia = extra.empty() ? fixos : extra.data();
  // A long chain is work the statement's single step does not cover.
  if (n > kFixos && !Passo(static_cast<int64_t>(n / 16))) return false;
  ValorScript acumulado;
  if (!Avalia(p, folha, q, acumulado)) return false;
  bool literal = p.nos[static_cast<size_t>(folha)].tipo == TipoNoScript::Constante;
  for (size_t k = n; k-- > 0;) {
    const NoScript& b = p.nos[static_cast<size_t>(cadeia[k])];
    ValorScript direito;
    if (!Avalia(p, b.c, q, direito)) return false;
    const bool lb = p.nos[static_cast<size_t>(b.c)].tipo == TipoNoScript::Constante;
    ValorScript r;
    if (int e = OperaBinarioScript(b.op, acumulado, direito, r, literal, lb)) return Falha(e);
    // A text result is charged by its size, which covers reading the
    // operands; any other result by what it read.
    if (!r.ETexto() && !CobraOperandos(acumulado, direito)) return false;
    if (r.ETexto()) {
      if (r.Texto().size() > kMaiorTextoScript) return Falha(E::kMemoria);
      if (!Aloca(r.Texto().size())) return false;
    }
    acumulado = std::move(r);
    // Only the leftmost operand can be a literal; from here on the left side is a computed result.
    literal = false;
  }
  saida = std::move(acumulado);
  return true;
}

// Returns a pointer into the array's own storage, or null with erro set. The pointer holds only
// while that array is alive and not resized, so the caller must keep base0 alive for as long as it
// uses the result.
ValorScript* MaquinaScript::Elemento(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
                                     ValorScript& base0) {
  ValorScript& base = Deref(base0);
  if (!base.EMatriz()) {
    Falha(E::kTiposIncompativeis);
    return nullptr;
  }
  // Indices first: evaluating them may change the array.
  int32_t indices[64];
  if (n.c > 64) {
    Falha(E::kIndiceForaFaixa);
    return nullptr;
  }
  for (int32_t k = 0; k < n.c; ++k) {
    ValorScript v;
    if (!Avalia(p, p.listas[static_cast<size_t>(n.b + k)], q, v)) return nullptr;
    if (int e = ConverteParaLongo(Deref(v), indices[k])) {
      Falha(e);
      return nullptr;
    }
  }
  // Evaluating the indices can run code that assigns something else to the variable, so what was
  // checked above is checked again before the array is used.
  if (!base.EMatriz()) {
    Falha(E::kTiposIncompativeis);
    return nullptr;
  }
  MatrizScript* m = base.Matriz();
  // An erased or not yet sized dynamic array has no dimensions, so indexing it also ends here.
  if (static_cast<size_t>(n.c) != m->superiores.size()) {
    Falha(E::kIndiceForaFaixa);
    return nullptr;
  }
  size_t deslocamento = 0, passo = 1;
  for (int32_t k = 0; k < n.c; ++k) {
    const int32_t sup = m->superiores[static_cast<size_t>(k)];
    if (indices[k] < 0 || indices[k] > sup) {
      Falha(E::kIndiceForaFaixa);
      return nullptr;
    }
    // Turns the indices into one position with the first index varying fastest. In an array
    // declared (2,3), element (1,2) is at 1 + 2 * 3 = 7 of 12.
    deslocamento += static_cast<size_t>(indices[k]) * passo;
    passo *= static_cast<size_t>(sup + 1);
  }
  if (deslocamento >= m->itens.size()) {
    Falha(E::kIndiceForaFaixa);
    return nullptr;
  }
  return &m->itens[deslocamento];
}

bool MaquinaScript::Indexa(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
                           const ValorScript& base, ValorScript& saida) {
  ValorScript copia = base;  // keeps the array alive while its indices run
  ValorScript* e = Elemento(p, n, q, copia);
  if (!e) return false;
  saida = *e;
  return true;
}

ValorScript* MaquinaScript::LocalDinamico(QuadroScript& q, const std::string& nome) {
  // Starts at the frame that called Execute, not at q itself, and goes outwards, so the nearest
  // caller's variable wins. Frames with no function are module code and have no named locals.
  for (QuadroScript* d = q.dinamico; d; d = d->dinamico) {
    if (!d->funcao) continue;
    const auto& nomes = d->funcao->nomesLocais;
    for (size_t k = 0; k < nomes.size(); ++k)
      if (nomes[k] == nome) return &Deref(d->locais[k]);
  }
  return nullptr;
}

bool MaquinaScript::AvaliaLivre(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
                                ValorScript& saida, bool comoInstrucao) {
  const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
  // Names are resolved in a fixed order: globals, locals of the calling frames, built-ins, then
  // the function's implicit local slot. Endereco and Atribui follow the same order, and a change
  // to one must be made in all, or reading and writing would reach different variables.
  GlobalScript* g = (nome.embutida < 0 || estado.sombreiaEmbutidas > 0) ? Global(nome) : nullptr;
  if (g) {
    if (g->funcao >= 0) {
      const std::shared_ptr<const ProgramaScript> fp = g->programa;  // survives a redefinition
      return ChamaNo(p, n, q, *fp, fp->funcoes[static_cast<size_t>(g->funcao)], saida);
    }
    if (n.c == 0) {
      if (comoInstrucao && !(n.marcas & kComArgumentos)) return Falha(E::kTiposIncompativeis);
      saida = g->valor;
      return true;
    }
    return Indexa(p, n, q, g->valor, saida);
  }
  if (q.dinamico) {
    if (ValorScript* v = LocalDinamico(q, nome.maiusculo)) {
      if (n.c == 0) {
        saida = *v;
        return true;
      }
      return Indexa(p, n, q, *v, saida);
    }
  }
  if (nome.embutida >= 0) return ChamaEmbutida(p, n, q, nome.embutida, saida);
  // Under explicit declaration an unknown name is an error before its implicit slot is considered.
  if (p.explicito) return Falha(E::kVariavelIndefinida);
  if (n.d >= 0) {
    ValorScript& v = Deref(q.locais[n.d]);
    if (n.c == 0 && !(comoInstrucao || ((n.marcas & kComArgumentos) && !v.EMatriz()))) {
      saida = v;
      return true;
    }
    if (v.EMatriz() && n.c > 0) return Indexa(p, n, q, v, saida);
    return Falha(E::kTiposIncompativeis);
  }
  // An unknown name reads as Empty; calling it is a type mismatch.
  if (comoInstrucao || (n.marcas & kComArgumentos)) return Falha(E::kTiposIncompativeis);
  saida = ValorScript();
  return true;
}

bool MaquinaScript::ChamaNo(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
                            const ProgramaScript& fp, const FuncaoScript& f, ValorScript& saida) {
  // The argument count must match exactly, and is checked before any argument runs.
  if (n.c != f.nParametros) return Falha(E::kArgumentos);
  if (!PilhaFolgada()) return false;
  Argumentos args(n.c);
  // Arrays whose elements go by reference: held and locked until the call
  // returns, so the callee's references stay valid.
  struct Emprestimos {
    std::vector<ValorScript> matrizes;
    ~Emprestimos() {
      for (ValorScript& m : matrizes) --m.Matriz()->emprestimos;
    }
  } emprestimos;
  for (int32_t k = 0; k < n.c; ++k) {
    const int32_t arg = p.listas[static_cast<size_t>(n.b + k)];
    if (f.porReferencia[static_cast<size_t>(k)]) {
      // An argument for a ByRef parameter is tried as a whole variable, then as an array element,
      // and otherwise evaluated by value. Trying a variable may create it, so a name not seen
      // before can receive a result.
      if (ValorScript* end = Endereco(p, arg, q)) {
        args.Refs()[k] = end;
        continue;
      }
      if (erro) return false;
      ValorScript matriz;
      if (ValorScript* elemento = EnderecoElemento(p, arg, q, matriz)) {
        args.Refs()[k] = elemento;
        // While emprestimos is above zero, Erase, ReDim and assignment to the whole array are
        // refused; single elements can still be written. The destructor above lowers it again on
        // every way out, including a later argument that fails.
        ++matriz.Matriz()->emprestimos;
        emprestimos.matrizes.push_back(std::move(matriz));
        continue;
      }
      // Null with erro set means the indices have already run and failed. Falling through to
      // Avalia would run them a second time and repeat their side effects.
      if (erro) return false;
    }
    if (!Avalia(p, arg, q, args.Valores()[k])) return false;
  }
  return ChamaUsuario(fp, f, args.Valores(), n.c, args.Refs(), saida);
}

bool MaquinaScript::ChamaUsuario(const ProgramaScript& fp, const FuncaoScript& f,
                                 const ValorScript* args, int nArgs, ValorScript* const* refs,
                                 ValorScript& saida) {
  if (nArgs != f.nParametros) return Falha(E::kArgumentos);
  // Bounds recursion by count, apart from the check on stack bytes. It is fatal, so a function
  // that resumes on error cannot keep calling itself.
  if (chamadas >= kLimiteChamadasScript) return Fatal(E::kPilha);
  if (!PilhaFolgada() || !Passo()) return false;
  constexpr int kFixos = 12;
  ValorScript fixos[kFixos];
  std::unique_ptr<ValorScript[]> extra;
  ValorScript* locais = fixos;
  if (f.nLocais > kFixos) {
    extra = std::make_unique<ValorScript[]>(static_cast<size_t>(f.nLocais));
    locais = extra.get();
  }
  // Parameters take the first slots, in order. Without a reference the value is copied, arrays
  // included, so the callee's changes do not reach the caller.
  for (int k = 0; k < nArgs; ++k) {
    if (refs && refs[k])
      locais[k] = ValorScript::Referencia(refs[k]);
    else if (!Copia(args[k], locais[k]))
      return false;
  }
  QuadroScript q;
  q.locais = locais;
  q.funcao = &f;
  q.programa = &fp;
  ++chamadas;
  const FluxoScript r = Bloco(fp, f.corpo, q);
  --chamadas;
  // The error stays pending and is judged again by the caller's frame. An Exit Function ends up
  // here as a normal return.
  if (r == FluxoScript::Falha) return false;
  // The result is whatever its slot holds at the end, which is Empty if the body did not assign
  // it. A routine without that slot gives Empty.
  if (f.slotRetorno >= 0)
    saida = std::move(locais[f.slotRetorno]);
  else
    saida = ValorScript();
  return true;
}

bool MaquinaScript::ChamaEmbutida(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
                                  int16_t id, ValorScript& saida) {
  const InfoEmbutidaScript& info = InfoEmbutida(id);
  if (n.c < info.minimo || (info.maximo >= 0 && n.c > info.maximo)) return Falha(E::kArgumentos);
  // Err on its own reads as the error number; its members are handled in AvaliaMembro.
  if (id == static_cast<int16_t>(EmbutidaScript::Err)) {
    saida = ValorScript::Longo(estado.errNumero);
    return true;
  }
  if (!Passo()) return false;
  Argumentos args(n.c);
  size_t leitura = 0;
  for (int32_t k = 0; k < n.c; ++k) {
    if (!Avalia(p, p.listas[static_cast<size_t>(n.b + k)], q, args.Valores()[k])) return false;
    ValorScript& v = args.Valores()[k];
    if (v.EReferencia()) v = *v.Alvo();
    if (v.ETexto()) leitura += v.Texto().size();
  }
  // The text functions read (and most copy) their texts whole.
  if (!Le(leitura)) return false;
  QuadroScript* anterior = quadro;
  // The built-in receives only the machine, so quadro must point to the frame that is making the
  // call.
  quadro = &q;
  const int e = ExecutaEmbutidaScript(*this, id, args.Valores(), n.c, saida);
  quadro = anterior;
  // If the built-in has already recorded this same error, its text is kept, because Falha would
  // replace the description and clear the source.
  if (e) return erro == e ? false : Falha(e);
  // A fatal stop ends the call even if the built-in itself returned 0.
  if (fatal) return false;
  if (saida.ETexto()) {
    if (saida.Texto().size() > kMaiorTextoScript) return Falha(E::kMemoria);
    if (!Aloca(saida.Texto().size())) return false;
  }
  return true;
}

bool MaquinaScript::AvaliaMembro(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
                                 ValorScript& saida) {
  const NoScript& obj = p.nos[static_cast<size_t>(n.d)];
  const bool eErr = obj.tipo == TipoNoScript::Livre && obj.c == 0 &&
                    p.nomes[static_cast<size_t>(obj.a)].embutida ==
                        static_cast<int16_t>(EmbutidaScript::Err);
  if (!eErr) {
    // The object is evaluated first, so an error inside it is reported in place of the missing
    // object.
    ValorScript v;
    if (!Avalia(p, n.d, q, v)) return false;
    return Falha(E::kObjetoNecessario);
  }
  const std::string& membro = p.nomes[static_cast<size_t>(n.a)].maiusculo;
  Argumentos args(n.c);
  for (int32_t k = 0; k < n.c; ++k)
    if (!Avalia(p, p.listas[static_cast<size_t>(n.b + k)], q, args.Valores()[k])) return false;
  ValorScript* a = args.Valores();
  if (membro == "NUMBER" && n.c == 0) {
    saida = ValorScript::Longo(estado.errNumero);
  } else if (membro == "DESCRIPTION" && n.c == 0) {
    saida = ValorScript::Texto(estado.errDescricao);
  } else if (membro == "SOURCE" && n.c == 0) {
    saida = ValorScript::Texto(estado.errOrigem);
  } else if (membro == "CLEAR" && n.c == 0) {
    estado.errNumero = 0;
    estado.errDescricao.clear();
    estado.errOrigem.clear();
    saida = ValorScript();
  } else if (membro == "RAISE" && n.c >= 1 && n.c <= 5) {
    int32_t numero;
    if (int e = ConverteParaLongo(Deref(a[0]), numero)) return Falha(e);
    if (numero <= 0 || numero > 65535) return Falha(E::kChamadaInvalida);
    // Raise fills in the pending error and fails like any other statement, so Bloco and Retoma
    // treat it as a runtime error. Source and description given by the script replace the
    // defaults, an Empty one is skipped, and a blank source is filled in by RegistraErr.
    erro = numero;
    descricao = DescricaoErroScript(numero);
    origem.clear();
    if (n.c >= 2 && !a[1].EVazio()) ConverteParaTexto(Deref(a[1]), origem);
    if (n.c >= 3 && !a[2].EVazio()) ConverteParaTexto(Deref(a[2]), descricao);
    return false;
  } else if (membro == "HELPFILE" || membro == "HELPCONTEXT") {
    saida = ValorScript();
  } else {
    return Falha(E::kSemPropriedade);
  }
  return true;
}

// ---- variables ----

ValorScript* MaquinaScript::Endereco(const ProgramaScript& p, int32_t no, QuadroScript& q) {
  const NoScript& n = p.nos[static_cast<size_t>(no)];
  // Null here means "not addressable" and sets no error: the name has indices or argument
  // parentheses, is constant, or names a function. Callers then fall back to evaluating it or
  // report their own error.
  if (n.c != 0 || (n.marcas & kComArgumentos)) return nullptr;
  if (n.tipo == TipoNoScript::Local) {
    if (q.funcao && q.funcao->constante[static_cast<size_t>(n.a)]) return nullptr;
    return &Deref(q.locais[n.a]);
  }
  if (n.tipo != TipoNoScript::Livre) return nullptr;
  const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
  if (GlobalScript* g = Global(nome)) {
    if (g->funcao >= 0 || g->constante) return nullptr;
    return &g->valor;
  }
  if (q.dinamico)
    if (ValorScript* v = LocalDinamico(q, nome.maiusculo)) return v;
  if (nome.embutida >= 0) return nullptr;
  if (n.d >= 0) return &Deref(q.locais[n.d]);
  // ChamaNo then evaluates the argument by value, and that is what reports the undefined variable.
  if (p.explicito) return nullptr;
  // A ByRef argument that names nothing yet declares a module variable.
  GlobalScript& nova = estado.globais.Cria(nome.maiusculo, nome.hash);
  return &nova.valor;
}

ValorScript* MaquinaScript::VariavelIndexada(const ProgramaScript& p, const NoScript& n,
                                            QuadroScript& q) {
  // Looks names up like Endereco but creates nothing, since a new variable would hold no array to
  // index.
  if (n.tipo == TipoNoScript::Local) return &Deref(q.locais[n.a]);
  if (n.tipo != TipoNoScript::Livre) return nullptr;
  const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
  if (GlobalScript* g = Global(nome)) return g->funcao >= 0 ? nullptr : &g->valor;
  if (q.dinamico)
    if (ValorScript* v = LocalDinamico(q, nome.maiusculo)) return v;
  if (nome.embutida >= 0 || n.d < 0) return nullptr;
  return &Deref(q.locais[n.d]);
}

// The caller must keep matriz for as long as it uses the pointer, because it shares ownership of
// the array that holds the element. For a(1)(2) the recursion finds a(1), which must itself be an
// array, and matriz ends up holding that inner array.
ValorScript* MaquinaScript::EnderecoElemento(const ProgramaScript& p, int32_t no, QuadroScript& q,
                                             ValorScript& matriz) {
  const NoScript& n = p.nos[static_cast<size_t>(no)];
  ValorScript* base = nullptr;
  ValorScript externa;  // the array holding `base`, kept alive meanwhile
  if (n.tipo == TipoNoScript::Indice) {
    base = EnderecoElemento(p, n.d, q, externa);
    if (!base) return nullptr;
    // Its indices have run: an element that is no array is an error here.
    if (!base->EMatriz()) {
      Falha(E::kTiposIncompativeis);
      return nullptr;
    }
  } else if (n.c > 0) {
    base = VariavelIndexada(p, n, q);
    if (!base || !base->EMatriz()) return nullptr;
  } else {
    return nullptr;
  }
  matriz = *base;
  return Elemento(p, n, q, matriz);
}

bool MaquinaScript::Atribui(const ProgramaScript& p, int32_t alvo, QuadroScript& q,
                            const ValorScript& v, bool declarando) {
  const NoScript& n = p.nos[static_cast<size_t>(alvo)];
  ValorScript* destino = nullptr;
  switch (n.tipo) {
    case TipoNoScript::Indice: {
      ValorScript matriz;
      ValorScript* e = EnderecoElemento(p, alvo, q, matriz);
      // Null without an error means the base is not an array variable, as in an index applied to a
      // function's result.
      if (!e) return erro ? false : Falha(E::kTiposIncompativeis);
      return Copia(v, *e);
    }
    case TipoNoScript::Local:
      if (!declarando && q.funcao && q.funcao->constante[static_cast<size_t>(n.a)])
        return Falha(E::kAtribuicaoInvalida);
      destino = &Deref(q.locais[n.a]);
      break;
    case TipoNoScript::Livre: {
      const NomeScript& nome = p.nomes[static_cast<size_t>(n.a)];
      // Const and ReDim pass declarando, which gets past the checks for constants, built-in names
      // and explicit declaration. A global that holds a function is refused in both cases.
      if (GlobalScript* g = Global(nome)) {
        if (g->funcao >= 0 || (g->constante && !declarando)) return Falha(E::kAtribuicaoInvalida);
        destino = &g->valor;
      } else if (ValorScript* d = q.dinamico ? LocalDinamico(q, nome.maiusculo) : nullptr) {
        destino = d;
      } else if (nome.embutida >= 0 && !declarando) {
        return Falha(E::kAtribuicaoInvalida);
      } else if (p.explicito && !declarando) {
        return Falha(E::kVariavelIndefinida);
      } else if (n.d >= 0) {
        destino = &Deref(q.locais[n.d]);
      } else {
        // An indexed store does not create a variable, as there would be no array to store into.
        if (n.c > 0) return Falha(E::kTiposIncompativeis);
        GlobalScript& g2 = estado.globais.Cria(nome.maiusculo, nome.hash);
        if (nome.embutida >= 0) ++estado.sombreiaEmbutidas;
        destino = &g2.valor;
      }
      break;
    }
    case TipoNoScript::Membro: {
      const NoScript& obj = p.nos[static_cast<size_t>(n.d)];
      const bool eErr = obj.tipo == TipoNoScript::Livre &&
                        p.nomes[static_cast<size_t>(obj.a)].embutida ==
                            static_cast<int16_t>(EmbutidaScript::Err);
      if (!eErr) return Falha(E::kObjetoNecessario);
      const std::string& membro = p.nomes[static_cast<size_t>(n.a)].maiusculo;
      if (membro == "NUMBER") {
        int32_t numero;
        if (int e = ConverteParaLongo(Deref(const_cast<ValorScript&>(v)), numero)) return Falha(e);
        estado.errNumero = numero;
      } else if (membro == "DESCRIPTION") {
        if (int e = ConverteParaTexto(v, estado.errDescricao)) return Falha(e);
      } else if (membro == "SOURCE") {
        if (int e = ConverteParaTexto(v, estado.errOrigem)) return Falha(e);
      } else {
        return Falha(E::kSemPropriedade);
      }
      return true;
    }
    default: return Falha(E::kAtribuicaoInvalida);
  }
  if (n.c > 0) {
    ValorScript* e = Elemento(p, n, q, *destino);
    if (!e) return false;
    return Copia(v, *e);
  }
  // A fixed array can be replaced as a whole only by a declaration. One with borrowed elements
  // cannot be replaced even then, as references into it would be left dangling.
  if (destino->EMatriz() &&
      ((destino->Matriz()->fixa && !declarando) || destino->Matriz()->emprestimos > 0))
    return Falha(E::kMatrizFixa);
  return Copia(v, *destino);
}

// ---- module code ----

bool MaquinaScript::ExecutaModulo(const std::shared_ptr<const ProgramaScript>& p,
                                  QuadroScript* dinamico) {
  // All functions are registered before any module code runs, so code can call a function defined
  // further down. A name defined twice ends with the later definition, and it replaces any
  // variable of that name.
  for (size_t k = 0; k < p->funcoes.size(); ++k) {
    const FuncaoScript& f = p->funcoes[k];
    GlobalScript* g = estado.globais.Busca(f.chave.maiusculo, f.chave.hash);
    if (!g) {
      g = &estado.globais.Cria(f.chave.maiusculo, f.chave.hash);
      if (f.chave.embutida >= 0) ++estado.sombreiaEmbutidas;
    }
    g->valor = ValorScript();
    // The index in funcao has meaning only within this program, so the two are set together.
    // Sharing ownership keeps the tree alive after the caller lets go of it.
    g->programa = p;
    g->funcao = static_cast<int32_t>(k);
    g->constante = false;
  }
  if (p->modulo.empty()) return true;
  QuadroScript q;
  q.programa = p.get();
  q.dinamico = dinamico;
  if (dinamico) {
    // Execute sees the caller's locals and its error handling.
    q.retoma = dinamico->retoma;
  }
  if (!PilhaFolgada()) return false;
  return Bloco(*p, p->modulo, q) != FluxoScript::Falha;
}

}  // namespace qv
