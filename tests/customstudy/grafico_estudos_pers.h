#pragma once
// A chart window with four custom studies, painted as the program paints
// it: a daily series, one formula study in each auxiliary pane and one on
// the price pane, each stored in the study definitions and placed through
// its pane study text and its study-menu item; the runner wired as the
// program wires it (the program's stages, reached from the paint's pane
// dispatch through the window services); every paint is the whole chart's
// paint over canvases that draw nothing.
//
// The settings go to the process's store: point QUORVEX_SETTINGS and
// QUORVEX_HOME at a throw-away folder before making one.
#include "chart/janela/parte_janela.h"
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/janela/servicos_janela.h"
#include "platform/registro.h"
#include "customstudy/estudos_pers_janela.h"
#include "data/busca_solvane.h"
#include "studies/paineis_auxiliares.h"
#include "customstudy/runner/etapas_programa.h"
#include "customstudy/runner/generico.h"
#include "estudo_teste.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/canvas_nulo.h"
#include "platform/dialogos_roteiro.h"
#include "strategy/registro_sinais.h"
#include "strategy/acoes_sinal.h"

#include <algorithm>
#include <array>
#include <string>
#include "../support/busca_minima.h"
#include "../support/relogio_teste.h"

namespace qv::teste {

// One study of the chart: its name, its pane (3 the price pane), its
// stored definition and the variables and levels of its pane study text.
struct EstudoDoGrafico {
  std::string nome;
  int painel;
  std::string definicao;
  std::string parametros;  // «14_3_0_0_20_80_»
};

inline std::string LinhaFuncao(const std::string& nome, const std::string& codigo, const std::string& cor) {
  return ":Linha:" + nome + ":Tipo:Função:Func:" + codigo + ":Cor:" + cor + ":Estilo:0:Espessura:1";
}

// Studies of the size users write: averages with bands over the prices, a
// moving-average convergence, a stochastic oscillator with its levels and a
// momentum with crossing rules.
inline std::array<EstudoDoGrafico, 4> QuatroEstudos() {
  const std::string macd = "@Graf@2@@Var1@12@@Var2@26@@Var3@9@@Linha1@" +
                           LinhaFuncao("MACD", "MME[Fe_A; Var1] - MME[Fe_A; Var2]", "Azul") + "@@Linha2@" +
                           LinhaFuncao("Sinal", "MME[L1_A; Var3]", "Vermelho") + "@@Linha3@" +
                           LinhaFuncao("Histograma", "L1_A - L2_A", "Cinza") + "@@LZ@0@";
  const std::string estocastico =
      "@Graf@2@@Var1@14@@Var2@3@@Linha1@" +
      LinhaFuncao("%K",
                  "If MAX[Ma_A; Var1] > MIN[Mi_A; Var1] Then\r\n"
                  "Func = 100 * (Fe_A - MIN[Mi_A; Var1]) / (MAX[Ma_A; Var1] - MIN[Mi_A; Var1])\r\n"
                  "Else\r\nFunc = 50\r\nEnd If",
                  "Azul") +
      "@@Linha2@" + LinhaFuncao("%D", "MMS[L1_A; Var2]", "Vermelho") + "@@SC@80@@SV@20@";
  const std::string momento =
      "@Graf@2@@Var1@10@@Var2@5@@Linha1@" +
      LinhaFuncao("Momento",
                  "If PAS[Fe_A; Var1] > 0 Then\r\nFunc = 100 * (Fe_A - PAS[Fe_A; Var1]) / PAS[Fe_A; Var1]\r\n"
                  "Else\r\nFunc = 0\r\nEnd If",
                  "Verde") +
      "@@Linha2@" + LinhaFuncao("Média", "MME[L1_A; Var2]", "Vermelho") + "@@LZ@0@" +
      "@Compra1@Linha 1_> (Maior)_Linha 2_@@Venda1@Linha 1_< (Menor)_Linha 2_@";
  const std::string bandas = "@Graf@P@@Var1@20@@Var2@9@@Linha1@" +
                             LinhaFuncao("Superior", "MMS[Fe_A; Var1] + 2 * DVS[Fe_A; Var1]", "Azul") +
                             "@@Linha2@" + LinhaFuncao("Central", "MMS[Fe_A; Var1]", "Cinza") + "@@Linha3@" +
                             LinhaFuncao("Inferior", "MMS[Fe_A; Var1] - 2 * DVS[Fe_A; Var1]", "Azul") +
                             "@@Linha4@" + LinhaFuncao("Rápida", "MME[Fe_A; Var2]", "Vermelho") +
                             "@@Compra1@Linha 4_> (Maior)_Linha 2_@@Venda1@Linha 4_< (Menor)_Linha 2_@";
  return {{{"Convergencia", 0, macd, "12_26_9_0_0_0_0"},
           {"Estocastico", 1, estocastico, "14_3_0_0_20_80_"},
           {"Momento", 2, momento, "10_5_0_0_0_0_0"},
           {"Bandas", 3, bandas, "20_9_0_0_0_0_"}}};
}

// Chart window 1 as the runner asks about it: no symbol, no pane on screen.
struct Janela1Vazia : GraficoConsultado {
  bool PainelVisivel(int) override { return false; }
  std::string SimboloGrafico() override { return {}; }
};

struct GraficoEstudosPers {
  EtapasPrograma etapas;
  Janela1Vazia janela1;
  DialogosRoteiro dialogos;  // a formula's MsgBox shows here
  Solvane solvane;
  EstudosPersDaJanela estudosPers{teste::RelogioDaMaquina(), extensoes, janela1, solvane, &etapas, dialogos};
  Registro extensoes;  // the pane dispatch finds the runner here
  BuscaMinima busca;   // the add-on's lost session
  EstadoSinaisGrafico sinaisGrafico;
  EstadoAluguel aluguel;
  MarcacaoDaEstrategia marcacao{aluguel};
  DadosLegendasEstudos legendas;
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  CanvasNulo P{1600, 700};
  std::array<CanvasNulo, 3> P2{CanvasNulo(1600, 150), CanvasNulo(1600, 150), CanvasNulo(1600, 150)};

  // `barras` daily bars, the last `visiveis` of them in view.
  GraficoEstudosPers(int barras, int visiveis) {
    j.partes.De<MarcacaoDaJanela>().marcacao = &marcacao;
    j.acoes = &acoes;
    j.sessao = &SessaoAtual();
    extensoes.Registra<ProgramaDaBusca>(busca);
    LigaEstudosPersDoPainel(extensoes, estudosPers);
    LigaPaineisAuxiliares(extensoes);
    sinaisGrafico.extensoes = &extensoes;
    j.passos = PassosDasPartes(extensoes);
    j.sinaisGrafico = &sinaisGrafico;
    j.partes.De<RegistroSinais>();
    j.legendasEstudos = &legendas;
    j.GraficoPronto = true;
    j.grafico.valores.janela = 1;
    j.grafico.tagTicker = "PETR4";
    j.grafico.valores.titulo = "PETR4 (D) - PETROBRAS PN - Quorvex";
    j.controles.txtDados = "PETR4 (Diário)";
    j.controles.RotuloPeriodo = "D";
    j.controles.optGraf = TipoGrafico::Candle;
    j.grafico.serie = SerieCaminhada(barras, 17);
    std::vector<ItemMenu>& menu = j.menus.mnuEstPers[3];
    menu.push_back({});  // the submenu's first item has no caption
    for (const EstudoDoGrafico& e : QuatroEstudos()) {
      GravaConfig(kAplicacao, kSecaoDefinicoesEstPers, e.nome, e.definicao);
      GravaConfig(kAplicacao, "P2(" + std::to_string(e.painel) + ")", "1-1",
                  ": " + e.nome + "{[" + e.parametros + "]}");
      menu.push_back({": " + e.nome});
      if (e.painel < 3) {
        j.controles.p2Mostrado[static_cast<size_t>(e.painel)] = true;
        j.P2[static_cast<size_t>(e.painel)] = &P2[static_cast<size_t>(e.painel)];
      }
    }
    Visao(visiveis);
  }
  GraficoEstudosPers(const GraficoEstudosPers&) = delete;
  GraficoEstudosPers& operator=(const GraficoEstudosPers&) = delete;

  // The view over the newest `visiveis` bars, scaled to their range, as the
  // rescale leaves it before a paint.
  void Visao(int visiveis) {
    const SerieBarras& s = j.grafico.serie;
    VisaoGrafico& v = j.grafico.visao;
    v.Cf = s.n();
    v.Co = std::max(s.n() - visiveis, 1);
    v.Dias = v.Cf - v.Co;
    v.ZZ = false;
    v.Maximo = 0;
    v.Minimo = 1e300;
    for (int k = v.Co; k <= v.Cf; ++k) {
      v.Maximo = std::max(v.Maximo, s.Max(k));
      v.Minimo = std::min(v.Minimo, s.Min(k));
    }
    visao_ = v;
  }

  // One paint of the chart, from the view the rescale left (over `tela`
  // for the price pane when given).
  void Pinta(Canvas* tela = nullptr) {
    j.grafico.visao = visao_;
    DisplayGrap(j, tela ? *tela : P);
  }

  // The newest bar's close moves, as a live trade moves it.
  void MudaBarraAoVivo(double passo) {
    j.grafico.serie.AlteraFechs()[static_cast<size_t>(j.grafico.serie.n())] += passo;
  }

  // A new bar after the newest, the next weekday.
  void AcrescentaBarra(double fech) {
    SerieBarras& s = j.grafico.serie;
    Barra b = s.Le(s.n());
    b.data = SerieCaminhada(2, 5, false, 4, b.data.dia).Le(2).data;
    b.abert = b.fech;
    b.fech = fech;
    b.max = std::max(b.abert, fech) + 0.1;
    b.min = std::min(b.abert, fech) - 0.1;
    s.Acrescenta(b);
    Visao(visao_.Cf - visao_.Co);
  }

  const EtapasPrograma::ContagemAvaliacoes& Avaliacoes() const { return etapas.Avaliacoes(); }

 private:
  VisaoGrafico visao_;
};

}  // namespace qv::teste
