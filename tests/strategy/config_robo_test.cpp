// The robot order settings: the name, quantity and end-hour rules, the
// window's opening from a chart's robot, and the OK and Aceitar sequences
// against a router stand-in: every stop leaves the chart's robot as it was.
#include "strategy/robo/config_robo.h"
#include "app/controle_inet.h"

#include <gtest/gtest.h>

#include <deque>

#include "common/md5.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "strategy/robo/roteador_do_programa.h"
#include "support/pasta_temporaria.h"
#include "peer_mensagens/peer_mensagens.h"

namespace qv {
namespace teste_config_robo {

// Records every box; questions get the queued answers, else Sim.
class Caixas : public Dialogos {
 public:
  // Boxes pile up in the order shown, and nothing in this class empties the list. Tests read
  // back() for the box that ended a sequence and index 0 for the first one, so a test that counts
  // boxes needs a new Caixas or a clear() beforehand.
  std::vector<std::pair<std::string, std::string>> vistas;  // text, title
  std::deque<RespostaMsg> respostas;
  // A box with only an OK button returns before the queue is looked at, so it never uses up an
  // answer meant for a question. Each question takes one answer from the front; once the queue is
  // empty the answer is Sim, which lets a sequence run on unless a test queues a No.
  RespostaMsg Mensagem(std::string_view texto, std::string_view titulo, BotoesMsg botoes, IconeMsg, int) override {
    vistas.emplace_back(std::string(texto), std::string(titulo));
    if (botoes == BotoesMsg::Ok) return RespostaMsg::Ok;
    if (respostas.empty()) return RespostaMsg::Sim;
    const RespostaMsg r = respostas.front();
    respostas.pop_front();
    return r;
  }
  std::optional<std::string> Entrada(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::string AbreArquivo(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::string SalvaArquivo(std::string_view, std::string_view, std::string_view, std::string_view) override {
    return {};
  }
  // Joins the titles with ";" so a test can look for a warning anywhere in the sequence, not just
  // in the last box.
  std::string Titulos() const {
    std::string t;
    for (const auto& v : vistas) t += v.second + ";";
    return t;
  }
};

// roda and aceita choose how the router behaves, while aberto and enviados record what was asked
// of it. Envia stores the text before answering, so a refused command is listed too; an empty
// enviados proves that sending was never reached.
class Roteador : public RoteadorRobo {
 public:
  bool roda = true, aceita = true;
  int aberto = 0;
  std::vector<std::string> enviados;
  bool Rodando() override { return roda; }
  void Abre() override { ++aberto; }
  bool Envia(const std::string& t) override {
    enviados.push_back(t);
    return aceita;
  }
};

// A simple robot ready for OK.
ControlesEConfig Pronto() {
  // These values pass every check of AplicaOK as they stand, so a test that changes one of them
  // knows what caused the stop. The adjustment of 5 is what later shows up in the robot as "M5".
  ControlesEConfig c;
  c.txtNome = "Robo1";
  c.txtQtde = "100";
  c.txtPontos = "5";
  c.txtPontosSaida = "3";
  c.txtHoraFim = "16:30";
  c.simples = true;
  c.fraZQOP = false;
  return c;
}

// NumJanela is part of the settings key: window 3 gives "Rbt3", the entry the tests read back
// under GrafAbertPapel.
ContextoEConfig Contexto() {
  ContextoEConfig x;
  x.NumJanela = 3;
  x.TokenSessao = "tok";
  x.Log_Codigo = "7";
  x.simbolo = "PETR4";
  return x;
}

// Each value differs from what Pronto() would write (velho against Robo1, 7 against 100, M1
// against M5, 15:00 against 16:30), so even a partial write to the robot shows.
RoboConfigJanela Antigo() {
  RoboConfigJanela r;
  r.RbtNome = "velho";
  r.v.RbtQtde = "7";
  r.v.RbtPreco = "M1";
  r.v.RbtHoraFim = "15:00";
  return r;
}

TEST(ConfigRobo, RegraDoNome) {
  // Accents are dropped and other unaccepted characters become one hyphen each, without merging:
  // the blank and the "#" in "Meu robô #1" give "--". Outer blanks go first, so a blank name ends
  // up empty instead of as hyphens. The 25 letters are cut to 20.
  const std::pair<const char*, const char*> casos[] = {{"Meu robô #1", "Meu-robo--1"},
                                                      {"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
                                                      {"   ", ""},
                                                      {"  a_b-c  ", "a_b-c"},
                                                      {"ação", "acao"}};
  for (auto [de, para] : casos) EXPECT_EQ(RegraNome(de), para) << de;
}

TEST(ConfigRobo, HoraFimETimers) {
  // A one-digit hour is padded, and 24:00 counts as a valid end hour. Text without a colon, or
  // with letters around it, gives no value at all instead of a default.
  const std::pair<const char*, const char*> casos[] = {{"9:30", "09:30"}, {"16:30", "16:30"}, {"24:00", "24:00"},
                                                      {"930", nullptr},   {"", nullptr},       {"ab:cd", nullptr}};
  for (auto [de, para] : casos) {
    const std::optional<std::string> h = RegraHoraFim(de);
    EXPECT_EQ(h.has_value(), para != nullptr) << de;
    // EXPECT does not leave the test on failure, so both sides are checked again before the
    // optional is dereferenced.
    if (h && para) {
      EXPECT_EQ(*h, para);
    }
  }
  EXPECT_EQ(ItemTimer(0), "Nenhum");
  EXPECT_EQ(ItemTimer(1), "1 Min");
  EXPECT_EQ(ItemTimer(120), "120 Min");
  // The reply is read with a decimal comma and rounded to a whole number, so " 42,6 " gives 43. A
  // reply that is no usable number falls back to 50; 1e400 belongs there because it is beyond the
  // range of a double.
  const std::pair<const char*, const char*> maximos[] = {{"30", "30"}, {" 42,6 ", "43"}, {"", "50"},
                                                        {"<html>", "50"}, {"1e400", "50"}};
  for (auto [resposta, m] : maximos) EXPECT_EQ(AjusteMaximoDaResposta(resposta), m) << resposta;
}

TEST(ConfigRobo, QuantidadeEParadas) {
  teste::PastaTemporaria pasta;
  struct Caso {
    const char* qtde;
    const char* gravada;  // nullptr: the sequence stops
    const char* titulo;
  };
  // Halves round to the even neighbour: 2,5 gives 2 but 3,5 gives 4. The limit is applied after
  // rounding, so 0,4 becomes 0 and is refused as a wrong quantity, while "abc" is reported as a
  // missing one.
  const Caso casos[] = {{"2,5", "2", nullptr},
                        {"3,5", "4", nullptr},
                        {"0,4", nullptr, "Erro na Quantidade"},
                        {"abc", nullptr, "Falta Quantidade"}};
  for (const Caso& k : casos) {
    ControlesEConfig c = Pronto();
    c.txtQtde = k.qtde;
    RoboConfigJanela r = Antigo();
    Caixas d;
    Roteador rot;
    const bool ok = AplicaOK(c, r, Contexto(), d, rot);
    EXPECT_EQ(ok, k.gravada != nullptr) << k.qtde;
    if (k.gravada) {
      EXPECT_EQ(r.v.RbtQtde, k.gravada);
      EXPECT_EQ(r.RbtNome, "Robo1");
      // With the chart's own symbol this field holds the same code as the price. It holds a ticker
      // only when another symbol was chosen, as in the MGLU3 case further down.
      EXPECT_EQ(r.v.RbtPapel, "M5");
      EXPECT_EQ(r.v.RbtPreco, "M5");
      EXPECT_EQ(r.v.RbtHoraFim, "16:30");
      EXPECT_EQ(rot.enviados.size(), 1u);
    } else {
      EXPECT_EQ(d.vistas.back().second, k.titulo) << k.qtde;
      EXPECT_EQ(c.foco, "txtQtde");
      EXPECT_EQ(r.RbtNome, "velho") << "nothing written before every check passed";
      EXPECT_EQ(r.v.RbtQtde, "7");
      EXPECT_TRUE(rot.enviados.empty());
    }
  }
}

TEST(ConfigRobo, CadaParadaDeixaORobo) {
  teste::PastaTemporaria pasta;
  struct Caso {
    const char* nome;
    // Receives the objects that AplicaOK is about to use, already in a state that would succeed,
    // and spoils just what the case is about.
    std::function<void(ControlesEConfig&, ContextoEConfig&, Roteador&, Caixas&)> prepara;
    const char* titulo;  // the last box shown
  };
  const Caso casos[] = {
      {"roteador parado", [](auto&, auto&, Roteador& r, auto&) { r.roda = false; }, "Informação"},
      {"nome vazio", [](ControlesEConfig& c, auto&, auto&, auto&) { c.txtNome = "  "; }, "Falta Nome"},
      {"ativo vazio",
       [](ControlesEConfig& c, auto&, auto&, auto&) {
         // The symbol box counts only once "another symbol" is chosen. Pronto() leaves the box
         // alone and still passes, so without this click the blank text would not stop the
         // sequence.
         optAtivo_Click(c, true);
         c.txtAtivo = " ";
       },
       "Falta Ativo"},
      {"ativo com símbolo",
       [](ControlesEConfig& c, auto&, auto&, auto&) {
         optAtivo_Click(c, true);
         c.txtAtivo = "PETR4;rm";
       },
       "Erro no Ativo"},
      {"ajuste", [](ControlesEConfig& c, auto&, auto&, auto&) { c.txtPontos = "x"; }, "Falta Valor Absoluto do Preço"},
      {"saída", [](ControlesEConfig& c, auto&, auto&, auto&) { c.txtPontosSaida = "y"; },
       "Falta Valor Absoluto do Preço de Saída"},
      {"pré-envio com SAR",
       [](ControlesEConfig& c, ContextoEConfig& x, auto&, auto&) {
         // Day-trade and both stop flags are on here, so opStop = 2 is what blocks the early send;
         // the same flags with opStop = 0 are accepted in the next test. The following case keeps
         // the stops but leaves day-trade off.
         c.txtPontosSaida = "pre-envio";
         x.booStop = x.booStopG = x.booDayTrade = true;
         x.opStop = 2;
       },
       "Advertência"},
      {"pré-envio sem day-trade",
       [](ControlesEConfig& c, ContextoEConfig& x, auto&, auto&) {
         c.txtPontosSaida = "Pré-Envio";
         x.booStop = x.booStopG = true;
       },
       "Advertência"},
      {"hora 930", [](ControlesEConfig& c, auto&, auto&, auto&) { c.txtHoraFim = "930"; }, "Falta Horário Limite"},
      {"hora vazia", [](ControlesEConfig& c, auto&, auto&, auto&) { c.txtHoraFim = ""; }, "Falta Horário Limite"},
      {"conferência desligada",
       [](ControlesEConfig& c, auto&, auto&, Caixas& d) {
         // With the box unticked AplicaOK asks for confirmation, and the queued No ends the
         // sequence there. The title checked below shows that it was this question that took the
         // answer.
         c.chkDesativa = false;
         d.respostas = {RespostaMsg::Nao};
       },
       "Desativação do Robô - se necessário"},
      {"roteador não responde", [](auto&, auto&, Roteador& r, auto&) { r.aceita = false; }, nullptr},
      {"roteador preto",
       [](auto&, auto&, auto&, Caixas& d) { d.respostas = {RespostaMsg::Nao}; }, "Falta Login Corretora"},
  };
  for (const Caso& k : casos) {
    ControlesEConfig c = Pronto();
    ContextoEConfig x = Contexto();
    Roteador rot;
    Caixas d;
    k.prepara(c, x, rot, d);
    RoboConfigJanela r = Antigo();
    EXPECT_FALSE(AplicaOK(c, r, x, d, rot)) << k.nome;
    // A null title only skips the check of the last box; the checks that the robot is untouched
    // still run.
    if (k.titulo) {
      ASSERT_FALSE(d.vistas.empty()) << k.nome;
      EXPECT_EQ(d.vistas.back().second, k.titulo) << k.nome;
    }
    EXPECT_EQ(r.RbtNome, "velho") << k.nome;
    EXPECT_EQ(r.v, Antigo().v) << k.nome;
    // The settings store must be untouched as well as the robot. The folder is shared by the whole
    // loop, so an entry written by one case would also fail the ones after it.
    EXPECT_EQ(LeConfig(kAplicacao, "GrafAbertPapel", "Rbt3"), "") << k.nome;
  }
  // The stops that rewrite their box.
  ControlesEConfig c = Pronto();
  ContextoEConfig x = Contexto();
  c.txtPontosSaida = "pré-envio";
  x.booStop = x.booStopG = x.booDayTrade = true;
  x.opStop = 2;
  Roteador rot;
  Caixas d;
  RoboConfigJanela r = Antigo();
  AplicaOK(c, r, x, d, rot);
  // A stop may correct the window's own box even though it leaves the robot alone: the refused
  // early send is replaced by a zero adjustment.
  EXPECT_EQ(c.txtPontosSaida, "0");
  EXPECT_EQ(d.vistas.back().first,
            "O Stop Gain precisa estar ligado para usar o Pré-Envio,\r\najuste alterado para 0 (zero).");
  Roteador parado;
  parado.roda = false;
  // The same controls are used again, this time with the router not running. AplicaOK asks for it
  // to be opened and still stops, so the user has to press OK again.
  AplicaOK(c, r, x, d, parado);
  EXPECT_EQ(parado.aberto, 1);
  EXPECT_EQ(d.vistas.back().first, "O roteador de ordens será aberto agora");
}

TEST(ConfigRobo, PreEnvioOutroAtivoELimiteDoProdutoDeSinal) {
  teste::PastaTemporaria pasta;
  {
    ControlesEConfig c = Pronto();
    c.txtPontosSaida = "pre-envio";
    ContextoEConfig x = Contexto();
    x.booStop = x.booStopG = x.booDayTrade = true;
    // This is the accepted combination: both stop flags, day-trade and opStop 0. The unaccented
    // "pre-envio" is rewritten to "Pré-Envio" in the box and in the robot, and the arrows come out
    // switched on.
    x.opStop = 0;
    RoboConfigJanela r;
    Caixas d;
    Roteador rot;
    ASSERT_TRUE(AplicaOK(c, r, x, d, rot));
    EXPECT_EQ(c.txtPontosSaida, "Pré-Envio");
    EXPECT_EQ(r.v.RbtPontosSaida, "Pré-Envio");
    EXPECT_TRUE(r.v.UsarFlecha);
  }
  {
    ControlesEConfig c = Pronto();
    optAtivo_Click(c, true);
    // The trailing blank and the lower case are cleaned before storing, so the robot and the
    // settings entry both get "MGLU3".
    c.txtAtivo = "mglu3 ";
    RoboConfigJanela r;
    Caixas d;
    Roteador rot;
    ASSERT_TRUE(AplicaOK(c, r, Contexto(), d, rot));
    EXPECT_EQ(r.v.RbtPapel, "MGLU3");
    EXPECT_EQ(LeConfig(kAplicacao, "GrafAbertPapel", "Rbt3"), "MGLU3");
    // Reopened: another symbol, both price choices off.
    const ControlesEConfig aberto = CarregaEConfig(r, false, d);
    EXPECT_TRUE(aberto.outroAtivo);
    EXPECT_EQ(aberto.txtAtivo, "MGLU3");
    EXPECT_FALSE(aberto.precosHabilitados);
  }
  // For the signal product the adjustment is capped at 50: 80 is stored as "M50" with a warning,
  // while 30 passes unchanged as "M30" and without one.
  for (auto [ajuste, final] : {std::pair{"80", "50"}, std::pair{"30", "30"}}) {
    ControlesEConfig c = Pronto();
    c.txtPontos = ajuste;
    ContextoEConfig x = Contexto();
    x.produtoSinal = true;
    RoboConfigJanela r;
    Caixas d;
    Roteador rot;
    ASSERT_TRUE(AplicaOK(c, r, x, d, rot));
    EXPECT_EQ(r.v.RbtPreco, std::string("M") + final);
    EXPECT_TRUE(r.v.UsarFlecha);
    const bool avisou = d.Titulos().find("Ajuste Máximo - Varelux") != std::string::npos;
    EXPECT_EQ(avisou, std::string(ajuste) == "80");
    if (avisou) {
      EXPECT_EQ(d.vistas[0].first, "O Ajuste máximo para o Varelux é de +50 pontos.\r\n\r\nO seu Ajuste foi alterado "
                                   "para +50.");
    }
  }
}

TEST(ConfigRobo, PrecoExatoNaoMexeNosTimers) {
  teste::PastaTemporaria pasta;
  ControlesEConfig c = Pronto();
  optPreco_Click(c, true);
  c.cboTimerE = 120;
  cboTimerE_Click(c);
  RoboConfigJanela r = Antigo();
  // Leftover exit-timer values that the exact price must not touch. The entry timer behaves
  // differently: the 120 chosen above is stored as 0.
  r.v.RbtTimer = 5;
  r.v.RbtTimerAjuste = "2";
  Caixas d;
  Roteador rot;
  ASSERT_TRUE(AplicaOK(c, r, Contexto(), d, rot));
  EXPECT_EQ(r.v.RbtPreco, "Exato");
  EXPECT_EQ(r.v.RbtPapel, "M0");
  EXPECT_EQ(r.v.RbtTimerE, 0);
  EXPECT_EQ(r.v.RbtTimer, 5);
  EXPECT_EQ(r.v.RbtTimerAjuste, "2");
  // The entry timer of 120 minutes with the adjusted price.
  c = Pronto();
  c.cboTimerE = 120;
  cboTimerE_Click(c);
  c.cboTimer = 0;
  cboTimer_Click(c);
  // The robot still holds 5 and "2" from the first run, so the zeros expected below can only come
  // from this call.
  ASSERT_TRUE(AplicaOK(c, r, Contexto(), d, rot));
  EXPECT_EQ(r.v.RbtTimerE, 120);
  EXPECT_EQ(r.v.RbtTimerAjusteE, "0");
  EXPECT_EQ(r.v.RbtTimer, 0);
  EXPECT_EQ(r.v.RbtTimerAjuste, "0");
  EXPECT_EQ(r.v.RbtTimerLimite, "");
}

TEST(ConfigRobo, AberturaDaJanela) {
  Caixas d;
  // A fresh robot: the operation choice over the settings, quantity "0".
  ControlesEConfig c = CarregaEConfig(RoboConfigJanela{}, false, d);
  EXPECT_TRUE(c.fraZQOP);
  EXPECT_FALSE(c.simples);
  EXPECT_EQ(c.txtQtde, "0");
  EXPECT_EQ(c.cboTimer, 3);
  EXPECT_TRUE(c.timerHabilitado);
  EXPECT_FALSE(c.timerEHabilitado);
  EXPECT_TRUE(d.vistas.empty());

  RoboConfigJanela r;
  r.RbtNome = "R";
  r.v.RbtQtde = "10";
  r.v.RbtHoraFim = "9:30";
  r.v.RbtPreco = "Exato";
  r.v.RbtAjusteSaida = true;
  r.v.RbtTimer = 5;
  c = CarregaEConfig(r, false, d);
  // The stored "9:30" is not padded to "09:30" as RegraHoraFim would do; the window opens with
  // 16:30 instead.
  EXPECT_EQ(c.txtHoraFim, "16:30");
  EXPECT_TRUE(c.precoExato);
  EXPECT_EQ(c.txtPontos, "0");
  EXPECT_FALSE(c.txtPontosHabilitado);
  EXPECT_FALSE(c.txtPontosSaidaHabilitado);
  EXPECT_TRUE(c.ajudaPrecoExato);
  EXPECT_FALSE(c.fraZQOP);
  EXPECT_EQ(c.cboTimer, 5);
  // Semi-automatic with an exit timer: the warning once.
  ASSERT_EQ(d.vistas.size(), 1u);
  EXPECT_EQ(d.vistas[0].first, "ATENÇÃO: Os Timers não possuem efeito no modo Semi-Automático.");
  // The signal product: the arrows ticked and locked.
  c = CarregaEConfig(r, true, d);
  EXPECT_TRUE(c.chkUsarFlecha);
  EXPECT_FALSE(c.chkUsarFlechaHabilitado);
}

TEST(ConfigRobo, ReacoesDaJanela) {
  Caixas d;
  ControlesEConfig c = Pronto();
  // "SIM" refused at the first question: back to "NÃO" with the warning.
  d.respostas = {RespostaMsg::Nao};
  EXPECT_FALSE(optRobotSim_Click(c, d));
  EXPECT_FALSE(c.automatico);
  EXPECT_EQ(d.vistas.back().second, "Advertência");
  // A limit of 0: the error, the box emptied, then the information.
  c.txtLimiteTimer = "0";
  // Emptied so that the count of two below covers only the boxes of txtLimite_LostFocus.
  d.vistas.clear();
  txtLimite_LostFocus(c, true, d);
  EXPECT_EQ(c.txtLimiteTimer, "");
  ASSERT_EQ(d.vistas.size(), 2u);
  EXPECT_EQ(d.vistas[0].second, "Erro");
  EXPECT_EQ(d.vistas[1].second, "Informação Importante - Timer Saída");
  // Unticking the failed-send check and answering No ticks it again.
  c.chkDesativa = false;
  d.respostas = {RespostaMsg::Nao};
  chkDesativa_Click(c, d);
  EXPECT_TRUE(c.chkDesativa);
}

TEST(ConfigRobo, FecharELigacaoAvancada) {
  teste::PastaTemporaria pasta;
  Caixas d;
  ControlesEConfig c = Pronto();
  RoboConfigJanela r = Antigo();
  bool solta = false;
  EXPECT_FALSE(PodeFechar(c, false, r, solta, d));
  EXPECT_EQ(d.vistas.back().first, "Para sair desta tela apague o nome da estratégia.");
  // An empty name is what allows closing. PodeFechar then sets solta and clears the robot's name
  // and quantity, so closing this way discards the old strategy.
  c.txtNome.clear();
  EXPECT_TRUE(PodeFechar(c, false, r, solta, d));
  EXPECT_TRUE(solta);
  EXPECT_EQ(r.RbtNome, "");
  EXPECT_EQ(r.v.RbtQtde, "");

  // Aceitar with the advanced operation: the screen's records.
  for (int janela : {80, 81}) {
    // Both windows write the same records except for Chave: window 81 stores its plain number,
    // window 80 an MD5 built from its number and the session token.
    ControlesEConfig a = Pronto();
    a.simples = false;
    RoboConfigJanela rr;
    ContextoEConfig x = Contexto();
    x.NumJanela = janela;
    x.CV = 1;
    Roteador rot;
    ASSERT_TRUE(AplicaAceitar(a, rr, x, d, rot));
    EXPECT_TRUE(rr.RbtZQOP && rr.RbtOK);
    // The 100 from Pronto() does not reach the robot in the advanced operation.
    EXPECT_EQ(rr.v.RbtQtde, "0");
    const std::string n = std::to_string(janela);
    EXPECT_EQ(LeConfig("ZQOP-Robot", n, "Status"), "1");
    EXPECT_EQ(LeConfig("ZQOP-Robot", n, "Bloq"), "1");
    EXPECT_EQ(LeConfig("ZQOP-Robot", n, "Sentido"), "V");
    EXPECT_EQ(LeConfig("ZQOP-Robot", n, "Papel"), "PETR4");
    const std::string chave = LeConfig("ZQOP-Robot", n, "Chave");
    if (janela == 81)
      EXPECT_EQ(chave, "81");
    else
      EXPECT_EQ(chave, CalculaMD5("80-tok" + std::string("zq")));
  }
  // "Operação Simples (Gráf)" chosen: the settings uncovered, nothing else.
  ControlesEConfig s = CarregaEConfig(RoboConfigJanela{}, false, d);
  s.simples = true;
  RoboConfigJanela vazio;
  Roteador rot;
  // False here means that nothing was applied, not that a check failed: this Aceitar only uncovers
  // the simple settings and sends no command.
  EXPECT_FALSE(AplicaAceitar(s, vazio, Contexto(), d, rot));
  EXPECT_FALSE(s.fraZQOP);
  EXPECT_TRUE(rot.enviados.empty());
  EXPECT_EQ(s.cboTimer, 3);
  EXPECT_TRUE(s.timerHabilitado);
}

TEST(ConfigRobo, ComandoChegaAoRoteadorByteAByte) {
  teste::PastaTemporaria pasta;
  teste::PeerMensagensTeste roteador("BorvelRZQ");
  ASSERT_TRUE(roteador.Aberto());
  Caixas d;
  struct SemGrafico : GraficoConsultado {
    bool PainelVisivel(int) override { return false; }
    std::string SimboloGrafico() override { return "PETR4"; }
  } janela1;
  ControleInet inet;
  RoteadorDoPrograma r(d, inet, janela1);
  const std::string comando = ComandoLigacao("7", "tok");
  ASSERT_TRUE(r.Envia(comando));
  // Delivery is waited for, up to 5 seconds. It has to be an ASSERT, because the next line reads
  // element 0 of the received list.
  ASSERT_TRUE(roteador.Espera(1, 5000));
  const MensagemRecebida m = roteador.Recebidas()[0];
  EXPECT_EQ(m.codigo, 3u);
  EXPECT_TRUE(m.terminaEmNul);
  EXPECT_EQ(m.bytes, "X " + CalculaMD5("7" + std::string("QVXRZ") + "tok") + " X@.;.;.;.;.;@");
  EXPECT_TRUE(d.vistas.empty());
}

}  // namespace teste_config_robo
}  // namespace qv

#include "common/sessao.h"
#include "data/pega_url.h"
#include "servidor_web/servidor_web_teste.h"
#include "support/busca_minima.h"

namespace qv {
namespace teste_ajuste_maximo {

TEST(ConfigRobo, AjusteMaximoDoServidorSubstituto) {
  teste::ServidorWebTeste servidor;
  SessaoAtual() = Sessao{};
  SessaoAtual().ModoInternet[0] = 2;
  // Both limits lie well under the 4000 ms delay of the slow reply, so that case ends in a timeout
  // and not in a late "30".
  DefineTemposPegaURL({500, 1500});
  auto r = [](std::string corpo) {
    teste::RespostaRoteiro x;
    x.corpo = std::move(corpo);
    return x;
  };
  teste::RespostaRoteiro demorada = r("30");
  demorada.atrasoMs = 4000;
  teste::RespostaRoteiro cortada = r("30000");
  // Cutting after two bytes leaves "30", which reads as a perfectly good number. The expected 50
  // proves that a truncated page is rejected as a whole instead of being parsed.
  cortada.cortaAposBytes = 2;
  const std::pair<teste::RespostaRoteiro, const char*> casos[] = {
      {demorada, "50"}, {cortada, "50"}, {r("abc"), "50"}, {r(""), "50"}, {r("12,6"), "13"}, {r("30"), "30"}};
  for (const auto& [resposta, esperado] : casos) {
    // Each case on a program folder of its own; the failing ones first, as
    // a page read well is kept for the session.
    teste::PastaTemporaria pasta;
    // Written after the temporary folder exists and again for each case, since each folder starts
    // without the server's address.
    GravaConfig(kAplicacao, "Servidores", "SiteServicoPadrao", servidor.Base());
    servidor.Responde("/vxa.asp", resposta);
    EXPECT_EQ(AjusteMaximoDoServidor(teste::BuscaDaMaquina()), esperado) << resposta.corpo << " " << resposta.atrasoMs;
    servidor.LiberaAtrasos();
  }
  // The time limits and the session are shared by the whole process, so they are put back for the
  // tests that follow.
  DefineTemposPegaURL({});
  SessaoAtual() = Sessao{};
}

}  // namespace teste_ajuste_maximo
}  // namespace qv

#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "platform/mensagens.h"

namespace qv {
namespace teste_roteador_recusa {

// A router window that takes the connection and closes it unanswered.
class RoteadorQueRecusa {
 public:
  // A leftover socket file would make bind fail, hence the unlink first. Success goes into ok_
  // because ASSERT cannot be used in a constructor; the test checks it. If the setup fails, accept
  // fails too and the thread ends by itself.
  RoteadorQueRecusa() {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const std::string caminho = CaminhoSocketJanela("BorvelRZQ");
    ::unlink(caminho.c_str());
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", caminho.c_str());
    ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 4) == 0;
    fio_ = std::thread([this] {
      for (;;) {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        ::close(c);
      }
    });
  }
  // The order matters: shutdown wakes the thread blocked in accept, which close alone does not
  // guarantee, and the failed accept ends its loop. The join must come before fio_ is destroyed,
  // as destroying a running std::thread terminates the program.
  ~RoteadorQueRecusa() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    fio_.join();
  }
  bool ok_ = false;

 private:
  int fd_ = -1;
  std::thread fio_;
};

TEST(ConfigRobo, RoteadorQueRecusaNaoAplicaNada) {
  teste::PastaTemporaria pasta;
  RoteadorQueRecusa recusa;
  ASSERT_TRUE(recusa.ok_);
  // The window must be found, so that what is tested is a refused delivery and not a missing
  // router.
  ASSERT_TRUE(JanelaExiste("BorvelRZQ"));
  struct SemGrafico : GraficoConsultado {
    bool PainelVisivel(int) override { return false; }
    std::string SimboloGrafico() override { return "PETR4"; }
  } janela1;
  teste_config_robo::Caixas d;
  // Only the running check is replaced. Envia stays the program's own, so the refusal travels
  // through the real socket code before AplicaOK has to leave the robot alone.
  struct RoteadorLigado : RoteadorDoPrograma {
    using RoteadorDoPrograma::RoteadorDoPrograma;
    bool Rodando() override { return true; }
  };
  ControleInet inet;
  RoteadorLigado rot(d, inet, janela1);
  ControlesEConfig c = teste_config_robo::Pronto();
  RoboConfigJanela r = teste_config_robo::Antigo();
  EXPECT_FALSE(AplicaOK(c, r, teste_config_robo::Contexto(), d, rot));
  ASSERT_FALSE(d.vistas.empty());
  EXPECT_EQ(d.vistas.back().second, "Falha no Roteador");
  EXPECT_EQ(r.RbtNome, "velho");
  EXPECT_EQ(r.v, teste_config_robo::Antigo().v);
}

}  // namespace teste_roteador_recusa
}  // namespace qv
