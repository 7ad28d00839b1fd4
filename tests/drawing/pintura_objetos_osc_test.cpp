#include "drawing/pintura_objetos_osc.h"

#include "chart/pintura/contexto_pintura.h"
#include "drawing/desenhos_janela.h"
#include "drawing/ferramenta_ativa.h"
#include "drawing/marcas_desenho.h"
#include "platform/canvas_gravador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include "support/relogio_teste.h"

namespace qv {
namespace {

// A daily chart whose view starts at bar position 30 and shows 100 bars,
// so a stored position p lies at x = p - 30. No bar is loaded: every
// anchor keeps its stored position.
struct Painel {
  ServicoAcoes acoes;
  JanelaPintura j{teste::RelogioDaMaquina()};
  CanvasGravador P;
  Painel() {
    j.acoes = &acoes;
    j.sessao = &SessaoAtual();
    j.grafico.visao.Co = 30;
    j.grafico.visao.Dias = 100;
    P.DefineEscalaCantos(-1, 110, 116, -5);  // the pane's scale, as its study sets it
  }
  std::vector<std::string> Pinta(int k, const ListasObjetos& l, double topo = 0, double base = 0) {
    P.ApagaChamadas();
    ContextoPintura c(j, P);
    return PintaObjetosPainel(c, P, k, topo, base, l, MarcasDesenho{});
  }
  std::vector<std::string> Linhas() const {
    std::vector<std::string> r;
    for (const std::string& ch : P.Chamadas())
      if (ch.rfind("Linha(", 0) == 0) r.push_back(ch);
    return r;
  }
};

std::string L(double x1, double y1, double x2, double y2, const char* cor) {
  return "Linha(" + NumeroGravado(x1) + "," + NumeroGravado(y1) + "," + NumeroGravado(x2) + "," +
         NumeroGravado(y2) + "," + cor + ")";
}

ListasObjetos Listas(Lista retas, Lista fibo = {"_", ""}, Lista texto = {"_", ""}) {
  ListasObjetos l;
  l.retas = std::move(retas);
  l.fibo = std::move(fibo);
  l.texto = std::move(texto);
  l.ult = {"_"};
  return l;
}

// A line record of pane digit d from (p1, v1) to (p2, v2).
std::string Reta(char d, const std::string& periodo, int p1, int v1, int p2, int v2) {
  return std::string("0") + d + periodo + std::to_string(p1) + "@01/01/90-" + std::to_string(v1) + "|" +
         std::to_string(p2) + "@01/01/90_" + std::to_string(v2) + "*1#255";
}

TEST(PinturaObjetosPainel, SoOsDoPainelEDoPeriodo) {
  Painel p;
  FerramentasDaJanela(1).linhasInfinitasOsc = false;
  const ListasObjetos l = Listas({"_", Reta('1', "D", 40, 10, 50, 20), Reta('2', "D", 40, 30, 50, 40),
                                  Reta('3', "D", 40, 50, 50, 60), "00DIÁ.40@01/01/90-1|50@01/01/90_2*1#255",
                                  Reta('2', "S", 40, 70, 50, 80)});
  EXPECT_TRUE(p.Pinta(1, l).empty());
  EXPECT_EQ(p.Linhas(), (std::vector<std::string>{L(10, 30, 20, 40, "&H0000FF")}));
  // A 15-minute chart shows none of the daily records.
  p.j.grafico.valores.periodo = Periodo::Intraday;
  p.j.grafico.valores.intervalo = "15";
  p.Pinta(1, l);
  EXPECT_TRUE(p.Linhas().empty());
  FerramentasDaJanela(1).linhasInfinitasOsc = true;
}

TEST(PinturaObjetosPainel, RetasCortadasOuEstendidas) {
  struct Caso {
    bool infinitas;
    int p1, v1, p2, v2;
    std::string esperado;
  };
  const Caso casos[] = {
      {false, 40, 20, 60, 40, L(10, 20, 30, 40, "&H0000FF")},
      {false, 10, 40, 50, 80, L(0, 60, 20, 80, "&H0000FF")},
      {true, 50, 20, 70, 40, L(0, 0, 100, 100, "&H0000FF")},
      {true, 40, 50, 60, 40, L(0, 55, 100, 5, "&H0000FF")},
      {true, 40, 30, 60, 30, L(10, 30, 30, 30, "&H0000FF")},  // level: never stretched
  };
  for (const Caso& c : casos) {
    Painel p;
    FerramentasDaJanela(1).linhasInfinitasOsc = c.infinitas;
    p.Pinta(0, Listas({"_", Reta('1', "D", c.p1, c.v1, c.p2, c.v2)}));
    EXPECT_EQ(p.Linhas(), (std::vector<std::string>{c.esperado})) << c.p1 << " " << c.v1;
  }
  // A horizontal line on a pane scaled -10 to 10: the level 0 at 50.
  Painel p;
  p.Pinta(2, Listas({"_", "03DH0-0|H100_0*1#0"}), 10, -10);
  EXPECT_EQ(p.Linhas(), (std::vector<std::string>{L(0, 50, 100, 50, "&H000000")}));
  FerramentasDaJanela(1).linhasInfinitasOsc = true;
}

TEST(PinturaObjetosPainel, FibonacciComEspelhos) {
  struct Caso {
    const char* marca;
    std::vector<double> alturas;
  };
  const Caso casos[] = {
      {"", {20, 27.64, 30, 32.36, 40}},
      {"C", {20, 27.64, 30, 32.36, 40, 47.64, 50, 52.36, 60}},
      {"B", {20, 27.64, 30, 32.36, 40, 0, 7.64, 10, 12.36}},
  };
  FerramentasDaJanela(1).linhasInfinitasOsc = false;
  for (const Caso& c : casos) {
    Painel p;
    p.Pinta(0, Listas({"_", ""}, {"_", std::string("01D40@01/01/90-20|60@01/01/90_40") + c.marca}));
    std::vector<std::string> esperado;
    for (double y : c.alturas) {
      const bool ancora = y == 20 || y == 40 || y == 60 || y == 0;
      const bool meio = y == 30 || y == 50 || y == 10;
      esperado.push_back(L(10, y, 30, y, ancora ? "&H000000" : meio ? "&H0000FF" : "&HFF0000"));
    }
    EXPECT_EQ(p.Linhas(), esperado) << c.marca;
  }
  FerramentasDaJanela(1).linhasInfinitasOsc = true;
}

TEST(PinturaObjetosPainel, TextoNaAlturaDoPainel) {
  Painel p;
  // Pane 20 to 80: the value 30 stands at height 30 as it is; 150 converts
  // to (150 - 20) * 100 / 60, above the pane, and is not drawn.
  const ListasObjetos l =
      Listas({"_", ""}, {"_", ""},
             {"_", "01D40@01/01/90|30|255|True|False|False|Alta\r\nforte", "01D40@01/01/90|150|255|False|False|False|fora"});
  p.Pinta(0, l, 80, 20);
  const auto& ch = p.P.Chamadas();
  EXPECT_NE(std::find(ch.begin(), ch.end(), "Imprime(\"Alta\")"), ch.end());
  EXPECT_NE(std::find(ch.begin(), ch.end(), "Imprime(\"forte\")"), ch.end());
  EXPECT_EQ(std::find(ch.begin(), ch.end(), "Imprime(\"fora\")"), ch.end());
  EXPECT_DOUBLE_EQ(FatorPainel(80, 20), 100.0 / 60);
  EXPECT_DOUBLE_EQ(FatorPainel(5, 5), 100);
}

TEST(PinturaObjetosPainel, RegistroIlegivelEhRelatado) {
  Painel p;
  const std::vector<std::string> ruins = p.Pinta(0, Listas({"_", "01Dx@01/01/90-1|2@01/01/90_3*1#0"}));
  ASSERT_EQ(ruins.size(), 1u);
  EXPECT_TRUE(p.Linhas().empty());
}

// The window's pass over its panes places pane 1's objects on the value
// range the pane's oscillator published in this paint.
TEST(PinturaObjetosPainel, NaFaixaQueOOsciladorDoPainelPublicou) {
  struct SemMenu : ServicoMenuDesenhar {
    void MostraMenuDesenhar(const MenuOrdem&) override {}
  } menu;
  Registro servicos;
  servicos.Registra<ServicoMenuDesenhar>(menu);
  servicos.Cria<MarcasDesenho, MarcasDesenho>();
  DesenhosDaJanela desenhos(servicos);
  Painel p;
  p.j.grafico.objetos = Listas({"_", "02DH0-150|H100_150*1#0"});
  p.j.P2[1] = &p.P;
  p.j.escalaP2[1].MaxP2 = 200;
  p.j.escalaP2[1].MinP2 = 100;
  ContextoPintura c(p.j, p.P);
  desenhos.DesenhaObjetosOsc(c, 1);
  EXPECT_EQ(p.Linhas(), (std::vector<std::string>{L(0, 50, 100, 50, "&H000000")}));
}

}  // namespace
}  // namespace qv
