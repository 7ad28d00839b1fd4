// The robot order's text for the order router, byte for byte, and the
// rules behind its price, identifier and quantity.
#include "common/md5.h"
#include "strategy/robo/regras_ordem_robo.h"
#include "ordens/ordem_robo_texto.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

ConfigRoboOrdem OrdemRoboTendencia() {
  ConfigRoboOrdem r;
  r.RbtNome = "Tendencia";
  r.RbtPapel = "M";
  r.RbtQtde = "100";
  r.RbtPreco = "Exato";
  r.RbtAuto = true;
  return r;
}

TEST(OrdemRoboTexto, CompraDePetr4ComoORoteadorRecebe) {
  const ConfigRoboOrdem r = OrdemRoboTendencia();
  PedidoOrdemRobo p;
  p.compra = true;
  p.simboloGrafico = "PETR4";
  p.chaveRobo = CalculaMD5(std::string("123") + "QVXRZ" + "tok");
  p.precoOrdem = PrecoBaseOrdem(r, "PETR4", 0, std::nullopt, 38.52, 38.10);
  p.grupo = GrupoOrdem(2, 20240315);
  p.chave = ChaveOrdem(36000.12, std::nullopt);  // 10:00:00.12
  const OrdemRoboMontada o = MontaOrdemRobo(r, p);
  ASSERT_EQ(p.chaveRobo.size(), 32u);
  EXPECT_EQ(o.texto, "COMPRA " + p.chaveRobo + " PETR4\r\nPreço: 3852\r\nQtde: 100\r\nAuto: 2.20240315-3600012Nome: Tendencia");
  EXPECT_EQ(o.IdOrdemRobo, "2.20240315-3600012");
  EXPECT_FALSE(o.precoEntrada);
  EXPECT_TRUE(o.preEnvio.empty());
}

TEST(OrdemRoboTexto, RegrasDoPreco) {
  struct {
    const char* nome;
    const char* regra;
    bool compra;
    double base;
    const char* linha;
  } casos[] = {
      {"1,5 % numa venda a 10000", "1,5", false, 10000, "Preço: 9850\r\n"},
      {"0,5 % numa compra a 10001: 10051,005", "0,5", true, 10001, "Preço: 10051\r\n"},
      {"5 % numa compra a 10: 10,5, metade para o par", "5", true, 10, "Preço: 10\r\n"},
      {"ajuste de entrada M0,10 numa compra", "M0,10", true, 3852, "Preço: 3862\r\n"},
      {"ajuste de entrada M0,10 numa venda", "M0,10", false, 3852, "Preço: 3842\r\n"},
      {"texto que não é número: o preço base", "abc", true, 3852, "Preço: 3852\r\n"},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ConfigRoboOrdem r = OrdemRoboTendencia();
    r.RbtPreco = k.regra;
    PedidoOrdemRobo p;
    p.compra = k.compra;
    p.simboloGrafico = "PETR4";
    p.precoOrdem = k.base;
    EXPECT_NE(MontaOrdemRobo(r, p).texto.find(k.linha), std::string::npos) << MontaOrdemRobo(r, p).texto;
  }
}

TEST(OrdemRoboTexto, PrecoBase) {
  struct {
    const char* nome;
    const char* grafico;
    const char* robo;
    bool flecha;
    std::optional<double> cotacao;
    double fech, esperado;
  } casos[] = {
      {"no próprio símbolo com a flecha", "PETR4", "M", true, std::nullopt, 38.52, 3900},
      {"no próprio símbolo sem a flecha", "PETR4", "M", false, std::nullopt, 38.52, 3852},
      {"M seguido de ajuste é o próprio símbolo", "PETR4", "M0,05", true, std::nullopt, 38.52, 3900},
      {"M seguido de letras é outro símbolo", "PETR4", "MGLU3", true, 1020, 38.52, 1020},
      {"o mesmo contrato: o fechamento, mesmo com a flecha", "WINJ24", "winj24", true, std::nullopt, 38.52, 3852},
      {"o outro contrato do par com a flecha", "INDJ24", "WINJ24", true, std::nullopt, 38.52, 3900},
      {"outro contrato: a cotação ao vivo", "WINJ24", "WINM24", true, 12800000, 38.52, 12800000},
      {"sem cotação ao vivo: o fechamento", "WINJ24", "WINM24", true, std::nullopt, 38.52, 3852},
      {"barra nova sem negócio: o fechamento anterior", "PETR4", "M", false, std::nullopt, 0, 3810},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ConfigRoboOrdem r = OrdemRoboTendencia();
    r.RbtPapel = k.robo;
    r.UsarFlecha = k.flecha;
    EXPECT_DOUBLE_EQ(PrecoBaseOrdem(r, k.grafico, 39.0, k.cotacao, k.fech, 38.10), k.esperado);
  }
}

// The quote the order guard holds a robot's price against: the chart's
// close for its own symbol and its futures pair, only the symbol's own live
// record for any other.
TEST(OrdemRoboTexto, CotacaoDeReferencia) {
  struct {
    const char* nome;
    const char* grafico;
    const char* robo;
    std::optional<double> cotacao;
    double fech, esperado;
  } casos[] = {
      {"o próprio símbolo", "PETR4", "M", std::nullopt, 38.52, 3852},
      {"o próprio símbolo, barra nova sem negócio", "PETR4", "M5", std::nullopt, 0, 3810},
      {"o mesmo símbolo nomeado", "WINJ24", "winj24", 12800000, 1281.5, 128150},
      {"o outro contrato do par", "INDJ24", "WINJ24", std::nullopt, 128150, 12815000},
      {"outro símbolo: a sua cotação", "PETR4", "VALE3", 6510, 38.52, 6510},
      {"outro símbolo sem cotação: nenhuma", "PETR4", "VALE3", std::nullopt, 38.52, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    ConfigRoboOrdem r = OrdemRoboTendencia();
    r.RbtPapel = k.robo;
    EXPECT_DOUBLE_EQ(CotacaoReferenciaOrdem(r, k.grafico, k.cotacao, k.fech, 38.10), k.esperado);
  }
  ConfigRoboOrdem r = OrdemRoboTendencia();
  r.RbtPapel = "M";
  EXPECT_EQ(SimboloTextoOrdem(r, "PETR4"), "PETR4");
  r.RbtPapel = "vale3";
  EXPECT_EQ(SimboloTextoOrdem(r, "PETR4"), "VALE3");
}

TEST(OrdemRoboTexto, IdentificadorQuantidadeEPreEnvio) {
  EXPECT_EQ(ChaveOrdem(36000.12, 3600011), 3600012);
  EXPECT_EQ(ChaveOrdem(36000.12, 3600012), 3600013) << "never at or below the group's last stamp";
  EXPECT_EQ(GrupoOrdem(10, 20240305), "10.20240305");

  ConfigRoboOrdem r = OrdemRoboTendencia();
  r.RbtVIRA = true;
  PedidoOrdemRobo p;
  p.simboloGrafico = "PETR4";
  p.precoOrdem = 3852;
  OrdemRoboMontada o = MontaOrdemRobo(r, p);
  EXPECT_NE(o.texto.find("Qtde: 100\r\n"), std::string::npos);
  EXPECT_TRUE(o.marcaVira);
  p.viraJaHoje = true;
  o = MontaOrdemRobo(r, p);
  EXPECT_NE(o.texto.find("Qtde: 200\r\n"), std::string::npos);
  EXPECT_FALSE(o.marcaVira);

  // Managed exits: the entry keeps its base price, the exit goes ahead.
  r = OrdemRoboTendencia();
  r.RbtPreco = "";
  r.RbtAjusteSaida = true;
  r.RbtPontosSaida = "Pré-Envio";
  r.RbtTimer = 5, r.RbtTimerAjuste = "0,05", r.RbtTimerLimite = "0,20";
  p = {};
  p.simboloGrafico = "PETR4";
  p.precoOrdem = 3852;
  p.grupo = "2.20240315";
  p.chave = 3600012;
  o = MontaOrdemRobo(r, p);
  EXPECT_EQ(o.precoEntrada, 3852);
  EXPECT_EQ(o.texto.find("Timer:"), std::string::npos) << "an entry's timer is RbtTimerE";
  p.compra = false;
  p.pedePreEnvio = true;
  p.ajusteSaida = "77";
  o = MontaOrdemRobo(r, p);
  EXPECT_EQ(o.preEnvio, "2.20240315-3600012#3852");
  EXPECT_EQ(o.texto.rfind("VENDA  PETR4\r\nTimer: 0,05_5$0,20\r\nPreço: 3852\r\n", 0), 0u) << o.texto;
  EXPECT_NE(o.texto.find("@AjusteSaida: 77"), std::string::npos);
  r.RbtAuto = false;
  EXPECT_NE(MontaOrdemRobo(r, p).texto.find("Auto: NNome: Tendencia"), std::string::npos);
  EXPECT_EQ(MontaOrdemRobo(r, p).texto.find("Timer:"), std::string::npos);
}

TEST(OrdemRoboTexto, FuturosNoTick) {
  ConfigRoboOrdem r = OrdemRoboTendencia();
  PedidoOrdemRobo p;
  p.simboloGrafico = "WINJ24";
  p.precoOrdem = 12840230;  // 128402,30 points
  EXPECT_NE(MontaOrdemRobo(r, p).texto.find("Preço: 12840000\r\n"), std::string::npos) << MontaOrdemRobo(r, p).texto;
  p.simboloGrafico = "DOLJ24";
  p.precoOrdem = 512330;  // 5123,30
  EXPECT_NE(MontaOrdemRobo(r, p).texto.find("Preço: 512350\r\n"), std::string::npos) << MontaOrdemRobo(r, p).texto;
}

TEST(OrdemRoboGuardas, DuplicadaRecusadaEPreEnvioAlterado) {
  // A robot alternates its sides: the second of a side in a row is refused.
  EXPECT_EQ(SentidoLiberado("", true), "C");
  EXPECT_EQ(SentidoLiberado("C", true), "");
  EXPECT_EQ(SentidoLiberado("C", false), "V");
  EXPECT_EQ(SentidoLiberado("V", false), "");
  EXPECT_EQ(PrefixoLogRecusa(RecusaOrdem::CompraDuplicada), "Ordem de Compra Ignorada - Duplicada(G");
  EXPECT_EQ(PrefixoLogRecusa(RecusaOrdem::PreEnvioApagado), "Pré-Envio apagado (G");
  EXPECT_EQ(TextoLogRecusa(RecusaOrdem::PreEnvioApagado, 2, "petr4", "100", "15/03/2024 10:00:00", "Tendencia",
                           "2.20240315-3600012#3852"),
            "Pré-Envio apagado - Gráfico: 2\r\nPETR4\r\nQtde: 100\r\nHora: 15/03/2024 10:00:00\r\n\r\n"
            "Estratégia: Tendencia\r\n\r\nMsg Pré-Envio: 2.20240315-3600012#3852");
  const std::string duplicada =
      TextoLogRecusa(RecusaOrdem::VendaDuplicada, 3, "PETR4", "100", "h", "T", "");
  EXPECT_EQ(duplicada.rfind("Ordem de Venda Ignorada - Duplicada - Gráfico: 3\r\n", 0), 0u);
  EXPECT_NE(duplicada.find("\r\n\r\nMsg Alerta: Este alerta ocorre por um entre três possíveis motivos"),
            std::string::npos);
  EXPECT_EQ(AlteracaoPreEnvio("abc", "9912", 3860, "100", "4"), "A abc A\r\nNro: 9912\r\nPreço: 3860\r\nQtde: 100\r\nStatus: 4  ");
  EXPECT_EQ(AlteracaoPreEnvio("abc", "", 3860, "100", ""), "A abc A\r\nNro: \r\nPreço: 3860\r\nQtde: 100\r\nStatus: 1  ");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace teste_hora_fim {

TEST(GuardasOrdem, HoraFimDoRobo) {
  const struct {
    const char* fim;
    int hora, minuto;
    bool entra;
  } casos[] = {{"16:30", 16, 30, true}, {"16:30", 16, 31, false}, {"09:30", 9, 29, true},
               {"09:30", 10, 0, false}, {"24:00", 23, 59, true},  {"", 17, 0, true},
               {"9:30", 17, 0, true},   {"ab:cd", 17, 0, true},   {"00:00", 0, 1, false}};
  for (const auto& c : casos)
    EXPECT_EQ(EntradaNoHorario(c.fim, c.hora, c.minuto), c.entra) << c.fim << " " << c.hora << ":" << c.minuto;
}

}  // namespace teste_hora_fim
}  // namespace qv
