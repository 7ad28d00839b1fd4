/*
 * Ticks the MLP box of a strategy model against a local web server and checks what the contract
 * page leaves behind: the list in the box, the contract file and the error message. The fixture
 * fills the session, the service address and the chart before each test. One test runs good and
 * bad answers through the model; the other calls the source directly while a slow answer is
 * pending. Session and fetch times are shared by the whole process, so they are reset after each
 * test.
 */
#include "strategy/window/fonte_contratos_web.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/paginas_estrategia.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/busca_minima.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_teste.h"

#include <fstream>
#include <sstream>

namespace qv {
namespace {

// Binary mode keeps each CR LF as stored, which the exact comparisons rely on; a file that cannot
// be opened reads as no text.
std::string ContratosWebLe(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

const char* const kErroLista =
    "Erro ao carregar lista, usando ativo do gráfico.\r\n\r\nTente novamente em alguns instantes.";

// The MLP box of a chart on an index contract, its contract list asked of
// the local stand-in of the quote host.
struct ContratosWeb : ::testing::Test {
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().ModoInternet[0] = 2;
    GravaConfig(kAplicacao, "Servidores", "SiteServicoPadrao", servidor.Base());
    g.simbolo = "WINZ24";
    g.titulo = "WINZ24 - IBOVESPA MINI 18/12/24 (BMF)";
    g.periodo = "Diário";
    paginas.Instala(servidor);
    paginas.Contratos("WIN", {"WINZ24", "WING25", "WINJ25"});
    // A contract unticked earlier, and another window's contract file:
    // neither is lost whatever the page answers.
    GravaConfig(kAplicacao, "ListaContratos", "WING25", "1");
  }
  void TearDown() override {
    // Done while the server still stands: the 5000 ms answer can outlast the client that gave up
    // on it.
    servidor.LiberaAtrasos();
    DefineTemposPegaURL({});
    SessaoAtual() = Sessao{};
  }

  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  teste::PaginasEstrategia paginas;
  DialogosRoteiro roteiro;
  teste::BuscaMinima programa;
  GraficoDaEstrategia g;
};

TEST_F(ContratosWeb, RespostasDaPaginaDeContratos) {
  struct Caso {
    const char* nome;
    bool roteirizada;              // the page scripted instead of the stand-in's own answer
    teste::RespostaRoteiro resposta;
    std::vector<std::string> lista;
    // Exact bytes of the contract file. WING25 is in the accepted list but not here, as it was
    // unticked earlier; a refused page leaves the chart's own code with no CR LF.
    const char* arquivo;
    bool erro;
  };
  auto r = [](int status, std::string corpo) {
    teste::RespostaRoteiro x;
    x.status = status;
    x.corpo = std::move(corpo);
    return x;
  };
  teste::RespostaRoteiro demorada = r(200, "WINZ24\r\n");
  demorada.atrasoMs = 5000;
  teste::RespostaRoteiro cortada = r(200, "WINZ24\r\nWING25\r\nWINJ25\r\n");
  // The body itself would be accepted, so it is the early close that brings the error.
  cortada.cortaAposBytes = 5;
  const Caso casos[] = {
      {"aceita", false, {}, {"WINZ24", "WING25", "WINJ25"}, "WINZ24\r\nWINJ25\r\n", false},
      {"vazia", true, r(200, ""), {"WINZ24"}, "WINZ24", true},
      {"sem o código pedido", true, r(200, "PETR4\r\nVALE3\r\n"), {"WINZ24"}, "WINZ24", true},
      {"sem CR LF", true, r(200, "WINZ24 WING25"), {"WINZ24"}, "WINZ24", true},
      {"erro do servidor", true, r(500, "WINZ24\r\n"), {"WINZ24"}, "WINZ24", true},
      {"tempo esgotado", true, demorada, {"WINZ24"}, "WINZ24", true},
      {"fechada antes do fim", true, cortada, {"WINZ24"}, "WINZ24", true},
  };
  // The 5000 ms delay lies well above both times, so that case ends by giving up.
  DefineTemposPegaURL({500, 1500});
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The accepted case comes first, while /lista.asp still answers with the contracts set in
    // SetUp.
    if (c.roteirizada) servidor.Responde("/lista.asp", c.resposta);
    roteiro.Limpa();
    if (c.erro) roteiro.RespondeMensagem(RespostaMsg::Ok);
    FonteContratosWeb fonte({programa, teste::RelogioDaMaquina()});
    ModeloEstrategia m({}, g, roteiro, teste::RelogioDaMaquina());
    // Set before the tick, which is what asks for the page.
    m.DefineFonteContratos(&fonte);
    double fator = 0;
    FatorELoteDoTitulo(g.titulo, fator, m.LoteMin);  // as the activation leaves it
    servidor.LimpaRequisicoes();
    m.Marca(m.chkMLP, true);
    ASSERT_EQ(servidor.ContaRequisicoes("/lista.asp"), 1u);
    EXPECT_EQ(servidor.Requisicoes()[0].consulta, "A=WIN");
    std::vector<std::string> lista;
    for (const ContratoMLP& x : m.lvwMLP) lista.push_back(x.codigo);
    EXPECT_EQ(lista, c.lista);
    EXPECT_EQ(ContratosWebLe(m.ArquivoContratos()), c.arquivo);
    ASSERT_EQ(roteiro.Mostrados().size(), c.erro ? 1u : 0u) << roteiro.Mostrados().back().texto;
    if (c.erro) {
      EXPECT_EQ(roteiro.Mostrados()[0].texto, kErroLista);
    }
    EXPECT_EQ(LeConfig(kAplicacao, "ListaContratos", "WING25"), "1");
    EXPECT_FALSE(roteiro.HouveInesperado());
  }
}

// While the page is awaited the window's events run, and a second request
// made meanwhile gets nothing and sends nothing.
TEST_F(ContratosWeb, EsperaComEventosEUmPedidoDeCadaVez) {
  teste::RespostaRoteiro demorada;
  demorada.corpo = "WINZ24\r\nWING25\r\n";
  // Long enough for the 50 ms timer below to fire while the first request waits.
  demorada.atrasoMs = 400;
  servidor.Responde("/lista.asp", demorada);
  FonteContratosWeb fonte({programa, teste::RelogioDaMaquina()});
  bool tratou = false;
  std::string segunda = "não chamada";
  // The timer can fire only if Pagina runs the event loop while it waits, since the test itself
  // does not run one.
  QTimer::singleShot(50, [&] {
    tratou = true;
    EXPECT_TRUE(fonte.Ocupada());
    segunda = fonte.Pagina("WIN");
  });
  EXPECT_EQ(fonte.Pagina("WIN"), "WINZ24\r\nWING25\r\n");
  EXPECT_TRUE(tratou);
  EXPECT_EQ(segunda, "");
  EXPECT_EQ(servidor.ContaRequisicoes("/lista.asp"), 1u);
  EXPECT_FALSE(fonte.Ocupada());
  // A code that is no base code never becomes part of the address.
  EXPECT_EQ(fonte.Pagina("WIN&x=1"), "");
  EXPECT_EQ(fonte.Pagina("../a"), "");
  EXPECT_EQ(servidor.ContaRequisicoes("/lista.asp"), 1u);
}

}  // namespace
}  // namespace qv
