#include "data/servicos.h"

#include "banco_teste.h"
#include "common/navegador.h"
#include "common/sessao.h"
#include "platform/codec_ansi.h"

#include <gtest/gtest.h>
#include <map>
#include "support/busca_minima.h"
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::RespostaRoteiro;

// The query's keys with their values decoded (the service reads Windows-1252).
std::map<std::string, std::string> Chaves(const std::string& consulta) {
  std::map<std::string, std::string> r;
  size_t i = 0;
  while (i <= consulta.size()) {
    size_t fim = consulta.find('&', i);
    if (fim == std::string::npos) fim = consulta.size();
    const std::string par = consulta.substr(i, fim - i);
    const size_t igual = par.find('=');
    std::string bytes;
    const std::string valor = igual == std::string::npos ? "" : par.substr(igual + 1);
    for (size_t k = 0; k < valor.size(); ++k) {
      if (valor[k] == '%' && k + 2 < valor.size()) {
        bytes += static_cast<char>(std::stoi(valor.substr(k + 1, 2), nullptr, 16));
        k += 2;
      } else {
        bytes += valor[k];
      }
    }
    r[par.substr(0, igual)] = AnsiParaTexto(bytes);
    i = fim + 1;
  }
  return r;
}

// Chart window 1 as the look-ups see it: what it was handed.
class JanelaFalsa : public JanelaDosServicos {
 public:
  void AplicaSugestoes(const Sugestoes& s) override { recebidas = s; }
  std::string TituloNewsletter(int n) override { return "Super " + std::to_string(n); }
  void MarcaProgresso(const std::string& p) override { passos.push_back(p); }
  std::optional<Sugestoes> recebidas;
  std::vector<std::string> passos;
};

class ServicosTeste : public teste::BancoFixture {
 protected:
  void SetUp() override {
    BancoFixture::SetUp();
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoInternet[0] = 2;
    SessaoAtual().SiteServico = servidor.Base();
    GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", servidor.Base());
  }
  void TearDown() override {
    BancoFixture::TearDown();
    SessaoAtual() = Sessao{};
    TextoNoticias().clear();
  }
  JanelaFalsa janela;
};

TEST_F(ServicosTeste, BuscaNoticiasComAgBovespaFazDuasConsultas) {
  servidor.RespondeSequencia("/cotacoes/news4.asp", {{.corpo = "a\xa6" "b*"}, {.corpo = "c\xa6" "d*"}});
  std::array<std::string, 30> colunas;
  for (size_t i = 0; i < colunas.size(); ++i) colunas[i] = "c" + std::to_string(i + 1);
  EXPECT_TRUE(BuscaNoticias(teste::BuscaDaMaquina(), "Ag. Brasil|Ag. Bovespa|", "", "", "", colunas));
  EXPECT_EQ(TextoNoticias(), "a\xC2\xA6" "b*c\xC2\xA6" "d*");  // both replies' records
  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 2u);
  auto primeira = Chaves(pedidos[0].consulta);
  EXPECT_EQ(primeira["Tp"], "Ag. Brasil|");
  EXPECT_EQ(primeira["ZZ"], "A");
  EXPECT_EQ(primeira.count("TOP") + primeira.count("Data") + primeira.count("Filtro"), 0u);
  EXPECT_EQ(primeira["A"], "c1");
  // Columns 23 to 26 go to Y, X, W and Z.
  EXPECT_EQ(primeira["Y"], "c23");
  EXPECT_EQ(primeira["X"], "c24");
  EXPECT_EQ(primeira["W"], "c25");
  EXPECT_EQ(primeira["Z"], "c26");
  EXPECT_EQ(primeira["AD"], "c30");
  auto segunda = Chaves(pedidos[1].consulta);
  EXPECT_EQ(segunda["Tp"], "Ag. Bovespa|");
  EXPECT_EQ(segunda["C"], "Bovespa");
  EXPECT_EQ(segunda["D"], "Agencia");
  EXPECT_EQ(segunda["F"], "c6");
}

TEST_F(ServicosTeste, BuscaNoticiasFiltroEZero) {
  servidor.Responde("/cotacoes/news4.asp", {.corpo = "0"});
  std::array<std::string, 30> colunas;
  colunas.fill("A");
  EXPECT_FALSE(BuscaNoticias(teste::BuscaDaMaquina(), "Valor Online|", "10 ", "2024/03/15", "juros£selic&x=1", colunas));
  EXPECT_EQ(TextoNoticias(), "0");
  const auto pedidos = servidor.Requisicoes();
  ASSERT_EQ(pedidos.size(), 1u);
  auto chaves = Chaves(pedidos[0].consulta);
  EXPECT_EQ(chaves["TOP"], "10 ");
  EXPECT_EQ(chaves["Data"], "2024/03/15");
  EXPECT_EQ(chaves["Filtro"], "juros£selic&x=1");  // a value never adds a key
  EXPECT_EQ(chaves.count("x"), 0u);
  EXPECT_EQ(chaves.count("ZZ"), 0u);

  // No reply at all: empty text, true.
  servidor.Responde("/cotacoes/news4.asp", {.status = 500, .corpo = "erro"});
  EXPECT_TRUE(BuscaNoticias(teste::BuscaDaMaquina(), "Valor Online|", "", "", "", colunas));
  EXPECT_EQ(TextoNoticias(), "");
}

TEST_F(ServicosTeste, BuscaSiteQM) {
  servidor.RespondeSequencia("/qmv6.asp", {{.corpo = "http://cot.example:8080/a/b/page.asp?s=[QM]"},
                                           {.status = 404},
                                           {.corpo = "sem pagina"}});
  BuscaSiteQM(teste::BuscaDaMaquina());
  EXPECT_EQ(SessaoAtual().SiteQM, "http://cot.example:8080/a/b/page.asp?s=[QM]");
  EXPECT_EQ(SessaoAtual().SiteQM2, "http://cot.example:8080/a/b/");
  BuscaSiteQM(teste::BuscaDaMaquina());  // no reply: SiteQM2 keeps its value
  EXPECT_EQ(SessaoAtual().SiteQM, "");
  EXPECT_EQ(SessaoAtual().SiteQM2, "http://cot.example:8080/a/b/");
  BuscaSiteQM(teste::BuscaDaMaquina());  // no ".asp"
  EXPECT_EQ(SessaoAtual().SiteQM2, "http://cot.example:8080/a/b/");
}

TEST_F(ServicosTeste, GravaCotacaoCache) {
  struct Caso {
    const char* guardado;
    const char* novo;
    bool grava;
  };
  const Caso casos[] = {
      {"", "05/03/13 10:15|1", true},
      {"05/03/13 10:15:30|1", "05/03/13 10:15|2", false},  // the same minute
      {"05/03/13 10:15:30|1", "05/03/13 10:16|2", true},
      {"05/03/13 10:15|1", "05/03/13 10:15:01|2", true},
      {"05/03/13 10:15|1", "04/03/13 23:59|2", false},
      {"31/12/12 23:59|1", "01/01/13 00:00|2", true},
      {"lixo|1", "05/03/13 10:15|2", true},
      {"05/03/13 10:15|1", "lixo|2", false},
      {"05/03/13 10:15|1", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.guardado) + " <- " + c.novo);
    ApagaConfig("Quorvex", "Cotacoes", "PETR4");
    if (*c.guardado) GravaConfig("Quorvex", "Cotacoes", "PETR4", c.guardado);
    GravaCotacaoCache("PETR4", c.novo);
    EXPECT_EQ(LeConfig("Quorvex", "Cotacoes", "PETR4"), c.grava ? c.novo : c.guardado);
  }
}

TEST_F(ServicosTeste, BuscaContratos) {
  servidor.Responde("/lista.asp?A=WIN", {.corpo = "WINJ13\r\nwinm13\r\n"});
  servidor.Responde("/lista.asp?A=IND", {.corpo = "mensagem de erro"});
  EXPECT_EQ(BuscaContratos(teste::BuscaDaMaquina(), "winj13"), "WINM13");
  EXPECT_EQ(BuscaContratos(teste::BuscaDaMaquina(), "INDFUT"), "INDFUT");  // asked, but the reply names no contract
  EXPECT_EQ(servidor.ContaRequisicoes("/lista.asp?A=IND"), 1u);
  servidor.LimpaRequisicoes();
  EXPECT_EQ(BuscaContratos(teste::BuscaDaMaquina(), "WINFUT"), "WINFUT");
  EXPECT_EQ(BuscaContratos(teste::BuscaDaMaquina(), "petr4"), "PETR4");
  EXPECT_EQ(BuscaContratos(teste::BuscaDaMaquina(), "WDOJ130"), "WDOJ130");
  EXPECT_TRUE(servidor.Requisicoes().empty());
}

TEST_F(ServicosTeste, MontaSugestoes) {
  std::optional<Sugestoes>& recebidas = janela.recebidas;
  std::vector<std::string>& passos = janela.passos;

  ASSERT_TRUE(ConDB(*this, ""));
  BancoDados& banco = ConexaoDB();
  banco.Executa("INSERT INTO tblPapel (Papel, Descricao) VALUES ('IBOV', 'IBOVESPA (INDICE)'), "
                "('PETR4', 'PETROBRAS PN (LOTE PADRAO)'), ('PETRA30', 'PETR (OPCOES COMPRA) (LOTE PADRAO)'), "
                "('DI1:F25', 'DI (BMF)'), ('XPTO3', 'OUTRA')");
  FechaDB();
  MontaSugestoes(*this, janela);  // no daily IBOV row: nothing filled
  EXPECT_FALSE(recebidas);

  ConDB(*this, "");
  ConexaoDB().Executa("INSERT INTO tblCot (Papel, Data) VALUES ('IBOV', '20240315')");
  FechaDB();
  ASSERT_TRUE(ConSup(*this));
  for (int i = 1; i <= 7; ++i)
    ConexaoSup().Executa("INSERT INTO tblSugest (Papel, Descr, Tempo, Graf, Acessos, Data) VALUES (?, 'd', 'D', ?, ?, ?)",
                         {"S" + std::to_string(i), i % 2 ? 1 : 2, i, "2024031" + std::to_string(i % 3)});
  FechaSup();
  MontaSugestoes(*this, janela);
  ASSERT_TRUE(recebidas);
  EXPECT_EQ(recebidas->simbolos, (std::vector<std::string>{"PETRA30", "PETR4", "IBOV"}));
  EXPECT_EQ(recebidas->indicesEFuturos,
            "PETR4 (D) - PETROBRAS PN (LOTE PADRAO)£IBOV (D) - IBOVESPA (INDICE)£DI1:F25 (D) - DI (BMF)£");
  // Window 1's rows (odd), newest Data then most Acessos; then the others'.
  EXPECT_EQ(recebidas->recentes,
            "S5 (D) - d£S7 (D) - d£S1 (D) - d£S3 (D) - d£"
            "S2 (D) - d£S4 (D) - d£S6 (D) - d£");
  EXPECT_EQ(passos, (std::vector<std::string>{"71.A", "71.A", "71.B", "71.C", "71.D"}));
  EXPECT_FALSE(ConexaoDB().Aberto());
  EXPECT_FALSE(ConexaoSup().Aberto());
}

TEST_F(ServicosTeste, AbreNewsletter) {
  struct Navegador : NavegadorInterno {
    void Abre(const std::string& t, const std::string& u) override {
      titulo = t;
      url = u;
    }
    std::string titulo, url;
  } navegador;
  const std::string& titulo = navegador.titulo;
  const std::string& url = navegador.url;
  SessaoAtual().Log_Email = "a+b@x.com";
  AbreNewsletter(navegador, 3, janela);
  EXPECT_EQ(titulo, "Super 3");
  EXPECT_EQ(url.substr(0, url.find("&Email=")), servidor.Base() + "/newsletter/zqss.asp?ss=3");
  EXPECT_EQ(Chaves(url.substr(url.find('?') + 1))["Email"], "a+b@x.com");
}

}  // namespace
}  // namespace qv
