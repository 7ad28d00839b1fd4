#include "app/partidas.h"

#include "common/chaves_config.h"
#include "common/sessao.h"
#include "data/pega_url.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/processos.h"

#include <unistd.h>

namespace qv {

void LeSessaoFeeder(std::string_view texto) {
  Sessao& s = SessaoAtual();
  std::string resto(texto.substr(0, 5));
  if (texto.size() > 9) resto += texto.substr(9);
  std::string* campos[] = {&s.TokenSessao, &s.HashLogin, &s.HostServidor, &s.PortaServidor, &s.RotaServidor};
  for (std::string* campo : campos) {
    const size_t virgula = resto.find(',');
    if (virgula == std::string::npos) continue;
    *campo = resto.substr(0, virgula);
    resto.erase(0, virgula + 1);
  }
  s.ExtraServidor = resto;
}

std::string SiteServicoEspelho() {
  std::string site = LeConfig(kAplicacao, kSecaoServidores, "SiteServicoEspelho");
  return site.empty() ? SiteServicoPadrao() : site;
}

std::string SiteServicoPrimario() { return SiteServicoPadrao(); }

bool OutraInstanciaRodando() {
  const pid_t eu = ::getpid();
  const std::vector<InfoProcesso> processos = ListaProcessos();
  std::string nome;
  for (const InfoProcesso& p : processos)
    if (p.pid == eu) nome = p.nome;
  if (nome.empty()) return false;
  for (const InfoProcesso& p : processos)
    if (p.pid != eu && p.nome == nome) return true;
  return false;
}

ServicosLancador& ServicosDoLancador() {
  static ServicosLancador servicos;
  return servicos;
}

}  // namespace qv
