// The pieces every exit rule shares: the trigger rule, the release of a
// pre-sent order, the trigger logs and the robot message files.
#include <filesystem>

#include "robos/regras_saida_vx.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

void DisparoVX(LinhaRoboVX& r) {
  if (r.lStatus != "Gain.C") r.lStatus = "Envio.C";
}

std::string ChavePreEnvioVX(const PassoVX& p, int i) {
  return ChaveOrdemVX(i, false, MaiusculasVX(p.e.robos[i].lNome), p.e.DataHoje);
}

void LiberaPreEnvioVX(PassoVX& p, int i) {
  p.c.config.Apaga(kAppRoboGraficoVX, kSecaoPreEnvioVX, ChavePreEnvioVX(p, i));
  p.e.robos[i].lStatus = "Book.C";
}

std::string CorpoDisparoVX(const PassoVX& p, int i) {
  const LinhaRoboVX& r = p.e.robos[i];
  return r.rPapel + p.c.fluxo.UltSinalVX + "\r\nQtde: " + r.rQtde + "\r\nPreço: " + r.PrecoSaida +
         "\r\nHora: " + DataGeralVX(p.agora);
}

void LogDisparoVX(PassoVX& p, int i, std::string_view evento, std::string_view codigo, std::string_view corpo) {
  const std::string robo = " (C" + std::to_string(i) + "_" + MaiusculasVX(p.e.robos[i].lNome) + ") Varelux - ";
  const std::string cabeca = std::string(evento) + robo + std::string(codigo);
  GravaLogVX(p, cabeca + " - " + CarimboLogVX(p.agora) + ".txt", cabeca + " \r\n" + std::string(corpo), false);
}

void MensagemErroVX(PassoVX& p, int i, std::string_view id, bool leve, std::string_view numero,
                    std::string_view descricao) {
  // The message files are for a reader outside the program, which makes
  // their folder; without it there is no one to tell.
  const std::string pasta = p.c.pastaPrograma + "/Ordens/Mensagens";
  std::error_code erro;
  if (!std::filesystem::is_directory(pasta, erro)) return;
  const std::string carimbo = TrocaVX(TrocaVX(DataGeralVX(p.agora), "/", "-"), ":", ".");
  const std::string texto = "Título = Erro " + std::string(numero) + "\r\n\r\nTipo = " + (leve ? "Leve" : "Crítico") +
                            "\r\n\r\nMensagem = " + std::string(descricao);
  p.s.arquivos.push_back(
      {pasta + "/Erro ID" + std::string(id) + " C" + std::to_string(i) + "_" + carimbo + ".txt", texto, false});
}

std::optional<double> PrecoVendaInteiroVX(const LinhaRoboVX& r) {
  const auto v = NumVX(r.venda.preco);
  if (!v) return std::nullopt;
  return ArredondaParVX(*v);
}

std::optional<double> PrecoVendaTickVX(const LinhaRoboVX& r) {
  const auto v = NumVX(r.venda.preco);
  if (!v) return std::nullopt;
  return R5VX(*v);
}

}  // namespace qv
