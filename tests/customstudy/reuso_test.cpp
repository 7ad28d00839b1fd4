#include "customstudy/runner/reuso.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/arquivo_texto.h"
#include "customstudy/runner/arquivo_eep.h"
#include "estudo_teste.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

using teste::EstudoTeste;

// ---- the stored texts ----

TEST(ReusoTextos, ChaveEParametros) {
  EXPECT_EQ(ChavePainel(1, 0), "1-1_0");
  EXPECT_EQ(ChavePainel(12, 3), "12-1_3");
  EXPECT_EQ(GraficoDoCabecalho("PETR4 (D) 12,50 13,00"), "PETR4 (D)");
  EXPECT_EQ(GraficoDoCabecalho("PETR4 sem fecho"), "");

  const std::string t = TextoParametros({14, 2.5, 0, -3}, "Meu Estudo", "PETR4 (D)");
  EXPECT_EQ(t, "14@2,5@0@-3#Meu Estudo£PETR4 (D)");
  const ParametrosGuardados p = LeTextoParametros(t);
  EXPECT_EQ(p.estudo, "Meu Estudo");
  ASSERT_TRUE(p.fVar[1].has_value());
  EXPECT_EQ(*p.fVar[1], 2.5);
  EXPECT_EQ(*p.fVar[3], -3);

  // A header without ")" leaves the text ending in "£", and it still reads.
  const std::string semGrafico = TextoParametros({1, 0, 0, 0}, "X", GraficoDoCabecalho("ABC"));
  EXPECT_EQ(semGrafico, "1@0@0@0#X£");
  EXPECT_EQ(LeTextoParametros(semGrafico).estudo, "X");

  // "RELOAD" and garbage give no variables; the name is what stands there.
  const ParametrosGuardados r = LeTextoParametros("RELOAD");
  for (const auto& v : r.fVar) EXPECT_FALSE(v.has_value());
  EXPECT_FALSE(LeTextoParametros("a@b@c@d#Nome£G").fVar[0].has_value());
  EXPECT_EQ(LeTextoParametros("a@b@c@d#Nome£G").estudo, "Nome");
}

TEST(ReusoTextos, ResultadosIdaEVolta) {
  GraficoEstudoPers g;
  g.ValoresL[0] = {"", "1,5", "2"};
  g.ValoresL[1] = {""};
  g.ValoresL[2] = {""};
  g.ValoresL[3] = {""};
  g.ValoresFlecha = {std::nullopt};
  EXPECT_EQ(TextoResultados(g), "0_0_ 1,5 2____");

  GraficoEstudoPers h;
  g.ValoresL[2] = {"", "abc", "-0,25"};
  g.ValoresFlecha = {std::nullopt, 12.5, std::nullopt};
  ASSERT_TRUE(LeTextoResultados(TextoResultados(g), h));
  ASSERT_EQ(h.ValoresL[0].size(), static_cast<size_t>(kPosicoesEstudo));
  EXPECT_EQ(h.ValoresL[0][1], "1,5");
  EXPECT_EQ(h.ValoresL[0][2], "2");
  EXPECT_EQ(h.ValoresL[0][3], "");
  EXPECT_EQ(h.ValoresL[2][1], "abc");  // a text stays a text: the pane skips it
  EXPECT_EQ(h.ValoresL[2][2], "-0,25");
  EXPECT_EQ(h.ValoresFlecha[1], 12.5);
  EXPECT_FALSE(h.ValoresFlecha[2].has_value());

  // A text with the format's separators in it moves no element to another
  // bar or line.
  g.ValoresL[2] = {"", "compra agora_já", "7"};
  ASSERT_TRUE(LeTextoResultados(TextoResultados(g), h));
  EXPECT_EQ(h.ValoresL[2][1], "compra?agora?já");
  EXPECT_EQ(h.ValoresL[2][2], "7");
  EXPECT_EQ(h.ValoresL[3][0], "");

  // Fewer than seven items: refused, nothing half read.
  EXPECT_FALSE(LeTextoResultados("0_0_1 2_3", h));
  EXPECT_EQ(h.ValoresL[0][2], "");
  EXPECT_FALSE(LeTextoResultados("", h));
}

// ---- the decision: restore, continue or evaluate in full ----

// A study of window 1, pane 0, with an evaluation counter on the engine call.
struct PainelReuso {
  teste::PastaTemporaria pasta;
  EstudoTeste e{60, 3};
  CacheResultadosEstudo cache;
  RodadaEstudo r{1, 0, "Teste", "PETR4 (D)", false};
  int chamadas = 0;
  RelatorioCompila relatorio;
  CaminhoAvaliacao caminho = CaminhoAvaliacao::Texto;

  // Each line reads what a continuation must give back as a full evaluation
  // leaves it: its own previous value, an earlier line, a built-in over an
  // earlier line, a script value carried from bar to bar, the arrow.
  explicit PainelReuso(bool cruzado = false) {
    if (cruzado) {
      // Line 1 reads a script value that line 2 writes.
      e.Linhas("MMS[Fe_A; Var1] + GLOB1_B", "If Fe_A > L1_A Then\r\nGLOB1 = GLOB1_B + 1\r\nEnd If\r\nFunc = GLOB1_A");
    } else {
      e.Linhas("MMS[Fe_A; Var1] + L1_B / 10",
               "If Fe_A > L1_A Then\r\nGLOB1 = GLOB1_B + 1\r\nEnd If\r\nFunc = GLOB1_A",
               "MME[L2_A; 3] + Var1",
               "If Fe_A > Ab_A Then\r\nFlecha = Fe_A\r\nEnd If\r\nFunc = L3_A - L1_A");
    }
    e.g.fVar = {5, 0, 0, 0};
    e.g.Co = 10;
  }

  ResultadoReuso Roda() {
    return cache.Obtem(e.g, r, [this](GraficoEstudoPers& g, int inicio) {
      ++chamadas;
      CompilaFormula(g, "Teste", inicio, caminho, &relatorio);
    });
  }
};

// What a full evaluation of the same inputs gives, in a window of its own.
void IgualAUmaAvaliacaoCompleta(const EstudoTeste& e,
                                CaminhoAvaliacao caminho = CaminhoAvaliacao::Texto) {
  EstudoTeste novo(e.serie);
  novo.config = e.config;
  novo.g.fVar = e.g.fVar;
  novo.g.Co = e.g.Co;
  novo.g.Cf = e.g.Cf;
  CompilaFormula(novo.g, "Teste", 1, caminho);
  for (int k = 0; k < 4; ++k)
    for (int b = 0; b < kPosicoesEstudo; ++b)
      ASSERT_EQ(e.g.ValoresL[k][b], novo.g.ValoresL[k][b]) << "L" << k + 1 << " barra " << b;
  for (int b = 0; b < kPosicoesEstudo; ++b) ASSERT_EQ(e.g.ValoresFlecha[b], novo.g.ValoresFlecha[b]) << b;
  for (int k = 0; k < 6; ++k)
    for (int b = 0; b < kPosicoesEstudo; ++b)
      ASSERT_EQ(e.g.ValoresGLOB[k][b], novo.g.ValoresGLOB[k][b]) << "GLOB" << k + 1 << " barra " << b;
}

// The bar after the newest one, on the next calendar day.
Barra Seguinte(const SerieBarras& s, double fech) {
  Barra b = s.Le(s.n());
  int ano = b.data.dia / 10000, mes = b.data.dia / 100 % 100, dia = b.data.dia % 100 + 1;
  if (!DataBarraValida(ano * 10000 + mes * 100 + dia)) {
    dia = 1;
    if (++mes > 12) {
      mes = 1;
      ++ano;
    }
  }
  b.data.dia = ano * 10000 + mes * 100 + dia;
  b.fech = fech;
  b.max = std::max(b.max, fech);
  return b;
}

TEST(ReusoDecisao, PrimeiraRodadaCompletaEGravaOEstado) {
  PainelReuso p;
  const ResultadoReuso res = p.Roda();
  EXPECT_EQ(res.modo, ModoReuso::Completo);
  EXPECT_EQ(res.inicio, 1);
  EXPECT_EQ(p.chamadas, 1);
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoCarimboEstPers, "1-1_0"), p.e.serie.Data(60) + "|10-60");
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoParamEstPers, "1-1_0"), "5@0@0@0#Teste£PETR4 (D)");
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoResultadosEstPers, "1-1_0"), TextoResultados(p.e.g));
  EXPECT_TRUE(teste::LeArquivo(CaminhoArquivoEep(1, 0)).starts_with(p.e.serie.Data(60) + "_"));
  EXPECT_EQ(DigestEntradas(p.e.g, "Teste", "PETR4 (D)"), res.digest);
}

TEST(ReusoDecisao, MesmasEntradasNaoAvaliamNemGravam) {
  PainelReuso p;
  p.Roda();
  const auto antes = p.e.g.ValoresL;
  // The window's series were used by another pane's study in between.
  p.e.g.ValoresL[0].assign(kPosicoesEstudo, "lixo");
  // A repaint writes nothing: a results text put there behind its back
  // stays.
  GravaConfig(kAplicacao, kSecaoResultadosEstPers, "1-1_0", "outro");
  p.relatorio = {};
  const ResultadoReuso res = p.Roda();
  EXPECT_EQ(res.modo, ModoReuso::Restaurado);
  EXPECT_EQ(p.chamadas, 1);
  EXPECT_EQ(p.relatorio.avaliacoesTexto + p.relatorio.avaliacoesModelo, 0);
  EXPECT_EQ(p.e.g.ValoresL, antes);  // the study's series come back whole
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoResultadosEstPers, "1-1_0"), "outro");
  // The reload button's "RELOAD" asks for a full evaluation, after which the
  // pane holds the run's text again.
  GravaConfig(kAplicacao, kSecaoParamEstPers, "1-1_0", "RELOAD");
  EXPECT_EQ(p.Roda().modo, ModoReuso::Completo);
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoParamEstPers, "1-1_0"), "5@0@0@0#Teste£PETR4 (D)");
  EXPECT_EQ(p.Roda().modo, ModoReuso::Restaurado);
}

struct CasoDecisao {
  const char* nome;
  std::function<void(PainelReuso&)> muda;
  ModoReuso modo;
  int inicio;  // expected start; 0 = none
};

TEST(ReusoDecisao, TabelaDeDecisao) {
  const int n = 60;
  const std::vector<CasoDecisao> casos = {
      {"barra ao vivo mudou", [](PainelReuso& p) { p.e.serie.AlteraFechs()[60] += 0.37; }, ModoReuso::Continuado, n},
      {"barra nova", [](PainelReuso& p) { p.e.serie.Acrescenta(Seguinte(p.e.serie, 30)); p.e.g.Cf = 61; },
       ModoReuso::Continuado, n},
      {"barra nova e fechamento final da anterior",
       [](PainelReuso& p) {
         p.e.serie.AlteraFechs()[60] -= 0.2;
         p.e.serie.Acrescenta(Seguinte(p.e.serie, 30));
         p.e.g.Cf = 61;
       },
       ModoReuso::Continuado, n},
      {"barra do meio mudou (mais de 19 atras)", [](PainelReuso& p) { p.e.serie.AlteraFechs()[30] += 1; },
       ModoReuso::Completo, 1},
      {"19 barras atras", [](PainelReuso& p) { p.e.serie.AlteraFechs()[41] += 1; }, ModoReuso::Continuado, 41},
      {"20 barras novas",
       [](PainelReuso& p) {
         for (int i = 0; i < 20; ++i) p.e.serie.Acrescenta(Seguinte(p.e.serie, 25 + i * 0.1));
         p.e.g.Cf = p.e.serie.n();
       },
       ModoReuso::Completo, 1},
      {"variavel mudou", [](PainelReuso& p) { p.e.g.fVar[0] = 6; }, ModoReuso::Completo, 1},
      {"outro simbolo", [](PainelReuso& p) { p.r.grafico = "VALE3 (D)"; }, ModoReuso::Completo, 1},
      {"outro periodo", [](PainelReuso& p) { p.e.g.periodo = "Semanal"; }, ModoReuso::Completo, 1},
      {"linha redefinida", [](PainelReuso& p) { p.e.Linhas("MMS[Fe_A; Var1]"); }, ModoReuso::Completo, 1},
      {"RELOAD",
       [](PainelReuso& p) { p.r.config.Grava(kAplicacao, kSecaoParamEstPers, "1-1_0", kParamRecarregar); },
       ModoReuso::Completo, 1},
      {"recalculo pedido", [](PainelReuso& p) { p.r.completo = true; }, ModoReuso::Completo, 1},
      {"primeira barra visivel mudou", [](PainelReuso& p) { p.e.g.Co = 20; }, ModoReuso::Restaurado, 0},
      {"rolou para tras", [](PainelReuso& p) { p.e.g.Cf = 40; }, ModoReuso::Restaurado, 0},
      {"aquecimento mudou com Co", [](PainelReuso& p) { p.e.g.Co = 3; }, ModoReuso::Completo, 1},
  };
  // The same cases for a study whose lines cross (a line reads a script
  // value a later line writes): it can only be restored or evaluated whole.
  // Both ways of the engine keep what was evaluated before.
  for (const CaminhoAvaliacao caminho : {CaminhoAvaliacao::Texto, CaminhoAvaliacao::Compilado}) {
    for (const bool cruzado : {false, true}) {
      for (const CasoDecisao& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + (cruzado ? " (linhas cruzadas)" : "") +
                     (caminho == CaminhoAvaliacao::Compilado ? " (compilado)" : ""));
        PainelReuso p(cruzado);
        p.caminho = caminho;
        p.Roda();
        c.muda(p);
        const ResultadoReuso res = p.Roda();
        const bool continua = c.modo == ModoReuso::Continuado && !cruzado;
        EXPECT_EQ(res.modo, continua || c.modo != ModoReuso::Continuado ? c.modo : ModoReuso::Completo);
        if (continua) {
          EXPECT_EQ(res.inicio, c.inicio);
        }
        EXPECT_EQ(p.chamadas, c.modo == ModoReuso::Restaurado ? 1 : 2);
        IgualAUmaAvaliacaoCompleta(p.e, caminho);
        // A repaint right after reuses the new values.
        p.r.completo = false;
        EXPECT_EQ(p.Roda().modo, ModoReuso::Restaurado);
      }
    }
  }
}

TEST(ReusoDecisao, VistaQueAvancaContinuaDoFimAvaliado) {
  PainelReuso p;
  p.e.g.Cf = 35;
  p.Roda();
  p.e.g.Cf = 60;
  const ResultadoReuso res = p.Roda();
  EXPECT_EQ(res.modo, ModoReuso::Continuado);
  EXPECT_EQ(res.inicio, 36);
  IgualAUmaAvaliacaoCompleta(p.e);
}

TEST(ReusoDecisao, LinhasQueLeemLinhasPosterioresNaoContinuam) {
  // Line 3 reading line 4's previous value, or the arrow used by two lines,
  // in any letter case: a continuation would read kept values a full
  // evaluation has not made yet.
  const std::vector<std::array<std::string, 4>> estudos = {
      {"Fe_A", "Fe_A * 2", "L4_B + 1", "L3_A - 1"},
      {"If Fe_A > Ab_A Then\r\nflecha = 1\r\nEnd If\r\nFunc = 1", "Flecha_A", "", ""},
      {"glob2_B + Fe_A", "", "", "If Fe_A > Ab_A Then\r\nGLOB2 = 3\r\nEnd If\r\nFunc = 0"},
  };
  for (const auto& linhas : estudos) {
    SCOPED_TRACE(linhas[0]);
    PainelReuso p;
    p.e.Linhas(linhas[0], linhas[1], linhas[2], linhas[3]);
    p.Roda();
    p.e.serie.AlteraFechs()[60] += 0.5;
    EXPECT_EQ(p.Roda().modo, ModoReuso::Completo);
    IgualAUmaAvaliacaoCompleta(p.e);
  }
}

TEST(ReusoDecisao, EntradasPorDigestNaoPorPainel) {
  // The same study moved from pane 1 to pane 0 (pane close) restores its own
  // values; another study in pane 0 never gets them.
  PainelReuso p;
  p.r.painel = 1;
  p.Roda();
  const auto valores = p.e.g.ValoresL;
  p.r.painel = 0;
  EXPECT_EQ(p.Roda().modo, ModoReuso::Restaurado);
  EXPECT_EQ(p.e.g.ValoresL, valores);
  p.r.estudo = "Outro";
  EXPECT_EQ(p.Roda().modo, ModoReuso::Completo);
}

TEST(ReusoDecisao, ResultadosZeradosRecalculamUmaVez) {
  PainelReuso p;
  const ResultadoReuso res = p.Roda();
  EXPECT_EQ(p.cache.ResultadosZerados(res.digest), RespostaZeros::Recalcula);
  p.r.completo = true;
  EXPECT_EQ(p.Roda().digest, res.digest);
  EXPECT_EQ(p.cache.ResultadosZerados(res.digest), RespostaZeros::MostraEMarca);
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(p.cache.ResultadosZerados(res.digest), RespostaZeros::MostraSemMarca);
  // New inputs start over.
  p.r.completo = false;
  p.e.serie.AlteraFechs()[60] += 1;
  const ResultadoReuso outro = p.Roda();
  EXPECT_EQ(p.cache.ResultadosZerados(outro.digest), RespostaZeros::Recalcula);
}

TEST(ReusoDecisao, LimiteDeEntradas) {
  teste::PastaTemporaria pasta;
  EstudoTeste e(30);
  e.Linhas("Fe_A * Var1");
  CacheResultadosEstudo cache(2);
  int chamadas = 0;
  auto roda = [&](double v) {
    e.g.fVar[0] = v;
    return cache.Obtem(e.g, {1, 0, "Teste", "X (D)", false}, [&](GraficoEstudoPers& g, int inicio) {
      ++chamadas;
      CompilaFormula(g, "Teste", inicio, CaminhoAvaliacao::Texto);
    }).modo;
  };
  roda(1);
  roda(2);
  EXPECT_EQ(roda(1), ModoReuso::Restaurado);  // 1 is now the newest use
  roda(3);                                     // evicts 2
  EXPECT_EQ(cache.Entradas(), 2u);
  EXPECT_EQ(roda(1), ModoReuso::Restaurado);
  EXPECT_EQ(roda(2), ModoReuso::Completo);
  EXPECT_EQ(chamadas, 4);
}

TEST(ReusoEstado, ApagaEEstudoGuardado) {
  teste::PastaTemporaria pasta;
  GravaConfig(kAplicacao, kSecaoParamEstPers, "2-1_1", "1@2@3@4#Meu Estudo£PETR4 (D)");
  EXPECT_EQ(EstudoGuardado(2, 1), "Meu Estudo");
  EXPECT_EQ(EstudoGuardado(2, 2), "");
  for (const auto secao : {kSecaoCarimboEstPers, kSecaoResultadosEstPers, kSecaoGlobEstPers, kSecaoProgressoEstPers})
    GravaConfig(kAplicacao, secao, "2-1_1", "x");
  GravaConfig(kAplicacao, kSecaoResultadosEstPers, "2-1_2", "outro painel");
  SerieBarras s = teste::SerieCaminhada(3, 1);
  ASSERT_TRUE(GravaArquivoEep(2, 1, s));
  ApagaEstadoEArquivoPainel(2, 1);
  for (const auto secao : {kSecaoCarimboEstPers, kSecaoParamEstPers, kSecaoResultadosEstPers, kSecaoGlobEstPers})
    EXPECT_EQ(LeConfig(kAplicacao, secao, "2-1_1"), "") << secao;
  // The progress record is never deleted; other panes are untouched.
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoProgressoEstPers, "2-1_1"), "x");
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoResultadosEstPers, "2-1_2"), "outro painel");
  EXPECT_FALSE(ExisteArquivo(CaminhoArquivoEep(2, 1)));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(ReusoEstado, ConfiguracaoDaJanela) {
  // A window (or a strategy run) that hands its own settings gets the run
  // state there, and the process's store is not touched.
  std::map<std::string, std::string> janela;
  PainelReuso p;
  p.r.config.le = [&](std::string_view, std::string_view secao, std::string_view chave) {
    const auto it = janela.find(std::string(secao) + "|" + std::string(chave));
    return it == janela.end() ? std::string() : it->second;
  };
  p.r.config.grava = [&](std::string_view, std::string_view secao, std::string_view chave, std::string_view valor) {
    janela[std::string(secao) + "|" + std::string(chave)] = std::string(valor);
    return true;
  };
  p.Roda();
  EXPECT_EQ(janela["execEstPers-Param|1-1_0"], "5@0@0@0#Teste£PETR4 (D)");
  EXPECT_EQ(janela["execEstPers|1-1_0"], p.e.serie.Data(60) + "|10-60");
  EXPECT_EQ(janela["execEstPers-Results|1-1_0"], TextoResultados(p.e.g));
  EXPECT_EQ(LeConfig(kAplicacao, kSecaoParamEstPers, "1-1_0"), "");
}

}  // namespace
}  // namespace qv
