// The access request's preparation against the age of the main database:
// releases more than 120 days old replace it with the published one (the
// program then asks for a new login and ends); a fresher one, or a
// replacement that cannot be verified, leaves it and the access goes on.
#include "app/acesso_servico.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/sessao.h"
#include "common/sha256.h"
#include "data/banco_teste.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/busca_minima.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct BancoQueEncerra : ProgramaDoBanco {
  void Espera(int) override {}
  void EncerraPrograma() override { ++encerramentos; }
  bool MegaHistMarcado() override { return false; }
  Dialogos& Caixas() override { return caixas; }
  const Relogio& RelogioDoPrograma() const override { return teste::RelogioDaMaquina(); }
  DialogosRoteiro caixas;
  int encerramentos = 0;
};

TEST(AcessoServico, LiberacaoVencidaSubstituiOBancoPublicado) {
  struct Caso {
    const char* nome;
    const char* liberacao;  // the newest release in tblEX; today is 2024-06-28
    bool digestCerto;
    bool substitui;
    const char* aviso;  // the first box shown, if any
  };
  for (const Caso& c : {Caso{"121 dias", "2024022800", true, true, "Por favor, faça login novamente."},
                        Caso{"119 dias", "2024030100", true, false, nullptr},
                        Caso{"carimbo sem data", "x", true, false, nullptr},
                        Caso{"vencido, digest errado", "2024022800", false, false,
                             "O banco de dados de cotações (borvel.mdb) tem mais de 120 dias e não foi substituído: "
                             "o arquivo obtido do servidor não confere com a assinatura publicada.\r\n\r\n"
                             "O banco atual foi mantido."}}) {
    SCOPED_TRACE(c.nome);
    teste::PastaTemporaria pasta;
    teste::ServidorWebTeste servidor;
    SessaoAtual() = Sessao{};
    SessaoAtual().SiteServico = servidor.Base();
    SessaoAtual().Log_CPF = "12345678901";
    GravaConfig("Quorvex", "Servidores", "SitePrincipal", servidor.Base());
    servidor.Responde("/cotacoes/hora2.asp", {.corpo = "20240628"});
    fs::create_directories(PastaPrograma());
    {
      BancoDados banco;
      ASSERT_TRUE(banco.Abre(CaminhoPrograma("borvel.mdb"), true));
      CriaTabelasConhecidas(banco, PapelBanco::BancoPrincipal);
      banco.Executa("INSERT INTO tblEX (Papel, Libera) VALUES ('PETR4', ?)", {std::string(c.liberacao)});
    }
    const std::string novo =
        teste::ZipCom({{"borvel.mdb", teste::BytesDeBanco(pasta.Caminho(), PapelBanco::BancoPrincipal, "novo")}});
    servidor.Responde("/borvelmdbz.zip", {.corpo = novo});
    servidor.Responde("/borvelmdbz.zip.sha256",
                      {.corpo = (c.digestCerto ? CalculaSHA256(novo) : std::string(64, 'b')) + "  borvelmdbz.zip\n"});

    BancoQueEncerra banco;
    teste::BuscaMinima busca;
    Registro r;
    r.Registra<ProgramaDoBanco>(banco);
    r.Registra<ProgramaDaBusca>(busca);
    DialogosRoteiro dialogos;
    const RelogioFixo relogio{DataHora{2024, 6, 28, 10, 0, 0, 0}};
    AcessoDoServico acesso(dialogos, relogio, r);
    const PedidoAcesso p = acesso.PreparaAcesso();
    FechaDB();

    EXPECT_EQ(p.url.empty(), c.substitui) << "a replaced database ends the program instead of asking";
    EXPECT_EQ(banco.encerramentos, c.substitui ? 1 : 0);
    if (c.aviso) {
      ASSERT_FALSE(dialogos.Mostrados().empty());
      EXPECT_EQ(dialogos.Mostrados()[0].texto, c.aviso);
    } else {
      EXPECT_TRUE(dialogos.Mostrados().empty());
    }
    BancoDados depois;
    ASSERT_TRUE(depois.Abre(CaminhoPrograma("borvel.mdb"), false));
    EXPECT_EQ(depois.ConsultaValor("SELECT Descricao FROM tblPapel WHERE Papel='X'").Texto(), c.substitui ? "novo" : "");
    const bool pediu = servidor.ContaRequisicoes("/borvelmdbz.zip") > 0;
    EXPECT_EQ(pediu, std::string(c.liberacao) == "2024022800");
    SessaoAtual() = Sessao{};
  }
}

}  // namespace
}  // namespace qv
