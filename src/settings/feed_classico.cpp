/*
 * Computes the text going to the classic feed and takes apart what comes back, with no network or
 * store access of its own. ListaSimbolosClassico feeds UrlClassico; LeRespostaClassico splits a
 * reply into records, and GravacoesClassico turns those into settings for the caller to write.
 * EscreveRespostaClassico builds a reply in the same format the reader expects.
 */
#include "settings/feed_classico.h"

#include <cmath>
#include <cstdio>

#include "trading/decodifica_hora.h"

namespace qv {
namespace {

constexpr std::string_view kInicio = "#ZQ#\r\n", kFim = "@ZQ@\r\n";

// A symbol that can stand between the feed's separators and in a key.
bool SimboloDoFeed(std::string_view s) {
  // Leaves out "-", "_" and "|", which separate symbols, fields and items.
  if (s.empty() || s.size() > 20) return false;
  for (char c : s)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.')) return false;
  return true;
}

// Codes 33 to 93 stop short of "_" (95) and "|" (124), so a stamp cannot hold a separator. LeItem
// needs this check before it dereferences the decoded time.
bool CarimboValido(std::string_view c) {
  if (c.size() != 6) return false;
  for (char x : c)
    if (static_cast<unsigned char>(x) < 33 || static_cast<unsigned char>(x) > 93) return false;
  return true;
}

// The record of one item, or nothing when it does not read.
std::optional<RegistroClassico> LeItem(std::string_view item) {
  // The stamp is found from the end, so the number of values between may vary; seven is the "_"
  // plus six characters.
  if (item.size() < 7 || item[item.size() - 7] != '_') return std::nullopt;
  const std::string_view carimbo = item.substr(item.size() - 6);
  if (!CarimboValido(carimbo)) return std::nullopt;
  std::string_view corpo = item.substr(0, item.size() - 6);  // ends with "_"
  for (int campo = 0; campo < 2; ++campo) {
    const size_t sep = corpo.find('_');
    if (sep == std::string_view::npos) return std::nullopt;
    corpo.remove_prefix(sep + 1);
  }
  const size_t fimSimbolo = corpo.find('_');
  if (fimSimbolo == std::string_view::npos) return std::nullopt;  // fewer than three fields
  RegistroClassico r;
  r.simbolo = std::string(corpo.substr(0, fimSimbolo));
  if (!SimboloDoFeed(r.simbolo)) return std::nullopt;
  r.texto.reserve(corpo.size() + 19);
  // "a_b_SYM1_10_5_" plus a stamp becomes "SYM1-10-5-" followed by the decoded time; the last "_"
  // supplies the dash before the date.
  for (char c : corpo) r.texto += c == '_' ? '-' : c;
  r.texto += *DecodificaHora(carimbo, true);
  return r;
}

}  // namespace

std::string ListaSimbolosClassico(const std::vector<std::pair<std::string, std::string>>& assinaturas) {
  std::vector<std::string> vistos;
  std::string lista;
  for (const auto& [chave, valor] : assinaturas) {
    std::string s;
    // "$" goes before the check and the comparison, so "$SYM1" and "SYM1" count as one symbol.
    for (char c : valor)
      if (c != '$') s += c;
    if (!SimboloDoFeed(s)) continue;
    bool repetido = false;
    for (const std::string& v : vistos) repetido = repetido || v == s;
    if (repetido) continue;
    vistos.push_back(s);
    lista += s + "-";
  }
  return lista;
}

std::string UrlClassico(std::string_view site, std::string_view token, std::string_view lista) {
  std::string url(site);
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url + "/classico/?T=" + std::string(token) + "&P=" + std::string(lista);
}

RespostaClassico LeRespostaClassico(std::string_view recebido) {
  RespostaClassico r;
  const size_t inicio = recebido.find(kInicio);
  if (inicio == std::string_view::npos) {
    // An end marker alone is a complete reply without items; a start marker without its end is
    // still incomplete.
    r.completa = recebido.find(kFim) != std::string_view::npos;
    return r;
  }
  const size_t base = inicio + kInicio.size();
  // Searched from after the start marker, so an earlier end marker is not taken for this one.
  const size_t fim = recebido.find(kFim, base);
  if (fim == std::string_view::npos) return r;
  r.completa = true;
  std::string_view lista = recebido.substr(base, fim - base);
  size_t deslocamento = base;
  // Each pass consumes an item and its "|"; a last item without one is left.
  while (lista.size() >= 2) {
    const size_t barra = lista.find('|');
    if (barra == std::string_view::npos) break;
    // Unreadable items count too: GravacoesClassico marks the day as OK on this number, not on the
    // records.
    ++r.itens;
    if (auto registro = LeItem(lista.substr(0, barra))) {
      r.registros.push_back(std::move(*registro));
    } else if (r.primeiroErro == std::string_view::npos) {
      r.primeiroErro = deslocamento;
    }
    lista.remove_prefix(barra + 1);
    // Kept relative to the whole reply, headers included: a nine-character item moves it by ten.
    deslocamento += barra + 1;
  }
  return r;
}

std::string EscreveRespostaClassico(const std::vector<ItemClassico>& itens) {
  std::string t(kInicio);
  for (const ItemClassico& i : itens) {
    t += i.campo1 + "_" + i.campo2 + "_" + i.simbolo + "_";
    for (const std::string& v : i.valores) t += v + "_";
    t += i.carimbo + "|";
  }
  t += kFim;
  return t;
}

std::vector<ValorConfig> GravacoesClassico(const RespostaClassico& r, const DataHora& agora) {
  std::vector<ValorConfig> v;
  // No items, no settings: the day is left unmarked.
  if (r.itens == 0) return v;
  char dia[16];
  std::snprintf(dia, sizeof dia, "%04d%02d%02d", agora.ano, agora.mes, agora.dia);
  for (const RegistroClassico& reg : r.registros) v.push_back({"Feeder", reg.simbolo, reg.texto});
  v.push_back({"ClassicoOK", dia, "OK"});
  if (!r.registros.empty()) {
    // 09:30:15.400 is 34215.4 and ends as "34215"; 00:01:05 is padded to "00065", which keeps the
    // marks equally long.
    const double segundos = agora.hora * 3600.0 + agora.minuto * 60.0 + agora.segundo + agora.milissegundo / 1000.0;
    char marca[32];
    std::snprintf(marca, sizeof marca, "%s%05d", dia, static_cast<int>(std::nearbyint(segundos)));
    v.push_back({"ZQCot", "NoNCOT", marca, "ZQCot"});
  }
  return v;
}

}  // namespace qv
