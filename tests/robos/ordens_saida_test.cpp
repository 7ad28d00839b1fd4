// Exit orders followed: the router's acknowledgement and status codes
// from "Wait.C" through the book to "Fora" or "Erro.C", the router's exit
// alert, the exit failure's log and e-mail, and the money on the way.
#include <gtest/gtest.h>

#include "posicao_vx.h"
#include "robos/texto_vx.h"

namespace qv::teste {
namespace {

constexpr const char* kAlerta = "Saida gerenciada pelo roteador";

// Row 5 sold 2 at 125425 and the signal buys at 125137: the buy record at
// 125135 is taken by the router as `saida` scripts it, with the alert
// `alerta` filed under the sell's number.
struct Saida : DiaLigadoVX {
  Saida(RoteiroVX saida, const std::string& alerta) {
    RoteiroSaida(5, std::move(saida));
    PosicionaVX(*this, 5, "VX1N12A10G300");
    if (!alerta.empty()) config.Grava("GetExecAlerta", "1001", "AlertaSaida", alerta);
    CompraSinalVX(*this, "125137");
    Tique();
  }
  std::string Emails() const {
    std::string k;
    for (const EmailVX& m : emails) k += m.tipo;
    return k;
  }
};

TEST(OrdensSaidaVX, CaminhosDaOrdemDeCompra) {
  struct Caso {
    const char* nome;
    RoteiroVX saida;
    const char* alerta;
    const char* status1;  // the pass after the record
    const char* cyborg1;
    const char* status2;  // one pass later
    const char* emails;
    const char* financ2;
  };
  // Money with WIN at 125400: open 2 x (125425 - 125400) x 0.2 = 10;
  // closed 2 x (125425 - 125135) x 0.2 = 116; one of two bought: 58 + 5.
  const Caso casos[] = {
      {"sem confirmação", {true, {}}, "", "Erro.C", "...", "Erro.C", "E", "R$ -"},
      {"sem confirmação, com alerta", {true, {}}, kAlerta, "Fora", "...", "Fora", "A", "R$ 10"},
      {"alerta \"OK\" não conta", {true, {}}, "OK", "Erro.C", "...", "Erro.C", "E", "R$ -"},
      {"rejeitada", {false, {{"9", "0", ""}}}, "", "Erro.C", "...", "Erro.C", "E", "R$ -"},
      {"executada", {false, {{"4", "", ""}}}, "", "Fora", "...", "Fora", "", "R$ 116"},
      {"no livro com alerta", {false, {{"1", "0", ""}}}, kAlerta, "Book.C", "FORÇAR", "Book.C", "A", "R$ 10"},
      {"cancelada", {false, {{"5", "0", ""}}}, "", "Book.C", "FORÇAR", "Erro.C", "E", "R$ -"},
      {"parcial e depois total", {false, {{"3", "1", ""}, {"4", "2", ""}}}, "", "Parc.C", "FORÇAR", "Fora", "",
       "R$ 116"},
      {"parcial", {false, {{"3", "1", ""}}}, "", "Parc.C", "FORÇAR", "Parc.C", "", "R$ 63"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Saida d(k.saida, k.alerta);
    ASSERT_EQ(d.ordens.size(), 2u);
    ASSERT_EQ(d.R(5).lStatus, "Wait.C");
    d.Tique();
    EXPECT_EQ(d.R(5).lStatus, k.status1);
    EXPECT_EQ(d.R(5).lCyborg, k.cyborg1);
    d.Tique();
    EXPECT_EQ(d.R(5).lStatus, k.status2);
    EXPECT_EQ(d.Emails(), k.emails);
    d.Tique();
    EXPECT_EQ(d.R(5).lFinanc, k.financ2);
    const bool erro = std::string(k.emails).find('E') != std::string::npos;
    const ArquivoVX* log = ArquivoComVX(d, "/ERRO(C5_VX1N12A10G300) Varelux . ");
    EXPECT_EQ(log != nullptr, erro);
    if (log) {
      EXPECT_TRUE(log->abrirParaUsuario);
      EXPECT_TRUE(log->texto.starts_with("ERRO NO ENVIO DE ORDEM - Varelux: C5_VX1N12A10G300 - Desativado \r\n"
                                         "WINZ26\r\nQtde: 2\r\nPreço: 125135\r\nHora: 15/12/2026 "));
      EXPECT_TRUE(log->texto.ends_with(
          "\r\n\r\nEstratégia: VX1N12A10G300\r\n\r\n"
          "Msg Resposta: Ordem de COMPRA não chegou a ser enviada a corretora OU não foi aceita."));
    }
    EXPECT_EQ(ArquivoComVX(d, "/ALERTA(C5_") != nullptr, std::string(k.emails).find('A') != std::string::npos);
    d.Tique(5);
    EXPECT_EQ(d.ordens.size(), 2u) << "the engine never sends an exit again by itself";
    EXPECT_EQ(d.RegistrosEsperando(), 0u);
    EXPECT_EQ(TotaisVX(d), "");
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(OrdensSaidaVX, AlertaDeSaidaLogEEmail) {
  Saida d({true, {}}, kAlerta);
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Fora");
  EXPECT_EQ(d.R(5).compra.num, "Ordem Desativada");
  const ArquivoVX* log = ArquivoComVX(d, "/nonexistent/robos-teste/Ordens/Robo/20261215/ALERTA(C5_VX1N12A10G300) Varelux . ");
  ASSERT_NE(log, nullptr);
  EXPECT_FALSE(log->abrirParaUsuario);
  EXPECT_TRUE(log->texto.starts_with("ALERTA NO ENVIO DE ORDEM DE SAIDA - Varelux: C5_VX1N12A10G300\r\nWINZ26\r\n"
                                     "Qtde: 2\r\nPreço: 125135\r\nHora: 15/12/2026 "));
  EXPECT_TRUE(log->texto.ends_with("\r\n\r\nEstratégia: VX1N12A10G300\r\n\r\nMsg Resposta: " + std::string(kAlerta)));
  ASSERT_EQ(d.emails.size(), 1u);
  const EmailVX& m = d.emails[0];
  EXPECT_EQ(m.tipo, "A");
  EXPECT_EQ(m.papel, "WINZ26");
  EXPECT_EQ(m.precoCentavos, "12513500");
  EXPECT_EQ(m.mensagem.find(' '), std::string::npos) << "blanks go as no-break spaces";
  EXPECT_EQ(TrocaVX(m.mensagem, "\xC2\xA0", " "),
            "Alerta de ordem de saida gerenciada no Varelux VX1N12A10G300|Robo: VX1N12A10G300|Resposta:  " +
                std::string(kAlerta) + "|Detalhes no arquivo: " + log->caminho);
}

TEST(OrdensSaidaVX, CanceladaNoLivroComAlertaDoProprioRobo) {
  // The resting buy is cancelled after the router filed its exit alert
  // under this robot's sell: the exit is the router's, not a failure.
  Saida d({false, {{"1", "0", ""}, {"5", "0", ""}}}, "");
  d.Tique();
  ASSERT_EQ(d.R(5).lStatus, "Book.C");
  d.config.Grava("GetExecAlerta", "1001", "AlertaSaida", kAlerta);
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Book.C");
  EXPECT_EQ(d.R(5).compra.num, "Ordem Desativada");
  EXPECT_TRUE(d.emails.empty());
  EXPECT_EQ(ArquivoComVX(d, "/ERRO(C5_"), nullptr);
}

TEST(OrdensSaidaVX, LivroSemNumeroVaiAoErroEmSilencio) {
  Saida d({false, {{"1", "0", ""}}}, "");
  d.Tique();
  ASSERT_EQ(d.R(5).lStatus, "Book.C");
  d.config.Grava("RoboGrafico", "5C#VX1N12A10G300-5@15/12/2026", "OK", "");
  d.Tique();
  EXPECT_EQ(d.R(5).lStatus, "Erro.C");
  EXPECT_EQ(d.R(5).lFinanc, "R$ -");
  EXPECT_EQ(d.R(5).lCyborg, "...");
  EXPECT_TRUE(d.emails.empty());
  EXPECT_EQ(ArquivoComVX(d, "/ERRO(C5_"), nullptr);
}

}  // namespace
}  // namespace qv::teste
