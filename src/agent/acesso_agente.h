#pragma once
// The agent's access request ("/cotacoes/acc7.asp") and its reply.
//
// The reply is CRLF lines "key=value"; it counts as an access reply only
// when one of its lines begins with "V=" (an error page of a proxy or of the
// web server does not). Values are read as the first occurrence of the key
// up to the next CRLF.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

inline constexpr size_t kMaxRespostaAcessoAgente = 1u << 20;

struct RespostaAcessoAgente {
  bool valida = false;
  std::string versao;    // "V="
  bool pegaCPF = false;  // "PegaCPF=1": the service does not know the user
  std::string satad;     // "Satad=" + "£"
  std::string eventos;   // "Cotad=" + "£"
  std::string sql;       // "SQL=" + "£"
  std::string nome;      // "Nome="
};

RespostaAcessoAgente LeRespostaAcessoAgente(std::string_view resposta);

// The request's address. The user's CPF goes only to an https service;
// every value is percent-encoded.
std::string UrlAcessoAgente(const std::string& site, const std::string& carimbo, const std::string& cpf,
                            const std::string& relatorio);

class AmbienteAgente;
class Relogio;
class WebAgente;
struct EstadoAgente;

enum class FimAcessoAgente {
  SemBanco,
  SemResposta,  // nothing came, or no access reply: tried again at the next check
  PegaCPF,      // the service does not know the user: only the tip
  Atualizar,    // the lists are in: the quote-file update follows
};

// One access tick: the user's code from tblCad, the request, the reply's
// lists (the release list into `e.satad`), the alarm sounds when the Sons
// folder has none, and the release step (server statements recorded, the
// reply's events applied) while the agent takes no commands.
FimAcessoAgente ExecutaAcessoAgente(WebAgente& web, AmbienteAgente& amb, const std::string& siteServico,
                                    const std::string& sitePublico, const std::string& pastaPrivada,
                                    EstadoAgente& e, const Relogio* relogio = nullptr);

// The service site to use: the base URL the service names on "/https.zip"
// when it is one (a single line beginning with "http"), else the public site.
std::string EscolheSiteServico(WebAgente& web, const std::string& siteServico, const std::string& sitePublico);

// The installed version against the service's, part by part ("5.2.3" <
// "5.2.10"); false when either does not read as numbers.
bool VersaoMaisNova(std::string_view instalada, std::string_view servico);

}  // namespace qv
