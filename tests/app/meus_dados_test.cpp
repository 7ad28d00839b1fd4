#include "app/meus_dados.h"
#include "app/frm_meus_dados.h"
#include "app/controle_inet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <map>

#include "common/abridor_falso.h"
#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::AbridorFalso;
using teste::PastaTemporaria;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

RespostaRoteiro Corpo(std::string corpo, int status = 200) {
  RespostaRoteiro r;
  r.status = status;
  r.corpo = std::move(corpo);
  return r;
}

// The query's values, percent-decoded (Windows-1252 bytes as they travel).
std::map<std::string, std::string> Valores(const std::string& consulta) {
  std::map<std::string, std::string> valores;
  size_t inicio = 0;
  while (inicio <= consulta.size()) {
    size_t fim = consulta.find('&', inicio);
    if (fim == std::string::npos) fim = consulta.size();
    const std::string par = consulta.substr(inicio, fim - inicio);
    const size_t igual = par.find('=');
    std::string valor;
    for (size_t i = igual + 1; i < par.size(); ++i) {
      if (par[i] == '%' && i + 2 < par.size()) {
        valor += static_cast<char>(std::stoi(par.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        valor += par[i];
      }
    }
    valores[par.substr(0, igual)] = valor;
    inicio = fim + 1;
  }
  return valores;
}

class MeusDados : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    Sessao& s = SessaoAtual();
    s.SiteServico = servidor.Base();
    s.Log_Codigo = "4711";
    s.Log_Endereco = "RUA A 1";
    s.Log_Cidade = "SANTOS";
    s.Log_Telefone = "1133334444";
    s.Log_CEP = "11000-000";
    servidor.Responde("/cotacoes/mdc2.asp", Corpo("OK"));
  }
  CamposCadastro Atuais() const {
    const Sessao& s = SessaoAtual();
    return {s.Log_Endereco, s.Log_Cidade, s.Log_Telefone, s.Log_CEP};
  }

  PastaTemporaria pasta;
  ServidorWebTeste servidor;
  DialogosRoteiro dialogos;
  ControleInet inet;
};

TEST(MeusDadosExibicao, CPFEStatus) {
  EXPECT_EQ(FormataCPF("12345678901"), "123.456.789-01");
  EXPECT_EQ(FormataCPF("01234567890"), "12.345.678-90");  // shown as a number: no leading zero
  EXPECT_EQ(FormataCPF("12"), "");
  EXPECT_EQ(FormataCPF("123.456"), "");

  EXPECT_EQ(LinhaStatusCadastro("5/3/2019", "10/05/2024 14:00 on", "37"),
            "Cliente desde: 05/03/2019 ** Último Acesso: 10/05/2024 14:00 ** Acessos: 37");
  EXPECT_EQ(LinhaStatusCadastro("2019-03-05 08:00:00", "ontem off", "2"),
            "Cliente desde: 05/03/2019 ** Último Acesso:tem ** Acessos: 2");  // " on" goes first
  for (const char* invalida : {"", "31/02/2019", "abc", "2019-13-01"})
    EXPECT_EQ(LinhaStatusCadastro(invalida, "x", "1"), "") << invalida;
}

TEST_F(MeusDados, CampoVazioOuSemAlteracaoNaoEnviamNada) {
  CamposCadastro c = Atuais();
  c.Cidade = "   ";
  EXPECT_EQ(AtualizaCadastro(dialogos, inet, c), FimAtualizaCadastro::CampoVazio);
  c = Atuais();
  c.Endereco = " rua a 1 ";  // normalises to the stored value
  EXPECT_EQ(AtualizaCadastro(dialogos, inet, c), FimAtualizaCadastro::SemAlteracao);
  EXPECT_EQ(c.Endereco, "RUA A 1");
  ASSERT_EQ(dialogos.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos.Mostrados()[0].texto, "Todos os campos devem ser preenchidos.");
  EXPECT_EQ(dialogos.Mostrados()[1].texto, "Não há nenhuma alteração para ser feita.");
  for (const auto& d : dialogos.Mostrados()) EXPECT_EQ(d.titulo, "Advertência");
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

TEST_F(MeusDados, EnderecoNormalizadoECodificadoNoPedido) {
  CamposCadastro c = Atuais();
  c.Endereco = "  rua são joão, 10 & apto 2  ";
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  std::vector<bool> cursor;
  servidor.Responde("/cotacoes/mdc2.asp", Corpo("OK gravado"));
  EXPECT_EQ(AtualizaCadastro(dialogos, inet, c, [&](bool o) { cursor.push_back(o); }), FimAtualizaCadastro::Atualizado);
  EXPECT_EQ(c.Endereco, "RUA SAO JOAO, 10 & APTO 2");
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].caminho, "/cotacoes/mdc2.asp");
  EXPECT_EQ(Valores(pedidos[0].consulta),
            (std::map<std::string, std::string>{{"A", "4711"},
                                                {"B", "RUA SAO JOAO, 10 & APTO 2"},
                                                {"C", "SANTOS"},
                                                {"D", "1133334444"},
                                                {"E", "11000-000"}}));
  EXPECT_EQ(SessaoAtual().Log_Endereco, "RUA SAO JOAO, 10 & APTO 2");
  ASSERT_EQ(dialogos.Mostrados().size(), 2u);
  EXPECT_EQ(dialogos.Mostrados()[0].titulo, "Pergunta");
  EXPECT_EQ(dialogos.Mostrados()[1].titulo, "Sucesso");
  EXPECT_FALSE(dialogos.HouveInesperado());
}

TEST_F(MeusDados, NaoNaPerguntaOuFalhaDoServicoNaoGuardamNada) {
  SessaoAtual().Log_Cidade = "santos";  // stored in lower case: the normalised box differs
  CamposCadastro c = Atuais();
  dialogos.RespondeMensagem(RespostaMsg::Nao);
  EXPECT_EQ(AtualizaCadastro(dialogos, inet, c), FimAtualizaCadastro::Desistiu);
  EXPECT_EQ(c.Cidade, "SANTOS");
  EXPECT_TRUE(servidor.Requisicoes().empty());

  // A first update succeeds, the second gets an error page or another reply.
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_EQ(AtualizaCadastro(dialogos, inet, c), FimAtualizaCadastro::Atualizado);
  for (const RespostaRoteiro& r : {Corpo("ERRO"), Corpo("OK", 500)}) {
    servidor.Responde("/cotacoes/mdc2.asp", r);
    c.CEP = "22000-000";
    dialogos.RespondeMensagem(RespostaMsg::Sim);
    dialogos.RespondeMensagem(RespostaMsg::Ok);
    EXPECT_EQ(AtualizaCadastro(dialogos, inet, c), FimAtualizaCadastro::Falhou);
    EXPECT_EQ(dialogos.Mostrados().back().titulo, "Dados Não Atualizados");
    EXPECT_EQ(dialogos.Mostrados().back().texto,
              "Não foi possível atualizar os seus dados cadastrais,\r\ntente mais tarde.");
    EXPECT_EQ(SessaoAtual().Log_CEP, "11000-000");
    EXPECT_EQ(c.CEP, "22000-000");
  }
  EXPECT_FALSE(dialogos.HouveInesperado());
}

TEST_F(MeusDados, JanelaMostraASessaoEBotaoUsaAsCaixas) {
  Sessao& s = SessaoAtual();
  s.NomeUsuario = "MARIA";
  s.Log_CPF = "12345678901";
  s.Log_Email = "maria@exemplo.com";
  s.Log_Data = "01/02/2020";
  s.Log_UltAc = "03/04/2024 on";
  s.Log_Acessos = "9";
  frmMeusDados* janela = AbreMeusDados(nullptr, dialogos, inet);
  ASSERT_NE(janela, nullptr);
  EXPECT_EQ(AbreMeusDados(nullptr, dialogos, inet), janela);  // one at a time
  EXPECT_EQ(janela->windowTitle().toStdString(), "Meus Dados Cadastrais");
  EXPECT_EQ(janela->txtCPF->text().toStdString(), "123.456.789-01");
  EXPECT_EQ(janela->txtNome->text().toStdString(), "MARIA");
  EXPECT_FALSE(janela->txtNome->isEnabled());
  EXPECT_TRUE(janela->txtCidade->isEnabled());
  EXPECT_EQ(janela->txtStatus->text().toStdString(),
            "Cliente desde: 01/02/2020 ** Último Acesso: 03/04/2024 ** Acessos: 9");

  janela->txtEndereco->setText(" av. paulista 1000 ");
  dialogos.RespondeMensagem(RespostaMsg::Sim);
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  janela->cmdAtual_Click();
  EXPECT_EQ(janela->txtEndereco->text().toStdString(), "AV. PAULISTA 1000");
  EXPECT_EQ(s.Log_Endereco, "AV. PAULISTA 1000");
  ASSERT_EQ(servidor.Requisicoes().size(), 1u);

  janela->txtCidade->clear();
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  janela->cmdAtual_Click();
  EXPECT_EQ(dialogos.Mostrados().back().texto, "Todos os campos devem ser preenchidos.");
  EXPECT_EQ(servidor.Requisicoes().size(), 1u);

  FechaMeusDados();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  s.ModoTeste = "Teste";
  dialogos.RespondeMensagem(RespostaMsg::Ok);
  EXPECT_EQ(AbreMeusDados(nullptr, dialogos, inet), nullptr);
  EXPECT_EQ(dialogos.Mostrados().back().titulo, "Programa Off-line");
  EXPECT_FALSE(dialogos.HouveInesperado());
}

TEST_F(MeusDados, EmailDeSuporteSoEnderecoSimples) {
  AbridorFalso abridor(pasta);
  EXPECT_TRUE(AbreEmail("suporte@quorvex.com.br"));
  ASSERT_TRUE(abridor.EsperaAbertos(1));
  EXPECT_EQ(abridor.Abertos()[0], "mailto:suporte@quorvex.com.br");
  for (const char* ruim : {"", "a@b?attach=/etc/passwd", "a@b&cc=x@y", "sem-arroba", "a@@b", "a b@c"})
    EXPECT_FALSE(AbreEmail(ruim)) << ruim;
}

}  // namespace
}  // namespace qv
