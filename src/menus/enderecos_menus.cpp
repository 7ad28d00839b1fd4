/*
 * Supplies the addresses of outside sites. Each call reads a setting, falls back to the address
 * given here when it is empty, and cuts the closing slashes so that a path can be appended. The
 * two name functions start from the same addresses and drop the scheme for display.
 */
#include "menus/enderecos_menus.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {
namespace {

std::string Site(const char* chave, const char* padrao) {
  std::string site = LeConfig(kAplicacao, kSecaoServidores, chave);
  if (site.empty()) site = padrao;
  // Paths are appended with their own "/".
  while (site.size() > 1 && site.back() == '/') site.pop_back();
  return site;
}

// The host part of an address, shown to the user as the site's name.
std::string Hospedeiro(const std::string& site) {
  const size_t inicio = site.find("://");
  return inicio == std::string::npos ? site : site.substr(inicio + 3);
}

}  // namespace

std::string SiteVideos() { return Site("SiteVideos", "https://www.youtube.com"); }
std::string SitePortalEducativo() { return Site("SitePortalEducativo", "https://www.velunda.com.br"); }
std::string SiteRoteamento() { return Site("SiteRoteamento", "https://www.brenquil.com.br"); }
std::string SiteBolsa() { return Site("SiteBolsa", "https://www.bmfbovespa.com.br"); }
std::string SiteBusca() { return Site("SiteBusca", "https://www.google.com"); }
std::string SiteRedeSocial() { return Site("SiteRedeSocial", "https://twitter.com/quorvex"); }
std::string PortalNoticias1() { return Site("PortalNoticias1", "www.folhinvest.com.br"); }
std::string PortalNoticias2() { return Site("PortalNoticias2", "www.agenciamercados.com.br"); }

std::string NomeSiteVideos() { return Hospedeiro(SiteVideos()); }
std::string NomePortalEducativo() { return "Velunda (" + Hospedeiro(SitePortalEducativo()) + ")"; }

}  // namespace qv
