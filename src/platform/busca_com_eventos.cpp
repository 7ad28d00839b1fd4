#include "platform/cliente_http.h"

#include "platform/espera_local_qt.h"

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace qv {
namespace {

// What the transfer thread and the window thread share. The window thread
// reads the figures when its queued call runs; one call at a time is queued,
// so a fast transfer does not flood the window's queue.
struct Transferencia {
  std::atomic<bool> cancela{false};
  std::atomic<bool> progressoNaFila{false};
  std::atomic<int64_t> recebidos{0}, total{-1};
};

// The transfers the local waits of this thread run, for CancelaEsperasDeRede.
std::vector<std::shared_ptr<Transferencia>>& EmEspera() {
  thread_local std::vector<std::shared_ptr<Transferencia>> lista;
  return lista;
}

// Runs `transfere` (BuscaUrl or BaixaParaArquivo with the options it is
// given) on a thread of its own while this thread runs a local wait.
template <class Transfere>
RespostaHttp ComEventos(const OpcoesHttp& opcoes, Transfere transfere) {
  auto estado = std::make_shared<Transferencia>();
  QObject destino;  // of this thread: the queued calls run here, and die with it
  QEventLoop laco;
  const std::function<bool(int64_t, int64_t)>& progresso = opcoes.progresso;

  OpcoesHttp op = opcoes;
  op.progresso = [estado, &destino, &progresso](int64_t recebidos, int64_t total) {
    estado->recebidos = recebidos;
    estado->total = total;
    if (progresso && !estado->progressoNaFila.exchange(true)) {
      QMetaObject::invokeMethod(
          &destino,
          [estado, &progresso] {
            estado->progressoNaFila = false;
            if (!estado->cancela && !progresso(estado->recebidos, estado->total)) estado->cancela = true;
          },
          Qt::QueuedConnection);
    }
    return !estado->cancela;
  };

  EmEspera().push_back(estado);
  RespostaHttp resposta;
  std::thread trabalho([&] {
    try {
      resposta = transfere(op);
    } catch (...) {
      resposta = RespostaHttp();
      resposta.erro = "falha inesperada na transferência";
    }
    // Runs once the loop below is running: a queued call is only taken
    // from inside it.
    QMetaObject::invokeMethod(&laco, [&laco] { laco.quit(); }, Qt::QueuedConnection);
  });
  RodaLacoLocal(laco);
  trabalho.join();
  auto& lista = EmEspera();
  lista.erase(std::remove(lista.begin(), lista.end(), estado), lista.end());
  return resposta;
}

}  // namespace

RespostaHttp BuscaUrlComEventos(const std::string& url, const OpcoesHttp& opcoes) {
  if (!PodeEsperarComEventos()) return BuscaUrl(url, opcoes);
  return ComEventos(opcoes, [&url](const OpcoesHttp& op) { return BuscaUrl(url, op); });
}

RespostaHttp BaixaParaArquivoComEventos(const std::string& url, const std::string& caminho, bool continuar,
                                        const OpcoesHttp& opcoes) {
  if (!PodeEsperarComEventos()) return BaixaParaArquivo(url, caminho, continuar, opcoes);
  return ComEventos(opcoes, [&](const OpcoesHttp& op) { return BaixaParaArquivo(url, caminho, continuar, op); });
}

void CancelaEsperasDeRede() {
  for (const auto& t : EmEspera()) t->cancela = true;
}

}  // namespace qv
