// The signal product's futures study over the live feed: the day table the
// stand-in service sends reaches the study's pane through the feed's window,
// and the study's paint switches the table's download on.
#include "feeds/sinais_produto_w.h"
#include "data/busca_solvane.h"
#include "feeds/janela_w.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "chart/janela/parte_janela.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura_teste.h"
#include "common/base64.h"
#include "common/chaves_config.h"
#include "common/sessao.h"
#include "feeds/sinais_solvane_w.h"
#include "indicadores/osciladores_kernels.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_gravador.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "servidor_web/servidor_web_teste.h"
#include "strategy/liga_strategy.h"
#include "studies/estudos_do_painel.h"
#include "studies/passo_compostos.h"
#include "studies/texto_estudo_painel.h"
#include "support/espera_eventos.h"
#include "support/graficos_falsos.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

class SinaisProdutoTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "TK";
    GravaConfig(kAplicacao, kSecaoServidores, "HostAluguel", "127.0.0.1:" + std::to_string(srv_.Porta()));
    estudos_.Registra<FonteSinaisProduto>(fonte_);
    sinais_.extensoes = &estudos_;
    LigaEstudosDoPainel(estudos_);
    sinais_.estudosPainel = EstudosDoPainelDe(estudos_);
    t_.j.sinaisGrafico = &sinais_;
    t_.j.partes.De<RegistroSinais>();
    LigaStrategy(estudos_);
    LigaPassoCompostos(estudos_);
    t_.j.passos = PassosDasPartes(estudos_);
    // Two days of 15-minute bars from 10:00, the signal day the second.
    t_.j.grafico.serie = teste::SerieIntraday(2, 28);
    t_.Visao(1, t_.j.grafico.serie.n());
    t_.j.controles.cboVolume = SerieVolume::SemVolume;
    t_.j.P2[0] = &painel_;
  }
  void TearDown() override { SessaoAtual() = Sessao{}; }

  void Grafico(const std::string& ticker, const std::string& titulo, const std::string& estudo) {
    t_.j.grafico.tagTicker = ticker;
    t_.j.grafico.valores.ticker = ticker;
    t_.j.grafico.valores.titulo = titulo;
    EstudoPainel e;
    e.nome = estudo;
    t_.config[teste::JanelaTeste::Chave(kAplicacao, SecaoEstudoPainel(0), ChaveEstudoPainel(t_.j.grafico.valores.janela))] =
        EscreveEstudoPainel(e);
    t_.j.controles.p2Mostrado[0] = true;
  }
  void Pinta() {
    painel_.ApagaChamadas();
    CanvasGravador P(480, 320);
    ASSERT_TRUE(DisplayGrap(t_.j, P).pintou);
  }
  bool Mostrou(const std::string& texto) const { return painel_.Texto().find(texto) != std::string::npos; }

  teste::PastaTemporaria pasta_;
  teste::ServidorWebTeste srv_;
  RelogioFixo relogio_{DataHora{2023, 1, 3, 10, 0, 0, 0}};
  Solvane solvane_;
  teste::GraficosFalsos graficos_;
  JanelaOcultaW janela_{relogio_, solvane_, graficos_};
  SinaisVXW& feed_ = janela_.W().SinaisVX();
  SinaisProdutoDoW fonte_{janela_};
  teste::JanelaTeste t_;
  EstadoSinaisGrafico sinais_;
  Registro estudos_;
  CanvasGravador painel_;
};

teste::RespostaRoteiro Corpo(std::string corpo) {
  teste::RespostaRoteiro r;
  r.corpo = std::move(corpo);
  r.http10 = true;
  return r;
}

TEST_F(SinaisProdutoTeste, TabelaDoServicoChegaAoPainel) {
  // Row 1 (#C_1): buy at 10:30 at 21.00, flat at 11:30 at 99.00, a price
  // above every bar (clamped into the bar).
  const std::string texto = "20230103#C_1|J23_A:2100;202301031030_B:9900;202301031130$";
  srv_.Responde("/sinais/", Corpo("@VXCD@" + CodificaB64Prop(texto)));
  Grafico("INDJ23", "INDJ23 (15) - INDICE (BMF)", ". Varelux Compra 1");
  EXPECT_FALSE(feed_.TimerVXCD->isActive());
  Pinta();
  // No table yet: nothing registered; the paint switched the download on.
  EXPECT_TRUE(feed_.TimerVXCD->isActive());
  EXPECT_EQ(t_.j.leituras.registrosPainel[0], 0);
  ASSERT_TRUE(teste::AguardaEventos([&] { return !feed_.Sinais().TabSinaisVX[1][0].empty(); }, 10000));
  feed_.TimerVXCD->stop();

  // The index chart reads as the mini-index's: accepted.
  t_.j.leituras = {};
  SinaisDaPintura(t_.j.partes) = {};
  Pinta();
  const SerieBarras& s = t_.j.grafico.serie;
  const int n = s.n();
  EXPECT_EQ(t_.j.leituras.registrosPainel[0], n);
  for (int i = 1; i <= n; ++i) {
    const int hhmm = s.Hora(i) / 100;
    const bool comprado = s.Dia(i) == 20230103 && hhmm >= 1030 && hhmm < 1130;
    EXPECT_EQ(SinaisDaPintura(t_.j.partes).marcas[static_cast<size_t>(i)],
              static_cast<int>(comprado ? DecisaoOsc::Compra : DecisaoOsc::Zera))
        << i;
  }

  // Another contract: the codes to use, nothing registered.
  t_.j.leituras = {};
  SinaisDaPintura(t_.j.partes) = {};
  Grafico("WINM23", "WINM23 (15) - MINI INDICE", ". Varelux Compra 1");
  Pinta();
  EXPECT_TRUE(Mostrou("ATIVO NÃO CADASTRADO PARA ESTE ESTUDO, UTILIZE OS CÓDIGOS WINJ23 OU INDJ23"));
  EXPECT_EQ(t_.j.leituras.registrosPainel[0], 0);

  // A row the day's table does not carry: waiting for its first signal.
  Grafico("WINJ23", "WINJ23 (15) - MINI INDICE", ". Varelux Compra 2");
  Pinta();
  EXPECT_TRUE(Mostrou("AGUARDANDO O PRIMEIRO SINAL DO DIA, MANTENHA ESTE GRÁFICO ABERTO."));
}

TEST_F(SinaisProdutoTeste, GerenteSeguraOsSinaisEnquantoAberto) {
  srv_.Responde("/sinais/", Corpo("@VXCD@" + CodificaB64Prop("20230103#C_1|J23_A:2100;202301031030$")));
  BuscaSinaisDoW busca{janela_};
  // Two managers (a second one opened while the first closes): the
  // download runs until the last one lets go, and fetches meanwhile.
  busca.Segura();
  busca.Segura();
  EXPECT_TRUE(feed_.TimerVXCD->isActive());
  ASSERT_TRUE(teste::AguardaEventos([&] { return !feed_.Sinais().TabSinaisVX[1][0].empty(); }, 10000));
  busca.Solta();
  EXPECT_TRUE(feed_.TimerVXCD->isActive());
  busca.Solta();
  EXPECT_FALSE(feed_.TimerVXCD->isActive());
  // A release with no hold left changes nothing.
  busca.Solta();
  EXPECT_FALSE(feed_.TimerVXCD->isActive());
  // Once the study's paint switched it on, a manager's closing leaves it on.
  busca.Segura();
  Grafico("INDJ23", "INDJ23 (15) - INDICE (BMF)", ". Varelux Compra 1");
  Pinta();
  busca.Solta();
  EXPECT_TRUE(feed_.TimerVXCD->isActive());
  feed_.TimerVXCD->stop();
}

TEST_F(SinaisProdutoTeste, FluxoAntigoUmaVezPorSegundo) {
  feed_.TimerOK->setInterval(5000);
  feed_.ConexaoVX = -1;
  Grafico("WINJ23", "WINJ23 (15) - MINI INDICE", ". Varelux 2");
  Pinta();
  // One poll at once (clearing the connection flag), then every second.
  EXPECT_EQ(feed_.TimerOK->interval(), 1000);
  EXPECT_EQ(feed_.ConexaoVX, 0);
  EXPECT_TRUE(Mostrou("AGUARDANDO O PRIMEIRO SINAL DO DIA"));
  feed_.ConexaoVX = -1;
  Pinta();
  EXPECT_TRUE(Mostrou("ERRO NA CONEXÃO DO SINAL VARELUX"));
}

}  // namespace
}  // namespace qv
