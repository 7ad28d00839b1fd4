// The launcher's login and access windows call the service login through
// its interface; until the service login is built, its least service tells
// the user and takes the access window's no-reply road.
#include "app/frm_conecta.h"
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
#include "support/banco_minimo.h"
#include "support/busca_minima.h"

namespace qv {
namespace {

class LoginRegistrado : public ServicoLogin {
 public:
  LoginRegistrado() { DefineServicoLogin(this); }
  ~LoginRegistrado() override { DefineServicoLogin(nullptr); }
  void Entra(frmLogin& janela) override { entradas.push_back(janela.MLPlog); }
  std::string PedeAcesso() override { return resposta; }
  void TrataAcesso(const std::string& r) override { tratadas.push_back(r); }

  std::vector<bool> entradas;
  std::string resposta;
  std::vector<std::string> tratadas;
};

TEST(ServicoLogin, EntrarChamaOLoginDoServicoComAJanela) {
  teste::PastaTemporaria pasta;
  LoginRegistrado login;
  frmLogin janela;
  janela.MLPlog = true;
  janela.cmdEntrar->click();
  EXPECT_EQ(login.entradas, std::vector<bool>{true});
}

TEST(ServicoLogin, RespostaDoAcessoDecodificadaVaiAoServicoEApagaOsErros) {
  teste::PastaTemporaria pasta;
  LoginRegistrado login;
  login.resposta = "Status=OK&eacute;x";
  GravaConfig(kAplicacao, kSecaoError, kChaveError, "falha antiga");
  teste::BancoMinimo banco;
  auto* janela = new frmConecta(ServicosDadosLancador{banco, teste::BuscaDaMaquina()});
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
  DialogosInstalados instalados(dialogos);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  LoginPendente login;
  DefineServicoLogin(&login);
  frmLogin janela;
  janela.cmdEntrar->click();
  DefineServicoLogin(nullptr);
  EXPECT_FALSE(dialogos.HouveInesperado());
  ASSERT_EQ(dialogos.Mostrados().size(), 1u);
  EXPECT_EQ(login.PedeAcesso(), "");
}

}  // namespace
}  // namespace qv
