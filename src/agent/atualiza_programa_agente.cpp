#include "agent/atualiza_programa_agente.h"

#include "agent/atualizacao_cotacoes.h"
#include "common/chaves_config.h"
#include "data/atualizador.h"
#include "data/download.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"

namespace qv {
namespace {

class OuvinteAgente : public OuvinteDownload {
 public:
  void DLComplete() override { completo = true; }
  void DLError(const std::string& e) override { erro = e; }
  bool completo = false;
  std::string erro;
};

// The control asks the user only when it tests the connection first, which
// the agent's does not; should it ask, nobody answers.
class CaixasMudas : public Dialogos {
 public:
  RespostaMsg Mensagem(std::string_view, std::string_view, BotoesMsg b, IconeMsg, int) override {
    return RespostasDoConjunto(b).front();
  }
  std::optional<std::string> Entrada(std::string_view, std::string_view, std::string_view) override {
    return std::nullopt;
  }
  std::string AbreArquivo(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::string SalvaArquivo(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }
};

}  // namespace

void AtualizaProgramaAgente(const std::string& versaoServico, AmbienteAgente& amb, const Relogio& relogio) {
  OpcoesAtualizador o;
  o.versaoServidor = versaoServico;
  if (!LeVersao(LeConfig(kAplicacao, kSecaoPref, "Versao"), o.versaoAtual)) return;
  const std::string pasta = PastaExecutavel();
  if (pasta.empty()) return;
  o.executavel = pasta + "/borvel";
  EtapasAtualizacao etapas(o);
  if (!etapas.Verifica()) {
    const ResultadoAtualizacao& r = etapas.Resultado();
    if (r.fim != FimAtualizacao::NaoDevida)
      amb.Registra("atualização do programa para a versão " + versaoServico + " não feita" +
                   (r.detalhe.empty() ? std::string() : ": " + r.detalhe));
    return;
  }
  amb.Registra("atualizando o programa para a versão " + versaoServico);
  OuvinteAgente ouvinte;
  CaixasMudas caixas;
  ControleDownload dl(ouvinte, caixas, relogio);
  etapas.PreparaDownload(dl);
  dl.GetFileInformation();
  dl.Download();
  if (!ouvinte.completo) {
    etapas.FalhouDownload(ouvinte.erro.empty() ? "download interrompido" : ouvinte.erro);
  } else if (etapas.ConfereArquivo()) {
    etapas.Instala();
  }
  const ResultadoAtualizacao& r = etapas.Resultado();
  amb.Registra("atualização do programa: " + std::string(r.fim == FimAtualizacao::Instalado ? "instalada" : "não instalada") +
               (r.detalhe.empty() ? std::string() : " (" + r.detalhe + ")"));
}

}  // namespace qv
