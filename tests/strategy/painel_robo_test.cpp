// The robot status panel on a recording canvas: which lines it prints, in
// which size, weight and colour, where the title and rental blocks start,
// and the task-bar caption; and the phrases it shares with the description.
#include "strategy/robo/painel_robo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/pintura_teste.h"
#include "platform/canvas_gravador.h"
#include "strategy/acoes_sinal.h"
#include "strategy/robo/linhas_robo.h"
#include "strategy/definicao_janela.h"

namespace qv {
namespace {

// One printed line as the recording shows it: "size|bold|colour|text".
std::vector<std::string> Linhas(const CanvasGravador& P) {
  std::vector<std::string> linhas;
  std::string tamanho = "?", negrito = "?", cor = "?";
  const auto arg = [](const std::string& c) { return c.substr(c.find('(') + 1, c.size() - c.find('(') - 2); };
  for (const std::string& c : P.Chamadas()) {
    if (c.rfind("DefineTamanhoFonte(", 0) == 0) tamanho = arg(c);
    else if (c.rfind("DefineNegrito(", 0) == 0) negrito = arg(c);
    else if (c.rfind("DefineCorCaneta(", 0) == 0) cor = arg(c);
    else if (c.rfind("Imprime(", 0) == 0) {
      std::string t = arg(c);
      linhas.push_back(tamanho + "|" + negrito + "|" + cor + "|" + t.substr(1, t.size() - 2));
    }
  }
  return linhas;
}

struct Painel : teste::JanelaTeste {
  explicit Painel(int larguraPixels = 1000) : P(larguraPixels, 600) {
    P.DefineEscala(-1, 111, 110, -121);
  }
  std::vector<std::string> Pinta() {
    ContextoPintura c(j, P);
    DesenhaPainelRobo(c, aluguel);
    return Linhas(P);
  }
  void RoboRoteador() {
    DefinicaoEstrategia& d = DefinicaoDe(j);
    d.RbtOK = true;
    d.RbtNome = "Alfa";
    d.robo.RbtAuto = true;
    d.robo.RbtPapel = "M";
    d.robo.RbtQtde = "100";
    d.robo.RbtPreco = "Exato";
  }
  CanvasGravador P;
  EstadoAluguel aluguel;
};

constexpr const char* kMarca = "&HE0E0E0";
constexpr const char* kPainel = "&H80C0FF";   // RGB(255, 192, 128)
constexpr const char* kLaranja = "&H0080FF";  // RGB(255, 128, 0)

TEST(PainelRobo, SemRoboSoAsMarcasDagua) {
  Painel t(786);  // 11790 twips: large sizes
  DefinicaoDe(t.j).RbtNome = "Alfa";  // a name without RbtOK draws no robot line
  t.j.grafico.legendaBarra = "antes";
  EXPECT_EQ(t.Pinta(), (std::vector<std::string>{std::string("36|1|") + kMarca + "|www.quorvex.com.br",
                                                 std::string("48|1|") + kMarca + "|PETR4 (D)"}));
  EXPECT_EQ(t.j.grafico.legendaBarra, "antes");
  // The pane is left at 8.25 points, regular, in the chart's text colour.
  const auto& ch = t.P.Chamadas();
  EXPECT_EQ(ch[ch.size() - 2], "DefineNegrito(0)");
  EXPECT_EQ(ch.back(), "DefineCorCaneta(&H000000)");

  Painel u(785);  // exactly 11775 twips: the small sizes
  DefinicaoDe(u.j).RbtOK = true;  // on, but without a name
  u.j.grafico.valores.periodo = Periodo::Intraday;
  u.j.grafico.valores.intervalo = "15";
  const auto l = u.Pinta();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].substr(0, 5), "18|1|");
  EXPECT_EQ(l[1], std::string("24|1|") + kMarca + "|PETR4 (15)");
}

TEST(PainelRobo, RoboDoRoteadorLinhaALinha) {
  Painel t;
  t.RoboRoteador();
  DefinicaoEstrategia& d = DefinicaoDe(t.j);
  d.booStop = true;
  d.booStopG = true;
  d.Stop0 = 2.5;
  d.filtros.OperDia = true;
  d.filtros.OperDiaN = 3;
  d.AlarmeNewBar = true;
  d.CV = 1;
  t.j.grafico.valores.janela = 3;
  const std::string p = std::string("8.25|0|") + kPainel + "|";
  EXPECT_EQ(t.Pinta(), (std::vector<std::string>{
                           std::string("36|1|") + kMarca + "|www.quorvex.com.br",
                           std::string("36|1|") + kPainel + "|Auto: Alfa",
                           p + "Ativo: Mesmo do Gráfico",
                           p + "Disparo: Próx. Barra (Operando VENDIDO)",
                           p + "Stop Gain: LIGADO (2,5)",
                           p + "Limite de Operações: LIGADO (3)",
                           p + "Qtde: 100",
                           p + "Tipo de Ordem: Preço Exato",
                           p + "SEM gerenciamento de ordem",
                           p + "Automação: Envio Automático (necessita roteador com senhas)",
                           std::string("48|1|") + kMarca + "|PETR4 (D)",
                       }));
  EXPECT_EQ(t.j.grafico.legendaBarra, "3 - Alfa - PETR4 (D) - PETROBRAS PN");
  // The first title line's bottom edge on y = 35: the pen starts at 35 + h.
  ContextoPintura c(t.j, t.P);
  t.P.DefineTamanhoFonte(36);
  t.P.DefineNegrito(true);
  const std::string y = "DefinePontoAtualY(" + [&] {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", 35 + std::fabs(t.P.AlturaTexto("Alfa")));
    std::string s(b);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
  }() + ")";
  const auto& ch = t.P.Chamadas();
  EXPECT_NE(std::find(ch.begin(), ch.end(), y), ch.end()) << y;
}

TEST(PainelRobo, ZqopBloqueadoEmNegritoSemLinhasDeOrdem) {
  Painel t;
  t.RoboRoteador();
  DefinicaoDe(t.j).RbtZQOP = true;
  DefinicaoDe(t.j).robo.RbtPapel = "VALE3";
  t.j.zqBlack = 0xFFFFFF;  // dark chart
  t.j.grafico.valores.janela = 3;
  t.j.grafico.valores.titulo = "PETR4 - Quorvex - exemplo";
  t.config[teste::JanelaTeste::Chave("ZQOP-Robot", "3", "Bloq")] = "1";
  const std::string escuro = "&H004080";  // RGB(128, 64, 0)
  const std::string marca = "&H212421";   // RGB(33, 36, 33)
  EXPECT_EQ(t.Pinta(), (std::vector<std::string>{
                           "36|1|" + marca + "|www.quorvex.com.br",
                           "36|1|" + escuro + "|Robô Vinculado à Tela ZQOP",
                           "36|1|" + escuro + "|Auto: Alfa",
                           "8.25|1|&H0000FF|ROBÔ BLOQUEADO ATÉ CLICAR EM \"\"VER NO GRÁFICO\"\"",
                           "8.25|1|" + escuro + "|Disparo: Imediato (Operando COMPRADO)",
                           "48|1|" + marca + "|PETR4 (D)",
                       }));
  EXPECT_EQ(t.j.grafico.legendaBarra, "3 (ZQOP) - Alfa - PETR4");

  Painel u;  // "0" or nothing: no warning
  u.RoboRoteador();
  DefinicaoDe(u.j).RbtZQOP = true;
  u.config[teste::JanelaTeste::Chave("ZQOP-Robot", "1", "Bloq")] = "0";
  for (const std::string& l : u.Pinta()) EXPECT_EQ(l.find("BLOQUEADO"), std::string::npos) << l;
}

TEST(PainelRobo, BlocoDoAluguelEmXQuinze) {
  Painel t;
  t.RoboRoteador();
  DefinicaoDe(t.j).booStop = true;
  DefinicaoDe(t.j).booStopDiarioL = true;  // no particular stop: "Stop: LIGADO"
  EstadoAluguel& a = t.aluguel;
  a.AluguelAtivo = true;
  a.AluguelCodigo = "Beta(C)";
  a.AlugaCod = "0123456789abcdef0123456789abWXYZ";
  a.AluguelDesde = "05/03/2025 10:00:00";
  const auto l = t.Pinta();
  const std::vector<std::string> fim(l.end() - 6, l.end());
  const std::string o = std::string("|1|") + kLaranja + "|";
  EXPECT_EQ(fim, (std::vector<std::string>{"36" + o + "ALUGAR ROBÔ: ATIVO", "36" + o + "Nome: Beta(C)",
                                           "12" + o + "Código: " + std::string(28, '*') + "WXYZ",
                                           "12" + o + "Ativado em: 05/03/2025 10:00:00",
                                           "8.25" + o + "Disparo: Imediato (Operando COMPRADO)",
                                           "8.25" + o + "Stop: LIGADO"}));
  EXPECT_EQ(t.j.grafico.legendaBarra, "1 (AL) - Beta(C) - PETR4 (D) - PETROBRAS PN");
  const auto& ch = t.P.Chamadas();
  EXPECT_NE(std::find(ch.begin(), ch.end(), "DefinePontoAtualY(85)"), ch.end());

  // Active with no name, or a name while not active: no block.
  for (bool ativo : {true, false}) {
    Painel u;
    u.aluguel.AluguelAtivo = ativo;
    u.aluguel.AluguelCodigo = ativo ? "" : "Beta(C)";
    EXPECT_EQ(u.Pinta().size(), 2u);
  }
}

TEST(LinhasRobo, TiposDeOrdemGerenciamentoEAutomacao) {
  ValoresRobo r;
  EXPECT_FALSE(LinhaTipoOrdem(r));  // never set: no line
  struct Caso {
    const char* preco;
    bool ajusteSaida;
    const char* linha;
  };
  for (const Caso& k : std::vector<Caso>{
           {"M5", false, "Tipo de Ordem: Ajuste Absoluto de $ 5"},
           {"M", false, "Tipo de Ordem: Ajuste Absoluto de $ "},
           {"M5", true, "Tipo de Ordem: Ajuste Absoluto de $ 5 na entrada (2 min, 1$10) e $ 3 na saída (5 min, 1$20)"},
           {"Exato", false, "Tipo de Ordem: Preço Exato"},
           {"exato", false, "Tipo de Ordem: Ajuste Percentual de exato %"},
           {"0,5", false, "Tipo de Ordem: Ajuste Percentual de 0,5 %"},
           {"m2", false, "Tipo de Ordem: Ajuste Percentual de m2 %"},
       }) {
    r.RbtPreco = k.preco;
    r.RbtAjusteSaida = k.ajusteSaida;
    r.RbtTimerE = 2, r.RbtTimerAjusteE = "1", r.RbtTimerLimiteE = "10";
    r.RbtPontosSaida = "3", r.RbtTimer = 5, r.RbtTimerAjuste = "1", r.RbtTimerLimite = "20";
    EXPECT_EQ(LinhaTipoOrdem(r).value_or("-"), k.linha) << k.preco;
  }
  for (int desativa : {0, 2}) {
    r.RbtDesativa = desativa;
    EXPECT_EQ(LinhaGerenciamento(r), "SEM gerenciamento de ordem");
  }
  r.RbtDesativa = 1;
  EXPECT_EQ(LinhaGerenciamento(r), "Desativa o Robô se ordem Não Enviada ou Rejeitada");
  r.RbtAuto = r.UsarFlecha = true;
  EXPECT_EQ(LinhaAutomacao(r), "Automação: Envio Automático - Flecha (necessita roteador com senhas)");
  r.RbtAuto = r.UsarFlecha = false;
  EXPECT_EQ(LinhaAutomacao(r), "Automação: Envio Semi-Automático (apenas abre boleta)");
  // The chart's own symbol: empty, "M" or "M" and a number; MGLU3 is a symbol.
  for (const char* p : {"", "M", "M0,5"}) {
    r.RbtPapel = p;
    EXPECT_EQ(LinhaAtivo(r), "Ativo: Mesmo do Gráfico") << p;
  }
  r.RbtPapel = "MGLU3";
  EXPECT_EQ(LinhaAtivo(r), "Ativo: MGLU3");
  EXPECT_EQ(CodigoMascarado("abc"), "abc");
  EXPECT_EQ(CodigoMascarado("abcdef"), "**cdef");
  EXPECT_EQ(CodigoMascarado("ção12345"), "****2345");
}

TEST(LinhasRobo, DisparoEStops) {
  DefinicaoEstrategia d;
  struct Caso {
    bool nova, entr;
    int cv;
    const char* linha;
  };
  for (const Caso& k : std::vector<Caso>{
           {true, false, 0, "Disparo: Próx. Barra (Operando COMPRADO)"},
           {true, true, 1, "Disparo: Entra Próx. Barra e Sai Imediato (Operando VENDIDO)"},
           {false, true, 0, "Disparo: Imediato (Operando COMPRADO)"},
           {false, false, 2, "Disparo: Imediato (Operando VENDIDO)"},
       }) {
    d.AlarmeNewBar = k.nova, d.AlarmeNewBarEntr = k.entr, d.CV = k.cv;
    EXPECT_EQ(LinhaDisparo(d), k.linha);
  }
  d.booStopG = d.filtros.OperDia = true;  // without booStop: no line at all
  EXPECT_TRUE(LinhasStop(d).empty());
  d.booStop = true;
  d.booStopG = d.filtros.OperDia = false;
  EXPECT_EQ(LinhasStop(d), std::vector<std::string>{"Stop: LIGADO"});
  d.booStopG = d.booStopL = d.StopBarras = d.filtros.OperDia = true;
  d.Stop0 = 3, d.Stop1 = 1.25, d.StopBarrasN = 4, d.filtros.OperDiaN = 2;
  EXPECT_EQ(LinhasStop(d), (std::vector<std::string>{"Stop Gain: LIGADO (3)", "Stop Loss: LIGADO (1,25)",
                                                      "Stop em Barras: LIGADO (4)",
                                                      "Limite de Operações: LIGADO (2)"}));
}

}  // namespace
}  // namespace qv
