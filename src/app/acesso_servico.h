#pragma once
// The service login's access request as the program makes it: the server's
// date, the release stamp of the main database (or of the agent), the age
// of that stamp, the user's CPF and the system report.
#include "platform/dialogos.h"
#include "app/servico_login.h"

#include <string>
#include <string_view>

namespace qv {

class Registro;
class Relogio;

class AcessoDoServico : public ServicoLogin {
 public:
  // dialogos: where the CPF is asked for when the session has none;
  // relogio: the today of the system report. The database and lost-session
  // programs are registered by folders above this one: they are taken from
  // `registro` when an access is prepared.
  AcessoDoServico(Dialogos& dialogos, const Relogio& relogio, const Registro& registro)
      : dialogos_(dialogos), relogio_(relogio), registro_(registro) {}
  PedidoAcesso PreparaAcesso() override;

 private:
  // True when the stale main database was replaced: the program then ends.
  bool SubstituiBancoDesatualizado();
  Dialogos& dialogos_;
  const Relogio& relogio_;
  const Registro& registro_;
};

// The stamp's age against today (days since 1970): a stamp whose first
// eight characters are no valid date says nothing; otherwise it is stale
// when its date plus 120 days is before today.
enum class IdadeLiberacao { SemData, EmDia, Vencido };
IdadeLiberacao IdadeDaLiberacao(std::string_view carimbo, long long hoje);

// The stamp sent as Cotad=: with the agent, the server's date tag plus 10;
// otherwise the newest release of the main database (`liberacao`, else the
// newest "z" history file `arquivoZ` as its date and "00"), else the tag.
std::string CarimboLiberacao(bool agente, const std::string& dataTag, const std::string& liberacao,
                             const std::string& arquivoZ);

// SiteServico + "/cotacoes/acc17.asp?Cotad=" + stamp + "&T=Acesso&C=" + CPF +
// "&Cr=" + report, every CR LF removed; the CPF percent-encoded.
std::string UrlAcesso(const std::string& site, const std::string& carimbo, const std::string& cpf,
                      const std::string& relatorio);

}  // namespace qv
