#include "app/instancias.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/numeros.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/execucao.h"
#include "platform/processos.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/file.h>
#include <unistd.h>

namespace qv {
namespace {

constexpr int kMaiorJanela = 99;

std::string& ProgramaDefinido() {
  static std::string caminho;
  return caminho;
}

double& Marca() {
  static double marca = 0;
  return marca;
}

std::optional<int> NumeroJanela(std::string_view texto) {
  auto n = LeInteiro(texto);
  if (!n || *n < 1 || *n > kMaiorJanela) return std::nullopt;
  return static_cast<int>(*n);
}

// Serialises the choice of window numbers among all our processes: the
// number is read, chosen and claimed while the lock is held. The lock lives
// beside the settings store it guards and is released when its holder ends,
// however it ends.
class TravaJanelas {
 public:
  TravaJanelas() {
    const std::string caminho = ArquivoConfig() + ".janelas.lock";
    fd_ = ::open(caminho.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        ::close(fd_);
        fd_ = -1;
        return;
      }
    }
  }
  ~TravaJanelas() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  TravaJanelas(const TravaJanelas&) = delete;
  TravaJanelas& operator=(const TravaJanelas&) = delete;
  bool Obtida() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Numbers in use: live heartbeats and claims still within their time.
std::set<int> NumerosEmUso(const Relogio& relogio) {
  std::set<int> uso;
  for (int n : JanelasVivas()) uso.insert(n);
  const int64_t agora = SegundosDesdeEpoca(relogio.Agora());
  for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoJanelaReserva)) {
    auto n = NumeroJanela(chave);
    auto quando = LeInteiro(valor);
    // A claim stamped in the future (a clock set back) is taken as fresh
    // only within the same bound.
    if (n && quando && std::llabs(agora - *quando) < kSegundosReserva) uso.insert(*n);
  }
  return uso;
}

bool GravaReserva(const Relogio& relogio, int n) {
  return GravaConfig(kAplicacao, kSecaoJanelaReserva, std::to_string(n),
                     std::to_string(SegundosDesdeEpoca(relogio.Agora())));
}

}  // namespace

int LeMaiorInstancia() { return LeMaiorInstancia(ListaProcessos()); }

int LeMaiorInstancia(const std::vector<InfoProcesso>& processos) {
  // ProcessoCasaNome for every window number, each process's two names
  // folded once rather than once per number.
  std::vector<std::string> nomes;
  for (const InfoProcesso& p : processos) {
    nomes.push_back(NomeDeBusca(p.nome));
    if (!p.nomeArgv0.empty()) nomes.push_back(NomeDeBusca(p.nomeArgv0));
  }
  int resultado = 1;
  for (int n = 2; n <= kMaiorJanela; ++n) {
    const std::string procurado = MaiusculasAscii(NomeProcessoJanela(n) + ".exe");
    if (std::any_of(nomes.begin(), nomes.end(),
                    [&](const std::string& nome) { return nome.find(procurado) != std::string::npos; }))
      resultado = n;
  }
  return resultado;
}

std::string ProgramaJanelas() {
  if (!ProgramaDefinido().empty()) return ProgramaDefinido();
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

void DefineProgramaJanelas(std::string caminho) { ProgramaDefinido() = std::move(caminho); }

std::string NomeProcessoJanela(int n) { return n < 2 ? "borvel" : "borvel_" + std::to_string(n); }

pid_t AbreInstancia(const std::string& argumento, int n) {
  const std::string programa = ProgramaJanelas();
  if (programa.empty()) return 0;
  std::vector<std::string> args;
  if (!argumento.empty()) args.push_back(argumento);
  return IniciaPrograma(programa, args, {}, NomeProcessoJanela(n));
}

double MarcaPassoAbertura() { return Marca(); }
void DefineMarcaPassoAbertura(double milissegundos) { Marca() = milissegundos; }

double MilissegundosDoDia(const Relogio& relogio) { return std::round(relogio.SegundosDesdeMeiaNoite() * 1000.0); }

namespace {

// Steps published inside a JuntaProgresso, not written yet.
struct ProgressoPendente {
  int escopos = 0;
  std::vector<ValorConfig> lote;
  double desde = 0;  // time of day in ms of the oldest step of the batch
};

ProgressoPendente& Pendente() {
  static ProgressoPendente p;
  return p;
}

// A batch older than this is written at the next step: an opener polling
// the percentage never sees one much staler than a step.
constexpr double kJuntaProgressoMs = 50;

}  // namespace

void GravaProgressoJunto() {
  ProgressoPendente& p = Pendente();
  if (p.lote.empty()) return;
  std::vector<ValorConfig> lote = std::move(p.lote);
  p.lote.clear();
  GravaConfigLote(kAplicacao, lote);
}

JuntaProgresso::JuntaProgresso() { ++Pendente().escopos; }

JuntaProgresso::~JuntaProgresso() {
  if (--Pendente().escopos == 0) GravaProgressoJunto();
}

void ProgressoAbertura(const Relogio& relogio, const std::string& chave, const std::string& passo) {
  const double agora = MilissegundosDoDia(relogio);
  const std::string decorrido = std::to_string(static_cast<long long>(std::llround(agora - Marca())));
  Marca() = agora;
  std::vector<ValorConfig> valores;
  if (passo.find('.') != std::string::npos) {
    valores.push_back({std::string(kSecaoTelaAbreStep), chave + "-0" + passo + "%", decorrido, {}});
  } else {
    // The percentage and its time are one step: one write, or neither (a
    // step without a key names no percentage).
    if (chave.empty()) return;
    const std::string preenchido = "00" + passo;
    valores.push_back({std::string(kSecaoTelaAbrePerc), chave, passo, {}});
    valores.push_back({std::string(kSecaoTelaAbreStep),
                       chave + "-" + preenchido.substr(preenchido.size() - 3) + "%", decorrido, {}});
  }
  ProgressoPendente& p = Pendente();
  if (p.escopos == 0) {
    GravaConfigLote(kAplicacao, valores);
    return;
  }
  if (p.lote.empty()) p.desde = agora;
  for (ValorConfig& v : valores) p.lote.push_back(std::move(v));
  // The last step is written at once: what follows it ends the opening.
  if (passo == "100" || agora - p.desde >= kJuntaProgressoMs) GravaProgressoJunto();
}

long long CarimboAgora(const Relogio& relogio) {
  return std::llround(relogio.SegundosDesdeMeiaNoite() * 100.0) % kCentesimosDia;
}

std::optional<long long> LeCarimbo(std::string_view texto) {
  if (texto.empty() || texto.size() > 7) return std::nullopt;
  long long v = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v >= kCentesimosDia) return std::nullopt;
  return v;
}

double IdadeCarimbo(const Relogio& relogio, long long carimbo) {
  long long d = (CarimboAgora(relogio) - carimbo) % kCentesimosDia;
  if (d < 0) d += kCentesimosDia;
  // A stamp up to a minute ahead of this clock (another process rounding a
  // moment later, a clock nudged back) is taken as just written.
  if (d > kCentesimosDia - 6000) d = 0;
  return static_cast<double>(d) / 100.0;
}

std::optional<double> IdadeBatimento(const Relogio& relogio, int n) {
  auto c = LeCarimbo(LeConfig(kAplicacao, kSecaoGrafAbert, std::to_string(n)));
  if (!c) return std::nullopt;
  return IdadeCarimbo(relogio, *c);
}

void GravaBatimento(const Relogio& relogio, int n) {
  const long long centesimos = CarimboAgora(relogio);
  const std::string chave = std::to_string(n);
  GravaConfig(kAplicacao, kSecaoGrafAbertPid, chave, MarcaProcesso(::getpid()));
  GravaConfig(kAplicacao, kSecaoGrafAbert, chave, std::to_string(centesimos));
  ApagaConfig(kAplicacao, kSecaoJanelaReserva, chave);
}

void ApagaBatimento(int n) {
  const std::string chave = std::to_string(n);
  ApagaConfig(kAplicacao, kSecaoGrafAbert, chave);
  ApagaConfig(kAplicacao, kSecaoGrafAbertPid, chave);
}

pid_t ProcessoDaJanela(int n, std::string* marcaLida) {
  const std::string chave = std::to_string(n);
  if (LeConfig(kAplicacao, kSecaoGrafAbert, chave).empty()) return 0;
  const std::string marca = LeConfig(kAplicacao, kSecaoGrafAbertPid, chave);
  const size_t doisPontos = marca.find(':');
  if (doisPontos == std::string::npos) return 0;
  auto pid = LeInteiro(std::string_view(marca).substr(0, doisPontos));
  if (!pid || *pid <= 0 || *pid > INT32_MAX) return 0;
  if (MarcaProcesso(static_cast<pid_t>(*pid)) != marca) return 0;
  if (marcaLida) *marcaLida = marca;
  return static_cast<pid_t>(*pid);
}

bool JanelaViva(int n) { return ProcessoDaJanela(n) != 0; }

std::vector<int> JanelasVivas() {
  std::set<int> vivas;
  for (const auto& [chave, valor] : ListaConfig(kAplicacao, kSecaoGrafAbert))
    if (auto n = NumeroJanela(chave); n && JanelaViva(*n)) vivas.insert(*n);
  return {vivas.begin(), vivas.end()};
}

int ReservaNumeroJanela(const Relogio& relogio, int minimo) {
  minimo = std::clamp(minimo, 1, kMaiorJanela);
  TravaJanelas trava;
  if (!trava.Obtida()) return 0;
  const std::set<int> uso = NumerosEmUso(relogio);
  int n = uso.empty() ? minimo : std::max(*uso.rbegin() + 1, minimo);
  if (n > kMaiorJanela) {
    n = 0;
    for (int k = minimo; k <= kMaiorJanela; ++k)
      if (!uso.count(k)) {
        n = k;
        break;
      }
    if (n == 0) return 0;
  }
  return GravaReserva(relogio, n) ? n : 0;
}

bool ReservaJanela(const Relogio& relogio, int n) {
  if (n < 1 || n > kMaiorJanela) return false;
  TravaJanelas trava;
  if (!trava.Obtida()) return false;
  if (NumerosEmUso(relogio).count(n)) return false;
  return GravaReserva(relogio, n);
}

}  // namespace qv
