#include "chart/estado_grafico.h"
#include "chart/paint/estudos_tendencia.h"
#include "chart/paint/menus_pintura.h"
#include "common/base64.h"
#include "common/embaralha.h"
#include "layout/janela_layout.h"
#include "layout/layout_temporario.h"
#include "platform/codec_ansi.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

class JanelaFalsa : public JanelaLayout {
 public:
  explicit JanelaFalsa(int numero) { e.valores.janela = numero; }
  int Numero() const override { return e.valores.janela; }
  EstadoJanelaGrafico& Estado() override { return e; }
  MenusPintura& Menus() override { return m; }
  bool& Resumo() override { return resumo; }
  EstadoEstudosTendencia& Tendencia() override { return tendencia; }
  void DefineArranjo(int cboGraf2) override { e.cboGraf2 = cboGraf2; }
  void CarregaPapel() override {
    ++cargas;
    e.tagTicker = e.valores.ticker;
    e.serie.Limpa();
    for (int i = 0; i < barrasDaCarga; ++i) {
      Barra b;
      b.data.dia = 20240000 + (1 + i / 28) * 100 + 1 + i % 28;
      b.abert = b.max = b.min = b.fech = 10;
      e.serie.Acrescenta(b);
    }
  }
  void Conclui() override { ++conclusoes; }

  EstadoJanelaGrafico e;
  MenusPintura m;
  bool resumo = false;
  EstadoEstudosTendencia tendencia;
  int cargas = 0, conclusoes = 0;
  int barrasDaCarga = 0;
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
  DialogosInstalados uso(roteiro);
  LayoutTemporario servico;
  JanelaFalsa origem(2);
  Prepara(origem);

  const std::string caminho = pasta.PastaPrograma() + "/Arquivos/Layout/meu";
  roteiro.RespondeArquivo(caminho);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  servico.mnuAbrirSalvar_Click(origem, 1);
  ASSERT_FALSE(roteiro.HouveInesperado());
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
  servico.mnuAbrirSalvar_Click(destino, 0);
  ASSERT_FALSE(roteiro.HouveInesperado());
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
  EXPECT_EQ(servico.CaminhoAtual(5), caminho + ".zbl");

  // Saved again from the window it was opened in: the same studies and objects.
  const auto de = LeConteudoLayout(servico.TextoDaJanela(destino));
  const auto da = LeConteudoLayout(servico.TextoDaJanela(origem));
  ASSERT_TRUE(de.conteudo && da.conteudo);
  EXPECT_EQ(de.conteudo->estudos, da.conteudo->estudos);
  EXPECT_EQ(de.conteudo->simbolo.objetos, da.conteudo->simbolo.objetos);
}

TEST(AbreSalvaLayout, ArquivoRecusadoNaoMexeNoGrafico) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  DialogosInstalados uso(roteiro);
  LayoutTemporario servico;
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
    servico.mnuAbrirSalvar_Click(j, 0);
    ASSERT_EQ(roteiro.Mostrados().size(), 2u);
    EXPECT_EQ(roteiro.Mostrados()[1].texto, "Arquivo inválido.");
    EXPECT_EQ(roteiro.Mostrados()[1].titulo, "Erro");
    EXPECT_EQ(j.cargas + j.conclusoes, 0);
    EXPECT_EQ(servico.TextoDaJanela(j), servico.TextoDaJanela(modelo)) << "the chart is as it was";
    EXPECT_EQ(LeConfig(kAplicacao, "TempLayout", "3"), "antes");
    EXPECT_EQ(servico.CaminhoAtual(3), "");
  }
}

TEST(AbreSalvaLayout, NomeSugeridoPeloTitulo) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  DialogosInstalados uso(roteiro);
  LayoutTemporario servico;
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

TEST(AbreSalvaLayout, CancelarEFalhaAoGravar) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  DialogosInstalados uso(roteiro);
  LayoutTemporario servico;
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
  EXPECT_EQ(servico.CaminhoAtual(1), "");
}

}  // namespace
}  // namespace qv
