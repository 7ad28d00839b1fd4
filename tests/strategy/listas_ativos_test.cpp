#include "strategy/window/listas_ativos.h"

#include <gtest/gtest.h>

#include "support/relogio_teste.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <utility>

#include "common/arquivo_texto.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/dialogos_roteiro.h"
#include "platform/relogio.h"
#include "strategy/window/modelo_estrategia.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

TEST(ListaMensal, MarcoDe2024TemCentoECinquentaEDuasLinhas) {
  const std::string t = ListaMensal("PETR4", 2024, 3);
  // Written out: August 2011 to March 2024, oldest first.
  std::string esperado;
  for (int y = 11; y <= 24; ++y)
    for (int m = 1; m <= 12; ++m) {
      if ((y == 11 && m < 8) || (y == 24 && m > 3)) continue;
      char item[32];
      std::snprintf(item, sizeof item, "PETR4:%02d%02d\r\n", y, m);
      esperado += item;
    }
  EXPECT_EQ(t, esperado);
  const LeituraLista l = LeLista(t);
  ASSERT_EQ(l.entradas.size(), 152u);
  EXPECT_EQ(l.entradas.front(), "PETR4:1108");
  EXPECT_EQ(l.entradas.back(), "PETR4:2403");
}

TEST(ListaMensal, GeradaGravadaEEscolhida) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio(DataHora{2024, 3, 10, 9, 0, 0, 0});
  DialogosRoteiro roteiro;
  GraficoDaEstrategia g;
  g.simbolo = "PETR4";
  ModeloEstrategia m({}, g, roteiro, relogio);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.cmdGera_Click();
  const std::string arquivo = PastaPrograma() + "/PETR4 até 03-2024.stdat";
  EXPECT_EQ(LeTexto(arquivo), ListaMensal("PETR4", 2024, 3));
  EXPECT_EQ(m.cboPadrao.Texto(), "Pessoal - PETR4 até 03-2024");
  EXPECT_EQ(m.rtbS.texto, ListaMensal("PETR4", 2024, 3));
  EXPECT_TRUE(m.Pedidos().listasMudaram);
  ASSERT_EQ(roteiro.Mostrados().size(), 1u);
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Nova lista gerada com sucesso.");
}

TEST(Listas, NormalizacaoDaCaixa) {
  const std::pair<std::string, std::string> casos[] = {
      {"petr4 vale3", "PETR4VALE3"},
      {"petr4\tvale3\r\nitub4", "PETR4VALE3\r\nITUB4"},
      {" bbas3 \nabev3", "BBAS3\nABEV3"},
      {"a\x0c" "b\x15" "c", "AB\x15" "C"},
  };
  for (const auto& [entrada, saida] : casos) EXPECT_EQ(NormalizaLista(entrada), saida) << entrada;
}

TEST(Listas, EntradasDoMenuEIndices) {
  teste::PastaTemporaria pasta;
  const std::string p = PastaPrograma();
  GravaTexto(p + "/Minha Lista.stdat", "PETR4\r\nVALE3");
  GravaTexto(p + "/Outra.STDAT", "X");
  GravaTexto(p + "/borvel.ind", "[MAIN]\r\nINDICES=IBOV@IBRX@resto\r\nIBOV=PETR4@VALE3@\r\n");
  EXPECT_EQ(EntradasListas(p), (std::vector<std::string>{"Pessoal - Minha Lista", "IBOV", "IBRX"}));
  EXPECT_EQ(MembrosDoIndice(p, "IBOV"), "PETR4\r\nVALE3");
  EXPECT_EQ(ArquivoDaEntrada(p, "Pessoal - Minha Lista"), p + "/Minha Lista.stdat");
  for (const char* ruim : {"Pessoal - ../fora", "Pessoal - a/b", "Pessoal - .oculta", "Pessoal - "})
    EXPECT_EQ(ArquivoDaEntrada(p, ruim), "") << ruim;
  // An index value is read whole, not cut at 999 characters.
  std::string longo;
  for (int i = 0; i < 300; ++i) longo += "AB" + std::to_string(i) + "@";
  GravaTexto(p + "/borvel.ind", "[MAIN]\r\nINDICES=GRANDE@\r\nGRANDE=" + longo + "\r\n");
  EXPECT_EQ(LeLista(MembrosDoIndice(p, "GRANDE")).entradas.size(), 300u);
}

TEST(Listas, SalvarSubstituirEApagar) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  GraficoDaEstrategia g;
  ModeloEstrategia m({}, g, roteiro, teste::RelogioDaMaquina());
  m.rtbS.texto = "PETR4\r\nVALE3";
  roteiro.RespondeArquivo(PastaPrograma() + "/Teste");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.cmdSR_Click();
  EXPECT_EQ(LeTexto(PastaPrograma() + "/Teste.stdat"), "PETR4\r\nVALE3");
  EXPECT_EQ(m.cboPadrao.Texto(), "Pessoal - Teste");
  EXPECT_TRUE(m.lstApagaVisivel);
  // Replacing declined: not written.
  m.rtbS.texto = "ITUB4";
  roteiro.RespondeArquivo(PastaPrograma() + "/Teste.stdat");
  roteiro.RespondeMensagem(RespostaMsg::Nao);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.cmdSR_Click();
  EXPECT_EQ(LeTexto(PastaPrograma() + "/Teste.stdat"), "PETR4\r\nVALE3");
  EXPECT_EQ(roteiro.Mostrados().back().texto, "A lista NÃO foi salva.");
  // Lists live in the program folder, the only place their readers look: a
  // path elsewhere keeps its name only, and a name that is no plain file
  // name is refused.
  roteiro.RespondeArquivo(PastaPrograma() + "/../fora");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.cmdSR_Click();
  EXPECT_FALSE(ExisteArquivo(pasta.Caminho() + "/fora.stdat"));
  EXPECT_EQ(LeTexto(PastaPrograma() + "/fora.stdat"), "ITUB4");
  roteiro.RespondeArquivo(PastaPrograma() + "/.oculta");
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.cmdSR_Click();
  EXPECT_EQ(roteiro.Mostrados().back().texto, "Nome de lista inválido.");
  EXPECT_EQ(m.cboPadrao.Texto(), "Pessoal - fora");
  // Delete: Yes removes the file and selects the first entry left.
  roteiro.Limpa();
  roteiro.RespondeMensagem(RespostaMsg::Sim);
  roteiro.RespondeMensagem(RespostaMsg::Ok);
  m.lstApaga_Click();
  EXPECT_FALSE(ExisteArquivo(PastaPrograma() + "/fora.stdat"));
  EXPECT_EQ(roteiro.Mostrados()[0].texto, "Deseja apagar a lista \"fora\"?");
  EXPECT_EQ(roteiro.Mostrados()[1].texto, "Lista \"fora\" apagada com sucesso.");
  EXPECT_EQ(m.cboPadrao.Texto(), "Pessoal - Teste");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

TEST(Listas, LeituraEEscritaDoArquivo) {
  const std::vector<std::string> entradas{"PETR4", "VALE3:2403", "WINFUT", "USIM5$"};
  const std::string bytes = EscreveLista(entradas);
  EXPECT_EQ(bytes, "PETR4\r\nVALE3:2403\r\nWINFUT\r\nUSIM5$\r\n");
  EXPECT_EQ(LeLista(bytes).entradas, entradas);
  EXPECT_EQ(LeLista("PETR4\n\r\nVALE3").entradas, (std::vector<std::string>{"PETR4", "VALE3"}));
  struct Caso {
    std::string bytes;
    size_t erro;
  } ruins[] = {{"PETR4\r\npetr4", 7}, {"A:12", 0}, {"A:12345", 0}, {"OK\r\nA B", 4}, {std::string(65, 'A'), 0}};
  for (const Caso& c : ruins) {
    const LeituraLista l = LeLista(c.bytes);
    EXPECT_EQ(l.erro, c.erro) << c.bytes;
    EXPECT_TRUE(l.entradas.empty()) << "never half a list";
  }
}

// Random bytes: the reader gives the list or the first bad spot, and what it
// accepts is written back to a text it reads the same.
TEST(Listas, BytesAoAcaso) {
  std::mt19937 gerador(40);
  const std::string alfabeto = "AB9:\r\n_$-.x \x01\xe9";
  for (int rodada = 0; rodada < 3000; ++rodada) {
    std::string bytes(gerador() % 40, ' ');
    for (char& c : bytes) c = alfabeto[gerador() % alfabeto.size()];
    const LeituraLista l = LeLista(bytes);
    if (l.erro == std::string::npos) {
      EXPECT_EQ(LeLista(EscreveLista(l.entradas)).entradas, l.entradas);
    } else {
      EXPECT_LE(l.erro, bytes.size());
      EXPECT_TRUE(l.entradas.empty());
    }
  }
}

TEST(Listas, ArquivoDeContratosSempreInteiro) {
  teste::PastaTemporaria pasta;
  const std::string arquivo = PastaPrograma() + "/mlp_1.dat";
  for (const std::string& texto : {std::string("WINJ24\r\nWINM24\r\n"), std::string(" "), std::string()}) {
    ASSERT_TRUE(GravaArquivoContratos(arquivo, texto));
    EXPECT_EQ(*LeArquivoBytes(arquivo), texto);
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(Contratos, RespostaDaPaginaDeContratos) {
  using V = std::vector<std::string>;
  struct Caso {
    std::string resposta;
    std::optional<V> codigos;
  } casos[] = {
      {"WINJ24\r\nWINM24\r\n", V{"WINJ24", "WINM24"}},
      {"WINJ24\r\nWINM24\r\nresto", V{"WINJ24", "WINM24"}},
      {"", std::nullopt},                      // empty
      {"DOLJ24\r\nDOLK24\r\n", std::nullopt},  // without the code asked for
      {"WINJ24 WINM24", std::nullopt},         // no CR LF
      {"WINJ24\r\n<html>\r\n", std::nullopt},  // a line that is no code
      {"WINJ24\r\n\r\n", V{"WINJ24"}},        // an empty last line adds nothing
  };
  for (const Caso& c : casos) EXPECT_EQ(LeRespostaContratos(c.resposta, "WIN"), c.codigos) << c.resposta;
  std::string muitos;
  for (int i = 0; i < 501; ++i) muitos += "WIN" + std::to_string(i) + "\r\n";
  EXPECT_FALSE(LeRespostaContratos(muitos, "WIN").has_value());
  for (const char* bom : {"WIN", "DOL", "PETR4"}) EXPECT_TRUE(CodigoContratoValido(bom)) << bom;
  for (const char* ruim : {"", "WIN&X=1", "wi n", "A/B", "ABCDEFGHIJK"}) EXPECT_FALSE(CodigoContratoValido(ruim)) << ruim;
}


// Collapsing hides the frame's lines and offers the expand button; expanding
// loads the chosen personal list again (an index entry keeps the box) and
// shows them back; both centre the window over its chart.
TEST(Listas, RecolherEExpandir) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  GraficoDaEstrategia g;
  ModeloEstrategia m({}, g, roteiro, teste::RelogioDaMaquina());
  GravaTexto(PastaPrograma() + "/Minha.stdat", "PETR4\r\nVALE3");
  m.MontaComboListas();
  ASSERT_EQ(m.cboPadrao.Texto(), "Pessoal - Minha");
  EXPECT_TRUE(m.expandida);
  m.cmdFecha_Click();
  EXPECT_FALSE(m.expandida);
  EXPECT_TRUE(std::exchange(m.Pedidos().centraNoGrafico, false));
  m.rtbS.texto = "ITUB4";
  m.cmdAbre_Click();
  EXPECT_TRUE(m.expandida);
  EXPECT_TRUE(std::exchange(m.Pedidos().centraNoGrafico, false));
  EXPECT_EQ(m.rtbS.texto, "PETR4\r\nVALE3");
  // A list whose file is gone: the box keeps what it shows.
  std::filesystem::remove(PastaPrograma() + "/Minha.stdat");
  m.rtbS.texto = "ITUB4";
  m.cmdFecha_Click();
  m.cmdAbre_Click();
  EXPECT_EQ(m.rtbS.texto, "ITUB4");
  EXPECT_FALSE(roteiro.HouveInesperado());
}

// The depth box: a key typed over a text that is no number first makes it
// "20" (the key itself is never refused); leaving it stores the text as is.
TEST(Listas, ProfundidadeDaBusca) {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  GraficoDaEstrategia g;
  ModeloEstrategia m({}, g, roteiro, teste::RelogioDaMaquina());
  const std::pair<const char*, const char*> casos[] = {{"", "20"}, {"abc", "20"}, {"15", "15"}, {"-3", "-3"},
                                                       {"2,5", "2,5"}, {"999999", "999999"}};
  for (const auto& [antes, depois] : casos) {
    m.txtDias.texto = antes;
    m.txtDias_KeyPress();
    EXPECT_EQ(m.txtDias.texto, depois) << antes;
  }
  m.txtDias.texto = "abc";
  m.txtDias_LostFocus();
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "StratDias"), "abc");
  // The next opening shows what was stored.
  m.txtDias.texto = "35";
  m.txtDias_LostFocus();
  ModeloEstrategia outra({}, g, roteiro, teste::RelogioDaMaquina());
  outra.Abre();
  EXPECT_EQ(outra.txtDias.texto, "35");
}

// The chart data's markers and daily caches go; the intraday histories,
// the only copy of their bars, stay; nothing of the other sections is
// touched.
TEST(Listas, LimpaCacheGraficosApagaOsMarcadoresEGuardaOIntraday) {
  teste::PastaTemporaria pasta;
  GravaConfig(kAplicacao, "Graficos", "PETR4-COT2", "01/03/24_02/01/24_...");
  GravaConfig(kAplicacao, "Graficos", "PETR4-753-CORR2", "20240102");
  GravaConfig(kAplicacao, "Graficos", "WINFUT-Intraday5", "texto");
  GravaConfig(kAplicacao, "Graficos", "WINFUT-ULTCOT-Intraday5", "202403011755");
  GravaConfig(kAplicacao, "Pref", "StratDias", "35");
  LimpaCacheGraficos();
  std::vector<std::string> ficam = ChavesConfig(kAplicacao, "Graficos");
  std::sort(ficam.begin(), ficam.end());
  EXPECT_EQ(ficam, (std::vector<std::string>{"WINFUT-Intraday5", "WINFUT-ULTCOT-Intraday5"}));
  EXPECT_EQ(LeConfig(kAplicacao, "Graficos", "WINFUT-Intraday5"), "texto");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "StratDias"), "35");
}

}  // namespace
}  // namespace qv
