// The program's composition root, built as main builds it: every service is
// handed over, and chart window 1 started under it restores the user's
// preferences, fills its suggestion list, carries out queued actions and
// follows the quote service on its live-quote timer.
#include "main/raiz_borvel.h"

#include <QTreeWidget>
#include "support/janela_do_registro.h"
#include "chart/pintura/parametros_estrategia.h"
#include "platform/liga_platform.h"

#include "chart/janela/liga_chart.h"
#include "drawing/servico_menu_desenhar.h"

#include "app/janelas_grafico.h"
#include "app/programas_auxiliares.h"
#include "app/servico_login.h"
#include "chart/carga_teste.h"
#include "chart/sinal_teste.h"
#include "chart/carga/sinais_janela.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/carga/atualiza_cotacao.h"
#include "chart/carga/chaves_grafico.h"
#include "chart/janela/ferramentas_grafico.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/janelas_abertura.h"
#include "chart/janela/mosaico_janelas.h"
#include "chart/janela/preferencias_inicio.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/janela/servico_comandos_janela.h"
#include "chart/janela/servico_menus_janela.h"
#include "chart/janela/servicos_historico.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/simulador_graficos.h"
#include "chart/pintura/estudo_do_painel.h"
#include "studies/passo_compostos.h"
#include "strategy/registro_sinais.h"
#include "strategy/window/frm_estrategia1.h"
#include "strategy/window/modelo_estrategia.h"
#include "common/conversoes.h"
#include "strategy/signals/passe_sinais.h"
#include "indicadores/tabela_estudos.h"
#include "common/arquivo_texto.h"
#include "common/paleta_cores.h"
#include "customstudy/estudos_pers_janela.h"
#include "customstudy/editor/biblioteca_estudos.h"
#include "drawing/desenhos_janela.h"
#include "market/historico_janela.h"
#include "menus/comandos_janela.h"
#include "studies/estudos_janela.h"
#include "studies/passos_estudos_auto.h"
#include "simulator/simulador_janela.h"
#include "common/liga_common.h"
#include "common/servico_acoes.h"
#include "menus/analise_noturna_qt.h"
#include "menus/despacho_menus.h"
#include "menus/ids_comandos.h"
#include "menus/painel_ordens_menus.h"
#include "platform/comando_registrado.h"
#include "layout/conteudo_layout.h"
#include "strategy/acoes_sinal.h"
#include "menus/frm_menus.h"
#include "menus_guardados.h"
#include "portfolio/marcas_carteira.h"
#include "menus/timer_abre.h"
#include "feeds/janela_w.h"
#include "app/instancias.h"
#include "platform/armazem_config.h"
#include "platform/liga_platform.h"
#include "platform/caminhos.h"
#include "platform/aplicacao.h"
#include "platform/cliente_http.h"
#include "platform/dialogos_roteiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "support/espera_eventos.h"
#include "support/janela_modal.h"
#include "support/planilha_sheetjs.h"
#include "common/base64.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include "support/relogio_teste.h"
#include "strategy/definicao_janela.h"

namespace qv {
namespace {

using teste::AguardaEventos;
using teste::TeclaNoFoco;

using teste::AmbienteCarga;
using teste::GeraHistorico;
using teste::RespostaRoteiro;
using teste::ServidorWebTeste;

// Runs the event loop until the condition holds or the time is up.

class RaizPrograma : public testing::Test {
 protected:
  void SetUp() override {
    amb_.GravaDias("IBOV", GeraHistorico(7, 400));
    amb_.GravaDias("PETR4", GeraHistorico(8, 320));
    amb_.GravaPapel("PETR4", "PETROBRAS PN");
    BancoDados principal = amb_.Banco("IBOV");
    for (auto [papel, descricao] : {std::pair{"IBOV", "IBOVESPA (INDICE)"}, {"PETR4", "PETROBRAS PN (LOTE PADRAO)"},
                                    {"VALE3", "VALE ON (LOTE PADRAO)"}, {"WINFUT", "MINI INDICE (BMF)"}})
      principal.GravaPorChave("tblPapel", {{"Papel", papel}}, {{"Descricao", descricao}});
    SessaoAtual().ModoTeste = "Teste";
    SessaoAtual().NumJanela = 1;
    raiz_ = MontaRaizBorvel(&dialogos_);
    // The windows take the test's clock, as the databases and the fetches do.
    Registro& r = raiz_->Servicos();
    r.Retira<Relogio>();
    r.Registra<Relogio>(amb_.Relogio());
  }
  void TearDown() override {
    delete teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
    raiz_.reset();
    SessaoAtual() = Sessao{};
  }

  // Chart window 1 as the launcher opens it, once its second stage ran.
  frmGraphic1* AbreJanela1() {
    raiz_->Janelas().CriaJanela1();
    frmGraphic1* j = teste::JanelaDoRegistro(raiz_->Servicos(), 1);
    EXPECT_TRUE(j);
    if (!j) return nullptr;
    EXPECT_TRUE(AguardaEventos([j] { return j->Coordenacao() && j->Coordenacao()->Inicio().InicioConcluido; }));
    // The deferred zoom of the first load.
    EXPECT_TRUE(AguardaEventos([j] { return !j->findChild<QTimer*>("Timer1")->isActive(); }));
    return j;
  }

  DialogosRoteiro dialogos_;
  AmbienteCarga amb_;
  std::unique_ptr<RaizBorvel> raiz_;
};

TEST_F(RaizPrograma, EveryServiceIsHandedOver) {
  EXPECT_EQ(raiz_->ServicosAusentes(), std::vector<std::string>{});
  // The check is not empty by default: each folder declares what it needs
  // (of the folders below, the platform's dialogs are taken at once).
  Registro soGrafico;
  LigaPlatform(soGrafico);
  LigaCommon(soGrafico);
  LigaChart(soGrafico);
  const std::vector<std::string> faltam = soGrafico.Ausentes();
  for (const char* nome : {"menus (exigido por chart)", "estudos (exigido por chart)",
                           "download de histórico (exigido por chart)"})
    EXPECT_NE(std::find(faltam.begin(), faltam.end(), nome), faltam.end()) << nome;
}

TEST_F(RaizPrograma, AMissingServiceStopsTheStart) {
  Registro& r = raiz_->Servicos();
  EXPECT_NO_THROW(VerificaServicos(r));
  r.Retira<ServicoMenusJanela>();
  EXPECT_EQ(raiz_->ServicosAusentes(), std::vector<std::string>{"menus (exigido por chart)"});
  try {
    VerificaServicos(r);
    ADD_FAILURE() << "the start went on without the menus";
  } catch (const ServicoAusente& e) {
    EXPECT_NE(std::string(e.what()).find("menus (exigido por chart)"), std::string::npos) << e.what();
  }
  r.Retira<ServicoMenuDesenhar>();
  EXPECT_EQ(raiz_->ServicosAusentes(), (std::vector<std::string>{"menus (exigido por chart)",
                                                                  "menu Desenhar do gráfico (exigido por drawing)"}));
}

// The start, the support tick and the unload of chart window 1 ask the
// window itself, through its coordination.
TEST_F(RaizPrograma, TheWindowsLifeAsksTheRealWindow) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  CoordenacaoJanela& c = *j->Coordenacao();
  const ServicosInicio& i = c.ServicosDoInicio();
  const ServicosApoio& a = c.ServicosDoApoio();
  const ServicosDescarga& d = c.ServicosDaDescarga();
  EXPECT_TRUE(dynamic_cast<const InicioDaCoordenacao*>(&i));
  EXPECT_TRUE(dynamic_cast<const ApoioDaCoordenacao*>(&a));
  EXPECT_TRUE(dynamic_cast<const DescargaDaCoordenacao*>(&d));
  EXPECT_FALSE(i.simuladorAberto() || a.simuladorAberto());
  EXPECT_EQ(a.tagTicker(), j->TagTicker);
  EXPECT_FALSE(a.tagTicker().empty());
  EXPECT_EQ(a.titulo(), j->findChild<QLabel*>("lblTit")->text().toStdString());
  EXPECT_EQ(a.dataUltimaBarra(), j->Serie().Data(j->Serie().n()));
  EXPECT_EQ(d.retangulo(), a.retangulo());
  EXPECT_GT(a.retangulo().largura, 0);
  EXPECT_FALSE(d.marcaReconexao());

  // The interval label hands the typed text to the symbol finder, which
  // takes it once and searches it.
  j->findChild<QComboBox*>("txtTicker")->setEditText("VAL");
  j->lblInt_Click();
  QWidget* finder = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmAtivos" && w->isVisible()) finder = w;
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(finder->findChild<QLineEdit*>("txtPapel")->text().toStdString(), "VAL");
  EXPECT_EQ(Tag("mnuArquivo", 29), "");
  finder->close();
}

// A subsystem the chart window's routines call but that is not built yet:
// the service registered for it is its least implementation (by type), and
// which of the routines' calls go to it.
struct Aguardado {
  const char* subsistema;
  bool minimo;
  const char* chamadas;
};

TEST_F(RaizPrograma, EachSubsystemTheChartWaitsForHasItsLeastServiceRegistered) {
  const Registro& s = raiz_->Servicos();
  auto e = [](auto* servico, auto* minimo) { return servico && dynamic_cast<decltype(minimo)>(servico) != nullptr; };
  FerramentasDoGrafico* ferramentas = s.Procura<FerramentasDoGrafico>();
  // Every pane row of the table of studies has its pane study.
  const bool estudosDoPainel = [&] {
    const auto lista = EstudosDoPainelDe(s);
    for (size_t r = 0; r < lista.size(); ++r)
      if (TabelaEstudos()[r].DoPainel() && !lista[r]) return false;
    return true;
  }();
  // A paint step the folder of its subsystem registers.
  auto passo = [&](const char* id) { return s.Extensao<ParteJanela>(id) != nullptr; };
  // The studies the pane and composite steps find by id.
  auto nomeado = [&](std::string_view id) { return s.Extensao<EstudoNomeadoDoPainel>(id) != nullptr; };
  auto doPreco = [&](std::string_view id) { return s.Extensao<EstudoDoPreco>(id) != nullptr; };
  // A command the folder of its subsystem registers.
  auto comando = [&](std::string_view id) { return ComandoDe(s, id) != nullptr; };
  const Aguardado aguardados[] = {
      {"gráfico comparativo (9)", e(&s.Servico<ServicoEstudosJanela>(), (EstudosDaJanela*)nullptr),
       "visao.comparativo"},
      {"interação do mouse e ferramentas (12)", e(ferramentas, (DesenhosDaJanela*)nullptr),
       "escondeCursor, leituraBarra, visao.desarmaFerramentas"},
      {"objetos desenhados (13)", e(ferramentas, (DesenhosDaJanela*)nullptr), "apagaObjetosTicker, carga.apagaObjetos"},
      {"estudos personalizados (16)", passo(kParteEstudosPers),
       "parte estudos_personalizados: CargaIniciada, Fechando"},
      {"menus (25)", comando(kComandoFiltraSugestoes), "the command filtraSugestoes"},
      {"comandos do gráfico (26)", e(&s.Servico<ServicoComandosJanela>(), (ComandosDaJanela*)nullptr),
       "visao.teclaFuncao"},
      {"consulta (34)", e(&s.Servico<ServicoConsultaJanela>(), (ConsultaDaJanela*)nullptr),
       "temHistorico: the symbol's database"},
      {"osciladores (10)", estudosDoPainel, "the pane studies of the table of studies"},
      {"estudos automáticos (11)", passo(kParteEstudosAuto),
       "parte estudos_automaticos: análise, topos e fundos, canais, linhas de tendência"},
      {"estudos automáticos (11): gaps", doPreco(kGaps), "the gaps' price-pane study"},
      {"objetos desenhados (13): pintura", passo("desenhos"), "parte desenhos: os objetos (fechamento)"},
      {"executor de estudos personalizados (16)", nomeado(kEstudoPersonalizado), "the runner's pane study"},
      {"robô (21)", passo("estrategia"), "parte estrategia: painel_robo (antes das barras)"},
      {"estudos compostos (27)", nomeado(kSuperIndex) && nomeado(kSinalContratos),
       "the composite studies' pane studies"},
      {"ordens (28)", passo("ordens_grafico"), "parte ordens_grafico (antes do título)"},
      {"simulador (31)", e(s.Procura<SimuladorDosGraficos>(), (SimuladorDaJanela*)nullptr) && passo("simulador"),
       "simuladorAberto, parte simulador: a lista de operações (antes do título)"},
  };
  for (const Aguardado& a : aguardados)
    EXPECT_TRUE(a.minimo) << a.subsistema << " (" << a.chamadas
                          << "): its service is not the least one; take it off the waiting list";
}

// A chart window runs nothing where an id is not registered: the program's
// folders bring every command the window runs.
TEST_F(RaizPrograma, EveryCommandAChartWindowRunsIsRegistered) {
  for (std::string_view id :
       {kComandoFiltraSugestoes, kComandoPadraoFibos, kComandoTeclaBuscaEstudos, kComandoMontaMenuListas,
        kComandoBotaoFerr, kComandoLigaTimerAbre, kComandoMostraNoticias, kComandoAbreIndice, kComandoMostraAnuncio,
        kComandoReabreAuxiliares, kComandoGravaPosicoesAuxiliares, kComandoLocalizadorAtivos,
        kComandoUltimasCotacoes, kComandoJanelaNoticias, kComandoJanelaMercadoOnLine, kComandoCoresMedias,
        kComandoCoresFibo, kComandoDetectaMonitores})
    EXPECT_NE(ComandoDe(raiz_->Servicos(), id), nullptr) << id;
  // The items whose commands the folders below the menus own: the studies,
  // the drawings, the custom studies and the chart window itself.
  for (std::string_view id : {"mnuBBand_Click", "mnuEstudos", "mnuCDMI", "mnuPergEst", "mnuOsc", "mnuDesenhar_Click",
                              "mnuTracarFibo", "mnuProlongDir", "mnuEstPers3", "mnuEstPers9", "mnuConfigJan_Click",
                              "mnuGrafEstend_Click"})
    EXPECT_NE(ComandoDe(raiz_->Servicos(), id), nullptr) << id;
}

// The routines of the header, the view, the paint and the live update
// receive chart window 1 itself: what they ask reaches its controls.
TEST_F(RaizPrograma, TheChartRoutinesReceiveTheRealWindow) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  const ServicosControles& c = j->ServicosDosControles();
  const ServicosVisao& v = j->ServicosDaVisao();
  EXPECT_TRUE(dynamic_cast<const ControlesDaJanela*>(&c));
  EXPECT_TRUE(dynamic_cast<const CargaDaJanela*>(&c.carga()));
  EXPECT_TRUE(dynamic_cast<const VisaoDaJanela*>(&v));
  EXPECT_TRUE(dynamic_cast<const PinturaDaJanela*>(&j->ServicosDaPintura()));
  EXPECT_EQ(j->Pintura().servicos, &j->ServicosDaPintura()) << "the paint calls the window";
  ASSERT_TRUE(j->Pintura().sinaisGrafico);
  EXPECT_EQ(j->Pintura().sinaisGrafico->extensoes, &raiz_->Servicos())
      << "the pane studies are the program's";
  EXPECT_EQ(&j->Servicos(), &raiz_->Servicos()) << "the window was built with the program's services";
  EXPECT_EQ(&j->Ferramentas(), &raiz_->Servicos().Servico<FerramentasDoGrafico>()) << "and the program's drawing tools";
  EXPECT_EQ(j->Pintura().sinaisGrafico->estudosPainel, EstudosDoPainelDe(raiz_->Servicos()))
      << "the window paints the registered pane studies";
  // The steps of the folders above the chart, in road order, and the
  // portfolio that marks the daily loads.
  const PassosPintura& passos = j->Pintura().passos;
  ASSERT_EQ(passos.size(), 15u);
  EXPECT_EQ(passos.front()->Momento(), MomentoPintura::Inicio);
  EXPECT_EQ(passos.back()->Momento(), MomentoPintura::Fechamento);
  EXPECT_TRUE(dynamic_cast<const MarcasDaCarteira*>(j->Estado().marcasCarteira));

  const bool removidas = GradeRemovida(1);
  c.removeGrade();
  EXPECT_NE(GradeRemovida(1), removidas) << "mnuRemoverLG_Click of the window";
  EXPECT_EQ(j->findChild<QCheckBox*>("chkLG")->isChecked(), removidas);
  j->Estado().buscaEmCurso = true;
  EXPECT_TRUE(v.buscaEmCurso());
  j->Estado().buscaEmCurso = false;
  EXPECT_FALSE(v.buscaEmCurso());
}

TEST_F(RaizPrograma, StartsOnTheStoredPreferencesAndWritesTheFirstUseDefaults) {
  GravaConfig("Quorvex", "Pref", "PAPEL-1-1", "PETR4");
  GravaConfig("Quorvex", "Pref", "Tipo", "2");
  GravaConfig("Quorvex", "Pref", "Dias", "50");
  GravaConfig("Quorvex", "Pref", "cboAlta", "Azul");
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  EXPECT_EQ(j->TagTicker, "PETR4");
  EXPECT_EQ(j->findChild<QComboBox*>("txtTicker")->currentText(), "PETR4");
  EXPECT_TRUE(j->findChild<QRadioButton*>("optGraf2")->isChecked()) << "line chart";
  EXPECT_EQ(j->Estado().optGraf, 2);
  EXPECT_EQ(j->Estado().visao.Dias, 50);
  EXPECT_EQ(j->Estado().visao.Cf, j->Serie().n());
  EXPECT_EQ(j->findChild<QLineEdit*>("txtDias")->text(), "50");
  EXPECT_EQ(j->findChild<QComboBox*>("cboAlta")->currentText(), "Azul");
  EXPECT_EQ(j->Estado().corAlta, "Azul");
  // The first start of window 1 stores the study of its first pane.
  EXPECT_EQ(LeConfig("Quorvex", "P2(0)", "1-1"), kEstudoPainelInicial);
}

// A new user's first chart: the "Médio" pane shows the statistical
// accumulation, which is the chart's strategy on both sides, so the chart
// carries its signals from the first paint.
TEST_F(RaizPrograma, TheFirstStartAppliesTheFirstPanesStudyAsTheStrategy) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  EXPECT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "Médio");
  EXPECT_TRUE(j->findChild<QFrame*>("P2_0")->isVisible());
  EXPECT_EQ(j->findChild<QLabel*>("lblTituloP2_0")->text().toStdString(), ". Acumulação Estatística (21)");
  JanelaPintura& p = j->Pintura();
  EXPECT_TRUE(ParametrosDe(p.partes).Strat);
  const RegistroSinais& r = p.partes.De<RegistroSinais>();
  EXPECT_EQ(r.mascaras.MascaraCompra, (std::array<int, 4>{1, 2, 2, 2}));
  EXPECT_EQ(r.mascaras.MascaraVenda, (std::array<int, 4>{1, 2, 2, 2}));
  EXPECT_EQ(r.mascaras.NumEstratCompra, 1);
  EXPECT_EQ(r.mascaras.NumEstratVenda, 1);
  EXPECT_TRUE(r.SaiCV);
  // The paint ran the pane's study as the strategy: its executed signals
  // alternate, an opening first (a bought strategy), each on its own bar.
  const EstadoPasseSinais* passe = EstadoDoPasse(p.partes);
  ASSERT_TRUE(passe);
  ASSERT_GE(passe->sinais.size(), 2u);
  for (size_t k = 0; k < passe->sinais.size(); ++k) {
    EXPECT_EQ(passe->sinais[k].tipo, k % 2 == 0 ? TipoSinalExecutado::Compra : TipoSinalExecutado::Venda) << k;
    if (k > 0) {
      EXPECT_GT(passe->sinais[k].barra, passe->sinais[k - 1].barra) << k;
    }
  }
}

// "Ver Relatório" of the strategy window over the first start's strategy,
// pressed as the user does: the chart's signals are back-tested and shown
// in the report window, and the chart keeps the tested period's start, its
// signals consumed (the next full paint lists them again), the cursor off
// and the capital stored for the symbol.
TEST_F(RaizPrograma, TheReportButtonBackTestsTheChartsSignalsAndLeavesTheSideEffects) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  j->activateWindow();
  auto* cursor = j->findChild<QCheckBox*>("chkCursor");
  ASSERT_TRUE(AguardaEventos([cursor] { return cursor->isVisible(); }));
  cursor->setFocus();
  ASSERT_TRUE(AguardaEventos([cursor] { return cursor->hasFocus(); }));
  TeclaNoFoco(Qt::Key_Space, " ");
  ASSERT_TRUE(cursor->isChecked());
  const EstadoPasseSinais* passe = EstadoDoPasse(j->Pintura().partes);
  ASSERT_TRUE(passe);
  ASSERT_GE(passe->sinais.size(), 2u) << "the first start's strategy has trades";
  j->Pintura().grafico.d0.clear();

  AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
  frmEstrategia1* w = JanelaEstrategiaAberta();
  ASSERT_TRUE(w);
  auto* rel = w->findChild<QPushButton*>("cmdRel");
  ASSERT_TRUE(rel);
  ASSERT_TRUE(AguardaEventos([rel] { return rel->isVisible(); }));
  rel->setFocus();
  ASSERT_TRUE(AguardaEventos([rel] { return rel->hasFocus(); }));
  TeclaNoFoco(Qt::Key_Space, " ");

  auto* relatorio = j->findChild<QWidget*>("frmRel1");
  ASSERT_TRUE(relatorio) << "the report window";
  EXPECT_TRUE(AguardaEventos([relatorio] { return relatorio->isVisible(); }));
  EXPECT_FALSE(dialogos_.HouveInesperado());
  const SerieBarras& serie = j->Serie();
  EXPECT_EQ(j->Pintura().grafico.d0, DataParaAMD(serie.Data(1)).value_or("?")) << "D0: the first bar, no contract window";
  EXPECT_TRUE(ListaSinaisDe(j->Pintura().partes).empty());
  passe = EstadoDoPasse(j->Pintura().partes);
  EXPECT_TRUE(!passe || passe->sinais.empty()) << "the signals consumed";
  EXPECT_FALSE(cursor->isChecked());
  EXPECT_EQ(LeConfig("Quorvex", "LastAplic", "IBOV"), "10000");
  EXPECT_EQ(SessaoAtual().LastAplic, 10000);
}

// "Não" at the reversed dates stops the application, not the report: it
// runs over the chart's signals and strategy as they are.
TEST_F(RaizPrograma, TheReportRunsOverTheChartWhenTheApplicationStopsAtTheReversedDates) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
  frmEstrategia1* w = JanelaEstrategiaAberta();
  ASSERT_TRUE(w);
  ModeloEstrategia& m = w->Modelo();
  m.chkData.marcado = m.chkDataF.marcado = true;
  m.dtpData.amd = "20260601";
  m.dtpDataF.amd = "20260301";
  m.chkCEst[0].marcado = m.chkVEst[0].marcado = true;
  w->Sincroniza();
  const std::array<int, 4> antes = j->Pintura().partes.De<RegistroSinais>().mascaras.MascaraCompra;
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  auto* rel = w->findChild<QPushButton*>("cmdRel");
  ASSERT_TRUE(AguardaEventos([rel] { return rel->isVisible(); }));
  rel->setFocus();
  ASSERT_TRUE(AguardaEventos([rel] { return rel->hasFocus(); }));
  TeclaNoFoco(Qt::Key_Space, " ");

  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "Datas Divergentes");
  EXPECT_EQ(dialogos_.Pendentes(), 0u);
  auto* relatorio = j->findChild<QWidget*>("frmRel1");
  ASSERT_TRUE(relatorio) << "the report window";
  EXPECT_TRUE(AguardaEventos([relatorio] { return relatorio->isVisible(); }));
  EXPECT_FALSE(DefinicaoDe(j->Pintura()).booData) << "the application stopped";
  EXPECT_EQ(j->Pintura().partes.De<RegistroSinais>().mascaras.MascaraCompra, antes);
}

// "Ver Relatório" with the spreadsheet box ticked writes the trades and the
// strategy's summary (the description's lines in the rows after the
// capital line); with the trade-filter simulator box ticked too, no
// spreadsheet is asked for or written, and the report still shows.
TEST_F(RaizPrograma, TheReportsSpreadsheetHoldsTheDescriptionAndTheSimulatorBoxWritesNone) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  for (const bool mlp : {false, true}) {
    SCOPED_TRACE(mlp ? "simulador" : "planilha");
    // The simulator's box is offered only on line.
    SessaoAtual().ModoTeste = mlp ? "" : "Teste";
    AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
    frmEstrategia1* w = JanelaEstrategiaAberta();
    ASSERT_TRUE(w);
    auto* aba = w->findChild<QLabel*>("lblForm4");
    ASSERT_TRUE(aba);
    ASSERT_TRUE(AguardaEventos([aba] { return aba->isVisible(); }));
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), aba->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(aba, &solta);
    auto marca = [](QAbstractButton* b, bool ligado) {
      if (b->isChecked() == ligado) return;
      ASSERT_TRUE(AguardaEventos([b] { return b->isVisible(); }));
      b->setFocus();
      ASSERT_TRUE(AguardaEventos([b] { return b->hasFocus(); }));
      TeclaNoFoco(Qt::Key_Space, " ");
      ASSERT_EQ(b->isChecked(), ligado);
    };
    marca(w->findChild<QCheckBox*>("chkExcel"), true);
    marca(w->findChild<QCheckBox*>("chkMLP"), mlp);
    const std::string arquivo = CaminhoPrograma(std::string("relatorio-") + (mlp ? "mlp" : "x") + ".xls");
    const size_t antes = dialogos_.Mostrados().size();
    if (!mlp) dialogos_.RespondeArquivo(arquivo);
    auto* rel = w->findChild<QPushButton*>("cmdRel");
    ASSERT_TRUE(AguardaEventos([rel] { return rel->isVisible(); }));
    rel->setFocus();
    ASSERT_TRUE(AguardaEventos([rel] { return rel->hasFocus(); }));
    TeclaNoFoco(Qt::Key_Space, " ");
    auto* relatorio = j->findChild<QWidget*>("frmRel1");
    ASSERT_TRUE(relatorio);
    EXPECT_TRUE(AguardaEventos([relatorio] { return relatorio->isVisible(); }));
    EXPECT_EQ(dialogos_.Pendentes(), 0u);
    std::string mostrados;
    for (size_t k = antes; k < dialogos_.Mostrados().size(); ++k)
      mostrados += dialogos_.Mostrados()[k].titulo + ": " + dialogos_.Mostrados()[k].texto + "\n";
    EXPECT_FALSE(dialogos_.HouveInesperado()) << mostrados;
    bool pediuArquivo = false;
    for (size_t k = antes; k < dialogos_.Mostrados().size(); ++k)
      pediuArquivo = pediuArquivo || dialogos_.Mostrados()[k].tipo == TipoDialogo::SalvaArquivo;
    EXPECT_EQ(pediuArquivo, !mlp);
    EXPECT_EQ(std::filesystem::exists(arquivo), !mlp);
    if (!mlp) {
      const auto leitura = teste::LeComSheetJS(arquivo);
      ASSERT_TRUE(leitura.has_value());
      std::map<std::pair<int, int>, std::string> textos;
      for (const QJsonObject& c : leitura->celulas)
        textos[std::pair{c["r"].toInt(), c["c"].toInt()}] = c["v"].toString().toStdString();
      auto texto = [&textos](int linha) { return textos[std::pair{linha, 8}]; };
      // Column 9: the capital line, then the bought and the sold lines of
      // the description.
      EXPECT_EQ(texto(0).rfind("Aplic Inicial: R$ ", 0), 0u) << texto(0);
      EXPECT_EQ(texto(1).rfind("Comprados: ", 0), 0u) << texto(1);
      EXPECT_EQ(texto(2).rfind("Vendidos: ", 0), 0u) << texto(2);
    }
    relatorio->close();
  }
  SessaoAtual().ModoTeste = "Teste";
}

// The simulator's list search with a trigger flag freed by the settings:
// "IMPORTANTE" asks first; Yes unticks the MLP option and starts nothing,
// No saves the chart's layout for the package (MLP_1.zbl in the program
// folder, with the strategy just applied) and the search hands its trades
// to the simulator's window.
TEST_F(RaizPrograma, TheSimulatorSearchAsksAboutTheFlagsAndSavesThePackagesLayout) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  // The simulator's box is offered only on line.
  SessaoAtual().ModoTeste = "";
  GravaConfig("Quorvex", "Pref", "LiberaFlag", "on");
  AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
  frmEstrategia1* w = JanelaEstrategiaAberta();
  ASSERT_TRUE(w);
  const auto aba4 = [&] {
    auto* aba = w->findChild<QLabel*>("lblForm4");
    ASSERT_TRUE(aba);
    ASSERT_TRUE(AguardaEventos([aba] { return aba->isVisible(); }));
    QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), aba->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(aba, &solta);
  };
  const auto pressiona = [](QAbstractButton* b) {
    ASSERT_TRUE(b);
    ASSERT_TRUE(AguardaEventos([b] { return b->isVisible(); }));
    b->setFocus();
    ASSERT_TRUE(AguardaEventos([b] { return b->hasFocus(); }));
    TeclaNoFoco(Qt::Key_Space, " ");
  };
  aba4();
  pressiona(w->findChild<QCheckBox*>("chkMLP"));
  ASSERT_TRUE(w->findChild<QCheckBox*>("chkMLP")->isChecked());
  const std::string layout = CaminhoPrograma("MLP_1.zbl");
  dialogos_.RespondeMensagem(RespostaMsg::Sim);
  pressiona(w->findChild<QPushButton*>("cmdBuscaMLP"));
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, "IMPORTANTE");
  EXPECT_EQ(dialogos_.Mostrados()[0].texto,
            "ATENÇÃO AOS FLAGS DE DISPARO NA PRÓX. BARRA.\r\n\r\nMarcar a opção errada vai criar resultados "
            "irreais nesta tela,\r\ndeseja verificar esta opção agora?");
  EXPECT_FALSE(w->Modelo().chkMLP.marcado);
  EXPECT_FALSE(std::filesystem::exists(layout));

  aba4();
  pressiona(w->findChild<QCheckBox*>("chkMLP"));
  // The typed list is not what the simulator's search runs over: the
  // ticked contract (the chart's IBOV) is.
  w->Modelo().rtbS.texto = "PETR4";
  w->Sincroniza();
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  // No quote service in the test: the symbol's newest quote is not had.
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  pressiona(w->findChild<QPushButton*>("cmdBuscaMLP"));
  EXPECT_TRUE(std::filesystem::exists(layout));
  EXPECT_FALSE(LeTexto(layout).empty());
  QWidget* simulador = nullptr;
  EXPECT_TRUE(AguardaEventos([&simulador] {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->objectName() == "frmMLP" && t->isVisible()) simulador = t;
    return simulador != nullptr;
  }));
  if (simulador) {
    auto* series = simulador->findChild<QTreeWidget*>("lvwMLP0");
    ASSERT_TRUE(series);
    ASSERT_EQ(series->topLevelItemCount(), 1);
    EXPECT_EQ(series->topLevelItem(0)->text(0), "IBOV");
  }
  std::string mostrados;
  for (const DialogoMostrado& d : dialogos_.Mostrados()) mostrados += d.titulo + ": " + d.texto + "\n";
  EXPECT_FALSE(dialogos_.HouveInesperado()) << mostrados;
  if (simulador) simulador->close();
  SessaoAtual().ModoTeste = "Teste";
}

// "Buscar Histórico Máximo" ticked in the strategy window is the chart's
// own switch: the chart's box follows and the chart loads its whole
// history (without it a daily chart reads the newest 753 days), which the
// report then back-tests.
TEST_F(RaizPrograma, TheStrategyWindowsHistorySwitchReloadsTheChartsWholeHistory) {
  amb_.GravaDias("IBOV", GeraHistorico(7, 1000));
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  ASSERT_FALSE(j->Estado().megaHist);
  const int antes = j->Serie().n();
  ASSERT_EQ(antes, 753);
  AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
  frmEstrategia1* w = JanelaEstrategiaAberta();
  ASSERT_TRUE(w);
  auto* aba = w->findChild<QLabel*>("lblForm1");
  ASSERT_TRUE(aba);
  ASSERT_TRUE(AguardaEventos([aba] { return aba->isVisible(); }));
  QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), aba->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(aba, &solta);
  auto* caixa = w->findChild<QCheckBox*>("chkBuscarHMax");
  ASSERT_TRUE(caixa);
  ASSERT_TRUE(AguardaEventos([caixa] { return caixa->isVisible(); }));
  ASSERT_FALSE(caixa->isChecked());
  caixa->setFocus();
  ASSERT_TRUE(AguardaEventos([caixa] { return caixa->hasFocus(); }));
  TeclaNoFoco(Qt::Key_Space, " ");
  EXPECT_TRUE(AguardaEventos([j] { return j->Serie().n() == 1000; })) << j->Serie().n();
  EXPECT_TRUE(j->Estado().megaHist);
  EXPECT_TRUE(j->findChild<QCheckBox*>("chkMegaHist")->isChecked());
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The symbol-list tab shows the list, not the search depth box, which the
// list search keeps but never reads.
TEST_F(RaizPrograma, TheListTabHidesTheSearchDepthBox) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
  frmEstrategia1* w = JanelaEstrategiaAberta();
  ASSERT_TRUE(w);
  auto* aba = w->findChild<QLabel*>("lblForm3");
  ASSERT_TRUE(AguardaEventos([aba] { return aba->isVisible(); }));
  QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), aba->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(aba, &solta);
  auto* lista = w->findChild<QWidget*>("rtbS");
  ASSERT_TRUE(AguardaEventos([lista] { return lista->isVisible(); }));
  auto* dias = w->findChild<QLineEdit*>("txtDias");
  ASSERT_TRUE(dias);
  EXPECT_FALSE(dias->isVisible());
}

TEST_F(RaizPrograma, ChoicesMadeInTheHeaderComeBackAtTheNextStart) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  EXPECT_EQ(j->Estado().optGraf, 1) << "candles when nothing is stored";
  j->findChild<QRadioButton*>("optGraf0")->click();
  j->findChild<QComboBox*>("cboVolume")->setCurrentIndex(1);
  j->cboVolume_Click();
  j->findChild<QCheckBox*>("chkMegaHist")->click();
  ASSERT_TRUE(j->Estado().megaHist);
  // No pane layout is stored yet: the first start's "Médio".
  EXPECT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "Médio");
  EXPECT_TRUE(j->findChild<QFrame*>("P2_0")->isVisible());
  j->findChild<QComboBox*>("cboGraf2z")->setCurrentText("2 Graf Horizontal");
  j->cboGraf2z_Click();
  delete j;
  QApplication::processEvents();

  j = AbreJanela1();
  ASSERT_TRUE(j);
  EXPECT_EQ(j->Estado().optGraf, 0);
  EXPECT_TRUE(j->findChild<QRadioButton*>("optGraf0")->isChecked());
  EXPECT_EQ(j->findChild<QComboBox*>("cboVolume")->currentIndex(), 1);
  EXPECT_TRUE(j->findChild<QCheckBox*>("chkMegaHist")->isChecked());
  EXPECT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "2 Graf Horizontal");
  EXPECT_TRUE(j->findChild<QFrame*>("P2_0")->isVisible());
  EXPECT_TRUE(j->findChild<QFrame*>("P2_1")->isVisible());
  EXPECT_FALSE(j->findChild<QFrame*>("P2_2")->isVisible());
}

TEST_F(RaizPrograma, APaneHiddenThroughTheLayoutChooserLeavesTheStrategy) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  // The test screen is narrow: the controls in front of the chooser make
  // room for it on the header bar.
  auto* barra = j->findChild<QToolBar*>("tbrGraf");
  ASSERT_TRUE(barra);
  for (QAction* a : barra->actions()) {
    if (barra->widgetForAction(a) == j->findChild<QComboBox*>("cboGraf2z")) break;
    a->setVisible(false);
  }
  j->show();
  j->activateWindow();
  ASSERT_TRUE(AguardaEventos([j] { return j->findChild<QComboBox*>("cboGraf2z")->isVisible(); }));
  j->findChild<QComboBox*>("cboGraf2z")->setFocus();
  ASSERT_TRUE(AguardaEventos([j] { return j->findChild<QComboBox*>("cboGraf2z")->hasFocus(); }));
  TeclaNoFoco(Qt::Key_3, "3");
  ASSERT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "3 Graf Horizontal");
  ASSERT_TRUE(j->findChild<QFrame*>("P2_2")->isVisibleTo(j));
  MascarasEstrategia& m = j->Pintura().partes.De<RegistroSinais>().mascaras;
  m.MascaraCompra = m.MascaraVenda = {1, 1, 1, 2};  // the strategy's three studies
  // The choice is taken before the panes are laid out again: pane 2 is
  // still shown when "2 Graf Horizontal" is chosen, and hidden afterwards.
  j->findChild<QComboBox*>("cboGraf2z")->setFocus();
  TeclaNoFoco(Qt::Key_Up);
  ASSERT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "2 Graf Horizontal");
  EXPECT_FALSE(j->findChild<QFrame*>("P2_2")->isVisibleTo(j));
  EXPECT_EQ(m.MascaraCompra, (std::array<int, 4>{1, 1, 1, 2}));
  // The next choice finds it hidden: its study no longer votes, and stays
  // out once the pane shows again.
  j->findChild<QComboBox*>("cboGraf2z")->setFocus();
  TeclaNoFoco(Qt::Key_Down);
  ASSERT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "3 Graf Horizontal");
  EXPECT_TRUE(j->findChild<QFrame*>("P2_2")->isVisibleTo(j));
  EXPECT_EQ(m.MascaraCompra, (std::array<int, 4>{1, 1, 2, 2}));
  EXPECT_EQ(m.MascaraVenda, (std::array<int, 4>{1, 1, 2, 2}));
  // "Invisível" takes every pane out.
  j->findChild<QComboBox*>("cboGraf2z")->setFocus();
  TeclaNoFoco(Qt::Key_Home);
  ASSERT_EQ(j->findChild<QComboBox*>("cboGraf2z")->currentText(), "Invisível");
  EXPECT_EQ(m.MascaraCompra, (std::array<int, 4>{2, 2, 2, 2}));
}

// The staff's night-batch item is shown to a staff user by the first tick
// of the communications window's opening timer after chart window 1 loads,
// and to nobody else; the timer stops at its second tick.
TEST_F(RaizPrograma, TheNightBatchItemAppearsForAStaffUserAfterTheFirstWindowLoads) {
  for (const char* codigo : {"1", "", "25"}) {
    SCOPED_TRACE(codigo);
    // As a fresh process holds them.
    frmW& w = raiz_->Servicos().Servico<JanelaOcultaW>().W();
    QTimer* t = w.TimerAbre;
    ASSERT_TRUE(t);
    t->stop();
    t->setInterval(5000);
    t->setProperty("Tag", QVariant());
    DefineVisivel("gravar", kSemIndice, false);
    SessaoAtual().Log_Codigo = codigo;
    frmGraphic1* j = AbreJanela1();
    ASSERT_TRUE(j);
    EXPECT_TRUE(t->isActive());
    EXPECT_FALSE(Visivel("gravar"));
    ASSERT_TRUE(AguardaEventos([t] { return t->property("Tag").toString() == "1"; }, 15000));
    EXPECT_EQ(Visivel("gravar"), std::string(codigo) == "1");
    EXPECT_EQ(t->interval(), 30000);
    TimerAbre_Timer(w);  // the second tick
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(Visivel("gravar"), std::string(codigo) == "1");
    delete j;
    QApplication::processEvents();
  }
}

TEST_F(RaizPrograma, TheSymbolBoxListsTheSymbolsOfTheLocalDatabase) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  // The list is filled after the window's first paint, which a busy
  // machine runs after the start-up's end.
  const QComboBox* ticker = j->findChild<QComboBox*>("txtTicker");
  EXPECT_TRUE(AguardaEventos([ticker] { return ticker->findText("WINFUT") >= 0; }));
  QStringList lista;
  for (int i = 0; i < ticker->count(); ++i) lista << ticker->itemText(i);
  for (const char* s : {"IBOV", "PETR4", "VALE3", "WINFUT"}) EXPECT_TRUE(lista.contains(s)) << s << " in " << lista.join(",").toStdString();
  EXPECT_NE(j->BDEstudos[2].find("WINFUT (D) - MINI INDICE (BMF)"), std::string::npos);
}

TEST_F(RaizPrograma, QueuedActionsAreCarriedOutOnceByTheRunningWindow) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  ServidorWebTeste srv;
  RespostaRoteiro ok;
  ok.corpo = "OK";
  srv.Responde("/verifica.asp", ok);
  int sons = 0, verificacoes = 0;
  std::string resposta;
  // What a signal does in the middle of a paint: it only queues.
  raiz_->Servicos().Servico<ServicoAcoes>().Enfileira("som", "alarme", [&sons] {
    ++sons;
    return ResultadoAcao{true, {}};
  });
  const std::string url = srv.Base() + "/verifica.asp";
  raiz_->Servicos().Servico<ServicoAcoes>().Enfileira(
      "web", "verificação", [url] {
        const RespostaHttp r = BuscaUrl(url);
        return ResultadoAcao{r.ok, r.corpo};
      },
      [&](const ResultadoAcao& r) {
        ++verificacoes;
        resposta = r.texto;
      },
      OndeExecuta::Fundo);
  EXPECT_EQ(sons, 0) << "nothing runs inside the code that queued it";
  j->MaxMin(0, 0);  // a repaint with the actions pending
  EXPECT_TRUE(AguardaEventos([&] { return sons == 1 && verificacoes == 1; }, 10000));
  AguardaEventos([] { return false; }, 300);
  EXPECT_EQ(sons, 1);
  EXPECT_EQ(verificacoes, 1);
  EXPECT_EQ(resposta, "OK");
  EXPECT_EQ(srv.ContaRequisicoes("/verifica.asp"), 1u);
  EXPECT_EQ(raiz_->Servicos().Servico<ServicoAcoes>().Pendentes(), 0u);
}

// A price alarm that the paint finds crossed queues its sound: the running
// window plays it after the paint, once, and later paints of the same
// crossing play nothing.
TEST_F(RaizPrograma, APriceAlarmCrossedInThePaintSoundsOnceFromTheRunningWindow) {
  teste::SinalDoTeste sinal;
  std::vector<std::string> sons;
  sinal.programa.tocaSom = [&sons](const std::string& nome) { sons.push_back(nome); };
  // The window is built with the test's signal program in place of the program's.
  raiz_->Servicos().Retira<ProgramaDoSinal>();
  raiz_->Servicos().Registra<ProgramaDoSinal>(sinal.programa);
  GravaConfig("Quorvex", "Pref", "PAPEL-1-1", "PETR4");
  GravaConfig("Quorvex", "AlarmePreco", "PETR4-Status", "ON");
  GravaConfig("Quorvex", "AlarmePreco", "PETR4-Operador", "> (Maior)");
  GravaConfig("Quorvex", "AlarmePreco", "PETR4-Preco", "0,01");
  GravaConfig("Quorvex", "AlarmePreco", "PETR4-Som", "alarme.wav");
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  EXPECT_TRUE(AguardaEventos([&] { return !sons.empty(); }, 10000));
  EXPECT_EQ(LeConfig("Quorvex", "AlarmePreco", "PETR4-Disparo"), "ON");
  j->MaxMin(0, 0);
  j->MaxMin(0, 0);
  AguardaEventos([] { return false; }, 300);
  EXPECT_EQ(sons, std::vector<std::string>{"alarme.wav"});
  EXPECT_EQ(raiz_->Servicos().Servico<ServicoAcoes>().Pendentes(), 0u);
  // The window and what it queued go while the test's program lives.
  delete j;
  raiz_->Servicos().Servico<ServicoAcoes>().ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
}

// The File menu's window commands reach chart window 1: a new window is
// started over it, the extended-desktop entry measures the monitors, and a
// stored window set is reopened (window 1 alone: it is placed and keeps its
// place).
TEST_F(RaizPrograma, TheFileMenusWindowCommandsReachChartWindow1) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  frmMenus& menus = Menus();
  // A window program that ends at once: the start is all this looks at.
  DefineProgramaJanelas("/bin/true");
  menus.Item("mnuArquivo", 6)->trigger();
  EXPECT_FALSE(LeConfig(kAplicacao, "JN_Janela", "2").empty()) << "window 2 was started over window 1";
  DefineProgramaJanelas("");

  // One screen under the test platform.
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  menus.Item("mnuGrafEstend", 0)->trigger();
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].titulo, kTituloUmMonitor);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, kAvisoUmMonitor);

  // No window set stored yet: the question, and No leaves everything.
  dialogos_.Limpa();
  dialogos_.RespondeMensagem(RespostaMsg::Nao);
  menus.Item("mnuConfigJan", 0)->trigger();
  ASSERT_EQ(dialogos_.Mostrados().size(), 1u);
  EXPECT_EQ(dialogos_.Mostrados()[0].texto, kPerguntaSemUltimaConfig);
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoRedim, "1"), "");

  GravaConfig(kAplicacao, kSecaoTempJanLayout, kChaveJanelas, "GrafAbertConfig=1=;=0_0_9000_12000|;|");
  menus.Item("mnuConfigJan", 0)->trigger();
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoRedim, "1"), "0_0_9000_12000");
  EXPECT_EQ(j->Coordenacao()->Apoio().TmpB, "Max1OK");

  // A file chosen in the open dialog replaces the set.
  dialogos_.Limpa();
  const std::string arquivo = CaminhoPrograma("Arquivos/dois.jan");
  std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
  GravaTexto(arquivo, "GrafAbertConfig=1=;=0_0_4500_6000|;|");
  dialogos_.RespondeArquivo(arquivo);
  menus.Item("mnuConfigJan", 1)->trigger();
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoRedim, "1"), "0_0_4500_6000");
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The header's colour boxes carry each colour's value beside its name, and
// the view box's list is wide enough for its longest entry.
TEST_F(RaizPrograma, TheHeaderBoxesAreTheSharedPickers) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  for (QComboBox* caixa : {j->findChild<QComboBox*>("cboAlta"), j->findChild<QComboBox*>("cboBaixa")}) {
    ASSERT_EQ(caixa->count(), static_cast<int>(PaletaCores().size()));
    for (const CorPaleta& cor : PaletaCores()) {
      const int i = caixa->findText(QString::fromUtf8(cor.Nome.data(), static_cast<qsizetype>(cor.Nome.size())));
      ASSERT_GE(i, 0) << cor.Nome;
      EXPECT_EQ(caixa->itemData(i, Qt::UserRole + 1).toULongLong(), cor.Valor) << cor.Nome;
    }
  }
  EXPECT_GE(j->findChild<QComboBox*>("cboGraf2z")->view()->minimumWidth(), 150);
}

RespostaRoteiro Corpo(std::string corpo) {
  RespostaRoteiro r;
  r.corpo = std::move(corpo);
  return r;
}

// File > Abrir Layout with a layout saved on a futures contract that has
// since expired: the chart opens on the contract the service names now.
TEST_F(RaizPrograma, ALayoutOnAFuturesContractOpensOnTheCurrentOne) {
  amb_.GravaDias("WINM13", GeraHistorico(9, 200));
  ServidorWebTeste srv;
  GravaConfig("Quorvex", "Servidores", "SiteServicoPadrao", srv.Base());
  SessaoAtual().ModoInternet[0] = 2;
  srv.Responde("/lista.asp?A=WIN", Corpo("WINJ13\r\nWINM13\r\n"));
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  ConteudoLayout c;
  c.simbolo.ticker = "WINJ13";
  c.simbolo.cboIntra = "15";
  const std::string arquivo = CaminhoPrograma("Arquivos/Layout/vencido.zbl");
  std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
  ASSERT_TRUE(GravaTexto(arquivo, EscreveConteudoLayout(c)));
  dialogos_.RespondeArquivo(arquivo);
  ClicaMenu("mnuArquivo", 2);  // "Abrir Layout"
  EXPECT_TRUE(AguardaEventos([j] { return j->TagTicker == "WINM13"; }));
  EXPECT_GE(srv.ContaRequisicoes("/lista.asp?A=WIN"), 1u);
  EXPECT_EQ(j->Serie().n(), 200);
}

// "Alugar Robô": a code checked with the rental host passes and is linked
// with "Vincular"; a click on any tab in between drops the passed check, so
// "Vincular" then refuses: "Sem autorização válida.".
TEST_F(RaizPrograma, ATabClickDropsARentalCheckThatWasNotLinked) {
  ServidorWebTeste srv;
  GravaConfig("Quorvex", "Servidores", "SiteAluguel", srv.Base());
  SessaoAtual().ModoInternet[0] = 2;
  srv.Responde("/alugaupload/consulta.asp", Corpo("<html>@RID@" + CodificaB64Prop("Alfa|IBOV|C|1|")));
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  j->show();
  for (const bool trocaAba : {false, true}) {
    SCOPED_TRACE(trocaAba ? "com a troca de aba" : "sem");
    AbreJanelaEstrategia(raiz_->Servicos().Servico<GraficosDoProcesso>(), false, dialogos_);
    frmEstrategia1* w = JanelaEstrategiaAberta();
    ASSERT_TRUE(w);
    auto clicaAba = [w](int i) {
      auto* aba = w->findChild<QLabel*>(QString("lblForm%1").arg(i));
      ASSERT_TRUE(AguardaEventos([aba] { return aba->isVisible(); }));
      QMouseEvent solta(QEvent::MouseButtonRelease, QPointF(5, 5), aba->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(aba, &solta);
    };
    auto aperta = [](QWidget* b) {
      ASSERT_TRUE(AguardaEventos([b] { return b->isVisible() && b->isEnabled(); }));
      b->setFocus();
      ASSERT_TRUE(AguardaEventos([b] { return b->hasFocus(); }));
      TeclaNoFoco(Qt::Key_Space, " ");
    };
    clicaAba(5);
    auto* codigo = w->findChild<QLineEdit*>("txtAut");
    ASSERT_TRUE(AguardaEventos([codigo] { return codigo->isVisible(); }));
    codigo->setFocus();
    ASSERT_TRUE(AguardaEventos([codigo] { return codigo->hasFocus(); }));
    codigo->clear();
    teste::DigitaNoFoco("0123456789abcdef0123456789abWXYZ");
    aperta(w->findChild<QPushButton*>("cmdAut"));
    auto detalhes = [w] { return w->findChildren<QLabel*>("lblDetalheAluguel").size(); };
    ASSERT_TRUE(AguardaEventos([&] { return detalhes() >= 4; }));
    if (trocaAba) {
      clicaAba(0);
      clicaAba(5);
      EXPECT_EQ(detalhes(), 0u) << "the check's details dropped";
    }
    const size_t antes = dialogos_.Mostrados().size();
    dialogos_.RespondeMensagem(RespostaMsg::Ok);
    aperta(w->findChild<QPushButton*>("cmdVinc"));
    ASSERT_EQ(dialogos_.Mostrados().size(), antes + 1);
    EXPECT_EQ(dialogos_.Mostrados().back().texto,
              trocaAba ? "Sem autorização válida."
                       : "Vinculação aceita, clique no botão \"Ver no Gráfico\" para iniciar a transmissão dos sinais.");
    // The link ends with the strategy cleared, for the next case.
    w->cmdLimpar_Click();
    w->close();
  }
  EXPECT_FALSE(dialogos_.HouveInesperado());
}

// The program describes a chart's strategy from that chart window (the
// alert mails' long form), and a layout opened from the File menu ends
// the rental link: the description then tells the robot instead.
TEST_F(RaizPrograma, TheSignalProgramDescribesTheChartAndALayoutEndsTheRental) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  GravaConfig("Quorvex", "P2(0)", "1-1", "IFR{[14_0_0_0_0_0_]}");
  DefinicaoEstrategia& d = DefinicaoDe(j->Pintura());
  d.EstudosComprados = d.EstudosVendidos = "[1] ";
  EstadoAluguel& aluguel = raiz_->Servicos().Servico<EstadoAluguel>();
  aluguel.AluguelAtivo = true;
  aluguel.AluguelCodigo = "Alfa";
  ProgramaDoSinal& programa = raiz_->Servicos().Servico<ProgramaDoSinal>();
  const std::string nb = "\xC2\xA0";
  const std::string ativo = programa.DescreveEstrategia(1, false);
  EXPECT_EQ(ativo.rfind("</b><!configs!>|<hr>|<b>Gráfico" + nb + "1:</b>" + nb + "IBOV" + nb + "(D)", 0), 0u) << ativo;
  EXPECT_NE(ativo.find("Nome:" + nb + "Alfa|"), std::string::npos) << ativo;
  EXPECT_EQ(programa.DescreveEstrategia(1, true), "Comprados: IFR(14) |Vendidos: IFR(14) |");
  EXPECT_EQ(programa.DescreveEstrategia(7, false), "") << "no such window";

  ConteudoLayout c;
  c.simbolo.ticker = "IBOV";
  c.anteriores = {{"AlugaCod=", ""}};
  const std::string arquivo = CaminhoPrograma("Arquivos/Layout/sem_aluguel.zbl");
  std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
  ASSERT_TRUE(GravaTexto(arquivo, EscreveConteudoLayout(c)));
  // The link held the chart's symbol and period.
  j->TravaCabecalho(true);
  dialogos_.RespondeArquivo(arquivo);
  ClicaMenu("mnuArquivo", 2);  // "Abrir Layout"
  EXPECT_FALSE(dialogos_.HouveInesperado());
  EXPECT_FALSE(aluguel.AluguelAtivo);
  EXPECT_TRUE(j->findChild<QWidget*>("txtTicker")->isEnabled()) << "nothing holds the symbol any more";
  EXPECT_NE(programa.DescreveEstrategia(1, false).find("<font" + nb + "color_red>NÃO</font>"), std::string::npos);
}

TEST_F(RaizPrograma, OnLineTheNewestBarFollowsTheQuoteServiceOnTheLiveQuoteTimer) {
  // A session as the login leaves it, against the local stand-in service.
  ServidorWebTeste srv;
  for (const char* chave : {"SiteServicoPadrao", "SiteServico2"})
    GravaConfig("Quorvex", "Servidores", chave, srv.Base());
  GravaConfig("Quorvex", "Pref", "NetAntiga5", "1");  // quotes fetched, not answered from the cache
  Sessao& s = SessaoAtual();
  s.ModoTeste.clear();
  s.TokenSessao = "tok";
  s.Log_CPF = "123";
  s.ModoInternet[0] = 2;
  s.SiteServico = srv.Base();
  srv.Responde("/qmv6.asp", Corpo(srv.Base() + "/cotacoes/qm.asp?P=[QM]"));
  srv.Responde("/cotacoes/qm.asp", Corpo("15/03/24 10:05:00|2300|2345|2360|2290|1000|10|2345000|@"));

  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  EXPECT_TRUE(j->findChild<QTimer*>("TimerQM")->isActive());
  EXPECT_EQ(s.SiteQM, srv.Base() + "/cotacoes/qm.asp?P=[QM]") << "the second stage fetched the template";
  const int n = j->Serie().n();
  ASSERT_GT(n, 1);
  // The second stage's first tick brought the live bar in.
  EXPECT_EQ(j->Serie().Data(n), "15/03/24 10:05:00");
  EXPECT_DOUBLE_EQ(j->Serie().Fech(n), 23.45);

  srv.Responde("/cotacoes/qm.asp", Corpo("15/03/24 10:06:30|2300|2350|2370|2290|1200|12|2845000|@"));
  const size_t pedidos = srv.ContaRequisicoes("/cotacoes/qm.asp");
  // A quote with a new time lights the connection lamp green.
  j->setProperty("shpON0", QStringLiteral("vermelho"));
  // A daily chart whose newest bar is the live one asks again after 30 s.
  amb_.Relogio().Avanca(31000);
  EXPECT_TRUE(AguardaEventos([&] { return j->Serie().Data(j->Serie().n()) == "15/03/24 10:06:30"; }, 10000));
  EXPECT_EQ(j->Serie().n(), n) << "the live bar is replaced, not added";
  EXPECT_DOUBLE_EQ(j->Serie().Fech(n), 23.50);
  EXPECT_DOUBLE_EQ(j->Serie().Max(n), 23.70);
  EXPECT_GT(srv.ContaRequisicoes("/cotacoes/qm.asp"), pedidos);
  EXPECT_EQ(j->Atualizacao().legendaQM, "Últ Cot: 15/03/24 10:06:30");
  EXPECT_EQ(j->property("shpON0").toString(), "verde");
}

// A layout saved and opened again from the File menu of the real window: the
// menu container's marks it carries come back, and the window's periodic
// timers run again as they did.
TEST_F(RaizPrograma, ALayoutOpenedFromTheFileMenuRestoresTheContainersMarksAndTheTimers) {
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  frmMenus& menus = Menus();
  const teste::MenusGuardados marcasAntes;
  DefineMarcado("mnuIBOV", kSemIndice, true);
  DefineMarcado("mnuFundoPreto", kSemIndice, true);
  const std::string arquivo = CaminhoPrograma("Arquivos/Layout/marcas.zbl");
  dialogos_.RespondeArquivo(arquivo);
  dialogos_.RespondeMensagem(RespostaMsg::Ok);
  menus.Item("mnuArquivo", 3)->trigger();
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  EXPECT_EQ(Tag("mnuArquivo", 15), arquivo) << "the window's layout file is remembered";

  DefineMarcado("mnuIBOV", kSemIndice, false);
  DefineMarcado("mnuFundoPreto", kSemIndice, false);
  QTimer* apoio = j->Coordenacao()->TimerApoio;
  ASSERT_TRUE(apoio);
  const bool apoioAtivo = apoio->isActive();
  ASSERT_TRUE(j->findChild<QTimer*>("TimerTi"));
  j->findChild<QTimer*>("TimerTi")->start();
  dialogos_.RespondeArquivo(arquivo);
  menus.Item("mnuArquivo", 2)->trigger();
  EXPECT_FALSE(dialogos_.HouveInesperado());
  EXPECT_TRUE(Marcado("mnuIBOV"));
  EXPECT_TRUE(Marcado("mnuFundoPreto"));
  EXPECT_TRUE(j->findChild<QTimer*>("TimerTi")->isActive());
  EXPECT_EQ(apoio->isActive(), apoioAtivo);
  EXPECT_EQ(raiz_->Servicos().Servico<TokenIntraday>().Proximo(), 1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The staff's night batch: the cycle the menus' timer starts opens the
// index panel on "IBRX BRASIL", opens and analyses every member in turn,
// and ends at the second analysis that finds IBOV: the cycle's date is
// recorded and the panel closes.
TEST_F(RaizPrograma, TheStaffBatchWalksIbrxOnceAndRecordsTheDay) {
  ASSERT_TRUE(GravaArquivoTexto("[MAIN]\r\nINDICES=IBRX BRASIL@\r\nIBRX BRASIL=IBOV@PETR4@\r\n",
                                CaminhoPrograma("borvel.ind")));
  GravaConfig("Quorvex", "Pref", "mnuIBOV", "1");
  frmGraphic1* j = AbreJanela1();
  ASSERT_TRUE(j);
  SessaoAtual().Log_Codigo = "1";
  DefineMarcado("gravar", kSemIndice, true);
  raiz_->Servicos().Servico<AnaliseNoturna>().DataAnal = "23/12/26";
  ComandoDe(raiz_->Servicos(), kComandoCicloAnalise)->Executa(kSemIndice, {});
  QWidget* painel = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmIBOV" && w->isVisible()) painel = w;
  ASSERT_NE(painel, nullptr);
  EXPECT_EQ(painel->findChild<QComboBox*>("cboInd")->currentText().toStdString(), "IBRX BRASIL");
  EXPECT_EQ(painel->findChild<QComboBox*>("cboRod")->currentText().toStdString(), "10 seg");
  // The rotation's steps, quicker than the 10 s a user waits.
  painel->findChild<QTimer*>("Timer1")->setInterval(1);
  EXPECT_TRUE(AguardaEventos([] { return LeConfig("Analises", "OK", "Data") == "20261223"; }, 60000));
  EXPECT_FALSE(LeConfig("Analises", "OK", "DataX").empty());
  EXPECT_TRUE(AguardaEventos([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmIBOV" && w->isVisible()) return false;
    return true;
  }));
  DefineMarcado("gravar", kSemIndice, false);
}

}  // namespace
}  // namespace qv
