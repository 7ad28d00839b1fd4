// The launcher's login and access windows call the service login through
// its interface; until the service login is built, its least service tells
// the user and takes the access window's no-reply road.
#include "app/frm_conecta.h"
#include "app/janelas_notadas.h"
#include "app/partidas.h"
#include "app/frm_login.h"
#include "app/login_pendente.h"
#include "app/servico_login.h"
#include "common/chaves_config.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

class LoginNotado : public ServicoLogin {
 public:
  void Entra(frmLogin& janela) override { entradas.push_back(janela.MLPlog); }
  std::string PedeAcesso() override { return resposta; }
  void TrataAcesso(const std::string& r) override { tratadas.push_back(r); }

  std::vector<bool> entradas;
  std::string resposta;
  std::vector<std::string> tratadas;
};

// The login window and the access window built with the login given.
struct Lancador {
  explicit Lancador(ServicoLogin& login) : servicos{login, programa, janelas, dialogos} {}
  DialogosRoteiro dialogos;
  ProgramaDoLancador programa{dialogos};
  teste::JanelasNotadas janelas;
  ServicosLancador servicos;
};

TEST(ServicoLogin, EntrarChamaOLoginDoServicoComAJanela) {
  teste::PastaTemporaria pasta;
  LoginNotado login;
  Lancador lancador(login);
  frmLogin janela(lancador.servicos);
  janela.MLPlog = true;
  janela.cmdEntrar->click();
  EXPECT_EQ(login.entradas, std::vector<bool>{true});
}

TEST(ServicoLogin, RespostaDoAcessoDecodificadaVaiAoServicoEApagaOsErros) {
  teste::PastaTemporaria pasta;
  LoginNotado login;
  Lancador lancador(login);
  login.resposta = "Status=OK&eacute;x";
  GravaConfig(kAplicacao, kSecaoError, kChaveError, "falha antiga");
  auto* janela = new frmConecta(lancador.servicos);
  janela->VerificaAcesso();
  janela->VerificaAcesso();  // once only
  EXPECT_EQ(login.tratadas, std::vector<std::string>{"Status=OKéx"});
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoError, kChaveError), "");
  janela->UnMe2 = true;
  janela->close();
}

TEST(ServicoLogin, OLoginQueAguardaOServicoAvisaOUsuario) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro dialogos;
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  LoginPendente login{dialogos};
  Lancador lancador(login);
  frmLogin janela(lancador.servicos);
  janela.cmdEntrar->click();
  EXPECT_FALSE(dialogos.HouveInesperado());
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(login.PedeAcesso(), "");
}

}  // namespace
}  // namespace qv
