#include "customstudy/runner/etapas_programa.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "customstudy/estudo_teste.h"
#include "customstudy/runner/arquivo_eep.h"
#include "customstudy/runner/progresso.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_gravador.h"
#include "common/sessao.h"
#include "studies/pintura_auto.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace qv {
namespace {

// Auxiliary pane 0 of window 1 showing "Meu Estudo", one line, run through
// the program's stages and the real engine.
struct Cena : teste::PinturaAuto {
  teste::PastaTemporaria pasta;
  CanvasGravador painel{1000, 300};
  EtapasPrograma etapas;
  JanelaEstudosPers janela{teste::RelogioDaMaquina()};

  explicit Cena(const std::string& codigo) : PinturaAuto(teste::SerieCaminhada(60, 5), 30, 60) {
    j.P2[0] = &painel;
    config["P2(0)|1-1"] = ": Meu Estudo{[0_0_0_0_0_0_]}";
    Codigo(codigo);
  }
  void Codigo(const std::string& func) {
    config[":Meu Estudo:Linha1|0"] = ":Linha:A:Tipo:Função:Func:" + func + ":Cor:Vermelho:Estilo:0:Espessura:1";
  }
  void Roda() {
    painel.ApagaChamadas();
    int Index = 0;
    z2_Generico(*c, c->W, "Meu Estudo", Index, etapas, janela);
  }
  const std::string& Marca() const { return sinaisGrafico.marcaRecarga[0]; }
  int& Conta() { return janela.estado.ContaRecarga[0]; }
  bool Imprimiu(const std::string& texto) const {
    const auto& ch = painel.Chamadas();
    return std::find(ch.begin(), ch.end(), "Imprime(\"" + texto + "\")") != ch.end();
  }
};

TEST(EtapasPrograma, PainelQueEsperouEDepoisPintouDeixaDeSerChamado) {
  Cena cena("0");
  // All zero: one recompute, then the waiting display with the reload mark.
  cena.Roda();
  EXPECT_EQ(cena.Marca(), kTextoRecarregue);
  EXPECT_TRUE(cena.Imprimiu(std::string(kTextoRecarregue)));
  EXPECT_EQ(cena.Conta(), 1);

  // The study now has values: evaluated in full and painted, so the mark
  // goes and the housekeeping timer has nothing left to run.
  cena.Codigo("Fe_A");
  cena.Roda();
  EXPECT_TRUE(cena.Marca().empty());
  EXPECT_FALSE(cena.janela.estado.FlagEstPers[0]);
  EXPECT_FALSE(cena.Imprimiu(std::string(kTextoRecarregue)));
}

TEST(EtapasPrograma, ZerosMostradosDeNovoLimpamAMarcaDeAntes) {
  Cena cena("0");
  cena.Roda();
  ASSERT_EQ(cena.Marca(), kTextoRecarregue);
  // The timer's next run finds the same zeros: shown once more, and the
  // mark the earlier display left is cleared.
  cena.Roda();
  EXPECT_TRUE(cena.Marca().empty());
  EXPECT_TRUE(cena.Imprimiu(std::string(kTextoRecarregue)));
  EXPECT_EQ(cena.Conta(), 2);
  // And it stays cleared.
  cena.Roda();
  EXPECT_TRUE(cena.Marca().empty());
}

TEST(EtapasPrograma, ContagemDeEsperasRecomecaSoNaAvaliacaoCompleta) {
  Cena cena("Fe_A");
  cena.Conta() = 5;
  cena.Roda();  // first run: a full evaluation
  EXPECT_EQ(cena.Conta(), 0);
  cena.Conta() = 5;
  cena.Roda();  // nothing changed: restored and painted, the count kept
  EXPECT_EQ(cena.Conta(), 5);
  EXPECT_TRUE(cena.Marca().empty());
  cena.Codigo("Fe_A * 2");
  cena.Roda();  // another formula: evaluated in full again
  EXPECT_EQ(cena.Conta(), 0);
}

TEST(EtapasPrograma, PainelReduzidoMostraABarraSemPercentual) {
  for (const bool reduzido : {false, true}) {
    SCOPED_TRACE(reduzido);
    Cena cena("0");
    cena.config["execEstPers-Results-Logs|1-1_0"] = "30_120";
    if (reduzido) cena.config["fm-index|1-0"] = "1";
    cena.Roda();
    const auto& ch = cena.painel.Chamadas();
    EXPECT_TRUE(std::any_of(ch.begin(), ch.end(), [](const std::string& l) { return l.rfind("Caixa(", 0) == 0; }));
    EXPECT_EQ(cena.Imprimiu(std::string(kTextoRecarregue) + " 25 %"), !reduzido);
    EXPECT_EQ(cena.Marca(), kTextoRecarregue);
  }
}

// A strategy search over processed studies evaluates the study at every run
// and keeps nothing of the pane.
TEST(EtapasPrograma, BuscaComEstudosProcessadosNaoGuardaNada) {
  Cena cena("Fe_A");
  cena.Estrategia();
  struct Sessao_ {
    Sessao antes = SessaoAtual();
    Sessao_() { SessaoAtual().UsaProc = true; }
    ~Sessao_() { SessaoAtual() = antes; }
  } usaProc;
  const std::string chave = "1-1_0";
  const std::string_view secoes[] = {"execEstPers", "execEstPers-Param", "execEstPers-Results",
                                     "execEstPers-ResultsGLOB"};
  for (const std::string_view secao : secoes) GravaConfig(kAplicacao, secao, chave, "antes");
  GravaConfig(kAplicacao, "execEstPers", "1-1_1", "outro painel");
  std::ofstream(CaminhoArquivoEep(1, 0)) << "antes";
  cena.janela.estado.FlagEstPers = {true, true, true, true};
  cena.sinaisGrafico.marcaRecarga[0] = std::string(kTextoRecarregue);

  cena.Roda();
  for (const std::string_view secao : secoes) EXPECT_EQ(LeConfig(kAplicacao, secao, chave), "") << secao;
  EXPECT_EQ(LeConfig(kAplicacao, "execEstPers", "1-1_1"), "outro painel");
  EXPECT_FALSE(std::filesystem::exists(CaminhoArquivoEep(1, 0)));
  EXPECT_EQ(cena.janela.estado.FlagEstPers, (std::array<bool, 4>{}));
  EXPECT_TRUE(cena.Marca().empty());
  EXPECT_EQ(cena.etapas.Avaliacoes().rodadas, 0);  // evaluated apart from the reuse
  // Painted in its pane.
  const auto& ch = cena.painel.Chamadas();
  EXPECT_TRUE(std::any_of(ch.begin(), ch.end(), [](const std::string& l) { return l.rfind("Linha(", 0) == 0; }));
}

}  // namespace
}  // namespace qv
