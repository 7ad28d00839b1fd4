/*
 * Runs the drawing menu's commands on a chart window that has no screen: a recording environment
 * answers questions from a queue and notes the calls made to it. The tests build a Janela, call a
 * menu handler by caption or index, then compare the tool flags, the object lists in memory and
 * what the store reads back. Repaints in the fake reload the lists from the store, so a command
 * that rescales the chart before saving its change would lose that change.
 */
#include "drawing/comandos_desenho.h"

#include "drawing/lista_objetos.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// The chart window and the user as the commands see them: answers queued,
// calls recorded, a price scale whose top and bottom move a step of 5 per
// widening.
struct AmbienteFalso : AmbienteDesenho {
  std::vector<bool> respostas;  // next answers, Yes when none left
  std::vector<std::string> perguntas, mensagens, chamadas;
  std::vector<bool> padraoSim;  // the default button of each question
  double topo = 35, base = 15;

  // The queue is consumed from the front, so a test lists its answers in the order the questions
  // come. Once it is empty the answer is Yes whatever `simPadrao` says; the default button is only
  // recorded.
  bool Pergunta(const std::string&, const std::string& texto, bool simPadrao) override {
    perguntas.push_back(texto);
    padraoSim.push_back(simPadrao);
    if (respostas.empty()) return true;
    const bool r = respostas.front();
    respostas.erase(respostas.begin());
    return r;
  }
  void Mensagem(const std::string& titulo, const std::string& texto, bool) override {
    mensagens.push_back(titulo + ": " + texto);
  }
  void MarcarRetas() override { chamadas.push_back("MarcarRetas"); }
  // A repaint takes the window's lists as stored, as the chart's paint does.
  ListasObjetos* objetos = nullptr;
  std::string simbolo;
  // Overwrites the lists through the pointer, so objects not yet saved vanish here. Without a list
  // or a symbol it leaves everything alone.
  void Repinta() {
    if (objetos && !simbolo.empty()) *objetos = ArmazemObjetos::Le(simbolo);
  }
  // The reload comes before the scale moves. A zero argument leaves that side where it is:
  // MaxMin(1,0) takes 35/15 to 40/15.
  void MaxMin(int cima, int baixo) override {
    Repinta();
    chamadas.push_back("MaxMin(" + std::to_string(cima) + "," + std::to_string(baixo) + ")");
    if (cima) topo += 5;
    if (baixo) base -= 5;
  }
  void ReiniciaEscala() override {
    Repinta();
    chamadas.push_back("ReiniciaEscala");
    topo = 35;
    base = 15;
  }
  void AplicaZoom() override { chamadas.push_back("AplicaZoom"); }
  double PrecoTopo() override { return topo; }
  double PrecoBase() override { return base; }
  void AbreEditor(JanelaDesenho&) override { chamadas.push_back("AbreEditor"); }
  void EscondeGuias() override {}
  void Resumo() override { chamadas.push_back("Resumo"); }
  void Ranking(int i) override { chamadas.push_back("Ranking" + std::to_string(i)); }
  void CoresDeFundo() override {}
  void CoresFibo() override { chamadas.push_back("CoresFibo"); }
  void DesligaAutoAnalise() override { chamadas.push_back("DesligaAutoAnalise"); }
};

// One chart window of PETR4 with its own folder, lists and tool state. The order of the members
// matters: `j` is built from the lists, flags, marks and environment declared above it, and the
// folder, declared first, is destroyed last.
struct Janela {
  teste::PastaTemporaria pasta;
  AmbienteFalso amb;
  FerramentaAtiva f;
  MarcasDesenho marcas;
  ListasObjetos objetos;
  JanelaDesenho j{objetos, f, marcas, amb};
  Janela() {
    EsvaziaListas(objetos);
    j.simbolo = "PETR4";
    amb.objetos = &objetos;
    amb.simbolo = "PETR4";
  }
  // Adds a Fibonacci object from `p1` to `p2`, saves it and gives back its index. The copy is
  // taken before the addition because SalvaObjetos is handed the lists as they were before the
  // change. Slot 0 holds no object, so the first call in a new window returns 1.
  int Fibo(double p1, double p2) {
    RegistroObjeto r;
    r.tipo = TipoObjeto::Fibo;
    r.a = {10.5f, "02/01/24", p1};
    r.b = {20.5f, "16/01/24", p2};
    const ListasObjetos antes = objetos;
    const int k = AcrescentaObjeto(objetos, ListaObjeto::Fibo, EscreveRegistro(r));
    SalvaObjetos(j, antes);
    return k;
  }
  // Parses the window's own copy, not the stored one. The index must exist and the record must
  // parse, since neither is checked here.
  RegistroObjeto Le(ListaObjeto lista, int k) {
    return *LeRegistro(ListaDe(objetos, lista)[static_cast<size_t>(k)], lista).registro;
  }
};

// Menu handlers take positions, so the tests look a caption up here. It must match in full,
// ampersand and accents included; an unknown caption gives -1.
int Indice(std::string_view legenda) {
  for (size_t i = 0; i < kLegendasDesenhar.size(); ++i)
    if (kLegendasDesenhar[i] == legenda) return static_cast<int>(i);
  return -1;
}

TEST(ComandosDesenho, UmaFerramentaArmadaPorVez) {
  Janela w;
  FerramentaAtiva& m = w.f;
  mnuDesenhar_Click(w.j, Indice("Linha &Horizontal"));
  mnuDesenhar_Click(w.j, Indice("Te&xto"));
  mnuTracarFibo_Click(w.j, 0);
  EXPECT_EQ(FerramentaArmada(m), Ferramenta::Fibo);
  EXPECT_FALSE(m.texto || m.linhaTendencia || m.linhaHorizontal);
  mnuDesenhar_Click(w.j, Indice("&Linha de Tendência"));
  EXPECT_EQ(FerramentaArmada(m), Ferramenta::Reta);
  EXPECT_FALSE(m.tracarFibo || m.texto || m.linhaHorizontal);
  mnuDesenhar_Click(w.j, Indice("&Linha de Tendência"));  // again: no tool
  EXPECT_EQ(FerramentaArmada(m), Ferramenta::Nenhuma);
  // A separator's index does nothing.
  mnuDesenhar_Click(w.j, 5);
  // Five entries for five tool choices, the disarming one included; the separator adds none.
  EXPECT_EQ(w.amb.chamadas, (std::vector<std::string>{"MarcarRetas", "MarcarRetas", "MarcarRetas", "MarcarRetas",
                                                      "MarcarRetas"}));
}

TEST(ComandosDesenho, AnaliseAutomaticaLigadaPerguntaAntes) {
  Janela w;
  w.j.autoAnalise = true;
  // The three characters after the first decide: they are 100 here, not 000, so arming a tool has
  // to ask.
  w.j.configAnal = "0100";
  w.amb.respostas = {false};
  mnuDesenhar_Click(w.j, Indice("&Linha de Tendência"));
  EXPECT_FALSE(w.f.linhaTendencia);
  EXPECT_TRUE(w.j.autoAnalise);
  ASSERT_EQ(w.amb.perguntas.size(), 1u);
  EXPECT_EQ(w.amb.perguntas[0], "Esta ação desativará a Auto Análise.\r\n\r\nDeseja continuar?");
  EXPECT_EQ(std::count(w.amb.chamadas.begin(), w.amb.chamadas.end(), "DesligaAutoAnalise"), 0);
  mnuDesenhar_Click(w.j, Indice("Mover Ob&jetos Inteiros"));  // Yes
  EXPECT_TRUE(w.f.moverObjetosInteiros);
  EXPECT_FALSE(w.j.autoAnalise);
  // The window's own switch goes off with the answer, not a copy of it.
  EXPECT_EQ(std::count(w.amb.chamadas.begin(), w.amb.chamadas.end(), "DesligaAutoAnalise"), 1);
  // Options "000": the analysis draws no Fibonacci object, nothing asked.
  w.j.autoAnalise = true;
  w.j.configAnal = "0000";
  mnuTracarFibo_Click(w.j, 0);
  // Still the two questions from before: this third choice went straight through.
  EXPECT_EQ(w.amb.perguntas.size(), 2u);
  EXPECT_TRUE(w.f.tracarFibo);
}

// Clear all with the analysis on: options that draw Fibonacci objects ask to
// switch it off (Yes the default, No keeps everything); options "000" ask
// whether its objects go too (No the default), and clear either way.
TEST(ComandosDesenho, ApagarTudoComAnaliseAutomatica) {
  const struct {
    const char* config;
    std::vector<bool> respostas;  // the clear-all question, then the analysis'
    bool limpa, ligada;
  } casos[] = {
      {"A110TT", {true, false}, false, true},
      {"A110TT", {true, true}, true, false},
      {"A000TT", {true, false}, true, true},
      {"A000TT", {true, true}, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.config) + (c.respostas[1] ? " Sim" : " Não"));
    Janela w;
    w.Fibo(10, 20);
    w.j.autoAnalise = true;
    w.j.configAnal = c.config;
    w.amb.respostas = c.respostas;
    mnuDesenhar_Click(w.j, Indice("Apagar T&udo"));
    ASSERT_EQ(w.amb.perguntas.size(), 2u);
    // A110TT gives 110 and A000TT gives 000, which selects both the expected wording and the
    // expected default button.
    const bool semFibo = std::string(c.config).substr(1, 3) == "000";
    EXPECT_EQ(w.amb.perguntas[1], semFibo ? "Você deseja desativar também os objetos da Auto Análise?"
                                          : "Esta ação desativará a Auto Análise.\r\n\r\nDeseja continuar?");
    EXPECT_EQ(w.amb.padraoSim[1], !semFibo);
    EXPECT_EQ(w.j.autoAnalise, c.ligada);
    EXPECT_EQ(std::count(w.amb.chamadas.begin(), w.amb.chamadas.end(), "DesligaAutoAnalise"), c.ligada ? 0 : 1);
    // One stored object means a list of two with text in its last slot, so this is false while the
    // object survives. After the clearing the last slot is blank, whether the list kept its length
    // or shrank.
    EXPECT_EQ(ArmazemObjetos::Le("PETR4").fibo.size() <= 2 && ArmazemObjetos::Le("PETR4").fibo.back().empty(),
              c.limpa);
  }
}

TEST(ComandosDesenho, OpcoesGuardadasVoltamNoInicio) {
  Janela w;
  w.j.janela = 3;
  LeOpcoesDesenho(w.marcas, w.f, 3);  // as the chart starts: nothing stored yet
  EXPECT_TRUE(w.f.linhasInfinitas && w.f.linhasInfinitasOsc && w.marcas.mnuMVFibo);
  EXPECT_FALSE(w.f.linhasMagneticas);
  mnuDesenhar_Click(w.j, Indice("Ativar Linhas &Infinitas - Ativo"));
  mnuDesenhar_Click(w.j, Indice("Ativar Linhas Ma&gnéticas"));
  mnuMVFibo_Click(w.j);
  mnuProlongDir_Click(w.j);
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "Infinita"), "False");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "Mag"), "True");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "MVFibo"), "0");
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "mnuProlongDir-3-1"), "False");
  // New structures, so the values read below come from the store or the defaults and not from the
  // clicks above.
  MarcasDesenho lidas;
  FerramentaAtiva f;
  LeOpcoesDesenho(lidas, f, 3);
  EXPECT_FALSE(f.linhasInfinitas || lidas.mnuMVFibo || lidas.mnuProlongDir);
  EXPECT_TRUE(f.linhasMagneticas);
  EXPECT_TRUE(f.linhasInfinitasOsc);  // never stored: on
  mnuProlongDir_Click(w.j);
  // Switching the option on writes "off", which still reads as on. A reader that took other words
  // for false would turn it off at the next start.
  EXPECT_EQ(LeConfig(kAplicacao, "Pref", "mnuProlongDir-3-1"), "off");
  LeOpcoesDesenho(lidas, f, 3);
  EXPECT_TRUE(lidas.mnuProlongDir);  // only "False" is off
}

TEST(ComandosDesenho, ApagarUltimoGuardaNaHora) {
  Janela w;
  ListasObjetos antes = w.objetos;
  AcrescentaObjeto(w.objetos, ListaObjeto::Retas, "00DIÁ.1@02/01/24-10|2@03/01/24_11*1#0");
  AcrescentaObjeto(w.objetos, ListaObjeto::Texto, "00DIÁ.1@02/01/24|10|0|False|False|False|oi");
  SalvaObjetos(w.j, antes);
  mnuDesenhar_Click(w.j, Indice("&Apagar Último"));
  const ListasObjetos guardadas = ArmazemObjetos::Le("PETR4");
  // Slot 0 of the creation order names no object, so two entries mean one object left: the line,
  // as the text was newer.
  ASSERT_EQ(guardadas.ult.size(), 2u);
  EXPECT_EQ(guardadas.ult[1], "Linh0001");
  EXPECT_EQ(guardadas.retas.size(), 2u);
  EXPECT_TRUE(guardadas.texto.size() < 2 || guardadas.texto[1].empty());
}

TEST(ComandosDesenho, ApagarTudoPerguntaEApagaDepois) {
  Janela w;
  w.Fibo(20, 30);
  GravaConfig(kAplicacao, "AlarmePreco-Papel", "L1", "x");
  GravaConfig(kAplicacao, "AlarmePreco", "L1-Disparo", "1");
  GravaConfig(kAplicacao, "Média Móvel Simples 2", "Disparo", "1");
  w.f.espelhoCima = true;
  w.amb.respostas = {false};
  mnuDesenhar_Click(w.j, Indice("Apagar T&udo"));
  EXPECT_EQ(ArmazemObjetos::Le("PETR4").fibo.size(), 2u);  // No: nothing deleted
  EXPECT_TRUE(w.f.espelhoCima);
  mnuDesenhar_Click(w.j, Indice("Apagar T&udo"));
  // One question for each click; the second found the queue empty, was answered Yes, and so the
  // objects went.
  EXPECT_EQ(w.amb.perguntas.size(), 2u);
  EXPECT_EQ(LeConfig(kAplicacao, "Objetos-Fibo", "PETR4-"), "");
  EXPECT_TRUE(w.objetos.fibo.size() < 2 || w.objetos.fibo[1].empty());
  EXPECT_FALSE(w.f.espelhoCima);
  EXPECT_EQ(LeConfig(kAplicacao, "AlarmePreco", "L1-Disparo"), "");
  EXPECT_EQ(LeConfig(kAplicacao, "Média Móvel Simples 2", "Disparo"), "");
}

TEST(ComandosDesenho, EspelhosPorDirecaoEAjusteDaEscala) {
  Janela w;
  w.Fibo(20, 30);
  // The object spans 20 to 30, so its upward mirror ends at 30 + 10 = 40. The top moves 35, 40,
  // 45, and the check below wants more than 40, so one widening is not enough.
  mnuTracarFibo_Click(w.j, 2);  // "Espelho para &Cima" on an object drawn upwards
  EXPECT_EQ(w.Le(ListaObjeto::Fibo, 1).espelho, 'C');
  EXPECT_TRUE(w.f.espelhoCima);
  EXPECT_GT(w.amb.topo, 40);  // fitted to the mirrored top 40
  EXPECT_EQ(ArmazemObjetos::Le("PETR4").fibo[1].back(), 'C');  // stored at once
  mnuTracarFibo_Click(w.j, 3);  // "Baixo": the mark C becomes B
  EXPECT_EQ(w.Le(ListaObjeto::Fibo, 1).espelho, 'B');
  EXPECT_FALSE(w.f.espelhoCima);
  EXPECT_TRUE(w.f.espelhoBaixo);
  // The downward mirror ends at 20 - 10 = 10, and the base must pass that level, not stop on it.
  EXPECT_LT(w.amb.base, 10);
  mnuTracarFibo_Click(w.j, 3);  // again: switched off
  EXPECT_EQ(w.Le(ListaObjeto::Fibo, 1).espelho, 0);
  EXPECT_FALSE(w.f.espelhoBaixo);

  // Drawn downwards: "Cima" takes the mark B, whose levels lie above it.
  Janela d;
  d.Fibo(30, 20);
  mnuTracarFibo_Click(d.j, 2);
  EXPECT_EQ(d.Le(ListaObjeto::Fibo, 1).espelho, 'B');
  // The flag follows the mark that was written, not the direction the user clicked.
  EXPECT_TRUE(d.f.espelhoBaixo);
  // With no Fibonacci object the mirrors do nothing.
  Janela v;
  mnuTracarFibo_Click(v.j, 2);
  EXPECT_TRUE(v.amb.chamadas.empty());
}

TEST(ComandosDesenho, ProjecoesMovemOObjetoPelaSuaAltura) {
  Janela w;
  w.Fibo(20, 30);
  mnuTracarFibo_Click(w.j, 5);  // "&Projetar para Cima"
  RegistroObjeto r = w.Le(ListaObjeto::Fibo, 1);
  // The height, 30 - 20 = 10, is added to both prices, giving 30 and 40; the dates stay.
  EXPECT_DOUBLE_EQ(r.a.preco, 30);
  EXPECT_DOUBLE_EQ(r.b.preco, 40);
  EXPECT_EQ(r.a.data, "02/01/24");
  EXPECT_GT(w.amb.topo, 40);
  mnuTracarFibo_Click(w.j, 6);  // "Projetar para Bai&xo": the first side moves
  r = w.Le(ListaObjeto::Fibo, 1);
  EXPECT_DOUBLE_EQ(r.a.preco, 20);
  EXPECT_DOUBLE_EQ(r.b.preco, 30);
  EXPECT_EQ(ArmazemObjetos::Le("PETR4").fibo[1], w.objetos.fibo[1]);
}

TEST(ComandosDesenho, PercentuaisExtrasPorJanela) {
  Janela w;
  w.j.janela = 3;
  mnuTracarFibo_Click(w.j, 11);
  // The key starts with the window number, 3, so the choice is stored per window. The same click
  // also updates the window's marks.
  EXPECT_EQ(LeConfig(kAplicacao, "FiboPercs", "3-1"), "1");
  EXPECT_TRUE(w.marcas.percentuaisExtras);
  mnuTracarFibo_Click(w.j, 11);
  EXPECT_EQ(LeConfig(kAplicacao, "FiboPercs", "3-1"), "0");
  EXPECT_FALSE(w.marcas.percentuaisExtras);
  EXPECT_EQ(w.amb.chamadas, (std::vector<std::string>{"AplicaZoom", "AplicaZoom"}));
}

TEST(ComandosDesenho, LequeDeFibonacci) {
  struct Caso {
    double p1, p2;
    bool seis;
    std::vector<double> raios;
  };
  // Each ray ends at the first price plus a share of the signed height: 20 + 0.382 * 10 = 23.82
  // going up, 30 - 0.382 * 10 = 26.18 going down. That is why the falling case lists its prices
  // from high to low. With `seis` on, two more rays appear on either side, making seven.
  const Caso casos[] = {
      {20, 30, false, {23.82, 25, 26.18}},
      {20, 30, true, {21.46, 22.36, 23.82, 25, 26.18, 27.64, 28.54}},
      {30, 20, false, {26.18, 25, 23.82}},
  };
  for (const Caso& caso : casos) {
    Janela w;
    const int k = w.Fibo(caso.p1, caso.p2);
    mnuTracarFibo_Click(w.j, 2);  // a mirror mark does not enter the prices
    // Switched off first so that the check after the loop shows the fan turning it on.
    w.f.linhasInfinitas = false;
    ASSERT_EQ(FiboFan(w.j, k, 0, caso.seis), static_cast<int>(caso.raios.size()));
    for (size_t i = 0; i < caso.raios.size(); ++i) {
      const RegistroObjeto r = w.Le(ListaObjeto::Retas, static_cast<int>(i) + 1);
      EXPECT_NEAR(r.b.preco, caso.raios[i], 1e-9);
      EXPECT_DOUBLE_EQ(r.a.preco, caso.p1);
      EXPECT_EQ(r.b.data, "16/01/24");
    }
    EXPECT_TRUE(w.f.linhasInfinitas);
    EXPECT_EQ(w.objetos.ult.back(), "Linh" + ZerosEsquerda(static_cast<int>(caso.raios.size())));
    EXPECT_EQ(ArmazemObjetos::Le("PETR4").retas.size(), caso.raios.size() + 1);
  }
  // Stored settings: a hidden level gives no ray, a stored percentage moves one.
  Janela w;
  // INV hides the 50,0% level, leaving two rays. The value 500 counts in tenths of a percent:
  // 38,2% becomes 50,0%, so ray 1 ends at 20 + 0.5 * 10 = 25, and the thickness stored for 61,8%
  // shows on ray 2.
  GravaConfig(kAplicacao, "CorFibos-0", "Fibo   50,0%", "INV");
  GravaConfig(kAplicacao, "PercFibos-0", "Fibo   38,2%", "500");
  GravaConfig(kAplicacao, "EspessuraFibos-0", "Fibo   61,8%", "3");
  const int k = w.Fibo(20, 30);
  ASSERT_EQ(FiboFan(w.j, k, 0, false), 2);
  EXPECT_DOUBLE_EQ(w.Le(ListaObjeto::Retas, 1).b.preco, 25);
  EXPECT_EQ(w.Le(ListaObjeto::Retas, 2).espessura, 3);
  EXPECT_EQ(w.Le(ListaObjeto::Retas, 2).cor, 0xFF0000);  // "Azul"
  // No Fibonacci object: the message, nothing added.
  Janela v;
  // Index 0 never names an object, so no ray is drawn and the count is 0.
  EXPECT_EQ(FiboFan(v.j, 0, 0, false), 0);
  ASSERT_EQ(v.amb.mensagens.size(), 1u);
  EXPECT_EQ(v.amb.mensagens[0], "Montar Fibonacci Fan: É preciso traçar o Fibonacci antes de\r\nmontar o Fibonacci Fan.");
}

}  // namespace
}  // namespace qv
