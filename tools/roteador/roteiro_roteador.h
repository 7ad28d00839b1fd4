#pragma once
// What a test tells the router stand-in to answer, order by order, and the
// signal robots' order records it reads from the settings store.
//
// A script is text, one line per order in the order the orders arrive (the
// last line serves every further order; "#" starts a comment line). A line
// is a run of steps separated by blanks, carried out in order:
//   ok          acknowledges: EnvioOrdemRbt "OK", the order's number under
//               RoboGrafico\<key>\OK and Status "0" (open)
//   nok         the acknowledgement is not "OK" (the router failed to pass
//               the order on)
//   <code>      writes Status <code>; for "3" and "4" also the price in
//               hundredths (GetExec) and the executed quantity (GetExecQt)
//               under the code and the time (GetExecHr\Hora); "4" fills
//               what is left, "3:<q>" brings the executed quantity to q.
//               Any other text is written as it stands (an unknown code).
//   +<ms>       waits that many milliseconds before the next step, while
//               other orders and messages are answered (a late answer)
//   dup         does the previous step again (a duplicated answer)
//   lixo        writes bytes that are no answer into the order's status,
//               price and quantity
//   silencio    nothing more for this order
//   fecha       the router ends at once (an early close)
// The steps before the first wait run while the router handles the notice,
// so an acknowledgement is in the store before the sender's next look.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct PassoRoteiro {
  enum class Tipo { Ok, Nok, Status, Espera, Duplica, Lixo, Silencio, Fecha };
  Tipo tipo = Tipo::Ok;
  std::string codigo;  // Status: the code written
  int64_t qtde = -1;   // Status "3:<q>": the executed quantity; -1 all that is left
  int64_t ms = 0;      // Espera
};
using LinhaRoteiro = std::vector<PassoRoteiro>;

struct RoteiroLido {
  std::vector<LinhaRoteiro> linhas;
  std::string erro;  // empty when read; else the first bad step and its line
};

RoteiroLido LeRoteiro(std::string_view texto);

// One robot order record: "VENDA " or "COMPRA ", the authorisation digest,
// a blank and the symbol; "Preço: " hundredths; "Qtde: " quantity; "Auto: "
// the order key directly followed by "Nome: " and the robot's name; lines
// split by CR LF.
struct RegistroRobo {
  bool venda = false;
  std::string chave, simbolo, chaveOrdem, nome;
  int64_t preco = 0, qtde = 0;
};
struct RegistroRoboLido {
  std::optional<RegistroRobo> registro;
  std::string erro;  // the first bad spot when not read
};
RegistroRoboLido LeRegistroRobo(std::string_view texto);

// An order being answered: its key and number, what was ordered, and the
// steps still to run.
struct OrdemRoteada {
  std::string chaveOrdem, numero;
  int64_t preco = 0, qtde = 0, executada = 0;
  std::deque<PassoRoteiro> passos;
  std::optional<PassoRoteiro> ultimo;
  int64_t prontaEm = 0;  // the clock (ms) at which the next step may run
};

// Runs the script's steps into the settings store, on a clock of
// milliseconds the caller gives.
class AtendeRoteiro {
 public:
  explicit AtendeRoteiro(std::vector<LinhaRoteiro> linhas) : linhas_(std::move(linhas)) {}
  // A new order: takes the next script line (the default "ok 4" without a
  // script) and runs its steps up to the first wait.
  void Nova(const std::string& chaveOrdem, const std::string& numero, int64_t preco, int64_t qtde, int64_t agora);
  // Runs every step that is due; returns false once a step asked the router
  // to close.
  bool Avanca(int64_t agora);
  // Milliseconds until the next step is due; -1 when nothing waits.
  int64_t ProximaEspera(int64_t agora) const;

 private:
  bool Executa(OrdemRoteada& o, const PassoRoteiro& p, int64_t agora);
  std::vector<LinhaRoteiro> linhas_;
  size_t usadas_ = 0;
  std::vector<OrdemRoteada> ordens_;
  bool fecha_ = false;
};

// The number the router gives its n-th order of the run (from 1).
std::string NumeroOrdemRoteador(int n);

}  // namespace qv
