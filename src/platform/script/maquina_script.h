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
  std::shared_ptr<CacheScript> cache;
  TabelaGlobaisScript globais;
  int sombreiaEmbutidas = 0;  // globals named like a built-in
  int errNumero = 0;
  std::string errDescricao, errOrigem;
  std::function<int(const std::string&, int, const std::string&)> caixa;
  int64_t limitePassos = kLimitePassosScript;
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

class MaquinaScript {
 public:
  explicit MaquinaScript(ContextoScript::Estado& estado);
  ~MaquinaScript();

  ContextoScript::Estado& estado;
  int64_t passos = 0;
  int chamadas = 0;
  char* baseStack;
  int erro = 0;
  std::string descricao;
  bool fatal = false;
  QuadroScript* quadro = nullptr;  // the frame of the running statement

  bool Falha(int numero);
  bool Fatal(int numero);
  bool Passo(int64_t n = 1) {
    passos += n;
    return passos <= estado.limitePassos || Fatal(kPassosEsgotados);
  }
  // Charges an allocation of `bytes` to the budget.
  bool Aloca(size_t bytes) { return Passo(static_cast<int64_t>(bytes / 16)); }
  bool PilhaFolgada();

  bool Avalia(const ProgramaScript& p, int32_t no, QuadroScript& q, ValorScript& saida);
  FluxoScript Bloco(const ProgramaScript& p, const std::vector<int32_t>& corpo, QuadroScript& q);
  // Runs module code (AdicionaCodigo, ExecuteGlobal, Execute).
  bool ExecutaModulo(const std::shared_ptr<const ProgramaScript>& p, QuadroScript* dinamico);
  bool ChamaUsuario(const ProgramaScript& fp, const FuncaoScript& f, const ValorScript* args,
                    int nArgs, ValorScript* const* refs, ValorScript& saida);
  void RegistraErr();

  static constexpr int kPassosEsgotados = 32767;

 private:
  FluxoScript Instr(const ProgramaScript& p, const InstrScript& i, QuadroScript& q);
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

}  // namespace qv
