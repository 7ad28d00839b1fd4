// The Indicators, Help, chart-analysis, click-order and order-book commands
// of the menu container, chosen as the user chooses them, against chart
// window 1 of the program as its composition root builds it.
#include "main/raiz_borvel.h"
#include "support/janela_do_registro.h"

#include "app/janelas_grafico.h"
#include "chart/carga_teste.h"
#include "chart/janela/frm_graphic1.h"
#include "common/navegador.h"
#include "common/sessao.h"
#include "common/servico_acoes.h"
#include "menus/despacho_menus.h"
#include "drawing/lista_objetos.h"
#include "drawing/marcas_desenho.h"
#include "menus/frm_menus.h"
#include "menus/liga_comandos_paginas.h"
#include "menus/liga_menus.h"
#include "menus/ids_comandos.h"
#include "menus/painel_ordens_menus.h"
#include "platform/comando_registrado.h"
#include "menus_guardados.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "support/espera_eventos.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>
#include "support/relogio_teste.h"

namespace qv {
namespace {

using teste::AguardaEventos;

using teste::AmbienteCarga;
using teste::GeraHistorico;
using Pagina = std::pair<std::string, std::string>;

class NavegadorGravado : public NavegadorInterno {
 public:
  void Abre(const std::string& titulo, const std::string& url) override { abertos.emplace_back(titulo, url); }
  std::vector<Pagina> abertos;
};

// The manual order panel the menus run, as it is asked for.
class PainelGravado : public PainelOrdensMenus {
 public:
  explicit PainelGravado(std::vector<std::string>& pedidos) : pedidos_(pedidos) {}
  bool Carregado() override { return true; }
  BotoesPainelOrdens Botoes() override { return {}; }
  void Abre() override { pedidos_.push_back("painel"); }
  void Executa(BotaoPainel botao, double preco) override {
    pedidos_.push_back("botão " + std::to_string(static_cast<int>(botao)) + " a " + std::to_string(preco));
  }

 private:
  std::vector<std::string>& pedidos_;
};

class MenusPaginas : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    SessaoAtual().ModoTeste = "Teste";
    SessaoAtual().NumJanela = 1;
    raiz_ = MontaRaizBorvel(&dialogos_);
    // The pages the menus open are recorded instead of shown: chart window
    // 1, built next, receives this browser.
    raiz_->Servicos().Retira<NavegadorInterno>();
    raiz_->Servicos().Registra<NavegadorInterno>(navegador_);
    raiz_->Janelas().CriaJanela1();
    j_ = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    ASSERT_TRUE(j_);
    ASSERT_TRUE(AguardaEventos([this] { return j_->Coordenacao() && j_->Coordenacao()->Inicio().InicioConcluido; }));
    ASSERT_TRUE(AguardaEventos([this] { return !j_->findChild<QTimer*>("Timer1")->isActive(); }));
    menus_.emplace();
  }
  void TearDown() override {
    menus_.reset();
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }
  std::string UltimoTitulo() const { return dialogos_.Mostrados().empty() ? "" : dialogos_.Mostrados().back().titulo; }
  std::string UltimoTexto() const { return dialogos_.Mostrados().empty() ? "" : dialogos_.Mostrados().back().texto; }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  NavegadorGravado navegador_;
  std::vector<std::string> pedidos_;  // what the features were asked
  std::unique_ptr<RaizBorvel> raiz_;
  frmGraphic1* j_ = nullptr;
  // What the commands mark, hide or tag in the menu container, taken back.
  std::optional<teste::MenusGuardados> menus_;
};

TEST_F(MenusPaginas, IndicadoresAbremAsPaginasDoAtivoDaJanela1) {
  SessaoAtual().SiteServico = "https://servico.teste";
  j_->findChild<QComboBox*>("txtTicker")->setEditText("petr4");
  ClicaMenu("mnuAjustes");
  ClicaMenu("mnuIndicadores", 7);
  ClicaMenu("mnuIndicadores", 1);  // the separator
  ASSERT_EQ(navegador_.abertos.size(), 2u);
  EXPECT_EQ(navegador_.abertos[0],
            Pagina("Ver correções de preço deste Ativo", "https://servico.teste/cotacoes/ajustes.asp?Ativo=PETR4"));
  EXPECT_EQ(navegador_.abertos[1].first, "Carteira do Índice Bovespa Teórica Diária");

  // Off-line, the company summary only says so.
  ClicaMenu("mnuAFResumo");
  EXPECT_EQ(UltimoTexto(), "Função não disponível off-line.");
  EXPECT_EQ(navegador_.abertos.size(), 2u);
}

TEST_F(MenusPaginas, AjudaMostraOsComandosEOQueAindaNaoExiste) {
  ClicaMenu("mnuAjuda", 4);
  EXPECT_EQ(UltimoTitulo(), "Ajuda - Comandos Gerais");
  const size_t antesSobre = dialogos_.Mostrados().size();
  ClicaMenu("mnuAjuda", 27);  // "&Sobre": the about box, modeless
  QWidget* sobre = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmSobre" && w->isVisible()) sobre = w;
  ASSERT_NE(sobre, nullptr);
  EXPECT_EQ(sobre->windowTitle().toStdString(), "Sobre o Quorvex");
  EXPECT_EQ(dialogos_.Mostrados().size(), antesSobre);
  sobre->close();
  const size_t antes = dialogos_.Mostrados().size();
  ClicaMenu("mnuAjuda", 1);  // a separator
  ClicaMenu("mnuAjudaEst", 11);  // a blank help item
  EXPECT_EQ(dialogos_.Mostrados().size(), antes);
  EXPECT_TRUE(navegador_.abertos.empty());
  // No to the beta question leaves the program folder alone.
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  ClicaMenu("mnuAjuda", 29);
  EXPECT_EQ(UltimoTitulo(), "Versão de TESTES");
  EXPECT_EQ(dialogos_.Mostrados().back().botaoPadrao, 2);
}

TEST_F(MenusPaginas, LivroDeOfertasGuardaOResumoDaJanela) {
  ClicaMenu("mnuIBOV");
  EXPECT_TRUE(Marcado("mnuIBOV"));
  ClicaMenu("mnuIBOV");
  EXPECT_FALSE(Marcado("mnuIBOV") || Marcado("mnuBolClick"));

  DefineMarcado("mnuLOi", 8, true);
  ClicaMenu("mnuLOi", 9);
  EXPECT_FALSE(Marcado("mnuLOi", 8));
  EXPECT_TRUE(Marcado("mnuLOi", 9));
  EXPECT_EQ(LeConfig(kAplicacao, "BookResumoN-1-1", "Resumo"), "False");
  ClicaMenu("mnuLOi", 6);
  EXPECT_FALSE(Habilitado("mnuLOi", 8) || Habilitado("mnuLOi", 10));
  EXPECT_TRUE(Habilitado("mnuLOi", 9));
}

TEST_F(MenusPaginas, OrdemClickUsaOPrecoPreparadoEAbreOPainel) {
  PreparaOrdensClick({AcaoClick::Comprar, 12.5, "12,50", "100"}, {AcaoClick::Vender, 12.5, "12,50", "100"});
  EXPECT_EQ(TextoExibido("mnuClick", 0), "Comprar - Preço: 12,50 (Lote: 100)");
  // The manual order panel opens first; without the router running it says so and closes.
  ClicaMenu("mnuClick", 0);
  EXPECT_EQ(UltimoTexto(),
            "O roteador de ordens, DA Duzuve, precisa estar aberto, logado\r\ne com a Assinatura Digital para usar o "
            "Viruduze.\r\n\r\nAbra-o agora. O Diraradu será fechado.");

  SessaoAtual().NumJanela = 6;
  ClicaMenu("mnuClick", 1);
  EXPECT_EQ(UltimoTexto(), "O DIRARADU só funciona nos gráficos de 1 a 5.");
  EXPECT_EQ(UltimoTitulo(), "Advertência");
}

// The commands reach the features the registry holds when they are
// connected, and none once they are disconnected.
TEST_F(MenusPaginas, ComandosUsamOsRecursosRegistrados) {
  // The market windows' commands and the order panel, as the folders above
  // register them.
  Registro servicos;
  servicos.Registra<GraficoConsultado>(raiz_->Servicos().Servico<GraficoConsultado>());
  servicos.CriaExtensao<PainelOrdensMenus, PainelGravado>(kPainelOrdens, 0, pedidos_);
  RegistraComando(servicos, std::string(kComandoSobre), [this](int) { pedidos_.push_back("sobre"); });
  RegistraComandoComTexto(servicos, std::string(kComandoJanelaMercado), [this](int i, std::string_view simbolo) {
    pedidos_.push_back("mercado " + std::to_string(i) + " " + std::string(simbolo));
  });
  LigaComandosMenus(servicos);
  SessaoAtual().ModoTeste = "";  // on-line: the market windows open
  PreparaOrdensClick({AcaoClick::Comprar, 12.5, "12,50", "100"}, {AcaoClick::Vender, 12.5, "12,50", "100"});
  struct Caso {
    const char* item;
    int indice;
    const char* pedido;
  } casos[] = {
      {"mnuAjuda", 27, "sobre"},
      {"mnuDiraradu", kSemIndice, "painel"},
      {"mnuClick", 0, "botão 0 a 12.500000"},
      {"mnuLOi", 1, "mercado 0 IBOV"},
  };
  for (const Caso& c : casos) {
    pedidos_.clear();
    ClicaMenu(c.item, c.indice);
    ASSERT_FALSE(pedidos_.empty()) << c.item;
    EXPECT_EQ(pedidos_.back(), c.pedido) << c.item;
  }
  EXPECT_EQ(UltimoTexto(), "");

  DesligaComandosMenus();
  // The dispatch's own boxes show over chart window 1 of the registry it is
  // connected from: the program's, with none of the test's commands.
  LigaComandosRegistrados(raiz_->Servicos());
  pedidos_.clear();
  ClicaMenu("mnuAjuda", 27);
  EXPECT_TRUE(pedidos_.empty());
  EXPECT_EQ(UltimoTexto(), "Recurso ainda não disponível.");

  // With nothing connected there is no window to show the box over: the
  // click does nothing, and nothing leaves it.
  DesligaTodosOsMenus();
  const size_t caixas = dialogos_.Mostrados().size();
  EXPECT_NO_THROW(ClicaMenu("mnuAjuda", 27));
  EXPECT_EQ(dialogos_.Mostrados().size(), caixas);
}

TEST_F(MenusPaginas, ItensDeAnalisesNaoSeRepetem) {
  MontaMenuAnalises("PETR4;VALE3;", "ROBO1;ROBO2;XPTO;");
  const std::vector<int> analises = IndicesDe("mnuAgr");
  const std::vector<int> robos = IndicesDe("mnuAgrR");
  MontaMenuAnalises("PETR4;VALE3;", "ROBO1;ROBO2;XPTO;");
  EXPECT_EQ(IndicesDe("mnuAgr"), analises);
  EXPECT_EQ(IndicesDe("mnuAgrR"), robos);
  EXPECT_EQ(LegendaCanonica("mnuAgr", 3), "PETR4");
  EXPECT_EQ(LegendaCanonica("mnuAgrR", 5), "XPTO");
  EXPECT_TRUE(Visivel("mnuAgr", 1));
}

// The Maintenance menu's switches of the drawings: each click flips its
// mark, stores it and repaints the chart.
TEST_F(MenusPaginas, ManutencaoMostraValoresDoFibonacciEProlongaLinhas) {
  struct Caso {
    const char* item;
    bool MarcasDesenho::*marca;
    const char* chave;
    const char* desligado;
  };
  const Caso casos[] = {{"mnuMVFibo", &MarcasDesenho::mnuMVFibo, "MVFibo", "0"},
                        {"mnuProlongDir", &MarcasDesenho::mnuProlongDir, "mnuProlongDir-1-1", "False"}};
  MarcasDesenho& marcas = raiz_->Servicos().Servico<MarcasDesenho>();
  for (const Caso& c : casos) {
    const bool antes = marcas.*c.marca;
    const int pinturas = j_->PinturasP();
    ClicaMenu(c.item);
    EXPECT_EQ(marcas.*c.marca, !antes) << c.item;
    EXPECT_EQ(Marcado(c.item), !antes) << c.item;
    EXPECT_GT(j_->PinturasP(), pinturas) << c.item;
    if (antes) {
      EXPECT_EQ(LeConfig(kAplicacao, "Pref", c.chave), c.desligado) << c.item;
    }
    ClicaMenu(c.item);
    EXPECT_EQ(marcas.*c.marca, antes) << c.item;
    EXPECT_EQ(Marcado(c.item), antes) << c.item;
  }
}

// A right press on the price pane opens the Draw menu itself, its buy and
// sell items set for the pressed price; its "Apagar Último" is the Draw
// menu's command and takes the last drawing out of the store.
TEST_F(MenusPaginas, BotaoDireitoNoGraficoAbreOMenuDesenharComAOrdemNoPreco) {
  ListasObjetos l;
  EsvaziaListas(l);
  ListasObjetos vazias = l;
  AcrescentaObjeto(l, ListaObjeto::Retas, "00DIÁ.H0-20|H100_20*1#0");
  AcrescentaObjeto(l, ListaObjeto::Retas, "00DIÁ.H0-30|H100_30*1#0");
  ASSERT_TRUE(ArmazemObjetos::Salva("IBOV", l, vazias));
  j_->MaxMin(0, 0);
  double px = 0, py = 0;
  ASSERT_TRUE(j_->PixelDoPonto(50, 60, px, py));
  std::string menuAberto, compra;
  QTimer::singleShot(300, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    menuAberto = menu->objectName().toStdString();
    compra = TextoExibido("mnuClick", 0);
    for (QAction* a : menu->actions())
      if (a->objectName() == "mnuDesenhar17") a->trigger();
    menu->close();
  });
  QMouseEvent e(QEvent::MouseButtonPress, QPointF(px, py), j_->findChild<QWidget*>("P")->mapToGlobal(QPointF(px, py)), Qt::RightButton,
                Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(j_->findChild<QWidget*>("P"), &e);
  ASSERT_TRUE(AguardaEventos([&] { return !menuAberto.empty(); }, 5000));
  EXPECT_EQ(menuAberto, "a3");
  EXPECT_EQ(compra.rfind("Comprar - Preço: ", 0), 0u) << compra;
  EXPECT_NE(compra.find("(Lote: 0)"), std::string::npos) << compra;
  const ListasObjetos guardadas = ArmazemObjetos::Le("IBOV");
  size_t linhas = 0;
  for (size_t i = 1; i < guardadas.retas.size(); ++i) linhas += !guardadas.retas[i].empty();
  EXPECT_EQ(linhas, 1u);
  EXPECT_EQ(guardadas.retas[1], "00DIÁ.H0-20|H100_20*1#0");
}

}  // namespace
}  // namespace qv
