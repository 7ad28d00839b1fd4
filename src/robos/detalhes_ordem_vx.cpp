/*
 * Builds the details text of a robot's sale or purchase. The refresh finds the order's number and
 * then its execution data, and the text is made from what that left in the DetalheOrdemVX, without
 * reading the store.
 */
#include "robos/detalhes_ordem_vx.h"

#include "platform/numeros.h"
#include "robos/roteador_vx.h"
#include "robos/texto_vx.h"

namespace qv {

std::string PalavrasStatusVX(std::string_view codigo, bool venda) {
  static constexpr const char* kVenda[10] = {"Aberto/P", "Aberto", nullptr, "Parcial/E", "Executada",
                                              "Cancelada", "Parcial/C", "Aberto/Sj", "Parcial/Sj", "Rejeitada"};
  static constexpr const char* kCompra[10] = {"Aberto / P", "Aberto", nullptr, "Parcial / E", "Executada",
                                               "Cancelada", "Parcial / C", "Aberto / Sj", "Parcial / Sj", "Rejeitada"};
  std::string t;
  for (const char c : codigo) {
    // A null entry falls through to the character itself, so "42" gives "Executada2".
    const char* palavra = c >= '0' && c <= '9' ? (venda ? kVenda : kCompra)[c - '0'] : nullptr;
    if (palavra)
      t += palavra;
    else
      t += c;
  }
  return t;
}

void RefrescaDetalheOrdemVX(DetalheOrdemVX& d, int i, bool venda, std::string_view nome,
                            std::string_view dataOrdem, ConfigRobosVX& config) {
  // Must come before the lookup: the mark is no number, so the next line would overwrite it.
  if (d.num == kRoboDesativadoVX) return;
  // While the lookup yields no number, the next refresh tries again; once one is found it is kept.
  if (!EhNumeroVX(d.num)) d.num = config.Le("RoboGrafico", ChaveOrdemVX(i, venda, MaiusculasVX(nome), dataOrdem), "OK");
  if (EhNumeroVX(d.num)) LeExecucaoVX(d, config);
}

std::string TextoDetalheOrdemVX(DetalheOrdemVX& d, bool venda) {
  const std::string titulo = venda ? "Venda" : "Compra";
  // Runs before the early return, so d.exec is changed even when just the title is shown.
  if (!EhNumeroVX(d.exec)) d.exec = "0";
  const bool desativado = d.num == kRoboDesativadoVX;
  if (!desativado && !EhNumeroVX(d.num)) return titulo;
  std::string t = titulo + "\r\nNº: " + (desativado ? std::string("-") : d.num) + "\r\nTipo: " +
                  PalavrasStatusVX(d.status, venda) + "\r\nQt: " + d.exec + " / " + d.qtde;
  // A price that is no number leaves out its line and the blank one after it.
  if (const auto preco = NumVX(d.preco)) t += "\r\nPreço: " + FormataNumero(*preco, 2, true) + "\r\n";
  return t + "\r\nHora: " + d.hora;
}

}  // namespace qv
