// Entry orders replayed: the record the router gets, byte for byte; the
// router's status codes; partial fills; records the order guard refuses.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "robos/roteador_vx.h"

namespace qv::teste {
namespace {

// A day on 15/12/2026 at 09:30 with the stream on Z26 and the manager on.
struct DiaLigado : DiaVX {
  DiaLigado() { Liga(); }
};

TEST(EntradaVX, RegistroDeVendaByteAByteParaWINeIND) {
  DiaLigado d;
  d.Robo(5, "WIN", "2", "VX1N16A10G1100", "10");
  d.Robo(0, "IND", "1", "VXXN12A7G-", "7");
  // VX1 sells at 125437: R5 = 25087 x 5 = 125435, minus the adjustment 10.
  // VXX follows the lowest stamp of the four series: series 2 at 09:31,
  // 125432.5 / 5 = 25086.5, to the even 25086 -> 125430; the adjustment 7
  // goes to the tick too (7 / 5 = 1.4 -> 1 -> 5): 125425.
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125437", "20261215", "0935") + "#" +
          DiaVX::Item(2, 'V', "125432.5", "20261215", "0931"));
  d.Tique();
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_EQ(d.avisos, 1);
  EXPECT_EQ(d.ordens[0].texto,
            std::string("VENDA ") + kDigestTesteVX +
                " INDZ26\r\nPreço: 12542500\r\nQtde: 1\r\nAuto: 0V#VXXN12A7G--0@15/12/2026Nome: VXXN12A7G-");
  EXPECT_EQ(d.ordens[1].texto,
            std::string("VENDA ") + kDigestTesteVX +
                " WINZ26\r\nPreço: 12542500\r\nQtde: 2\r\nAuto: 5V#VX1N16A10G1100-5@15/12/2026Nome: VX1N16A10G1100");
  EXPECT_EQ(d.R(5).lStatus, "Wait.V");
  EXPECT_EQ(d.R(5).tagStatus, "1");
  EXPECT_EQ(d.R(0).tagStatus, "5");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(EntradaVX, CodigosDoRoteador) {
  struct Caso {
    std::string codigo;
    std::string status1, cyborg1;  // after the acknowledgement
    std::string status2;           // one pass later, the code unchanged
  };
  const Caso casos[] = {
      {"3", "Parc.V", "SAIR", "Parc.V"},     {"4", "Ativo", "SAIR", "Ativo"},
      {"5", "Book.V", "FORÇAR", "Erro.V"},   {"7", "Book.V", "FORÇAR", "Book.V"},
      {"8", "Book.V", "FORÇAR", "Book.V"},   {"9", "Erro.V", "...", "Erro.V"},
      {"0", "Book.V", "FORÇAR", "Book.V"},   {"2", "Book.V", "FORÇAR", "Book.V"},
      {"", "Book.V", "FORÇAR", "Book.V"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE("código \"" + k.codigo + "\"");
    DiaLigado d;
    d.Robo(3, "WIN", "2", "VX2N16A0G500");
    d.Roteiro(3, {false, {{k.codigo, "1", ""}}});
    d.Sinal("Z26#" + DiaVX::Item(2, 'V', "125400", "20261215", "0935"));
    d.Tique();
    ASSERT_EQ(d.ordens.size(), 1u);
    EXPECT_EQ(d.R(3).lStatus, "Wait.V");
    d.Tique();
    EXPECT_EQ(d.R(3).lStatus, k.status1);
    EXPECT_EQ(d.R(3).lCyborg, k.cyborg1);
    d.Tique();
    EXPECT_EQ(d.R(3).lStatus, k.status2);
    const bool falhou = k.status2 == "Erro.V";
    EXPECT_EQ(d.emails.size(), falhou ? 1u : 0u);
    EXPECT_EQ(d.R(3).venda.num, falhou ? "Robô Desativado" : "1001");
    d.Tique(5);
    EXPECT_EQ(d.ordens.size(), 1u) << "a robot enters once a day";
    EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
  }
}

TEST(EntradaVX, RoteadorCaladoFalhaAEntradaComLogEEmail) {
  DiaLigado d;
  d.Robo(5, "WIN", "2", "VX1N16A10G1100", "10");
  d.Roteiro(5, {true, {}});
  d.Sinal("Z26#" + DiaVX::Item(1, 'V', "125437", "20261215", "0935"));
  d.Tique(2);
  EXPECT_EQ(d.R(5).lStatus, "Erro.V");
  ASSERT_EQ(d.arquivos.size(), 2u);  // the switch-on's log, then the error
  const ArquivoVX& log = d.arquivos[1];
  EXPECT_EQ(log.caminho,
            "/nonexistent/robos-teste/Ordens/Robo/20261215/ERRO(V5_VX1N16A10G1100) Varelux . 15-12-2026 09.30.00 "
            "34200,35.txt");
  EXPECT_EQ(log.texto,
            "ERRO NO ENVIO DE ORDEM - Varelux: V5_VX1N16A10G1100 - Desativado \r\nWINZ26\r\nQtde: 2\r\nPreço: "
            "125437\r\nHora: 15/12/2026 09:30:00\r\n\r\nEstratégia: VX1N16A10G1100\r\n\r\nMsg Resposta: Ordem de "
            "VENDA não chegou a ser enviada a corretora OU não foi aceita.");
  EXPECT_TRUE(log.abrirParaUsuario);
  ASSERT_EQ(d.emails.size(), 1u);
  EXPECT_EQ(d.emails[0].tipo, "E");
  EXPECT_EQ(d.emails[0].papel, "WINZ26");
  EXPECT_EQ(d.emails[0].precoCentavos, "12543700");
  EXPECT_EQ(d.emails[0].mensagem.find(' '), std::string::npos);
  d.Tique(10);
  EXPECT_EQ(d.ordens.size(), 1u);
  EXPECT_EQ(d.emails.size(), 1u);
}

TEST(EntradaVX, ExecucoesParciaisSomamAOrdem) {
  DiaLigado d;
  d.Robo(7, "WIN", "5", "VX3P16A0G900");
  d.Roteiro(7, {false, {{"1", "0", ""}, {"3", "2", "12540000"}, {"3", "4", "12540000"}, {"4", "5", "12540000"}}});
  d.Sinal("Z26#" + DiaVX::Item(3, 'V', "125400", "20261215", "0935"));
  const std::string esperado[] = {"Wait.V", "Book.V", "Parc.V", "Parc.V", "Ativo", "Ativo"};
  const std::string executado[] = {"0", "0", "2", "4", "5", "5"};
  for (int n = 0; n < 6; ++n) {
    d.Tique();
    SCOPED_TRACE(n);
    EXPECT_EQ(d.R(7).lStatus, esperado[n]);
    EXPECT_EQ(d.R(7).venda.exec, executado[n]);
  }
  // Sold 5 at 125400 with WIN at 125400: nothing made yet.
  EXPECT_EQ(d.R(7).lFinanc, "R$ 0");
  EXPECT_EQ(d.e.win.Vend, "5");
  EXPECT_EQ(d.e.win.lQtde, "-5");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(EntradaVX, ExecutadoAcimaDoOrdenadoNaoEhAceito) {
  DiaLigado d;
  d.Robo(7, "WIN", "2", "VX3P16A0G900");
  d.Roteiro(7, {false, {{"4", "3", ""}}});
  d.Sinal("Z26#" + DiaVX::Item(3, 'V', "125400", "20261215", "0935"));
  d.Tique(3);
  EXPECT_EQ(d.R(7).venda.exec, "2");
  EXPECT_EQ(d.e.win.Vend, "2");
  EXPECT_FALSE(d.erros.empty());
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(EntradaVX, OGuardaRecusaERoboVaiAoErroSemNadaNoRoteador) {
  struct Caso {
    const char* nome;
    double cotacaoIND;
    const char* qtde;
  };
  // No IND quote: the price cannot be held against one. A quote far from
  // the signal: the price is outside the band. A quantity of 0.
  const Caso casos[] = {{"sem cotação", 0, "1"}, {"fora da faixa", 60000, "1"}, {"quantidade 0", 125400, "0"}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaLigado d;
    d.Cotacoes(125400, k.cotacaoIND);
    d.Robo(1, "IND", k.qtde, "VX4N16A0G900");
    d.Sinal("Z26#" + DiaVX::Item(4, 'V', "125400", "20261215", "0935"));
    if (k.cotacaoIND == 0) d.e.ind.cotacao = "0";
    d.Tique();
    EXPECT_EQ(d.R(1).lStatus, "Erro.V");
    EXPECT_EQ(d.RegistrosEsperando(), 0u);
    EXPECT_EQ(d.avisos, 0);
    EXPECT_TRUE(d.ordens.empty());
    EXPECT_EQ(d.emails.size(), 1u);
    ASSERT_GE(d.arquivos.size(), 2u);
    EXPECT_NE(d.arquivos.back().texto.find("Motivo: "), std::string::npos);
  }
}

TEST(EntradaVX, PassoSemSufixoNaoEnviaPrecoZero) {
  // Before the stream has given a contract suffix the tick still runs the
  // pass, with no quote yet: the order guard refuses the order.
  DiaVX d;
  d.fluxo = FluxoSinaisVX{};
  d.e.lblON = kVXLigado;
  d.e.cmdON = kDesligarVX;
  d.e.variantes[1].PrecoSinalV = "125400";
  d.Robo(2, "WIN", "1", "VX1N16A0G900");
  d.e.win.cotacao = "0";
  d.Tique();
  EXPECT_EQ(d.R(2).lStatus, "Erro.V");
  EXPECT_TRUE(d.ordens.empty());
  EXPECT_EQ(d.RegistrosEsperando(), 0u);
}

TEST(EntradaVX, ChavesDaOrdem) {
  EXPECT_EQ(ChaveOrdemVX(5, true, "VX1N16A10G1100", "15/12/2026"), "5V#VX1N16A10G1100-5@15/12/2026");
  EXPECT_EQ(ChaveOrdemVX(59, false, "VXLN12A0G-", "01/02/2027"), "59C#VXLN12A0G--59@01/02/2027");
  EXPECT_EQ(ChaveRegistroVX(0, true, "VX2P16A5G300"), "V0_VX2P16A5G300");
  EXPECT_EQ(ChaveRegistroVX(59, true, "VX2P16A5G300"), "V59_VX2P16A5G300");
}

}  // namespace
}  // namespace qv::teste
