#include "common/envia_mensagem.h"

#include "common/arquivo_texto.h"
#include "common/consulta_grafico.h"
#include "common/entrega_sessao.h"
#include "common/procura_processo.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "platform/caminhos.h"
#include "platform/codec_ansi.h"
#include "platform/dialogos.h"
#include "platform/mensagens.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace qv {
namespace {

constexpr std::string_view kMarcaRemovida = "@.;";
constexpr std::string_view kProgramaRoteador = "rzq.exe";
// How long an order waits for the router's acknowledgement: past it the
// window goes on, and the order, which the router may still place, is never
// sent again (the user is told to check it in the router).
constexpr int kEsperaOrdemMs = 5000;

bool ExecutavelPresente(const std::string& caminho) {
  std::error_code ec;
  return std::filesystem::is_regular_file(caminho, ec) && ::access(caminho.c_str(), X_OK) == 0;
}

// The router's window is missing: say why the order does not go and, when
// the router is not even running, offer to start it on chart window 1's
// symbol. `naoEnviada` is the line that tells the user what is lost.
void OfereceRoteador(Dialogos& dialogos, std::string_view naoEnviada, GraficoConsultado& janela1) {
  if (ContaProcessos(kProgramaRoteador) > 0) {
    dialogos.Mensagem("DA Duzuve ainda não logado. Efetue o login na corretora.\r\n\r\n" +
                          std::string(naoEnviada),
                      "Falta Login - Corretora", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  const RespostaMsg resposta = dialogos.Mensagem(
      "DA Duzuve não está aberto.\r\n\r\n" + std::string(naoEnviada) +
          "\r\n\r\nDeseja abri-lo agora?",
      "Abrir DA Duzuve?", BotoesMsg::SimNao, IconeMsg::Pergunta);
  if (resposta != RespostaMsg::Sim) return;

  const std::string programa = CaminhoPrograma(std::string(kProgramaRoteador));
  // Checked here: the shell would hand a file that is not a program to the
  // desktop to open, which is not what the user agreed to.
  if (!ExecutavelPresente(programa)) {
    dialogos.Mensagem("Não foi possível encontrar o DA Duzuve (rzq.exe) na pasta do programa.",
                      "DA Duzuve não encontrado", BotoesMsg::Ok, IconeMsg::Critico);
    return;
  }
  const std::string chave = LinhaComandoRoteador(janela1.SimboloGrafico());
  if (chave.empty() || !ExecutaShell(programa, "Open", chave, 1)) {
    if (!chave.empty()) TomaEntrega(chave);
    dialogos.Mensagem("Não foi possível abrir o DA Duzuve.", "Erro ao abrir o DA Duzuve",
                      BotoesMsg::Ok, IconeMsg::Critico);
  }
}

uint32_t CodigoDados(int16_t codigo) {
  // The 16-bit code widened to the 32-bit field as a signed value.
  return static_cast<uint32_t>(static_cast<int32_t>(codigo));
}

}  // namespace

std::string EnquadraOrdem(std::string_view texto) {
  // One pass that drops every "@.;" as soon as it is complete, also one that
  // the drop itself forms ("@@.;.;"): the text that is left holds none.
  std::string enquadrado;
  enquadrado.reserve(texto.size() + kFimOrdem.size());
  for (char c : texto) {
    enquadrado.push_back(c);
    if (enquadrado.ends_with(kMarcaRemovida)) enquadrado.resize(enquadrado.size() - kMarcaRemovida.size());
  }
  enquadrado += kFimOrdem;
  return enquadrado;
}

bool EnviaMensagem(Dialogos& d, std::string_view texto, std::string_view titulo, int16_t codigo) {
  if (TextoParaAnsi(texto).size() > kMaxBytesComando) return false;
  if (titulo == kJanelaAgente && texto != "QMoff" && SessaoAtual().EstadoDados == "Bloq") {
    d.Mensagem("O Quorvex está sendo atualizado, aguarde.", "Aguarde", BotoesMsg::Ok, IconeMsg::Informacao);
    return false;
  }
  return EnviaCopyData(titulo, CodigoDados(codigo), texto) == ResultadoEnvio::Enviado;
}

bool PedeBoletaClick(Dialogos& d, GraficoConsultado& janela1) {
  const ResultadoEnvio resultado = EnviaCopyData(kJanelaRoteador, CodigoDados(kCodigoBoleta), kPedidoBoleta);
  if (resultado == ResultadoEnvio::JanelaInexistente) OfereceRoteador(d, "NENHUMA ORDEM SERÁ ENVIADA", janela1);
  return resultado == ResultadoEnvio::Enviado;
}

ResultadoEnvio EntregaOrdemRoteador(std::string_view texto) {
  const std::string enquadrado = EnquadraOrdem(texto);
  if (TextoParaAnsi(enquadrado).size() > kMaxBytesOrdem) return ResultadoEnvio::Falha;
  return EnviaCopyData(kJanelaRoteador, CodigoDados(kCodigoComando), enquadrado, kEsperaOrdemMs);
}

void AvisaRoteadorAusente(Dialogos& d, GraficoConsultado& janela1) {
  OfereceRoteador(d, "ESTA ORDEM NÃO SERÁ ENVIADA", janela1);
}

bool EnviaOrdemRoteador(Dialogos& d, std::string_view texto, std::string_view titulo, GraficoConsultado& janela1) {
  const std::string enquadrado = EnquadraOrdem(texto);
  if (TextoParaAnsi(enquadrado).size() > kMaxBytesOrdem) {
    if (!JanelaExiste(titulo)) {
      OfereceRoteador(d, "ESTA ORDEM NÃO SERÁ ENVIADA", janela1);
    } else {
      d.Mensagem("A ordem é longa demais e NÃO SERÁ ENVIADA.", "Ordem não enviada", BotoesMsg::Ok, IconeMsg::Critico);
    }
    return false;
  }
  const ResultadoEnvio resultado =
      EnviaCopyData(titulo, CodigoDados(kCodigoComando), enquadrado, kEsperaOrdemMs);
  if (resultado == ResultadoEnvio::JanelaInexistente) OfereceRoteador(d, "ESTA ORDEM NÃO SERÁ ENVIADA", janela1);
  if (resultado == ResultadoEnvio::Falha) AvisaOrdemNaoConfirmada(d);
  return resultado == ResultadoEnvio::Enviado;
}

void AvisaOrdemNaoConfirmada(Dialogos& d) {
  d.Mensagem("O DA Duzuve não confirmou o recebimento da ordem.\r\n\r\nConfira-a no roteador: ela NÃO SERÁ "
             "ENVIADA de novo.",
             "Ordem não confirmada", BotoesMsg::Ok, IconeMsg::Exclamacao);
}

bool MostraLogRobo(Dialogos& d, const std::string& caminho) {
  std::string texto = LeTexto(caminho);
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r' || texto.back() == ' ')) texto.pop_back();
  if (texto.empty()) return false;
  d.Mensagem(texto + "\r\n\r\nDetalhes no arquivo: " + caminho, "Robô", BotoesMsg::Ok, IconeMsg::Exclamacao);
  return true;
}

}  // namespace qv
