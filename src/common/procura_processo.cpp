#include "common/procura_processo.h"

#include "platform/processos.h"

#include <algorithm>

namespace qv {
namespace {

// More rounds than processes a user plausibly runs of one program; a program
// that respawns itself faster than it is ended cannot hold the caller longer.
constexpr int kMaxRodadasFechamento = 1000;

bool MesmoNome(std::string_view a, std::string_view b) {
  if (a.size() != b.size() || a.empty()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = char(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

pid_t ProcuraProcessoExato(std::string_view nome) {
  if (nome.empty()) return 0;
  for (const InfoProcesso& p : ListaProcessos())
    if (MesmoNome(p.nome, nome) || MesmoNome(p.nomeArgv0, nome)) return p.pid;
  return 0;
}

pid_t ProcuraProcesso(std::string_view nome) {
  const std::vector<InfoProcesso> lista = ListaProcessos();
  const size_t limite = std::min(lista.size(), static_cast<size_t>(kMaxProcessosProcurados));
  for (size_t i = 0; i < limite; ++i)
    if (ProcessoCasaNome(lista[i], nome)) return lista[i].pid;
  return 0;
}

int ContaProcessos(std::string_view nome) {
  const std::vector<InfoProcesso> lista = ListaProcessos();
  return static_cast<int>(std::count_if(lista.begin(), lista.end(), [&](const InfoProcesso& p) {
    return ProcessoCasaNome(p, nome);
  }));
}

bool FechaProcesso(pid_t pid) {
  if (pid <= 0) return false;
  return TerminaProcesso(pid);
}

void FechaPrograma(std::string_view nome) {
  if (nome.empty()) return;
  for (int rodada = 0; rodada < kMaxRodadasFechamento; ++rodada) {
    const pid_t pid = ProcuraProcesso(nome);
    if (pid == 0 || !FechaProcesso(pid)) return;
  }
}

void FechaFeeder() { FechaPrograma("zqfeeder.exe"); }

}  // namespace qv
