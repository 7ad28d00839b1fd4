/*
 * Builds the keys and the sell record that tie a robot's orders to the router, and reads the
 * router's answers back out of the settings. A refresh starts from the order key, which leads to
 * the order number, which in turn leads to status, price, quantity and time. Nothing is cached
 * here: the results live in the caller's order details, and the sell's number is the one value a
 * later refresh reuses.
 */
#include "robos/roteador_vx.h"

#include <charconv>

#include "robos/texto_vx.h"

namespace qv {

// The code is compared as exact text, so a padded "4 " or "04" counts as Aberta.
LeituraStatusVX LeStatusVX(std::string_view c) {
  if (c == "3") return LeituraStatusVX::Parcial;
  if (c == "4") return LeituraStatusVX::Executada;
  if (c == "5") return LeituraStatusVX::Cancelada;
  if (c == "7" || c == "8") return LeituraStatusVX::AguardaCancel;
  if (c == "9") return LeituraStatusVX::Rejeitada;
  return LeituraStatusVX::Aberta;
}

std::string GrupoOrdemVX(int i, bool venda, std::string_view nome) {
  return std::to_string(i) + (venda ? "V#" : "C#") + std::string(nome);
}

std::string DiaOrdemVX(int i, std::string_view dataHoje) { return std::to_string(i) + "@" + std::string(dataHoje); }

// Made in one buffer: every pass makes two for each robot.
std::string ChaveOrdemVX(int i, bool venda, std::string_view nome, std::string_view dataHoje) {
  // Twelve characters hold any 32-bit int, sign included, so the conversion cannot run out of
  // room.
  char linha[12];
  const auto fim = std::to_chars(linha, linha + sizeof linha, i).ptr;
  const std::string_view n(linha, static_cast<size_t>(fim - linha));
  std::string k;
  k.reserve(2 * n.size() + nome.size() + dataHoje.size() + 4);
  k.append(n).append(venda ? "V#" : "C#").append(nome).append(1, '-').append(n).append(1, '@').append(dataHoje);
  return k;
}

std::string ChaveRegistroVX(int i, bool venda, std::string_view nome) {
  return (venda ? "V" : "C") + std::to_string(i) + "_" + std::string(nome);
}

std::string RegistroVendaVX(std::string_view chaveRobo, std::string_view simbolo, std::string_view precoCentavos,
                            std::string_view qtde, std::string_view chaveOrdem, std::string_view nome) {
  std::string t = "VENDA ";
  t += chaveRobo;
  t += " ";
  t += simbolo;
  t += "\r\nPreço: ";
  t += precoCentavos;
  t += "\r\nQtde: ";
  t += qtde;
  t += "\r\nAuto: ";
  t += chaveOrdem;
  t += "Nome: ";
  t += nome;
  return t;
}

double PrecoEntradaCentavosVX(double sinal, double ajuste) { return (R5VX(sinal) - R5VX(ajuste)) * 100; }

// "13050000" becomes 130500 points.
std::string PrecoDoRoteadorVX(std::string_view centavos) {
  const auto v = NumVX(centavos);
  return v ? TextoVX(*v / 100) : std::string(centavos);
}

void LeExecucaoVX(DetalheOrdemVX& d, ConfigRobosVX& config) {
  // Status comes first because its code is the key under which price and quantity are then read.
  d.status = config.Le("GetExecStatus", d.num, "Status");
  d.preco = PrecoDoRoteadorVX(config.Le("GetExec", d.num, d.status));
  d.exec = config.Le("GetExecQt", d.num, d.status);
  d.hora = config.Le("GetExecHr", d.num, "Hora");
}

namespace {

void SemExecucao(DetalheOrdemVX& d) { d.status = d.preco = d.exec = d.hora = ""; }

void ZeroSeNaoNumero(std::string& s) {
  if (!EhNumeroVX(s)) s = "0";
}

}  // namespace

// With 5 ordered, a reported "7" becomes "5"; if either text is not a number, nothing changes.
bool LimitaExecutadoVX(DetalheOrdemVX& d, std::string_view ordenado) {
  const auto exec = NumVX(d.exec), qtde = NumVX(ordenado);
  if (!exec || !qtde || *exec <= *qtde) return false;
  d.exec = std::string(ordenado);
  return true;
}

void AtualizaOrdensVX(DetalheOrdemVX& venda, DetalheOrdemVX& compra, int i, std::string_view nome,
                      std::string_view dataHoje, ConfigRobosVX& config) {
  venda.status.clear();
  compra.status.clear();
  if (venda.num.empty()) venda.num = config.Le("RoboGrafico", ChaveOrdemVX(i, true, nome, dataHoje), "OK");
  if (venda.num.empty())
    SemExecucao(venda);
  else
    LeExecucaoVX(venda, config);
  // Read afresh because CompletaSaidaVX empties this entry for a further buy, whose number must
  // replace the old one.
  compra.num = config.Le("RoboGrafico", ChaveOrdemVX(i, false, nome, dataHoje), "OK");
  if (compra.num.empty())
    SemExecucao(compra);
  else
    LeExecucaoVX(compra, config);
  // Runs last so that missing answers also end as "0"; status and time may stay empty.
  ZeroSeNaoNumero(venda.exec);
  ZeroSeNaoNumero(compra.exec);
  ZeroSeNaoNumero(venda.preco);
  ZeroSeNaoNumero(compra.preco);
}

bool AtualizaDetalhesVX(LinhaRoboVX& r, int i, std::string_view dataHoje, ConfigRobosVX& config) {
  AtualizaOrdensVX(r.venda, r.compra, i, MaiusculasVX(r.lNome), dataHoje, config);
  // Two separate calls, as joining them with || would skip the buy whenever the sell was cut.
  const bool venda = LimitaExecutadoVX(r.venda, r.rQtde);
  const bool compra = LimitaExecutadoVX(r.compra, r.rQtde);
  return venda || compra;
}

}  // namespace qv
