/*
 * Decides whether a robot order may go out and builds the texts for the ones that are refused or
 * altered. The functions hold no state: the last side, the order's data and the time all come in
 * as arguments, and it is up to the caller to record the side that was let through and to write
 * the logs.
 */
#include "strategy/robo/regras_ordem_robo.h"

#include "common/conversoes.h"
#include "platform/numeros.h"

namespace qv {

std::string SentidoLiberado(const std::string& ult, bool compra) {
  const std::string lado = compra ? "C" : "V";
  // After "C" another buy gives "" and a sale gives "V"; an empty last side lets either through.
  return ult == lado ? std::string() : lado;
}

std::string PrefixoLogRecusa(RecusaOrdem r) {
  switch (r) {
    case RecusaOrdem::PreEnvioApagado: return "Pré-Envio apagado (G";
    case RecusaOrdem::CompraDuplicada: return "Ordem de Compra Ignorada - Duplicada(G";
    case RecusaOrdem::VendaDuplicada: return "Ordem de Venda Ignorada - Duplicada(G";
  }
  return {};
}

std::string TextoLogRecusa(RecusaOrdem r, int janela, const std::string& simbolo, const std::string& qtde,
                           const std::string& hora, const std::string& nome, const std::string& preEnvio) {
  static const std::string kDuplicada =
      "Msg Alerta: Este alerta ocorre por um entre três possíveis motivos, OU há um erro na escolha do flag Dispara "
      "na próx. Barra (tela de Estratégias, aba Alarme & Robô), OU há um erro de programação no estudo "
      "personalizado utilizado, OU há interrupções longas no link de internet";
  std::string titulo, mensagem;
  switch (r) {
    case RecusaOrdem::PreEnvioApagado:
      titulo = "Pré-Envio apagado - Gráfico: ";
      mensagem = "Msg Pré-Envio: " + preEnvio;
      break;
    case RecusaOrdem::CompraDuplicada:
      titulo = "Ordem de Compra Ignorada - Duplicada - Gráfico: ";
      mensagem = kDuplicada;
      break;
    case RecusaOrdem::VendaDuplicada:
      titulo = "Ordem de Venda Ignorada - Duplicada - Gráfico: ";
      mensagem = kDuplicada;
      break;
  }
  return titulo + std::to_string(janela) + "\r\n" + Maiusculas(simbolo) + "\r\nQtde: " + qtde + "\r\nHora: " + hora +
         "\r\n\r\nEstratégia: " + nome + "\r\n\r\n" + mensagem;
}

std::string AlteracaoPreEnvio(const std::string& chaveRobo, const std::string& numero, double precoOrdem,
                              const std::string& qtde, const std::string& status) {
  // A readable status goes out as the text that came in, not as a reformatted number; the price is
  // written as given, without scaling.
  const std::string st = LeNumero(status) ? status : std::string("1");
  return "A " + chaveRobo + " A\r\nNro: " + numero + "\r\nPreço: " + TextoNumero(precoOrdem) + "\r\nQtde: " + qtde +
         "\r\nStatus: " + st + "  ";
}

bool EntradaNoHorario(const std::string& RbtHoraFim, int hora, int minuto) {
  // Anything not shaped like "hh:mm" counts as no limit, so a malformed setting lets entries
  // through instead of holding them. The length is tested first, which keeps the indexing below
  // within the text.
  if (RbtHoraFim.size() != 5 || RbtHoraFim[2] != ':') return true;
  auto digito = [&](size_t i) { return RbtHoraFim[i] >= '0' && RbtHoraFim[i] <= '9'; };
  if (!digito(0) || !digito(1) || !digito(3) || !digito(4)) return true;
  const int limite = ((RbtHoraFim[0] - '0') * 10 + (RbtHoraFim[1] - '0')) * 60 + (RbtHoraFim[3] - '0') * 10 +
                     (RbtHoraFim[4] - '0');
  // "24:00" comes to 1440 minutes and ends here as no limit.
  if (limite >= 24 * 60) return true;
  // "17:30" is 1050 minutes: an entry at 17:30 passes and one at 17:31, at 1051, does not. The
  // comparison is within one day and does not wrap past midnight.
  return hora * 60 + minuto <= limite;
}

}  // namespace qv
