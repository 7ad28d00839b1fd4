#include "menus/chave_conexao.h"

#include "common/sessao.h"
#include "platform/textos.h"

#include <memory>
#include <set>

namespace qv {

namespace {

// An off-line run asked for from an event and not done yet: a second lost
// session reported meanwhile joins it.
bool& OfflinePendente() {
  static bool pendente = false;
  return pendente;
}

// Set while the step waits; a step dropped unrun (its switch gone before
// the event loop came back) leaves no off-line run pending either.
struct OfflineAdiado {
  OfflineAdiado() { OfflinePendente() = true; }
  ~OfflineAdiado() {
    if (!rodou) OfflinePendente() = false;
  }
  bool rodou = false;
};

void AdiaOffline(ProcessoConexao& processo) {
  if (OfflinePendente()) return;
  auto adiado = std::make_shared<OfflineAdiado>();
  processo.Adia([&processo, adiado] {
    adiado->rodou = true;
    OfflinePendente() = false;
    processo.Desconecta();
  });
}

}  // namespace

std::string_view LegendaDoModo(std::string_view modoTeste) {
  return modoTeste == "Teste" ? kLegendaConectar : kLegendaDesconectar;
}

CaminhoConexao mnuConectar_Click(ProcessoConexao& processo) {
  if (SessaoAtual().Descon[0]) {
    if (OfflinePendente()) return CaminhoConexao::Nada;
    AdiaOffline(processo);
    return CaminhoConexao::Offline;
  }
  if (processo.Indicador() != kLegendaDesconectar) {
    if (!processo.Pergunta("Esta ação fechará esta janela do\r\nQuorvex.\r\n\r\nDeseja continuar?",
                           "Conectar (ON-LINE)"))
      return CaminhoConexao::Nada;
    processo.Adia([&processo] { processo.Reconecta(); });
    return CaminhoConexao::Online;
  }
  if (!processo.Pergunta("Esta ação desconectará o Quorvex.\r\n\r\nDeseja continuar?", "Desconectar (OFF-LINE)"))
    return CaminhoConexao::Nada;
  if (OfflinePendente()) return CaminhoConexao::Nada;
  AdiaOffline(processo);
  return CaminhoConexao::Offline;
}

PeriodosOffline CalculaPeriodosOffline(bool mostraIntraday, const std::string& intervaloAtual,
                                       const std::string& simbolo,
                                       const std::vector<std::pair<std::string, std::string>>& graficos) {
  PeriodosOffline r;
  r.intraday = mostraIntraday;
  // Settings keys are matched without regard to case, as the store names them.
  std::set<std::string> chaves;
  for (const auto& [chave, valor] : graficos) chaves.insert(MinusculasAscii(chave));
  const std::string prefixo = MinusculasAscii(simbolo) + "-intraday";
  for (int i = 1; i <= 120; ++i) {
    if (!chaves.count(prefixo + std::to_string(i))) continue;
    r.intraday = true;
    r.intervalos.push_back(std::to_string(i));
  }
  if (mostraIntraday && !intervaloAtual.empty()) r.intervaloMantido = intervaloAtual;
  return r;
}

}  // namespace qv
