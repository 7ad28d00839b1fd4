// The access window calls the service login through its interface: a reply
// goes to it decoded, and the error records are discarded.
#include "app/frm_conecta.h"
#include "app/janelas_notadas.h"
#include "app/login_pendente.h"
#include "app/partidas.h"
#include "app/servico_login.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

class LoginNotado : public ServicoLogin {
 public:
  std::string PedeAcesso() override { return resposta; }
  void TrataAcesso(const std::string& r) override { tratadas.push_back(r); }

  std::string resposta;
  std::vector<std::string> tratadas;
};

TEST(ServicoLogin, RespostaDoAcessoDecodificadaVaiAoServicoEApagaOsErros) {
  teste::PastaTemporaria pasta;
  LoginNotado login;
  ProgramaDoLancador programa;
  teste::JanelasNotadas janelas;
  login.resposta = "Status=OK&eacute;x";
  GravaConfig(kAplicacao, kSecaoError, kChaveError, "falha antiga");
  auto* janela = new frmConecta({login, programa, janelas});
  janela->VerificaAcesso();
  janela->VerificaAcesso();  // once only
  EXPECT_EQ(login.tratadas, std::vector<std::string>{"Status=OKéx"});
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoError, kChaveError), "");
  janela->UnMe2 = true;
  janela->close();
}

}  // namespace
}  // namespace qv
