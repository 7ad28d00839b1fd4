// The pane, composite, newest-bar, alarm and robot-order steps of the paint,
// driven through a paint context over a recording canvas and settings kept
// in memory.
#include "chart/janela/parte_janela.h"
#include "strategy/estado_acoes_janela.h"
#include "chart/pintura/parametros_estrategia.h"
#include "chart/pintura/alarmes.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "common/codigos_equipe.h"
#include "studies/paineis_auxiliares.h"
#include "chart/pintura/vetor_oscilador.h"
#include "chart/pintura_falsa.h"

#include "common/sessao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_gravador.h"
#include "platform/codec_ansi.h"
#include "platform/relogio.h"
#include "strategy/acoes_sinal.h"
#include "strategy/execucao_nova_barra.h"
#include "strategy/robo/ordens_robo_marcas.h"
#include "studies/passo_compostos.h"
#include "support/pasta_temporaria.h"

#include "sinal_teste.h"
#include "strategy/registro_sinais.h"

#include "strategy/signals/marcadores_sinal.h"
#include "strategy/signals/mascaras_estrategia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "support/relogio_teste.h"
#include "strategy/definicao_janela.h"

namespace qv {
namespace {

std::string Junta(const std::vector<std::string>& v) {
  std::string r;
  for (const auto& s : v) r += (r.empty() ? "" : " ") + s;
  return r;
}

size_t Conta(const std::string& texto, const std::string& parte) {
  size_t n = 0;
  for (size_t p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// One chart window (number 2) with its paint context.
struct Janela {
  JanelaPintura janela;
  teste::PaineisFalsos servicos;
  teste::EstudosDoPainelFalsos estudos;
  EstadoSinaisGrafico estado;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  CanvasGravador canvas;
  ServicoAcoes acoes;
  ContextoPintura c{ComAcoes(), canvas};
  std::map<std::string, std::string> config;
  std::vector<std::string> gravacoes;  // "app|secao|chave=valor"
  std::vector<std::string> chamadas;   // services called

  explicit Janela(const Relogio& relogio = teste::RelogioDaMaquina()) : janela(relogio) {
    janela.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    janela.grafico.valores.janela = 2;
    janela.grafico.tagTicker = "PETR4";
    janela.sinaisGrafico = &estado;
    janela.partes.De<RegistroSinais>();
    janela.config.le = [this](std::string_view a, std::string_view s, std::string_view k) {
      auto it = config.find(Chave(a, s, k));
      return it == config.end() ? std::string() : it->second;
    };
    janela.config.grava = [this](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
      config[Chave(a, s, k)] = std::string(v);
      gravacoes.push_back(Chave(a, s, k) + "=" + std::string(v));
      return true;
    };
    c.W = 10;
    VisaoGrafico& v = janela.grafico.visao;
    v.Co = 0;
    v.Cf = 10;
    v.Dias = 10;
    v.Minimo = 0;
    v.Maximo = 100;
    Barra b;
    for (int d = 1; d <= 10; ++d) {
      b.data = {20160300 + d, 0, FormaData::Dia};
      b.abert = b.fech = 20 + d;
      b.max = b.fech + 1;
      b.min = b.fech - 1;
      janela.grafico.serie.Acrescenta(b);
    }
    estado.extensoes = &servicos.Extensoes();
    estado.estudosPainel = estudos.Lista();
    // Each pane study notes its call under the short name the checks use.
    estudos.f = [this](std::string_view id, ContextoPintura&, double, int slot) {
      static const std::map<std::string_view, std::string> kCurtos = {
          {"ForcaElder", "Elder"},     {"HistogramaMACD", "MACDh"},  {"MACD", "MACDl"},
          {"MACDeHistograma", "MACDhl"}, {"EstocasticoLento", "Est1"}, {"EstocasticoRapido", "Est0"}};
      const auto curto = kCurtos.find(id);
      chamadas.push_back((curto != kCurtos.end() ? curto->second : std::string(id)) + "@" + std::to_string(slot));
    };
    auto& s = servicos.f;
    s.z2_Generico = [this](ContextoPintura&, double, const std::string& nome, int& slot) {
      chamadas.push_back("z2(" + nome + ")@" + std::to_string(slot));
      EXPECT_FALSE(estado.avaliacaoRunner[static_cast<size_t>(slot)]);
      if (nome == "Stop ATR") slot = 3;
    };
    s.DesenhaSuperIndex = [this](ContextoPintura&, double, const std::string& leg, int slot) {
      chamadas.push_back("Super(" + leg + ")@" + std::to_string(slot));
    };
    s.DesenhaSinalContratos = [this](ContextoPintura&, double, const std::string& leg, int slot) {
      chamadas.push_back("Contratos(" + leg + ")@" + std::to_string(slot));
    };
    s.MarcaGaps = [this](ContextoPintura&, double) { chamadas.push_back("Gaps"); };
    s.ProcessaStratX = [this](ContextoPintura&) { chamadas.push_back("StratX"); };
  }

  // The context takes the window's action service when it is built.
  JanelaPintura& ComAcoes() {
    janela.acoes = &acoes;
    janela.sessao = &SessaoAtual();
    return janela;
  }
  static std::string Chave(std::string_view a, std::string_view s, std::string_view k) {
    return std::string(a) + "|" + std::string(s) + "|" + std::string(k);
  }
  void Texto(int slot, const std::string& chave, const std::string& valor) {
    config[Chave("Quorvex", "P2(" + std::to_string(slot) + ")", chave)] = valor;
  }
  std::string Texto(int slot) { return config[Chave("Quorvex", "P2(" + std::to_string(slot) + ")", "2-1")]; }
  void Mostra(std::initializer_list<int> paineis) {
    for (int k : paineis) janela.controles.p2Mostrado[static_cast<size_t>(k)] = true;
  }
  MenusPintura& m() { return janela.menus; }
};

std::string Estado(const ItemMenu& item) { return (item.marcado ? "x" : "-") + item.tag; }

// --- Auxiliary-pane dispatch ------------------------------------------------

TEST(DespachaPaineis, JanelaSemTextoTomaOTextoComumEPinta) {
  Janela j;
  j.Mostra({0});
  j.Texto(0, "1", "Índice de Força Relativa - IFR{[14]}");
  DespachaPaineis(j.c);
  EXPECT_EQ(Junta(j.chamadas), "IFR@0");
  EXPECT_EQ(j.Texto(0), "Índice de Força Relativa - IFR{[14]}");
  EXPECT_EQ(Estado(j.m().mnuOsc[2]), "x0");
  // The next paint reads the window's own text; the copy is not written again.
  j.chamadas.clear();
  j.gravacoes.clear();
  DespachaPaineis(j.c);
  EXPECT_EQ(Junta(j.chamadas), "IFR@0");
  EXPECT_TRUE(j.gravacoes.empty());
}

TEST(DespachaPaineis, TabelaDeTextos) {
  struct Caso {
    const char* texto;
    const char* chamadas;
  } casos[] = {
      {"Histograma MACD{[12_26_9]}", "MACDh@1"},
      {"MACD{[12_26_9]}", "MACDl@1"},
      {"M_ACD e Histograma M_ACD{[12_26_9]}", "MACDhl@1"},
      {"Estocástico Lento{[14_3]}", "Est1@1"},
      {"Estocástico Rápido{[14_3]}", "Est0@1"},
      {"Momento{[10]}", "Momento@1"},
      {"On Balance Volume - OBV{[]}", "OBV@1"},
      {"Oscilador Didi{[3_8_20]}", "OscDidi@1"},
      {"Índice de Força (Elder){[13]}", "Elder@1"},
      {"Commodity Channel Index (CCI){[20]}", "CCI@1"},
      {"Movimento Direcional - DMI{[14]}", "DMI@1"},
      {"Trix{[9]}", "Trix@1"},
      // Several names in one text run every painter, in table order.
      {"Momento e Trix{[]}", "Momento@1 Trix@1"},
      // A composite study's text matches no oscillator.
      {". Super Trade{[1]}", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    Janela j;
    j.Mostra({1});
    j.Texto(1, "2-1", k.texto);
    DespachaPaineis(j.c);
    EXPECT_EQ(Junta(j.chamadas), k.chamadas);
  }
}

// A window whose program registered no pane study (one outside the
// program) paints nothing, and still brings the items into line; every menu
// item the table names is one of the window's.
TEST(DespachaPaineis, SemEstudosRegistradosSoAsMarcas) {
  Janela j;
  j.estado.estudosPainel.clear();
  j.Mostra({1});
  j.Texto(1, "2-1", "Trix{[9]}");
  DespachaPaineis(j.c);
  EXPECT_EQ(Junta(j.chamadas), "");
  EXPECT_EQ(Estado(j.m().mnuTrix), "x1");
  for (const DescricaoEstudo& e : TabelaEstudos())
    for (std::string_view menu : e.menus) EXPECT_NE(ItemDoMenu(j.m(), menu), nullptr) << menu;
  EXPECT_EQ(ItemDoMenu(j.m(), "mnuOsc(11)"), nullptr);
  EXPECT_EQ(ItemDoMenu(j.m(), "mnuNada"), nullptr);
}

TEST(DespachaPaineis, MarcasDosItensPorPainel) {
  Janela j;
  j.Mostra({0, 1, 2});
  j.Texto(0, "2-1", "MACD{[12_26_9]} Trix{[9]}");
  j.Texto(1, "2-1", "Histograma MACD{[12_26_9]}");
  j.Texto(2, "2-1", "Trix{[9]}");
  MenusPintura& m = j.m();
  m.mnuDMI = {"", true, "1"};      // shown before: cleared by the shown pane 0
  m.mnuOsc[0] = {"", true, "x"};   // not a slot number: cleared
  m.mnuOsc[3] = {"", false, "2"};  // no check mark: left as it is
  DespachaPaineis(j.c);
  // The same study in slots 0 and 2 is painted in both and tagged 2; the
  // MACD item of slot 0 survives the later panes (the histogram's pane
  // skips its test, pane 2 does not clear a smaller tag).
  EXPECT_EQ(Junta(j.chamadas), "MACDl@0 Trix@0 MACDh@1 Trix@2");
  EXPECT_EQ(Estado(m.mnuTrix), "x2");
  EXPECT_EQ(Estado(m.mnuHisto), "x1");
  EXPECT_EQ(Estado(m.mnuMACD), "x0");
  EXPECT_EQ(Estado(m.mnuDMI), "-");
  EXPECT_EQ(Estado(m.mnuOsc[0]), "-");
  EXPECT_EQ(Estado(m.mnuOsc[3]), "-2");
}

TEST(DespachaPaineis, MACDComHistogramaLimpaAntesDeMarcar) {
  Janela j;
  j.Mostra({1});
  j.Texto(1, "2-1", "M_ACD e Histograma M_ACD{[12_26_9]}");
  j.m().mnuHisto = {"", true, "2"};
  DespachaPaineis(j.c);
  EXPECT_EQ(Estado(j.m().mnuMACD), "x1");
  EXPECT_EQ(Estado(j.m().mnuHisto), "x1");
}

TEST(DespachaPaineis, PainelOcultoNaoEDespachado) {
  Janela j;
  j.Mostra({1});
  j.Texto(0, "2-1", "Trix{[9]}");
  j.m().mnuTrix = {"", true, "0"};
  DespachaPaineis(j.c);
  EXPECT_EQ(Junta(j.chamadas), "");
  // Pane 1 is shown and empty: only items of slot 1 or above are cleared.
  EXPECT_EQ(Estado(j.m().mnuTrix), "x0");
}

TEST(DespachaPaineis, EstudosPersonalizados) {
  Janela j;
  auto& cat3 = j.m().mnuEstPers[3];
  cat3 = {{"", false, ""}, {": Trix Plus", true, "1"}, {": Stop ATR", false, ""}, {": Meu", false, ""}};
  j.m().mnuEstPers[5] = {{"", true, "0"}};
  j.Mostra({0, 1});
  // Pane 0's text comes from the common key: the oscillator tests of this
  // paint still see it (Trix), the custom pass dispatches it too.
  j.Texto(0, "1", ": Trix Plus{[1]}");
  // The runner moves Stop ATR to the price pane; the rest of this text
  // follows it and pane 1 is still dispatched.
  j.Texto(1, "2-1", ": Stop ATR{[14]}: Meu{[2]}");
  j.Texto(2, "2-1", ": Meu{[3]}");  // pane 2 hidden
  j.Texto(3, "2-1", ": Meu{[4]}");  // the price pane: always dispatched
  DespachaPaineis(j.c);
  EXPECT_EQ(Junta(j.chamadas), "Trix@0 z2(Trix Plus)@0 z2(Stop ATR)@1 z2(Meu)@3 z2(Meu)@3");
  EXPECT_EQ(Estado(cat3[0]), "-");
  EXPECT_EQ(Estado(cat3[1]), "x0");
  EXPECT_EQ(Estado(cat3[2]), "x3");
  EXPECT_EQ(Estado(cat3[3]), "x3");
  EXPECT_EQ(Estado(j.m().mnuEstPers[5][0]), "-");
  // From the next paint on pane 0 has its own custom text: custom pass only.
  j.chamadas.clear();
  DespachaPaineis(j.c);
  EXPECT_EQ(j.chamadas.front(), "z2(Trix Plus)@0");
}

// --- Composite studies, gaps, combined strategy ------------------------------

TEST(PassoCompostos, EstudosNosPaineis) {
  Janela j;
  j.Mostra({0, 2});
  j.Texto(0, "2-1", ". Super Day-Trade - Opções{[1_2]}");
  j.Texto(1, "2-1", ". Acumulação Estatística{[21_0]}");             // pane 1 hidden
  j.Texto(2, "2-1", ". Varelux 2{[]}. Direz Avara{[]}");
  j.Texto(3, "2-1", ". Direz Avara{[]}");
  j.m().mnuSS[11].marcado = true;  // reset at every paint
  PassoCompostos(j.c);
  EXPECT_EQ(Junta(j.chamadas),
            "Super(. Super Day-Trade - Opções)@0 Contratos(. Varelux 2)@2 Super(. Direz Avara)@3");
  EXPECT_EQ(Estado(j.m().mnuSS[6]), "x0");
  EXPECT_EQ(Estado(j.m().mnuSS[5]), "-");
  EXPECT_EQ(Estado(j.m().mnuSS[11]), "-");
  EXPECT_EQ(Estado(j.m().mnuSSFut[3]), "x2");
  EXPECT_EQ(Estado(j.m().mnuSSFut[0]), "x3");
}

TEST(PassoCompostos, TextoQueNaoComecaPorPontoNaoCasa) {
  Janela j;
  j.Mostra({0});
  j.Texto(0, "2-1", "Trix. Super Trade{[1]}");
  PassoCompostos(j.c);
  EXPECT_EQ(Junta(j.chamadas), "");
}

TEST(PassoCompostos, EstrategiaCombinadaEGaps) {
  struct Caso {
    bool strat;
    std::array<int, 4> compra, venda;
    int qc, qv;
    bool gaps;
    const char* chamadas;
  } casos[] = {
      {true, {1, 2, 2, 2}, {1, 2, 2, 2}, 1, 1, false, ""},
      {true, {1, 0, 2, 2}, {0, 1, 2, 2}, 1, 1, false, "StratX"},
      {true, {1, 1, 2, 2}, {1, 0, 2, 2}, 2, 1, true, "Gaps StratX"},
      {false, {1, 0, 2, 2}, {0, 1, 2, 2}, 1, 1, false, ""},
  };
  for (const Caso& k : casos) {
    Janela j;
    ParametrosDe(j.janela.partes).Strat = k.strat;
    MascarasEstrategia& m = j.janela.partes.De<RegistroSinais>().mascaras;
    m.MascaraCompra = k.compra;
    m.MascaraVenda = k.venda;
    m.NumEstratCompra = k.qc;
    m.NumEstratVenda = k.qv;
    j.m().mnuEstudos[6] = k.gaps;
    PassoCompostos(j.c);
    EXPECT_EQ(Junta(j.chamadas), k.chamadas);
  }
}

// --- Newest-bar signal actions ------------------------------------------------

class ExecucaoNovaBarra : public ::testing::Test {
 protected:
  teste::SinalDoTeste sinal_;
  void SetUp() override {
    SessaoAtual() = Sessao{};
    SessaoAtual().TokenSessao = "tok";
    SessaoAtual().Log_Codigo = "777";
    DefineProgramaDaJanela(j_.janela.partes, sinal_.programa);
    sinal_.programa.enviaOrdemRobo = [this](bool compra, int barra) {
      saidas_.push_back(std::string("ordem ") + (compra ? "C" : "V") + std::to_string(barra));
    };
    sinal_.programa.iniciaEmail = [this](const std::string& linha) {
      saidas_.push_back("email " + linha.substr(0, linha.find(',', linha.find(',', 4) + 1)));
      return true;
    };
    sinal_.programa.tocaSom = [this](const std::string& nome) { saidas_.push_back("som " + nome); };
    GravaConfig("Quorvex", "Pref", "2-SomEstrat01", "compra.wav");
    GravaConfig("Quorvex", "Pref", "2-SomEstrat11", "venda.wav");
    ParametrosDe(j_.janela.partes).Strat = true;
    AlarmesEstrategia& e = AlarmesDe(j_.janela.partes);
    e.AlarmeNewBar = true;
    e.AlarmeC = e.AlarmeV = true;
    e.chkCEmail = e.chkVEmail = true;
    e.CEmail = "c@x";
    e.VEmail = "v@x";
    j_.janela.partes.De<FlechaDoSinal>() = {30, 9};
    relogio_.Define({2016, 3, 10, 12, 0, 0, 0});
  }

  // One paint's composite step and newest-bar step; what the action service
  // then carried out.
  std::string Pinta() {
    PassoCompostos(j_.c);
    ExecutaSinaisNovaBarra(j_.c, j_.aluguel);
    j_.acoes.ExecutaAteTerminar(relogio_, 2000);
    std::string r = Junta(saidas_);
    saidas_.clear();
    return r;
  }

  teste::PastaTemporaria pasta_;
  RelogioFixo relogio_;
  Janela j_{relogio_};
  std::vector<std::string> saidas_;
};

TEST_F(ExecucaoNovaBarra, CompraDaBarraAnteriorUmaVezPorBarra) {
  // Bar 9 (09/03/16) is the signal bar of a 10-bar series.
  ListaSinaisDe(j_.janela.partes) = "Vend-02/03/16-2200_Comp-09/03/16-3000_";
  EXPECT_EQ(Pinta(), "ordem C9 som compra.wav email tok,c@x,C");
  const GuardasSinal& g = *GuardasDe(j_.janela.partes);
  EXPECT_EQ(g.DataSinalC, "09/03/16");
  EXPECT_EQ(g.AlDispC, 10);
  EXPECT_EQ(g.EmailDispC, 11);
  EXPECT_EQ(Pinta(), "");
}

TEST_F(ExecucaoNovaBarra, TresPinturasEUmaRecargaUmaOrdemUmEmail) {
  ListaSinaisDe(j_.janela.partes) = "Vend-02/03/16-2200_Comp-09/03/16-3000_";
  EXPECT_EQ(Pinta(), "ordem C9 som compra.wav email tok,c@x,C");
  EXPECT_EQ(Pinta(), "");
  EXPECT_EQ(Pinta(), "");
  // A reload of the same bars: the signal was on the chart already (its
  // e-mail guard, zeroed by the load, would let the mail go again).
  GuardasDe(j_.janela.partes)->ZeraNaCarga();
  EXPECT_EQ(Pinta(), "");
  EXPECT_EQ(GuardasDe(j_.janela.partes)->AlDispC, 10);
  EXPECT_EQ(GuardasDe(j_.janela.partes)->EmailDispC, 10);
}

TEST_F(ExecucaoNovaBarra, CompraEVendaNaMesmaBarra) {
  ListaSinaisDe(j_.janela.partes) = "Comp-09/03/16-3000_Vend-09/03/16-3000_";
  const std::string r = Pinta();
  const std::string inicio = "ordem C9 som compra.wav ";
  ASSERT_EQ(r.rfind(inicio, 0), 0u) << r;
  // The two mails go out side by side, on threads of their own: either may
  // end first.
  const std::string mails = r.substr(inicio.size());
  EXPECT_TRUE(mails == "email tok,c@x,C email tok,v@x,V" || mails == "email tok,v@x,V email tok,c@x,C") << r;
}

TEST_F(ExecucaoNovaBarra, OrdemDoRoboLevaOsAjustesDaJanelaDoRobo) {
  DefinicaoEstrategia& d = DefinicaoDe(j_.janela);
  d.RbtNome = "Tendencia";
  ValoresRobo& v = d.robo;
  v.RbtAuto = v.RbtAjusteSaida = v.UsarFlecha = v.RbtVIRA = true;
  v.RbtPapel = "VALE3", v.RbtQtde = "300", v.RbtPreco = "2M", v.RbtPontosSaida = "Pré-Envio";
  v.RbtTimerE = 2, v.RbtTimerAjusteE = "1", v.RbtTimerLimiteE = "10";
  v.RbtTimer = 5, v.RbtTimerAjuste = "3", v.RbtTimerLimite = "20";
  v.RbtDesativa = 1, v.RbtHoraFim = "16:30";
  const RoboDaJanela r = RoboDaPintura(j_.janela);
  EXPECT_EQ(r.robo.RbtNome, "Tendencia");
  EXPECT_TRUE(static_cast<const ValoresRobo&>(r.robo) == v);
}

TEST_F(ExecucaoNovaBarra, NadaSemPermissao) {
  struct Caso {
    const char* nome;
    bool enviaAcoes, strat, novaBarra;
  } casos[] = {
      {"busca ou otimização", false, true, true},
      {"sem estratégia", true, false, true},
      {"regra de nova barra fechada", true, true, false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    *GuardasDe(j_.janela.partes) = GuardasSinal{};
    ListaSinaisDe(j_.janela.partes) = "Comp-09/03/16-3000_";
    j_.c.enviaAcoes = k.enviaAcoes;
    ParametrosDe(j_.janela.partes).Strat = k.strat;
    AlarmesDe(j_.janela.partes).AlarmeNewBar = k.novaBarra;
    EXPECT_EQ(Pinta(), "");
    EXPECT_EQ(j_.acoes.Historico().size(), 0u);
    EXPECT_EQ(GuardasDe(j_.janela.partes)->AlDispC, 0);
    EXPECT_EQ(GuardasDe(j_.janela.partes)->DataSinalC, "");
  }
}

TEST_F(ExecucaoNovaBarra, AluguelDoMesmoLadoNaoTransmite) {
  EstadoAluguel& a = j_.aluguel;
  a.AluguelAtivo = true;
  a.LastAluguel = "C";
  AlarmesDe(j_.janela.partes).AlarmeC = false;
  AlarmesDe(j_.janela.partes).chkCEmail = false;
  ListaSinaisDe(j_.janela.partes) = "Comp-09/03/16-3000_";
  EXPECT_EQ(Pinta(), "");
  EXPECT_EQ(a.UltBarraAluguel, 10);
  // With the buy alarm off the branch is entered again, but sends nothing.
  EXPECT_EQ(Pinta(), "");
}

TEST_F(ExecucaoNovaBarra, RegistroDaEquipe) {
  const std::string chave = "Quorvex|SinalVX1|PETR4.C.20160310";
  for (const char* codigos : {"111; 777 ;999", "111;999", ""}) {
    SCOPED_TRACE(codigos);
    *GuardasDe(j_.janela.partes) = GuardasSinal{};
    j_.config.clear();
    j_.config["Quorvex|Codigos|Equipe"] = codigos;
    j_.estado.lblNomeP2_0 = "::Varelux 1m ";
    ListaSinaisDe(j_.janela.partes) = "Comp-09/03/16-3000_";
    Pinta();
    if (std::string(codigos).find("777") != std::string::npos)
      EXPECT_EQ(j_.config[chave], "29");
    else
      EXPECT_EQ(j_.config.count(chave), 0u);
  }
  // An off-line session (no user code) is never staff, even with an empty code in the list.
  SessaoAtual().Log_Codigo.clear();
  *GuardasDe(j_.janela.partes) = GuardasSinal{};
  j_.config.clear();
  j_.config["Quorvex|Codigos|Equipe"] = ";;";
  Pinta();
  EXPECT_EQ(j_.config.count(chave), 0u);
}

// --- Alarm check ---------------------------------------------------------------

class AlarmePreco : public ::testing::Test {
 protected:
  teste::SinalDoTeste sinal_;
  void SetUp() override {
    DefineProgramaDaJanela(j_.janela.partes, sinal_.programa);
    sinal_.programa.tocaSom = [this](const std::string& nome) { sons_.push_back(nome); };
    auto& c = j_.config;
    c["Quorvex|AlarmePreco|PETR4-Status"] = "ON";
    c["Quorvex|AlarmePreco|PETR4-Operador"] = "> (Maior)";
    c["Quorvex|AlarmePreco|PETR4-Preco"] = "25,30";
    c["Quorvex|AlarmePreco|PETR4-Som"] = "alarme.wav";
  }

  std::string Disparo() { return j_.config["Quorvex|AlarmePreco|PETR4-Disparo"]; }
  void Verifica(double preco, std::string_view legenda = "Alarme ") {
    VerificaAlarme(j_.c, "PETR4", 25.30, preco, legenda, 1);
    j_.acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 2000);
  }

  Janela j_;
  std::vector<std::string> sons_;
};

TEST_F(AlarmePreco, SoaUmaVezPorCruzamento) {
  for (double p : {26.0, 26.5, 27.0}) Verifica(p);
  EXPECT_EQ(sons_.size(), 1u);
  EXPECT_EQ(Disparo(), "ON");
  EXPECT_EQ(Conta(Junta(j_.gravacoes), "Disparo=ON"), 1u);
  Verifica(25.0);
  EXPECT_EQ(Disparo(), "");
  Verifica(25.0);
  EXPECT_EQ(j_.gravacoes.size(), 2u);  // an unchanged flag is not written again
  Verifica(26.0);
  EXPECT_EQ(sons_.size(), 2u);
}

TEST_F(AlarmePreco, Operadores) {
  struct Caso {
    const char* item;
    double preco;
    const char* disparo;
  } casos[] = {
      {"= (Igual)", 25.30, "ON"},   {"= (Igual)", 25.3000001, ""}, {">= (Maior ou Igual)", 25.30, "ON"},
      {"<= (Menor ou Igual)", 25.31, ""}, {"< (Menor)", 25.29, "ON"},  {"", 99, "ON"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.item);
    j_.config["Quorvex|AlarmePreco|PETR4-Operador"] = k.item;
    // An operator that is none of the five neither sets nor clears the flag.
    j_.config["Quorvex|AlarmePreco|PETR4-Disparo"] = std::string(k.item).empty() ? "ON" : "";
    Verifica(k.preco);
    EXPECT_EQ(Disparo(), k.disparo);
  }
}

TEST_F(AlarmePreco, LegendaMostraODisparoNaMesmaPintura) {
  Verifica(26.0);
  const std::string t = j_.canvas.Texto();
  EXPECT_NE(t.find("Imprime(\"Alarme > 25,30\")"), std::string::npos);
  const size_t umSino = 5;  // lines of one bell glyph
  EXPECT_EQ(Conta(t, "Linha("), 2 * umSino);
  EXPECT_NE(t.find("DefineNomeFonte(\"MS Sans Serif\")\nDefineNegrito(1)"), std::string::npos);
  j_.canvas.ApagaChamadas();
  Verifica(25.0);
  EXPECT_EQ(Conta(j_.canvas.Texto(), "Linha("), umSino);
}

TEST_F(AlarmePreco, SemLegendaTestaSemDesenhar) {
  Verifica(26.0, "");
  EXPECT_EQ(Disparo(), "ON");
  EXPECT_EQ(sons_.size(), 1u);
  EXPECT_EQ(j_.canvas.Texto(), "");
}

TEST_F(AlarmePreco, DesligadoNaoFazNada) {
  j_.config["Quorvex|AlarmePreco|PETR4-Status"] = "OFF";
  Verifica(26.0);
  EXPECT_EQ(Disparo(), "");
  EXPECT_TRUE(sons_.empty());
  EXPECT_EQ(j_.canvas.Texto(), "");
}

TEST_F(AlarmePreco, AlarmeDeEstudoNaSecaoDaMedia) {
  auto& c = j_.config;
  c["Quorvex|Média Móvel Simples 1|Status"] = "ON";
  c["Quorvex|Média Móvel Simples 1|Operador"] = "< (Menor)";
  c["Quorvex|Média Móvel Simples 1|Som"] = "mm.wav";
  VerificaAlarme(j_.c, "Média Móvel Simples 1", 30.0, 29.0, "MMS 1 (21)", 2);
  j_.acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 2000);
  EXPECT_EQ(c["Quorvex|Média Móvel Simples 1|Disparo"], "ON");
  EXPECT_EQ(Junta(sons_), "mm.wav");
  EXPECT_NE(j_.canvas.Texto().find("Imprime(\"<\")"), std::string::npos);
  // Not a number on one side: nothing is tested.
  c["Quorvex|Média Móvel Simples 1|Disparo"] = "";
  VerificaAlarme(j_.c, "Média Móvel Simples 1", std::nullopt, 29.0, "", 2);
  EXPECT_EQ(c["Quorvex|Média Móvel Simples 1|Disparo"], "");
}

// --- Robot order marks -------------------------------------------------------

TEST(OrdemRobo, TextoDoEstado) {
  struct Caso {
    const char* id;
    const char* status;
    const char* texto;
  } casos[] = {
      {"", "0", ""},
      {"A1", "0", "Aberto"},
      {"A1", "7", "Aberto"},
      {"A1", "3", "Parc(100/300)-25,30"},
      {"A1", "4", "10:15:02-Exec-25,30"},
      {"A1", "5", "Cancelada"},
      {"A1", "9", "Rejeitada"},
      {"A1", "2", ""},
      {"Robô Desativado", "", "Robô Desativado"},
      {"Ordem Desativada", "4", "Ordem Desativada"},
  };
  for (const Caso& k : casos) {
    OrdemBarra o{k.id, "300", k.status, "10:15:02", "2530", "100"};
    EXPECT_EQ(TextoEstadoOrdem(o), k.texto) << k.id << " " << k.status;
  }
  // With an exit sent ahead pending: "-PE" after the state word, never
  // after an execution.
  const Caso pendentes[] = {
      {"A1", "1", "Aberto-PE"},          {"A1", "3", "Parc-PE(100/300)-12,35"}, {"A1", "4", "10:15:02-Exec-12,35"},
      {"A1", "5", "Cancelada-PE"},       {"A1", "9", "Rejeitada-PE"},           {"A1", "2", ""},
      {"Robô Desativado", "", "Robô Desativado"},
  };
  for (const Caso& k : pendentes) {
    OrdemBarra o{k.id, "300", k.status, "10:15:02", "1235", "100"};
    EXPECT_EQ(TextoEstadoOrdem(o, true), k.texto) << k.id << " " << k.status;
  }
}

TEST(OrdemRobo, AlvoDeGanhoDaOrdemExecutada) {
  struct {
    const char* nome;
    int CV;
    bool pr, ganho;
    int opStop;
    double Stop0, esperado;
  } casos[] = {
      {"comprado, 1,50 em pontos", 0, true, true, 0, 1.5, 13.84},  // 12.34 + 1.50
      {"comprado, 10 %", 0, false, true, 0, 10, 13.57},           // 12.34 x 1.10 = 13.574
      {"vendido, 1,50 em pontos", 1, true, true, 0, 1.5, 10.84},  // 12.34 - 1.50
      {"vendido, 10 %", 1, false, true, 0, 10, 11.11},            // 12.34 x 0.90 = 11.106
      {"sem stop de ganho", 0, true, false, 0, 1.5, 0},
      {"stop da mínima anterior", 0, true, true, 1, 1.5, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    RegrasStop r;
    r.booStop = true;
    r.booStopPR = k.pr;
    r.booStopG = k.ganho;
    r.opStop = k.opStop;
    r.Stop0 = k.Stop0;
    EXPECT_DOUBLE_EQ(AlvoGanhoOrdem(r, k.CV, 1234), k.esperado);
  }
}

TEST(OrdemRobo, MarcaComEstadoDoRoteador) {
  teste::PastaTemporaria pasta;
  teste::SinalDoTeste sinal;
  std::vector<std::string> emails, mostrados;
  sinal.programa.iniciaEmail = [&](const std::string& linha) {
    emails.push_back(linha);
    return true;
  };
  sinal.programa.mostraArquivo = [&](const std::string& c) {
    mostrados.push_back(c);
    return true;
  };
  Janela j;
  DefineProgramaDaJanela(j.janela.partes, sinal.programa);
  Sessao sessao;
  sessao.TokenSessao = "tok";
  sessao.Log_Email = "eu@x.com";
  j.janela.sessao = &sessao;
  ContextoPintura c(j.janela, j.canvas);
  DefinicaoDe(j.janela).RbtOK = true;
  DefinicaoDe(j.janela).RbtNome = "Robô Ágil";
  GuardasDe(j.janela.partes)->DefineSentidoEnviado(4, 'C');
  GuardasDe(j.janela.partes)->DefineSentidoEnviado(6, 'V');
  GuardasDe(j.janela.partes)->DefineSentidoEnviado(8, 'C');
  OrdemRoboBarra& ordens = OrdensRoboDaJanela(j.janela.partes);
  ordens.Altera(4)->IdOrdem = "A4";
  ordens.Altera(4)->QtdeOrdem = "300";
  ordens.Altera(6)->IdOrdem = "A6";
  ordens.Altera(6)->QtdeOrdem = "200";
  ordens.Altera(8)->IdOrdem = "";  // an arrow without text
  j.config["GetExecStatus|A4|Status"] = "3";
  j.config["GetExec|A4|3"] = "2530";
  j.config["GetExecQt|A4|3"] = "100";
  j.config["GetExecHr|A6|Hora"] = "11:00";
  j.config["GetExecStatus|A6|Status"] = "9";
  ordens.UltIdOrdem = "A6";
  DefinicaoDe(j.janela).robo.RbtDesativa = 1;  // the robot switches itself off after a rejection
  // Three repaints: one alert.
  for (int vez = 0; vez < 3; ++vez)
    for (int i = 0; i <= 10; ++i) DesenhaOrdemRobo(c, i);
  const std::string t = j.canvas.Texto();
  EXPECT_EQ(Conta(t, "Imprime(\"Ordem  \")"), 9u);
  EXPECT_NE(t.find("Imprime(\"Parc(100/300)-25,30\")"), std::string::npos);
  EXPECT_EQ(Conta(t, "Rejeitada"), 0u);
  EXPECT_EQ(Conta(t, "Imprime(\"Robô Desativado\")"), 3u);
  EXPECT_EQ(ordens.Le(6).HoraExec, "11:00");
  EXPECT_EQ(ordens.Le(6).IdOrdem, kRoboDesativado);
  EXPECT_FALSE(DefinicaoDe(j.janela).RbtOK);
  ASSERT_TRUE(j.acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000));
  ASSERT_EQ(mostrados.size(), 1u);
  EXPECT_NE(mostrados[0].find("/Ordens/Robo/"), std::string::npos);
  EXPECT_NE(mostrados[0].find("ERRO(G2) Dadu Dudidor . Robô Ágil  "), std::string::npos) << mostrados[0];
  const std::string log = AnsiParaTexto(teste::LeArquivo(mostrados[0]));
  EXPECT_EQ(log.rfind("ERRO NO ENVIO DE ORDEM - Gráfico: 2 - Desativado \r\nPETR4\r\nQtde: 200\r\nPreço: 30\r\n", 0), 0u)
      << log;
  EXPECT_NE(log.find("\r\n\r\nEstratégia: Robô Ágil\r\n\r\nMsg Resposta: Ordem de VENDA não chegou a ser enviada a "
                     "corretora OU não foi aceita."),
            std::string::npos)
      << log;
  ASSERT_EQ(emails.size(), 1u);
  EXPECT_EQ(emails[0].rfind("tok,eu@x.com,E,PETR4,3000,Erro\xC2\xA0no\xC2\xA0grafico\xC2\xA0" "2\xC2\xA0-\xC2\xA0"
                            "Desativado|Robo:\xC2\xA0Robo\xC2\xA0" "Agil|Resposta:\xC2\xA0\xC2\xA0Ordem\xC2\xA0" "de\xC2\xA0VENDA",
                            0),
            0u)
      << emails[0];
  // An older rejected order of the robot is only labelled.
  j.config["GetExecStatus|A4|Status"] = "9";
  j.canvas.ApagaChamadas();
  DesenhaOrdemRobo(c, 4);
  EXPECT_NE(j.canvas.Texto().find("Imprime(\"Rejeitada\")"), std::string::npos);
  j.acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
  EXPECT_EQ(emails.size(), 1u);
}

// A bar out of view still follows its order: the rejection alert comes,
// nothing is drawn.
TEST(OrdemRobo, OrdemForaDaVistaSegueOEstado) {
  teste::PastaTemporaria pasta;
  teste::SinalDoTeste sinal;
  std::vector<std::string> emails;
  sinal.programa.iniciaEmail = [&](const std::string& linha) {
    emails.push_back(linha);
    return true;
  };
  sinal.programa.mostraArquivo = [](const std::string&) { return true; };
  Janela j;
  DefineProgramaDaJanela(j.janela.partes, sinal.programa);
  j.janela.grafico.visao.Co = 7;
  ContextoPintura c(j.janela, j.canvas);
  DefinicaoDe(j.janela).RbtOK = true;
  GuardasDe(j.janela.partes)->DefineSentidoEnviado(6, 'C');
  OrdemRoboBarra& ordens = OrdensRoboDaJanela(j.janela.partes);
  ordens.Altera(6)->IdOrdem = "A6";
  ordens.UltIdOrdem = "A6";
  DefinicaoDe(j.janela).robo.RbtDesativa = 1;
  j.config["GetExecStatus|A6|Status"] = "9";
  DesenhaOrdemRobo(c, 6);
  EXPECT_EQ(j.canvas.Texto().find("Imprime("), std::string::npos);
  EXPECT_EQ(ordens.Le(6).IdOrdem, kRoboDesativado);
  EXPECT_FALSE(DefinicaoDe(j.janela).RbtOK);
  j.acoes.ExecutaAteTerminar(teste::RelogioDaMaquina(), 5000);
  EXPECT_EQ(emails.size(), 1u);
}

// Where each printed line lands: its box in the pane's scale (top-left at
// the print position, the text height negative in the upward scale).
class CanvasDasLinhas : public CanvasGravador {
 public:
  struct Linha {
    std::string texto;
    double x0, x1, y0, y1;  // x0 < x1, y0 < y1
  };
  using CanvasGravador::CanvasGravador;
  void Imprime(std::string_view t) override {
    const double x = PontoAtualX(), y = PontoAtualY(), l = LarguraTexto(t), a = AlturaTexto(t);
    linhas.push_back({std::string(t), std::min(x, x + l), std::max(x, x + l), std::min(y, y + a), std::max(y, y + a)});
    CanvasGravador::Imprime(t);
  }
  const Linha* Procura(std::string_view t) const {
    for (const Linha& l : linhas)
      if (l.texto == t) return &l;
    return nullptr;
  }
  std::vector<Linha> linhas;
};

bool Sobrepoe(const CanvasDasLinhas::Linha& a, const CanvasDasLinhas::Linha& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The switched-off robot's label, stacked on its order's marker, covers
// neither the price nor the side label of an executed signal, on the same
// bar or on the one before it standing higher (a sale) or lower (a buy) by
// about two lines, and stays left of the price scale's border (x = 100)
// and inside the pane (x = 0); a bar with room keeps it centred.
TEST(OrdemRobo, RoboDesativadoNaoCobreAExecucaoNemAEscala) {
  struct Caso {
    const char* nome;
    bool venda;
    int barra;
    const char* lado;
    bool vizinha;  // the executed signal on the bar before, shifted
  };
  const Caso casos[] = {
      {"compra na barra mais nova", false, 10, "Pré-Comp", false},
      {"venda na barra mais nova", true, 10, "Pré-Vend", false},
      {"compra no meio", false, 5, "Comp", false},
      {"venda no meio", true, 5, "Vend", false},
      {"compra na barra mais antiga", false, 1, "Comp", false},
      {"compra executada na barra anterior, mais baixa", false, 10, "Comp", true},
      {"venda executada na barra anterior, mais alta", true, 10, "Vend", true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Janela j;
    // A narrow pane, so that the label is wider than a bar's slot.
    CanvasDasLinhas canvas(400, 300);
    canvas.DefineEscala(-1, 111, 111, -121);
    canvas.DefineTamanhoFonte(7.5);
    const double linha = std::fabs(canvas.AlturaTexto("M"));
    canvas.DefineTamanhoFonte(8.25);
    ContextoPintura c(j.janela, canvas);
    c.enviaAcoes = false;
    const int barraExecucao = k.vizinha ? k.barra - 1 : k.barra;
    if (k.vizinha) {
      // Bar 10 runs from 29 to 31; the bar before is moved by 2.5 lines.
      SerieBarras& serie = j.janela.grafico.serie;
      Barra b = serie.Le(barraExecucao);
      const double d = k.venda ? 31 + 2.5 * linha - b.max : 29 - 2.5 * linha - b.min;
      b.max += d;
      b.min += d;
      b.abert = b.fech = b.min + 1;
      serie.Grava(barraExecucao, b);
    }
    GuardasDe(j.janela.partes)->DefineSentidoEnviado(k.barra, k.venda ? 'V' : 'C');
    OrdensRoboDaJanela(j.janela.partes).Altera(k.barra)->IdOrdem = kRoboDesativado;
    MarcadorSinal m;
    m.venda = k.venda;
    m.cor = kCorSinalAFavor;
    m.barra = barraExecucao;
    m.execucao = true;
    m.precoCentavos = 2550;
    NovaPinturaDosSinais(c);
    DesenhaMarcador(c, RegistroSinais{}, m);
    DesenhaOrdemRobo(c, k.barra);
    const auto* robo = canvas.Procura("Robô Desativado");
    const auto* preco = canvas.Procura("25,50");
    const auto* lado = canvas.Procura(k.lado);
    ASSERT_TRUE(robo && preco && lado);
    ASSERT_GT(robo->x1 - robo->x0, 10);  // wider than the slot
    EXPECT_FALSE(Sobrepoe(*robo, *preco));
    EXPECT_FALSE(Sobrepoe(*robo, *lado));
    EXPECT_LE(robo->x1, 100);
    EXPECT_GE(robo->x0, 0);
    // Beside its own marker: the label's box crosses the bar's centre.
    const double xc = k.barra * 10 - 5;
    EXPECT_LT(robo->x0, xc);
    EXPECT_GT(robo->x1, xc);
    if (k.barra == 5) {
      EXPECT_NEAR((robo->x0 + robo->x1) / 2, xc, 1e-9);
    }
    // Beyond the executed signal's lines in the stack's direction: above
    // them for a sale, below for a buy.
    if (k.venda)
      EXPECT_GE(robo->y0, std::max(lado->y1, preco->y1) - 1e-9);
    else
      EXPECT_LE(robo->y1, std::min(lado->y0, preco->y0) + 1e-9);
  }
}

// Each window keeps its own record, from one paint to the next.
TEST(OrdemRobo, CadaJanelaGuardaSuasOrdens) {
  EstadosDasPartes a, b;
  OrdensRoboDaJanela(a).Altera(3)->IdOrdem = "A3";
  OrdensRoboDaJanela(a).UltIdOrdem = "A3";
  EXPECT_EQ(OrdensRoboDaJanela(a).Le(3).IdOrdem, "A3");
  EXPECT_EQ(OrdensRoboDaJanela(a).UltIdOrdem, "A3");
  EXPECT_EQ(OrdensRoboDaJanela(b).Le(3).IdOrdem, "");
  EXPECT_EQ(OrdensRoboDaJanela(b).UltIdOrdem, "");
}

// --- Oscillator series reset ---------------------------------------------------

TEST(LimpaVetor, TudoZeroSemRealocar) {
  std::vector<double> v;
  LimpaVetor(v);
  ASSERT_EQ(v.size(), static_cast<size_t>(kElementosOscilador) + 1);
  const double* dados = v.data();
  for (int k : {1, 5000, 10000}) v[static_cast<size_t>(k)] = k;
  LimpaVetor(v);
  EXPECT_EQ(v.data(), dados);
  for (double x : v) ASSERT_EQ(x, 0.0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// --- The whole paint road: the screen and the canvas that draws nothing
// register the same signals ---------------------------------------------------

struct JanelaCompleta {
  ServicoAcoes acoes;
  JanelaPintura janela{teste::RelogioDaMaquina()};
  teste::PaineisFalsos servicos;
  Registro passos;  // the auxiliary panes' dispatch
  EstadoSinaisGrafico estado;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  std::map<std::string, std::string> config;

  JanelaCompleta() {
    janela.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    janela.acoes = &acoes;
    janela.sessao = &SessaoAtual();
    estado.extensoes = &servicos.Extensoes();
    LigaPaineisAuxiliares(passos);
    janela.passos = PassosDasPartes(passos);
    janela.config.le = [this](std::string_view a, std::string_view s, std::string_view k) {
      auto it = config.find(std::string(a) + "|" + std::string(s) + "|" + std::string(k));
      return it == config.end() ? std::string() : it->second;
    };
    janela.config.grava = [this](std::string_view a, std::string_view s, std::string_view k, std::string_view v) {
      config[std::string(a) + "|" + std::string(s) + "|" + std::string(k)] = std::string(v);
      return true;
    };
    janela.GraficoPronto = true;
    janela.grafico.valores.janela = 2;
    janela.grafico.tagTicker = "PETR4";
    janela.sinaisGrafico = &estado;
    janela.partes.De<RegistroSinais>();
    Barra b;
    double p = 20;
    for (int d = 1; d <= 40; ++d) {
      p += (d % 7 < 4) ? 0.37 : -0.52;
      b.data = {20160200 + d % 28 + 1 + (d > 27 ? 100 : 0), 0, FormaData::Dia};
      b.abert = p - 0.1;
      b.fech = p;
      b.max = p + 0.3;
      b.min = p - 0.4;
      janela.grafico.serie.Acrescenta(b);
    }
    VisaoGrafico& v = janela.grafico.visao;
    v.Co = 1;
    v.ZZ = true;
    v.Cf = janela.grafico.serie.n();
    v.Dias = v.Cf;
    v.Minimo = 15;
    v.Maximo = 25;
    ParametrosDe(janela.partes).Strat = true;
    MCompVend(janela.partes.De<RegistroSinais>().mascaras, {false, false, false, true}, {false, false, false, true},
                                       {false, false, false, true}, {false, false, false, true});
    // The price pane's custom study: buys on a rising close, sells on a
    // falling one.
    janela.menus.mnuEstPers[3] = {{"", false, ""}, {": Direcao", false, ""}};
    config["Quorvex|P2(3)|2-1"] = ": Direcao{[1]}";
    servicos.f.z2_Generico = [](ContextoPintura& c, double W, const std::string&, int& slot) {
      bool comprado = false, vendido = false;
      for (int i = 1; i <= c.n(); ++i) {
        double preco = 0;
        const double dif = c.serie.Fech(i) - c.serie.Fech(i - 1);
        if (i > 1 && dif > 0)
          MarcaSinalCompra(c, i, slot, comprado, vendido, c.j.leituras.SaidaStop, W, preco);
        else if (i > 1 && dif < 0)
          MarcaSinalVenda(c, i, slot, comprado, vendido, c.j.leituras.SaidaStop, W, preco);
        else
          MarcaSinalZera(c, i, slot, comprado, vendido, c.j.leituras.SaidaStop, W, preco);
      }
    };
  }
};

TEST(PinturaSinais, SemTelaRegistraOsMesmosSinais) {
  JanelaCompleta tela, cega;
  CanvasGravador canvas(800, 600);
  ASSERT_TRUE(DisplayGrap(tela.janela, canvas).pintou);
  ASSERT_TRUE(PinturaSemTela(cega.janela, 800, 600).pintou);
  const std::string& lista = ListaSinaisDe(tela.janela.partes);
  EXPECT_EQ(lista.rfind("Comp-03/02/16-", 0), 0u) << lista;
  EXPECT_GT(Conta(lista, "Vend-"), 3u);
  EXPECT_EQ(lista, ListaSinaisDe(cega.janela.partes));
  EXPECT_EQ(Estado(tela.janela.menus.mnuEstPers[3][1]), "x3");
  // A second paint lists them again, no more and no fewer.
  DisplayGrap(tela.janela, canvas);
  EXPECT_EQ(ListaSinaisDe(tela.janela.partes), lista);
}

}  // namespace
}  // namespace qv
