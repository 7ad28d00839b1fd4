#include "chart/carga/atualiza_cotacao.h"
#include "chart/janela/aviso_abrindo.h"
#include "chart/carga/estado_grafico.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/menus_pintura.h"
#include "common/base64.h"
#include "common/embaralha.h"
#include "layout/aluguel_layout.h"
#include "layout/janela_layout.h"
#include "layout/layout_temporario.h"
#include "layout/servico_menus_est_pers.h"
#include "platform/codec_ansi.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/pasta_temporaria.h"
#include "common/sessao.h"

#include <gtest/gtest.h>

#include "layout/chaves_estrategia.h"

#include <filesystem>
#include <map>
#include "support/busca_minima.h"

namespace qv {
namespace {

// The rental link as the openings leave it: the codes each opening ended
// it with.
struct AluguelGravado : AluguelDoLayout {
  void Encerra(const std::string& AlugaCod) override {
    encerrados.push_back(AlugaCod);
    if (pinturas) pinturasAoEncerrar.push_back(*pinturas);
  }
  std::vector<std::string> encerrados;
  const int* pinturas = nullptr;  // the window's repaints so far, when watched
  std::vector<int> pinturasAoEncerrar;
};
AluguelGravado& Aluguel() {
  static AluguelGravado aluguel;
  return aluguel;
}

// The program's services a layout opening asks for: the busy notice and
// the custom-study menus, which do nothing here, and the rental link.
const Registro& SemAviso() {
  struct AvisoNulo : AvisoAbrindo {
    void Mostra(int) override {}
    void Esconde() override {}
  };
  struct MenusNulos : ServicoMenusEstPers {
    void ReconstroiMenus() override {}
    void RepintaGraficos() override {}
  };
  static AvisoNulo aviso;
  static MenusNulos menus;
  static Registro servicos;
  if (!servicos.Procura<AvisoAbrindo>()) {
    servicos.Registra<AvisoAbrindo>(aviso);
    servicos.Registra<ServicoMenusEstPers>(menus);
    servicos.Registra<AluguelDoLayout>(Aluguel());
    servicos.Cria<TokenIntraday, TokenIntraday>();
  }
  return servicos;
}

class JanelaFalsa : public JanelaLayout {
 public:
  explicit JanelaFalsa(int numero) { e.valores.janela = numero; }
  int Numero() const override { return e.valores.janela; }
  EstadoJanelaGrafico& Estado() override { return e; }
  MenusPintura& Menus() override { return m; }
  bool& Resumo() override { return resumo; }
  EstadoEstudosTendencia& Tendencia() override { return tendencia; }
  EstadoEstudosVolume& Volume() override { return volume; }
  DadosLegendasEstudos& DadosEstudos() override { return dados; }
  bool MarcaMenu(const std::string& item, int indice) override { return marcas[{item, indice}]; }
  void DefineMarcaMenu(const std::string& item, int indice, bool marcado) override { marcas[{item, indice}] = marcado; }
  std::string TagMenu(const std::string& item, int indice) override { return tags[{item, indice}]; }
  void DefineTagMenu(const std::string& item, int indice, const std::string& tag) override { tags[{item, indice}] = tag; }
  // The window's layout file as "Enviar Análise Gráfica" remembers it.
  std::string Caminho() { return tags[{"mnuArquivo", 15}]; }
  int& EstadoSinal() override { return estadoSinal; }
  DefinicaoEstrategia DefinicaoEstrategiaDaJanela() override { return definicao; }
  void AplicaDefinicaoEstrategia(const DefinicaoEstrategia& d) override { definicao = d; }
  void DefineArranjo(int cboGraf2) override { e.cboGraf2 = cboGraf2; }
  ServicosBusca Busca() const override { return teste::BuscaDaMaquina(); }
  void CarregaPapel() override {
    ++cargas;
    stratNaCarga = definicao.Strat;
    // A reload that puts the panes' studies back as the pane layout has
    // them may take a slot out of the strategy.
    if (recargaTiraSlots) {
      definicao.MComp = definicao.MVend = {2, 2, 2, 2};
      definicao.MCompX = definicao.MVendX = 0;
    }
    zoomNaCarga = e.zoom;
    barrasAntesDaCarga = e.serie.n();
    e.tagTicker = e.valores.ticker;
    e.serie.Limpa();
    for (int i = 0; i < barrasDaCarga; ++i) {
      Barra b;
      b.data.dia = 20240000 + (i / 336) * 10000 + (1 + i / 28 % 12) * 100 + 1 + i % 28;
      b.abert = b.max = b.min = b.fech = 10;
      e.serie.Acrescenta(b);
    }
  }
  void Conclui() override { ++conclusoes; }
  void PausaTimers() override {
    EXPECT_FALSE(pausados) << "paused once per opening";
    pausados = true;
  }
  void RetomaTimers(bool houveCarga) override {
    EXPECT_TRUE(pausados);
    pausados = false;
    retomadasComCarga.push_back(houveCarga);
  }

  EstadoJanelaGrafico e;
  MenusPintura m;
  bool resumo = false;
  EstadoEstudosTendencia tendencia;
  EstadoEstudosVolume volume;
  DadosLegendasEstudos dados;
  // The menu container's marks, which the windows of a process share.
  std::map<std::pair<std::string, int>, bool> marcas;
  std::map<std::pair<std::string, int>, std::string> tags;
  int cargas = 0, conclusoes = 0;
  bool pausados = false;
  std::vector<bool> retomadasComCarga;
  int barrasDaCarga = 0;
  int estadoSinal = 0;
  DefinicaoEstrategia definicao;
  bool stratNaCarga = false;      // Strat when the bars were loaded
  bool recargaTiraSlots = false;
  std::string zoomNaCarga;  // the zoom box when the bars were loaded
  int barrasAntesDaCarga = -1;
};

// A chart with studies, pane studies and drawings.
void Prepara(JanelaFalsa& j) {
  j.e.tagTicker = j.e.valores.ticker = "PETR4";
  j.e.zoom = "120";
  j.e.optGraf = 1;
  j.e.corAlta = "Azul";
  j.e.cboGraf2 = 5;  // "2 Graf Horizontal"
  j.m.mnuMA[1] = j.m.mnuME[3] = j.m.mnuBBand = true;
  j.m.mnuEstudos[9] = true;
  j.resumo = true;
  j.tendencia.PMM[1] = 9;
  j.tendencia.PMME[3] = 50;
  j.tendencia.CicloMM[1] = 2;
  j.tendencia.Envelopes = 4;
  j.e.objetos.retas = {"_", "00DIÁ.reta um#255", "00DIÁ.H100_#0"};
  j.e.objetos.texto = {"_", "00DIÁ.texto|1|255|Olá"};
  j.e.objetos.ult = {"_", "Linh0001", "Text0001", "Linh0002"};
  GravaConfig(kAplicacao, "P2(0)", std::to_string(j.Numero()) + "-1", "IFR{[14_0_0_0_30_70_]}");
  GravaConfig(kAplicacao, "P2(1)", std::to_string(j.Numero()) + "-1", ": Meu{[1_2_3_4_0_0_]}");
}

TEST(AbreSalvaLayout, SalvaEAbreEmOutraJanela) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa origem(2);
  Prepara(origem);

  const std::string caminho = pasta.PastaPrograma() + "/Arquivos/Layout/meu";
  roteiro.RespondeArquivo(caminho);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  SemAviso().Servico<TokenIntraday>().DefineProximo(7);
  servico.mnuAbrirSalvar_Click(origem, 1);
  ASSERT_FALSE(roteiro.HouveInesperado());
  EXPECT_EQ(SemAviso().Servico<TokenIntraday>().Proximo(), 1) << "the live-quote token starts again from the first piece";
  EXPECT_FALSE(SemAviso().Servico<TokenIntraday>().Pedacos().empty());
  EXPECT_EQ(roteiro.Mostrados()[0].nomeSugerido, "PETR4") << "the symbol, no title, no bars to date it";
  EXPECT_EQ(roteiro.Mostrados()[1].texto, "Layout salvo com sucesso em:\r\n\r\n" + caminho + ".zbl");
  EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Sucesso");
  EXPECT_TRUE(std::filesystem::exists(caminho + ".zbl"));
  EXPECT_EQ(LeConfig(kAplicacao, "UltLayout", "2-1"), caminho + ".zbl");
  // The file holds the separator as the byte 0xA0.
  EXPECT_NE(teste::LeArquivo(caminho + ".zbl").find('\xA0'), std::string::npos);

  JanelaFalsa destino(5);
  destino.e.tagTicker = destino.e.valores.ticker = "VALE3";
  destino.m.mnuMA[2] = true;
  roteiro.RespondeArquivo(caminho + ".zbl");
  SemAviso().Servico<TokenIntraday>().DefineProximo(7);
  servico.mnuAbrirSalvar_Click(destino, 0);
  ASSERT_FALSE(roteiro.HouveInesperado());
  EXPECT_EQ(SemAviso().Servico<TokenIntraday>().Proximo(), 1);
  EXPECT_EQ(destino.retomadasComCarga, std::vector<bool>{true}) << "the timers stood still during the opening";
  EXPECT_EQ(roteiro.Mostrados().size(), 3u) << "no message after a good open";
  EXPECT_EQ(destino.cargas, 1);
  EXPECT_EQ(destino.conclusoes, 1) << "one repaint at the end";
  EXPECT_EQ(destino.e.tagTicker, "PETR4");
  EXPECT_EQ(destino.e.zoom, "120");
  EXPECT_EQ(destino.e.optGraf, 1);
  EXPECT_EQ(destino.e.corAlta, "Azul");
  EXPECT_EQ(destino.e.cboGraf2, 5);
  EXPECT_EQ(destino.m.mnuMA, origem.m.mnuMA);
  EXPECT_EQ(destino.m.mnuME, origem.m.mnuME);
  EXPECT_TRUE(destino.m.mnuBBand);
  EXPECT_TRUE(destino.m.mnuEstudos[9]);
  EXPECT_TRUE(destino.resumo);
  EXPECT_EQ(destino.tendencia.PMM, origem.tendencia.PMM) << "periods of the averages";
  EXPECT_EQ(destino.tendencia.PMME, origem.tendencia.PMME);
  EXPECT_EQ(destino.tendencia.CicloMM, origem.tendencia.CicloMM);
  EXPECT_EQ(destino.tendencia.Envelopes, 4);
  EXPECT_EQ(destino.e.objetos.retas, origem.e.objetos.retas);
  EXPECT_EQ(destino.e.objetos.texto, origem.e.objetos.texto);
  EXPECT_EQ(destino.e.objetos.ult, origem.e.objetos.ult);
  EXPECT_EQ(destino.e.objetos.ultN, 3);
  EXPECT_EQ(LeConfig(kAplicacao, "P2(0)", "5-1"), "IFR{[14_0_0_0_30_70_]}") << "under the opening window";
  EXPECT_EQ(LeConfig(kAplicacao, "P2(1)", "5-1"), ": Meu{[1_2_3_4_0_0_]}");
  EXPECT_EQ(LeConfig(kAplicacao, "P2(2)", "5-1"), "");
  EXPECT_NE(LeConfig(kAplicacao, "TempLayout", "5"), "");
  EXPECT_EQ(destino.Caminho(), caminho + ".zbl");

  // Saved again from the window it was opened in: the same studies and objects.
  const auto de = LeConteudoLayout(servico.TextoDaJanela(destino));
  const auto da = LeConteudoLayout(servico.TextoDaJanela(origem));
  ASSERT_TRUE(de.conteudo && da.conteudo);
  EXPECT_EQ(de.conteudo->estudos, da.conteudo->estudos);
  EXPECT_EQ(de.conteudo->simbolo.objetos, da.conteudo->simbolo.objetos);
}

// The study parameters, the comparative chart, the container's marks and the
// remembered interval travel with the layout; a layout without a period
// keeps the window's.
TEST(AbreSalvaLayout, ParametrosEMarcasVoltam) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa origem(2);
  Prepara(origem);
  origem.e.valores.periodo = Periodo::Intraday;
  origem.e.valores.intervalo = "5";
  origem.volume.BB = 30;
  origem.dados.PeriodoCanal = 12;
  origem.dados.Compara = "VALE3|200";
  origem.dados.LTend1 = 7;
  origem.dados.LTend2 = 92.5;
  origem.dados.TopFund = 9;
  origem.dados.AAnal = 5;
  origem.dados.Facil = false;
  origem.dados.ConfigAnal = "1000110";
  origem.tendencia.sar = {0.03, 0.25, 1};
  origem.tendencia.HiLo = 8;
  origem.tendencia.HiLoRomp = 3;
  origem.marcas[{"mnuEstudos", 2}] = origem.marcas[{"mnuIBOV", -1}] = true;
  origem.marcas[{"mnuFundoPreto", -1}] = true;
  origem.m.mnuFundoPreto = true;
  const std::string texto = servico.TextoDaJanela(origem);

  JanelaFalsa destino(3);
  destino.marcas[{"mnuBolClick", -1}] = true;
  RecusaLayout recusa;
  ASSERT_TRUE(servico.AplicaTexto(destino, texto, recusa));
  EXPECT_EQ(destino.volume.BB, 30);
  EXPECT_EQ(destino.dados.PeriodoCanal, 12);
  EXPECT_EQ(destino.dados.Compara, "VALE3|200");
  EXPECT_TRUE(destino.m.mnuEstudos[2]) << "the legend shows the comparison";
  EXPECT_EQ(destino.dados.LTend1, 7);
  EXPECT_DOUBLE_EQ(destino.dados.LTend2, 92.5);
  EXPECT_EQ(destino.dados.TopFund, 9);
  EXPECT_EQ(destino.dados.AAnal, 5);
  EXPECT_FALSE(destino.dados.Facil);
  EXPECT_EQ(destino.dados.ConfigAnal, "1000110");
  EXPECT_DOUBLE_EQ(destino.tendencia.sar.AFs, 0.03);
  EXPECT_DOUBLE_EQ(destino.tendencia.sar.AFm, 0.25);
  EXPECT_EQ(destino.tendencia.sar.SarSuave, 1);
  EXPECT_EQ(destino.tendencia.HiLo, 8);
  EXPECT_EQ(destino.tendencia.HiLoRomp, 3);
  EXPECT_EQ(destino.marcas, origem.marcas) << "the book panel's click ticket is off again";
  EXPECT_TRUE(destino.m.mnuFundoPreto);
  EXPECT_EQ(destino.e.valores.intervalo, "5");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "Intra(3)-PETR4"), "5");
  EXPECT_EQ(servico.TextoDaJanela(destino), texto) << "saved again, the same layout";

  // Periods the layout leaves at 0 keep the window's; the background is left
  // alone when the layout says nothing of it.
  ConteudoLayout semPeriodos = *LeConteudoLayout(texto).conteudo;
  semPeriodos.medias.BB = semPeriodos.medias.Per = 0;
  semPeriodos.estudos.HiLo = semPeriodos.estudos.LTend1 = 0;
  semPeriodos.medias.mnuFundoPreto.reset();
  JanelaFalsa outra(4);
  outra.marcas[{"mnuFundoPreto", -1}] = outra.m.mnuFundoPreto = false;
  AplicaConteudo(outra, semPeriodos);
  EXPECT_EQ(outra.volume.BB, kPeriodoBollingerPadrao);
  EXPECT_EQ(outra.dados.PeriodoCanal, DadosLegendasEstudos{}.PeriodoCanal);
  EXPECT_EQ(outra.tendencia.HiLo, EstadoEstudosTendencia{}.HiLo);
  EXPECT_EQ(outra.dados.LTend1, DadosLegendasEstudos{}.LTend1);
  EXPECT_FALSE(outra.marcas[(std::pair<std::string, int>{"mnuFundoPreto", -1})]);
}

// The strategy quantity of a layout is proposed again for its symbol.
// A study the layout brings into the study folder is put in the menus (and
// in the definitions the runner reads) at once; one already there is not.
TEST(AbreSalvaLayout, EstudoTrazidoPeloLayoutEntraNosMenus) {
  struct Menus : ServicoMenusEstPers {
    int reconstroi = 0;
    void ReconstroiMenus() override { ++reconstroi; }
    void RepintaGraficos() override {}
  } menus;
  Registro servicos;
  servicos.Registra<ServicoMenusEstPers>(menus);
  servicos.Registra<AluguelDoLayout>(Aluguel());
  servicos.Cria<TokenIntraday, TokenIntraday>();
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  const std::string estudo = pasta.PastaPrograma() + "/Arquivos/Layout/Meu.esp";
  teste::GravaArquivo(estudo, CodificaBase64("@Graf@2@"));
  LayoutTemporario servico{servicos, roteiro};
  JanelaFalsa origem(2);
  Prepara(origem);
  origem.m.mnuEstPers[3] = {ItemMenu{": Meu", true, "1", true}};  // running in pane 1
  const std::string texto = servico.TextoDaJanela(origem);
  std::filesystem::remove(estudo);

  RecusaLayout recusa;
  for (int vez = 0; vez < 2; ++vez) {
    JanelaFalsa destino(3);
    if (vez == 0) roteiro.RespondeMensagem(RespostaMsg::Sim);  // write the study that is missing
    ASSERT_TRUE(servico.AplicaTexto(destino, texto, recusa));
    EXPECT_TRUE(std::filesystem::exists(estudo));
    EXPECT_EQ(menus.reconstroi, 1);
  }
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST(AbreSalvaLayout, QuantidadePorSimbolo) {
  teste::PastaTemporaria pasta;
  struct Caso {
    const char* lote;
    const char* esperado;
  };
  for (const Caso& c : {Caso{"300", "300"}, Caso{"0", "antes"}, Caso{"-5", "antes"}}) {
    SCOPED_TRACE(c.lote);
    GravaConfig(kAplicacao, "LastLote", "PETR4", "antes");
    ConteudoLayout conteudo;
    conteudo.anteriores = {{"LoteMeu=", c.lote}};
    conteudo.simbolo.ticker = "PETR4";
    JanelaFalsa j(1);
    AplicaConteudo(j, conteudo);
    EXPECT_EQ(LeConfig(kAplicacao, "LastLote", "PETR4"), c.esperado);
  }
}

// The unload writes the whole layout to the window's autosave and the next
// start reopens it from there: studies, pane studies and drawings come back,
// and neither the remembered file nor the last-layout setting changes.
TEST(AbreSalvaLayout, AutosaveLevaOLayoutInteiro) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa antes(4);
  Prepara(antes);
  GravaConfig(kAplicacao, "UltLayout", "4-1", "/algum/outro.zbl");
  servico.mnuAbrirSalvar_Click(antes, 2);
  EXPECT_TRUE(roteiro.Mostrados().empty()) << "no dialog and no message";
  ASSERT_TRUE(LeConteudoLayout(LeConfig(kAplicacao, "TempLayout", "4")).conteudo);

  // The pane studies of the next run start empty.
  for (int k = 0; k < 4; ++k) GravaConfig(kAplicacao, "P2(" + std::to_string(k) + ")", "4-1", "");
  LayoutTemporario proximo{SemAviso(), roteiro};
  JanelaFalsa depois(4);
  depois.e.tagTicker = depois.e.valores.ticker = "IBOV";
  std::string arquivo = "@@@";
  proximo.Abrir(depois, arquivo);
  EXPECT_TRUE(roteiro.Mostrados().empty());
  EXPECT_EQ(depois.cargas, 1);
  EXPECT_EQ(depois.e.tagTicker, "PETR4");
  EXPECT_EQ(depois.e.zoom, "120");
  EXPECT_EQ(depois.e.cboGraf2, 5);
  EXPECT_EQ(depois.m.mnuMA, antes.m.mnuMA);
  EXPECT_TRUE(depois.m.mnuEstudos[9]);
  EXPECT_EQ(depois.tendencia.PMM, antes.tendencia.PMM);
  EXPECT_EQ(depois.e.objetos.retas, antes.e.objetos.retas);
  EXPECT_EQ(depois.e.objetos.ult, antes.e.objetos.ult);
  EXPECT_EQ(LeConfig(kAplicacao, "P2(0)", "4-1"), "IFR{[14_0_0_0_30_70_]}");
  EXPECT_EQ(LeConfig(kAplicacao, "UltLayout", "4-1"), "/algum/outro.zbl");
  EXPECT_EQ(depois.Caminho(), "") << "the autosave is not a file to remember";
  EXPECT_EQ(proximo.TextoDaJanela(depois), servico.TextoDaJanela(antes)) << "written again, the same text";

  // A window without an autosave is told its layout is not valid, and stays.
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  JanelaFalsa nova(6);
  arquivo = "@@@";
  proximo.Abrir(nova, arquivo);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Arquivo inválido.");
  EXPECT_EQ(nova.cargas, 0);
}

// The strategy-package marker sends one save to MLP_<n>.zbl; while an
// analysis is uploaded the layout goes to <symbol>.zbl; neither asks or tells.
TEST(AbreSalvaLayout, SalvarParaPacoteEEnvioDeAnalise) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa j(3);
  Prepara(j);
  const std::string pacote = pasta.PastaPrograma() + "/MLP_3.zbl";
  const std::string envio = pasta.PastaPrograma() + "/PETR4.zbl";
  teste::GravaArquivo(pacote, "antigo");
  j.tags[{"mnuArquivo", 15}] = "MLP";
  j.marcas[{"mnuArquivo", 15}] = true;
  GravaConfig(kAplicacao, "UltLayout", "3-1", "antes");

  servico.mnuAbrirSalvar_Click(j, 1);
  ASSERT_TRUE(LeConteudoLayout(AnsiParaTexto(teste::LeArquivo(pacote))).conteudo) << "the old package file replaced";
  EXPECT_FALSE(std::filesystem::exists(envio));
  EXPECT_EQ(j.Caminho(), "") << "the marker serves one save";

  servico.mnuAbrirSalvar_Click(j, 3);
  ASSERT_TRUE(std::filesystem::exists(envio));
  EXPECT_EQ(teste::LeArquivo(envio), teste::LeArquivo(pacote));
  EXPECT_TRUE(roteiro.Mostrados().empty());
  EXPECT_EQ(LeConfig(kAplicacao, "UltLayout", "3-1"), "antes");

  // A symbol that would name a file elsewhere is not written.
  j.e.tagTicker = "../fora";
  servico.mnuAbrirSalvar_Click(j, 1);
  EXPECT_FALSE(std::filesystem::exists(pasta.PastaPrograma() + "/../fora.zbl"));
  EXPECT_TRUE(roteiro.Mostrados().empty());
}

TEST(AbreSalvaLayout, ArquivoRecusadoNaoMexeNoGrafico) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa modelo(1);
  Prepara(modelo);
  const ItensLayout bons = LeLayout(servico.TextoDaJanela(modelo)).layout->itens;
  // The good layout with one value replaced, as a file holds it.
  const auto com = [&](std::string_view chave, std::string_view valor) {
    ItensLayout itens = bons;
    for (auto& [k, v] : itens)
      if (k == chave) v = valor;
    return TextoParaAnsi(EscreveLayout(itens));
  };
  const std::string a0 = "\xA0";
  std::string cortado = TextoParaAnsi(EscreveLayout(bons));
  cortado[cortado.find('\xA0') + 20] = '*';
  struct Caso {
    const char* nome;
    std::string bytes;
  };
  const Caso todos[] = {
      {"vazio", ""},
      {"sem separador", "V3.3.00 lixo"},
      {"token desconhecido", "XYZ" + a0 + "AAAA"},
      {"versao antiga", TextoParaAnsi(Embaralha("V2.1.50")) + a0 + CodificaBase64("\xC2\xA0x=1\xC2\xA0")},
      {"cor fora da paleta", com("cboAlta.ListIndex=", "25")},
      {"numero vazio", com("Txt=", "")},
      {"tamanho enorme", com("Txt=", "99999")},
      {"flag invalida", com("mnuBBand.Checked=", "talvez")},
      {"base64 cortado", cortado},
  };
  for (const Caso& c : todos) {
    SCOPED_TRACE(c.nome);
    const std::string caminho = pasta.Arquivo(std::string(c.nome) + ".zbl");
    teste::GravaArquivo(caminho, c.bytes);
    JanelaFalsa j(3);
    Prepara(j);
    GravaConfig(kAplicacao, "TempLayout", "3", "antes");
    roteiro.Limpa();
    roteiro.RespondeArquivo(caminho);
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    Aluguel().encerrados.clear();
    servico.mnuAbrirSalvar_Click(j, 0);
    EXPECT_TRUE(Aluguel().encerrados.empty()) << "a refused layout leaves the rental link alone";
    ASSERT_EQ(roteiro.Mostrados().size(), 2u);
    EXPECT_EQ(roteiro.Mostrados()[1].texto, "Arquivo inválido.");
    EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Erro");
    EXPECT_EQ(j.cargas + j.conclusoes, 0);
    EXPECT_EQ(j.retomadasComCarga, std::vector<bool>{false}) << "the live-quote timer runs again as it did";
    EXPECT_EQ(servico.TextoDaJanela(j), servico.TextoDaJanela(modelo)) << "the chart is as it was";
    EXPECT_EQ(LeConfig(kAplicacao, "TempLayout", "3"), "antes");
    EXPECT_EQ(j.Caminho(), "");
  }
}

TEST(AbreSalvaLayout, NomeSugeridoPeloTitulo) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa j(1);
  j.barrasDaCarga = 40;
  j.e.valores.ticker = "PETR4";
  j.CarregaPapel();
  j.e.valores.titulo = "PETR4 (D) - PETROBRAS PN 1/2 - Quorvex - www.exemplo.com.br";
  j.e.visao.Cf = 30;
  roteiro.RespondeArquivo("");
  servico.mnuAbrirSalvar_Click(j, 1);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  // Bar 30 of the window's load is 2 February 2024.
  EXPECT_EQ(roteiro.Mostrados()[0].nomeSugerido, "PETR4 (D) - PETROBRAS PN 1 2 - 02-02-24");
  EXPECT_EQ(roteiro.Mostrados()[0].pasta, pasta.PastaPrograma() + "/Arquivos/Layout");
}

TEST(AbreSalvaLayout, VistaAncoradaNaBarraMaisNova) {
  teste::PastaTemporaria pasta;
  struct Caso {
    int cf;
    int coEsperado, cfEsperado, diasEsperados;
  };
  // Saved with 200 bars and reopened after 5 new ones: a view that ended on
  // the newest bar still does; another keeps its place.
  for (const Caso& c : {Caso{200, 101, 205, 105}, Caso{150, 101, 150, 100}}) {
    ConteudoLayout conteudo;
    conteudo.anteriores = {{"N=", "200"}};
    conteudo.simbolo.ticker = "PETR4";
    conteudo.simbolo.Co = 101;
    conteudo.simbolo.Cf = c.cf;
    conteudo.simbolo.Dias = 100;
    JanelaFalsa j(1);
    j.barrasDaCarga = 205;
    j.e.visao.ZZ = true;
    AplicaConteudo(j, conteudo);
    EXPECT_EQ(j.e.visao.Co, c.coEsperado);
    EXPECT_EQ(j.e.visao.Cf, c.cfEsperado);
    EXPECT_EQ(j.e.visao.Dias, c.diasEsperados);
    EXPECT_FALSE(j.e.visao.ZZ) << "the view does not jump back to the first bar";
  }
}

// A layout whose symbol is an index or dollar futures contract opens on the
// contract the service names as current; other symbols open as read.
TEST(AbreSalvaLayout, ContratoFuturoDoLayoutViraOAtual) {
  teste::PastaTemporaria pasta;
  teste::ServidorWebTeste servidor;
  SessaoAtual() = Sessao{};
  SessaoAtual().ModoInternet[0] = 2;
  SessaoAtual().SiteServico = servidor.Base();
  GravaConfig(kAplicacao, "Servidores", "SiteServicoPadrao", servidor.Base());
  servidor.Responde("/lista.asp?A=WIN", {.corpo = "WINJ13\r\nWINM13\r\n"});
  const struct {
    const char* simbolo;
    const char* aberto;
  } casos[] = {{"winj13", "WINM13"}, {"WINFUT", "WINFUT"}, {"petr4", "PETR4"}, {"SP500", ".INX"}, {"dji", ".DJI"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.simbolo);
    ConteudoLayout conteudo;
    conteudo.simbolo.ticker = c.simbolo;
    conteudo.simbolo.cboIntra = "15";
    // The robot's order symbol is taken the same way.
    conteudo.anteriores = {{"RbtPapel=", c.simbolo}};
    const LeituraConteudo lido = LeConteudoLayout(EscreveConteudoLayout(conteudo));
    ASSERT_TRUE(lido.conteudo);
    JanelaFalsa j(2);
    AplicaConteudo(j, *lido.conteudo);
    EXPECT_EQ(j.e.tagTicker, c.aberto);
    EXPECT_EQ(j.definicao.robo.RbtPapel, c.aberto);
    // The interval is remembered for the symbol that opened.
    EXPECT_EQ(LeConfig(kAplicacao, "Pref", std::string("Intra(2)-") + c.aberto), "15");
  }
  SessaoAtual() = Sessao{};
}

// An intraday layout saved with more than 753 bars starts from 750, with
// no more than 750 in the zoom box, before its bars are loaded.
TEST(AbreSalvaLayout, IntradayComecaDe750Barras) {
  teste::PastaTemporaria pasta;
  const struct {
    int periodo;
    const char* n;
    const char* zoom;
    const char* zoomNaCarga;
    int antes;  // bars the window held when the load started
  } casos[] = {{3, "900", "800", "750", 750},
               {3, "900", "300", "300", 750},
               {3, "753", "800", "800", 900},
               {0, "900", "800", "800", 900}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.n) + " " + c.zoom);
    ConteudoLayout conteudo;
    conteudo.anteriores = {{"N=", c.n}};
    conteudo.simbolo.ticker = "PETR4";
    conteudo.simbolo.cboPeriodo = c.periodo;
    conteudo.simbolo.dias = c.zoom;
    JanelaFalsa j(1);
    j.barrasDaCarga = 900;
    j.CarregaPapel();
    AplicaConteudo(j, conteudo);
    EXPECT_EQ(j.zoomNaCarga, c.zoomNaCarga);
    EXPECT_EQ(j.barrasAntesDaCarga, c.antes);
  }
}

// "Estopa=" carries the stop exit under way into the window's signal state,
// which the next registration hands on; the window's state is what is saved.
TEST(AbreSalvaLayout, EstopaVaiEVolta) {
  teste::PastaTemporaria pasta;
  for (bool estopa : {true, false}) {
    ConteudoLayout conteudo;
    conteudo.simbolo.ticker = "PETR4";
    conteudo.simbolo.Estopa = estopa;
    const LeituraConteudo lido = LeConteudoLayout(EscreveConteudoLayout(conteudo));
    ASSERT_TRUE(lido.conteudo);
    JanelaFalsa j(1);
    j.estadoSinal = estopa ? 0 : 1;
    AplicaConteudo(j, *lido.conteudo);
    EXPECT_EQ(j.estadoSinal != 0, estopa);
    JanelaFalsa outra(1);
    outra.estadoSinal = estopa ? 1 : 0;
    EXPECT_EQ(ConteudoDaJanela(outra, ConteudoLayout{}).simbolo.Estopa, estopa);
  }
}

TEST(AbreSalvaLayout, CancelarEFalhaAoGravar) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa j(1);
  Prepara(j);

  roteiro.RespondeArquivo("");
  servico.mnuAbrirSalvar_Click(j, 1);
  roteiro.RespondeArquivo("");
  servico.mnuAbrirSalvar_Click(j, 0);
  EXPECT_FALSE(roteiro.HouveInesperado());
  EXPECT_EQ(roteiro.Mostrados().size(), 2u) << "cancelling says nothing";
  EXPECT_EQ(j.cargas, 0);
  EXPECT_EQ(LeConfig(kAplicacao, "UltLayout", "1-1"), "");

  // A folder that does not exist: no success is told.
  roteiro.Limpa();
  roteiro.RespondeArquivo(pasta.Arquivo("nao/existe/x.zbl"));
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  servico.mnuAbrirSalvar_Click(j, 1);
  ASSERT_EQ(roteiro.Mostrados().size(), 2u);
  EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Erro");
  EXPECT_EQ(j.Caminho(), "");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Every field of the strategy record comes back from a layout saved after
// the strategy was applied; the robot never comes back on.
TEST(AbreSalvaLayout, EstrategiaAplicadaVoltaInteira) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa origem(2);
  Prepara(origem);
  DefinicaoEstrategia& d = origem.definicao;
  d.CV = 1;
  d.AlarmeNewBar = d.AlarmeNewBarEntr = true;
  d.MCompVendParab = true;
  d.MComp = {0, 1, 2, 1};
  d.MVend = {1, 0, 2, 2};
  d.MCompX = 2;
  d.MVendX = 1;
  d.Atenue = -7;
  d.booStop = d.booStopPR = d.booStopG = d.booStopL = true;
  d.Stop0 = 2.5;
  d.Stop1 = 1.5;
  d.Stop2 = 0.25;
  d.opStop = 1;
  d.Unico = true;
  d.SaiCV = true;
  d.StopBarras = true;
  d.StopBarrasN = 12;
  d.filtros.booDayTrade = true;
  d.filtros.hDayTrade = 1431;
  d.booStopDiarioG = d.booStopDiarioL = true;
  d.StopDiario0 = 300;
  d.StopDiario1 = 150.75;
  d.filtros.OperDia = true;
  d.filtros.OperDiaN = 3;
  d.booCorret = true;
  d.CorretF = 12.5;
  d.CorretP = 0.125;
  d.booData = true;
  d.DataEst = "20230301";
  d.DataEstF = "99999999";
  d.LoteMeu = 400;
  d.filtros.HorasFiltradas = "09-13-";
  d.filtros.SemanasFiltradas = "2-6-";
  d.filtros.DiasFiltradas = "05-20-";
  d.filtros.HoraMinsFiltradas = "0930-1205-";
  d.filtros.MinutosFiltradas = "00-30-";
  d.Alarme = d.AlarmeC = d.AlarmeV = true;
  d.chkCEmail = d.chkVEmail = true;
  d.CEmail = "ana@corretora.com.br";
  d.VEmail = "bia@exemplo.com";
  d.CEmailTxt = "compra|agora";
  d.VEmailTxt = "venda, ja";
  d.Strat = true;
  d.RbtOK = d.RbtZQOP = true;
  d.RbtNome = "Robô da Ana";
  ValoresRobo& r = d.robo;
  r.RbtVIRA = r.RbtAuto = r.RbtAjusteSaida = r.UsarFlecha = true;
  r.RbtDesativa = 0;
  r.RbtPapel = "M";
  r.RbtHoraFim = "16:45";
  r.RbtQtde = "200";
  r.RbtPreco = "M0,05";
  r.RbtPontosSaida = "Pré-Envio";
  r.RbtTimerE = 2;
  r.RbtTimerAjusteE = "0,01";
  r.RbtTimerLimiteE = "0,10";
  r.RbtTimer = 5;
  r.RbtTimerAjuste = "0,02";
  r.RbtTimerLimite = "0,2";

  const std::string caminho = pasta.PastaPrograma() + "/Arquivos/Layout/estrategia";
  roteiro.RespondeArquivo(caminho);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  servico.mnuAbrirSalvar_Click(origem, 1);
  JanelaFalsa destino(5);
  roteiro.RespondeArquivo(caminho + ".zbl");
  Aluguel().encerrados.clear();
  Aluguel().pinturas = &destino.conclusoes;
  Aluguel().pinturasAoEncerrar.clear();
  servico.mnuAbrirSalvar_Click(destino, 0);
  Aluguel().pinturas = nullptr;
  ASSERT_FALSE(roteiro.HouveInesperado());
  // The opening ended the rental link, with the empty code the layout
  // holds, before the chart was painted again.
  EXPECT_EQ(Aluguel().encerrados, std::vector<std::string>{""});
  EXPECT_EQ(Aluguel().pinturasAoEncerrar, std::vector<int>{0});
  EXPECT_EQ(destino.conclusoes, 1);

  DefinicaoEstrategia esperada = d;
  esperada.RbtOK = esperada.RbtZQOP = false;
  EXPECT_TRUE(destino.definicao == esperada);
  EXPECT_EQ(destino.definicao.Stop1, 1.5);
  EXPECT_EQ(destino.definicao.MComp, d.MComp);
  EXPECT_EQ(destino.definicao.filtros.HoraMinsFiltradas, "0930-1205-");
  EXPECT_EQ(destino.definicao.CEmailTxt, "compra|agora");
  EXPECT_FALSE(destino.definicao.RbtOK);
  // A value that does not convert is refused, naming its key; an absent
  // attenuator reads 0, not off.
  DefinicaoEstrategia lida;
  EXPECT_THROW(LeEstrategia({{"Stop1=", "abc"}}, lida), ValorLayoutInvalido);
  EXPECT_THROW(LeEstrategia({{"OperDiaN=", "70000"}}, lida), ValorLayoutInvalido);
  LeEstrategia({{"Stop1=", "1,5"}, {"RbtOK=", "True"}}, lida);
  EXPECT_EQ(lida.Stop1, 1.5);
  EXPECT_EQ(lida.Atenue, 0);
  EXPECT_FALSE(lida.RbtOK);
}

// The two robot keys whose reading is not their value form's: only "1"
// switches the arrow prices on, and an empty or absent "RbtDesativa="
// switches the robot off on a failed order.
TEST(AbreSalvaLayout, ChavesDoRoboComoOGrupoAsLe) {
  const struct {
    const char* nome;
    ItensLayout itens;
    bool UsarFlecha;
    int RbtDesativa;
  } casos[] = {
      {"ausentes", {}, false, 1},
      {"vazios", {{"UsarFlecha=", ""}, {"RbtDesativa=", ""}}, false, 1},
      {"um e zero", {{"UsarFlecha=", "1"}, {"RbtDesativa=", "0"}}, true, 0},
      {"-1 e um", {{"UsarFlecha=", "-1"}, {"RbtDesativa=", "1"}}, false, 1},
      {"True", {{"UsarFlecha=", "True"}, {"RbtDesativa=", "0"}}, false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DefinicaoEstrategia lida;
    lida.robo.UsarFlecha = !c.UsarFlecha;
    LeEstrategia(c.itens, lida);
    EXPECT_EQ(lida.robo.UsarFlecha, c.UsarFlecha);
    EXPECT_EQ(lida.robo.RbtDesativa, c.RbtDesativa);
  }
  DefinicaoEstrategia lida;
  EXPECT_THROW(LeEstrategia({{"RbtTimerE=", "dois"}}, lida), ValorLayoutInvalido);
  // Written: the arrow switch as a digit, the robot off, the rental code
  // empty whatever the last opening read.
  DefinicaoEstrategia d;
  d.RbtOK = true;
  d.robo.UsarFlecha = true;
  ItensLayout itens = {{"AlugaCod=", "0123456789abcdef0123456789abcdef"}};
  EscreveEstrategia(itens, d);
  const auto valor = [&](std::string_view chave) {
    for (const auto& [k, v] : itens)
      if (k == chave) return v;
    return std::string("(ausente)");
  };
  EXPECT_EQ(valor("UsarFlecha="), "1");
  EXPECT_EQ(valor("RbtOK="), "False");
  EXPECT_EQ(valor("AlugaCod="), "");
  EXPECT_EQ(valor("RbtDesativa="), "0");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The strategy switch of a layout takes effect once the symbol and its
// studies are back, and the layout's slot masks are in force after the
// opening whatever the reload did to them.
TEST(AbreSalvaLayout, EstrategiaLigadaDepoisDaRecarga) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  LayoutTemporario servico{SemAviso(), roteiro};
  JanelaFalsa origem(2);
  Prepara(origem);
  origem.definicao.Strat = true;
  origem.definicao.MComp = {1, 2, 2, 2};
  origem.definicao.MVend = {1, 2, 2, 0};
  origem.definicao.MCompX = origem.definicao.MVendX = 1;
  const std::string caminho = pasta.PastaPrograma() + "/Arquivos/Layout/ordem";
  roteiro.RespondeArquivo(caminho);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  servico.mnuAbrirSalvar_Click(origem, 1);
  struct Caso {
    const char* nome;
    bool stratAntes;
  } casos[] = {{"gráfico sem estratégia", false}, {"gráfico com estratégia", true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    JanelaFalsa destino(5);
    destino.definicao.Strat = k.stratAntes;
    destino.recargaTiraSlots = true;
    roteiro.RespondeArquivo(caminho + ".zbl");
    servico.mnuAbrirSalvar_Click(destino, 0);
    ASSERT_FALSE(roteiro.HouveInesperado());
    ASSERT_EQ(destino.cargas, 1);
    EXPECT_EQ(destino.stratNaCarga, k.stratAntes);
    EXPECT_TRUE(destino.definicao.Strat);
    EXPECT_EQ(destino.definicao.MComp, origem.definicao.MComp);
    EXPECT_EQ(destino.definicao.MVend, origem.definicao.MVend);
    EXPECT_EQ(destino.definicao.MCompX, 1);
    EXPECT_EQ(destino.definicao.MVendX, 1);
  }
}

}  // namespace
}  // namespace qv
