#pragma once
// Inside the interpreter: the module state of a context and the machine that
// runs one public call. Only the script folder includes this header.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/contexto_script.h"
#include "platform/script/programa_script.h"

namespace qv {

struct GlobalScript {
  std::string nome;  // upper case
  uint64_t hash = 0;
  ValorScript valor;
  std::shared_ptr<const ProgramaScript> programa;  // a function: its program
  int32_t funcao = -1;
  bool constante = false;
};

// The module's names: open addressing over the hashes the programs carry,
// entries in a deque so their addresses stay put while code runs.
class TabelaGlobaisScript {
 public:
  GlobalScript* Busca(const std::string& nome, uint64_t hash);
  GlobalScript& Cria(const std::string& nome, uint64_t hash);
  void Limpa();
  size_t Tamanho() const { return itens_.size(); }

 private:
  void Redimensiona(size_t n);
  std::deque<GlobalScript> itens_;
  std::vector<int32_t> baldes_;
};

struct ContextoScript::Estado {
  const Relogio* relogio = nullptr;  // the context's clock (Now, Date, Time, Timer, Randomize)
  std::shared_ptr<CacheScript> cache;
  TabelaGlobaisScript globais;
  int sombreiaEmbutidas = 0;  // globals named like a built-in
  int errNumero = 0;
  std::string errDescricao, errOrigem;
  std::function<int(const std::string&, int, const std::string&)> caixa;
  int64_t limitePassos = kLimitePassosScript;
  bool temPrazo = false;
  std::chrono::steady_clock::time_point prazo;
  bool prazoEsgotado = false;
  uint32_t semente = 0x50000;  // Rnd
  double ultimoRnd = 0;
  class MaquinaScript* maquina = nullptr;  // the call running now
};

struct QuadroScript {
  ValorScript* locais = nullptr;
  const FuncaoScript* funcao = nullptr;
  const ProgramaScript* programa = nullptr;
  bool retoma = false;                 // On Error Resume Next
  QuadroScript* dinamico = nullptr;    // Eval/Execute: the frame whose locals it sees
};

enum class FluxoScript : uint8_t { Segue, SaiFaca, SaiPara, SaiFuncao, Falha };

// A string or array bigger than this is refused (error 7), and every
// allocation is charged to the step budget by its size.
constexpr size_t kMaiorTextoScript = 16u << 20;
constexpr size_t kMaiorMatrizScript = 1u << 22;
// What one public call may allocate in all (texts, arrays, the copies
// assigning an array makes): beyond it the call ends with error 7, even
// under On Error Resume Next.
constexpr size_t kMemoriaScript = 32u << 20;
// Bytes read, written or allocated per step of the budget: a step is about
// the time of a simple statement, so a call that copies, scans or compares
// long texts and arrays ends as soon as one that loops.
constexpr size_t kBytesPorPasso = 256;
// How deeply arrays may nest inside arrays.
constexpr int kAninhamentoMatrizScript = 64;

class MaquinaScript {
 public:
  explicit MaquinaScript(ContextoScript::Estado& estado);
  ~MaquinaScript();

  ContextoScript::Estado& estado;
  int64_t passos = 0;
  size_t memoria = 0;  // bytes allocated by this call
  int chamadas = 0;
  char* baseStack;
  char* limiteStack;  // a check below this address ends the call (error 28)
  int erro = 0;
  std::string descricao;
  std::string origem;  // Err.Source of the error being raised (empty: the engine's)
  bool fatal = false;
  QuadroScript* quadro = nullptr;  // the frame of the running statement

  bool Falha(int numero);
  bool Fatal(int numero);
  bool Passo(int64_t n = 1) {
    passos += n;
    if (passos > estado.limitePassos) return Fatal(kPassosEsgotados);
    return !estado.temPrazo || passos < proximaHora_ || DentroDoPrazo();
  }
  // Charges an allocation of `bytes` to the budget and to the call's memory.
  bool Aloca(size_t bytes) {
    memoria += bytes;
    if (memoria > kMemoriaScript) return Fatal(erro_script::kMemoria);
    return Passo(static_cast<int64_t>(bytes / kBytesPorPasso));
  }
  // Charges reading `bytes` of text.
  bool Le(size_t bytes) {
    return bytes < kBytesPorPasso || Passo(static_cast<int64_t>(bytes / kBytesPorPasso));
  }
  // The copy assignment makes (arrays are values: the copy owns its
  // elements), charged by the elements it copies.
  bool Copia(const ValorScript& v, ValorScript& destino);
  bool PilhaFolgada();
  // Charges the characters an operation reads from its text operands
  // (comparing or joining two long texts is work a single step does not
  // cover).
  bool CobraOperandos(const ValorScript& a, const ValorScript& b) {
    size_t n = 0;
    if (a.ETexto()) n += a.Texto().size();
    if (b.ETexto()) n += b.Texto().size();
    return Le(n);
  }

  bool Avalia(const ProgramaScript& p, int32_t no, QuadroScript& q, ValorScript& saida);
  bool AvaliaCadeia(const ProgramaScript& p, int32_t no, QuadroScript& q, ValorScript& saida);
  FluxoScript Bloco(const ProgramaScript& p, const std::vector<int32_t>& corpo, QuadroScript& q);
  // Runs module code (AdicionaCodigo, ExecuteGlobal, Execute).
  bool ExecutaModulo(const std::shared_ptr<const ProgramaScript>& p, QuadroScript* dinamico);
  bool ChamaUsuario(const ProgramaScript& fp, const FuncaoScript& f, const ValorScript* args,
                    int nArgs, ValorScript* const* refs, ValorScript& saida);
  void RegistraErr();

  static constexpr int kPassosEsgotados = 32767;
  // Steps between two readings of the clock against the context's deadline.
  static constexpr int64_t kPassosEntreHoras = 2048;

 private:
  // Reads the clock; false (the call ended) past the deadline.
  bool DentroDoPrazo();
  int64_t proximaHora_ = 0;  // the first step reads the clock

  FluxoScript Instr(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  // The statements of Instr that hold a loop or declarations.
  FluxoScript InstrPara(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  FluxoScript InstrParaCada(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  FluxoScript InstrFaca(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  FluxoScript InstrSeleciona(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  FluxoScript InstrDim(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  FluxoScript InstrReDim(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
  FluxoScript Retoma(QuadroScript& q);
  bool AvaliaLivre(const ProgramaScript& p, const NoScript& n, QuadroScript& q, ValorScript& saida,
                   bool comoInstrucao);
  bool AvaliaMembro(const ProgramaScript& p, const NoScript& n, QuadroScript& q, ValorScript& saida);
  bool ChamaNo(const ProgramaScript& p, const NoScript& n, QuadroScript& q,
               const ProgramaScript& fp, const FuncaoScript& f, ValorScript& saida);
  bool ChamaEmbutida(const ProgramaScript& p, const NoScript& n, QuadroScript& q, int16_t id,
                     ValorScript& saida);
  bool Indexa(const ProgramaScript& p, const NoScript& n, QuadroScript& q, const ValorScript& base,
              ValorScript& saida);
  ValorScript* Elemento(const ProgramaScript& p, const NoScript& n, QuadroScript& q, ValorScript& base);
  ValorScript* Endereco(const ProgramaScript& p, int32_t no, QuadroScript& q);
  // The variable an indexed name refers to (not a function or built-in).
  ValorScript* VariavelIndexada(const ProgramaScript& p, const NoScript& n, QuadroScript& q);
  // The element an indexed variable or a(0)(1) designates; `matriz` holds
  // the array it lives in. Null when the node designates no element (the
  // caller evaluates it instead) or on an error (erro set).
  ValorScript* EnderecoElemento(const ProgramaScript& p, int32_t no, QuadroScript& q,
                                ValorScript& matriz);
  ValorScript* LocalDinamico(QuadroScript& q, const std::string& nome);
  bool Atribui(const ProgramaScript& p, int32_t alvo, QuadroScript& q, const ValorScript& v,
               bool declarando = false);
  bool Condicao(const ProgramaScript& p, int32_t no, QuadroScript& q, bool& saida);
  bool NovaMatriz(const ProgramaScript& p, const DeclaracaoScript& d, QuadroScript& q,
                  ValorScript& saida, bool fixa);
  GlobalScript* Global(const NomeScript& nome) {
    return estado.globais.Busca(nome.maiusculo, nome.hash);
  }

  MaquinaScript* anterior_;
};

// Runs built-in `id` over evaluated arguments (ByRef does not apply).
int ExecutaEmbutidaScript(MaquinaScript& m, int16_t id, ValorScript* args, int n,
                          ValorScript& saida);

// Asks the system for the calling thread's stack ahead of its first script
// (on the main thread the answer reads the process's memory map); kept for
// the thread, as the first script would keep it.
void PreparaPilhaScript();

}  // namespace qv
