// Stand-in of the outside RSS reader: started (with "0") after the program
// wrote a search word per chart window under Quorvex\LeitorRSS (key: window
// number + 100), it reads the stand-in web service's news feed for each word
// and writes the headlines under Quorvex\LeitorRSS-Result, keys
// "<key>.0001", "<key>.0002"..., values "<headline>|<link>" with the link's
// "=" written "%3d" and "&" written "%26", then ends.
//   zqrss [0]
// The service is the setting Quorvex\Servidores\SiteServicoPadrao.
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/cliente_http.h"

#include <cstdio>
#include <string>

namespace {

// The text between <tag> and </tag> from `de` on; `de` moves past it.
bool Entre(const std::string& t, const std::string& tag, size_t& de, std::string& valor) {
  const size_t a = t.find("<" + tag + ">", de);
  if (a == std::string::npos) return false;
  const size_t b = t.find("</" + tag + ">", a);
  if (b == std::string::npos) return false;
  valor = t.substr(a + tag.size() + 2, b - a - tag.size() - 2);
  de = b;
  return true;
}

std::string Troca(std::string s, const std::string& de, const std::string& para) {
  for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += para.size()) s.replace(p, de.size(), para);
  return s;
}

}  // namespace

int main() {
  const std::string base = qv::LeConfig(qv::kAplicacao, "Servidores", "SiteServicoPadrao");
  if (base.empty()) return 1;
  for (const auto& [chave, palavra] : qv::ListaConfig(qv::kAplicacao, "LeitorRSS")) {
    const qv::RespostaHttp r = qv::BuscaUrl(base + "/noticias/rss.asp?Q=" + Troca(palavra, "#", "%23"));
    if (!r.ok) continue;
    size_t de = 0;
    std::string item;
    for (int n = 1; n <= 100 && Entre(r.corpo, "item", de, item); ++n) {
      std::string titulo, link;
      size_t i = 0;
      Entre(item, "title", i, titulo);
      i = 0;
      Entre(item, "link", i, link);
      link = Troca(Troca(Troca(link, "&amp;", "&"), "=", "%3d"), "&", "%26");
      char k[48];
      std::snprintf(k, sizeof k, "%s.%04d", chave.c_str(), n);
      qv::GravaConfig(qv::kAplicacao, "LeitorRSS-Result", k, titulo + "|" + link);
    }
  }
  return 0;
}
