#pragma once
// The classic quote feed, as plain computation: the request for the symbols
// the session subscribed, the reply's records, and the settings they become.
//
// The reply is "#ZQ#" CR LF, items each ended by "|", then "@ZQ@" CR LF. A
// record item is two leading fields, the symbol and the live record's values,
// each followed by "_", then a six-character compact time stamp. Each item
// is read on its own: one that does not read is skipped and the others kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/armazem_config.h"
#include "platform/relogio.h"

namespace qv {

// "SYM1-SYM2-…-": every subscribed value with its "$" removed, whole symbols
// once each in first-seen order; values that are no symbol are left out.
std::string ListaSimbolosClassico(const std::vector<std::pair<std::string, std::string>>& assinaturas);

// The request URL: <site>/classico/?T=<token>&P=<list>.
std::string UrlClassico(std::string_view site, std::string_view token, std::string_view lista);

// A live quote record: "SYM-last-change-open-high-low-qty-trades-money-
// dd/mm/20yy hh:mm:ss", kept under the symbol.
struct RegistroClassico {
  std::string simbolo, texto;
};

struct RespostaClassico {
  bool completa = false;  // "@ZQ@" CR LF arrived: a reply to use
  int itens = 0;          // items between the markers, records or not
  std::vector<RegistroClassico> registros;
  // Offset in the reply of the first item that did not read, npos when all did.
  size_t primeiroErro = std::string_view::npos;
};

// Everything received, status line and headers included.
RespostaClassico LeRespostaClassico(std::string_view recebido);

// One item of a reply, as the service writes it.
struct ItemClassico {
  std::string campo1, campo2, simbolo;
  std::vector<std::string> valores;
  std::string carimbo;  // six characters
};
std::string EscreveRespostaClassico(const std::vector<ItemClassico>& itens);

// The settings a reply leaves, all in one batch of application Quorvex: the
// records under Feeder, today's ClassicoOK when the reply held an item, and
// ZQCot\ZQCot\NoNCOT (date and seconds since midnight, five digits) when it
// held a record.
std::vector<ValorConfig> GravacoesClassico(const RespostaClassico& r, const DataHora& agora);

}  // namespace qv
