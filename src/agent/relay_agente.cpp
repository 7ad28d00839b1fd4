/*
 * Serves the requests that other programs leave in the settings store, window by window. For each
 * window ExecutaRelayAgente first answers the index keys marked "Sim", then fetches the chart bars
 * of the window's symbol. The settings are both the input and the output: a reply takes the place
 * of the request, or is stored beside a mark that stops it from being fetched again. Index
 * addresses hang from the folder BaseQMAgente cuts out of the template; chart addresses fill in
 * the template itself.
 */
#include "agent/relay_agente.h"

#include <cctype>

#include "agent/codifica_agente.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/banco_dados.h"
#include "platform/caminhos.h"

namespace qv {
namespace {

constexpr size_t kMaxListaPessoal = 1u << 20;

std::string Maiusculas(std::string t) {
  // toupper is undefined for negative values, which accented bytes can be where char is signed.
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

// Only addresses of the web: the template comes from the service.
std::optional<std::string> Pagina(WebAgente& web, const std::string& url) {
  if (url.find("http") == std::string::npos) return std::nullopt;
  return web.Pagina(url);
}

}  // namespace

std::string BaseQMAgente(const std::string& siteQM) {
  const std::string antes = siteQM.substr(0, siteQM.find(".asp"));
  const size_t barra = antes.rfind('/');
  return barra == std::string::npos ? std::string() : antes.substr(0, barra + 1);
}

void ExecutaRelayAgente(WebAgente& web, const std::string& siteQM, const std::string& cpf) {
  const std::string base = BaseQMAgente(siteQM);
  // The user's code travels only over https.
  const std::string c = "&C=" + (siteQM.rfind("https://", 0) == 0 ? CodificaValorAgente(cpf) : std::string());
  for (int n = 1; n <= kJanelasRelay; ++n) {
    const std::string secao = "IndicesAgt-" + std::to_string(n);
    for (const auto& [chave, valor] : ListaConfig(kAplicacao, secao)) {
      if (valor != "Sim") continue;
      std::string alvo = chave, url;
      if (Maiusculas(chave) == "PESSOAL") {
        const auto lista = LeArquivoBytes(CaminhoPrograma("st.dat"), kMaxListaPessoal);
        if (lista) {
          std::string at = *lista;
          // Each line end becomes "@" and the list is closed by one: "petr4", line end, "vale5"
          // travels as "PETR4@VALE5@".
          for (size_t p; (p = at.find("\r\n")) != std::string::npos;) at.replace(p, 2, "@");
          at = Maiusculas(at);
          if (at.empty() || at.back() != '@') at += '@';
          url = base + "ind/ticker.asp?Ind=" + CodificaValorAgente(chave) + "&At=" + CodificaValorAgente(at) + c;
        } else {
          // Without a personal list the Ibovespa index is fetched and stored under its own key.
          alvo = "Ibovespa";
        }
      }
      if (url.empty()) url = base + "ind/ticker.asp?Ind=" + CodificaValorAgente(alvo) + c;
      // A failed fetch writes an empty value, so a key that held "Sim" is not asked for again
      // until it is set anew.
      GravaConfig(kAplicacao, secao, alvo, Pagina(web, url).value_or(""));
    }

    const std::string n1 = std::to_string(n);
    const std::string simbolo = LeConfig(kAplicacao, kSecaoPref, "PAPEL-" + n1);
    if (simbolo.empty() || SimboloParaArquivo(simbolo).empty()) continue;
    // Any text under this key means the window was already served; a new fetch needs it emptied
    // first.
    if (!LeConfig(kAplicacao, simbolo + "!", n1).empty()) continue;
    const std::string periodo = LeConfig(kAplicacao, kSecaoPref, "Periodo-" + n1);
    std::string intervalo = "D";
    if (!periodo.empty() && periodo[0] == 'I') {
      // "I-15" is sent as "I15"; a period that does not begin with "I" is sent as "D".
      intervalo.clear();
      for (char ch : periodo)
        if (ch != '-') intervalo += ch;
    }
    std::string url = siteQM;
    for (size_t p; (p = url.find("[QM]")) != std::string::npos;) url.replace(p, 4, CodificaValorAgente(simbolo));
    url += c + "&I=" + CodificaValorAgente(intervalo) + "&UC=" + CodificaValorAgente(LeConfig(kAplicacao, "DataN", n1));
    const std::optional<std::string> r = Pagina(web, url);
    // Nothing is written on failure, so the request stays open for the next pass.
    if (!r || r->empty()) continue;
    // The bars are stored before the mark, so a reader that sees "OK" finds them in place.
    GravaConfig(kAplicacao, simbolo, n1, *r);
    GravaConfig(kAplicacao, simbolo + "!", n1, "OK");
  }
}

}  // namespace qv
