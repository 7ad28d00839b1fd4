#include "common/enderecos.h"

#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"

namespace qv {
namespace {

std::string Configurado(const char* chave, const char* padrao) {
  std::string valor = LeConfig(kAplicacao, kSecaoServidores, chave);
  return valor.empty() ? std::string(padrao) : valor;
}

}  // namespace

std::string SitePrincipal() {
  std::string site = Configurado("SitePrincipal", "https://www.quorvex.com.br");
  // Pages are appended as "/forum/...": a closing "/" would double it.
  while (site.size() > 1 && site.back() == '/') site.pop_back();
  return site;
}

std::string EmailSuporte() { return Configurado("EmailSuporte", "suporte@quorvex.com.br"); }

std::string SiteClassico() {
  std::string site = Configurado("SiteClassico", "http://classico.quorvex.com.br");
  while (site.size() > 1 && site.back() == '/') site.pop_back();
  return site;
}

std::string SiteInternacional() {
  std::string site = Configurado("SiteInternacional", "https://www.google.com");
  while (site.size() > 1 && site.back() == '/') site.pop_back();
  return site;
}

}  // namespace qv
