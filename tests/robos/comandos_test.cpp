// The command labels replayed: a robot's "SAIR" and "FORÇAR", the exits of
// a group, a contract and a variant, the offers a pass carries up to them,
// and the sell orders waiting for their cancellation.
#include <gtest/gtest.h>

#include "dia_vx.h"
#include "robos/comandos_vx.h"
#include "robos/roteador_vx.h"

namespace qv::teste {
namespace {

struct DiaComandos : DiaVX {
  DiaComandos() { Liga(); }
};

// Robot 3 (WIN, 2 contracts, VX2) sold at 125400 and "Ativo".
void PosicionaRobo(DiaVX& d, int i = 3, const std::string& papel = "WIN", const std::string& nome = "VX2N16A0G500",
               const std::string& grupo = "-") {
  d.Robo(i, papel, "2", nome, "0", grupo);
  d.Sinal("Z26#" + DiaVX::Item(2, 'V', "125400", "20261215", "0935"));
  d.Tique(2);
}

std::string A(const std::string& nro, const std::string& preco, const std::string& qtde, const std::string& st) {
  return std::string("A ") + kDigestTesteVX + " A\r\nNro: " + nro + "\r\nPreço: " + preco + "\r\nQtde: " + qtde +
         "\r\nStatus: " + st + "  ";
}
const std::string kG = std::string("G ") + kDigestTesteVX + " G";

bool TemArquivoDoDia(const std::vector<ArquivoVX>& a, const std::string& comeco) {
  for (const ArquivoVX& x : a)
    if (x.caminho.find("/Ordens/Robo/20261215/" + comeco) != std::string::npos) return true;
  return false;
}

TEST(ComandosVX, SairDeUmRoboPosicionadoVaiAoEnvioComACotacao) {
  DiaComandos d;
  PosicionaRobo(d);
  ASSERT_EQ(d.R(3).lStatus, "Ativo");
  ASSERT_EQ(d.R(3).lCyborg, "SAIR");
  SaidasRobosVX s;
  ClicaRoboVX(d.e, d.c, 3, s);
  EXPECT_EQ(d.R(3).lStatus, "Envio.C");
  EXPECT_EQ(d.R(3).PrecoSaida, d.e.win.cotacao);
  EXPECT_EQ(d.R(3).lCyborg, "...");
  // The engine's next pass sends the buy: nothing goes to the router here.
  EXPECT_TRUE(s.comandos.empty());
  ASSERT_EQ(s.arquivos.size(), 1u);
  EXPECT_TRUE(TemArquivoDoDia(s.arquivos, "Executado botão SAIR no Robô 3 - VX2N16A0G500 - Varelux . 15-12-2026 "));
  EXPECT_TRUE(s.arquivos[0].texto.starts_with("Executado botão SAIR no Robô 3 - VX2N16A0G500 - Varelux\r\n\r\n"));
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ComandosVX, SairLevaACompraNoPassoSeguinteAteFora) {
  // Sold 2 at 125400, SAIR with WIN at 125350: the next pass records the buy
  // at the quote (12535000) for the 2 executed; the router fills it there
  // and the robot closes with 2 x 50 x 0.2 = R$ 20.
  DiaComandos d;
  PosicionaRobo(d);
  d.Cotacoes(125350, 125350);
  d.Tique();
  SaidasRobosVX s;
  ClicaRoboVX(d.e, d.c, 3, s);
  ASSERT_EQ(d.R(3).lStatus, "Envio.C");
  d.Tique();
  ASSERT_EQ(d.ordens.size(), 2u);
  EXPECT_TRUE(d.ordens[1].compra);
  EXPECT_EQ(d.ordens[1].precoCentavos, "12535000");
  EXPECT_EQ(d.ordens[1].qtde, "2");
  d.Tique(3);
  EXPECT_EQ(d.R(3).lStatus, "Fora");
  EXPECT_EQ(d.R(3).lFinanc, "R$ 20");
  EXPECT_EQ(d.e.lblFinGlobal, "R$ +20");
  d.Tique(5);
  EXPECT_EQ(d.ordens.size(), 2u) << "one exit a day";
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ComandosVX, ZeragemRemotaSaiDosDoisContratosSoComSaidas) {
  // Robot 3 WIN and robot 4 IND in position, robot 5 waiting for VX3: the
  // zeroing sends both positions into their exits, in the next pass their
  // buys go out; VX3's later sell sends nothing.
  DiaComandos d;
  d.Robo(4, "IND", "5", "VX2N16A0G500");
  d.Robo(5, "WIN", "1", "VX3N16A0G500");
  PosicionaRobo(d);
  ASSERT_EQ(d.e.ind.Cyborg, "SAIR");
  d.Monitor("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nZeraVX");
  EXPECT_EQ(d.R(3).lStatus, "Envio.C");
  EXPECT_EQ(d.R(4).lStatus, "Envio.C");
  EXPECT_EQ(d.R(4).PrecoSaida, d.e.ind.cotacao);
  int logs = 0;
  for (const ArquivoVX& a : d.arquivos)
    if (a.caminho.find("/Saída de ") != std::string::npos) {
      ++logs;
      EXPECT_NE(a.texto.find("Zera via Web: Verdadeiro\r\n\r\n"), std::string::npos);
    }
  EXPECT_EQ(logs, 2);
  d.Sinal("Z26#" + DiaVX::Item(2, 'V', "125400", "20261215", "0935") + "#" +
          DiaVX::Item(3, 'V', "125400", "20261215", "0940"));
  d.Tique(5);
  ASSERT_EQ(d.ordens.size(), 4u);
  EXPECT_TRUE(d.ordens[2].compra && d.ordens[3].compra);
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ComandosVX, CadaLegendaFazSoOQueDiz) {
  // Quote WIN 125400. The buy moves 15 points above it (125415 -> 12541500),
  // with the quantity the sell executed; the sell 15 below (125385), with
  // the configured quantity. Each order change is followed by "G".
  struct Caso {
    std::string status, legenda;
    std::string statusDepois;
    std::vector<std::string> comandos;
    size_t logs;
  };
  const Caso casos[] = {
      {"Gain.C", "SAIR", "Book.C", {A("2001", "12541500", "2", "0"), kG}, 1},
      {"Book.C", "FORÇAR", "Book.C", {A("2001", "12541500", "2", "0"), kG}, 1},
      {"Book.V", "FORÇAR", "Book.V", {A("1001", "12538500", "2", "1"), kG}, 1},
      {"Ativo", "FORÇAR", "Ativo", {}, 1},   // neither book state: the log only
      {"Book.V", "OUTRA", "Book.V", {}, 1},  // an unknown caption: the log only
      {"Book.V", "...", "Book.V", {}, 0},    // nothing offered: not even a log
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.status + " / " + k.legenda);
    DiaComandos d;
    PosicionaRobo(d);
    LinhaRoboVX& r = d.e.robos[3];
    r.lStatus = k.status;
    r.lCyborg = k.legenda;
    r.venda.status = "x";  // not a number: the change says "Status: 1  "
    r.compra.num = "2001";
    d.config.Grava("GetExecStatus", "2001", "Status", "0");
    d.config.Grava("GetExecQt", "2001", "0", "0");
    d.config.Grava("RoboGrafico", "TimerBloq", ChaveOrdemVX(3, false, "VX2N16A0G500", d.e.DataHoje), "1");
    d.config.Grava("GetExecStatus", "1001", "Status", "x");
    SaidasRobosVX s;
    ClicaRoboVX(d.e, d.c, 3, s);
    EXPECT_EQ(r.lStatus, k.statusDepois);
    std::vector<std::string> textos;
    for (const ComandoRoteadorVX& c : s.comandos) textos.push_back(c.texto);
    EXPECT_EQ(textos, k.comandos);
    EXPECT_EQ(s.arquivos.size(), k.logs);
    if (!k.comandos.empty()) {
      EXPECT_EQ(r.lCyborg, "...");
    }
    const bool liberada = k.status == "Gain.C";
    EXPECT_EQ(d.config.Le("RoboGrafico", "TimerBloq", ChaveOrdemVX(3, false, "VX2N16A0G500", d.e.DataHoje)).empty(),
              liberada);
  }
}

TEST(ComandosVX, AlteracaoSemCotacaoNaoSai) {
  DiaComandos d;
  PosicionaRobo(d);
  LinhaRoboVX& r = d.e.robos[3];
  r.lStatus = "Book.C";
  r.lCyborg = "FORÇAR";
  r.compra.num = "2001";
  d.e.win.cotacao = "-";
  SaidasRobosVX s;
  ClicaRoboVX(d.e, d.c, 3, s);
  EXPECT_TRUE(s.comandos.empty());
  EXPECT_FALSE(s.erros.empty());
}

// Rows: 0 WIN Ativo B, 1 IND Book.V B, 2 WIN Pronto B, 3 WIN Erro.V B,
// 4 IND Mico.V C, 5 IND Gain.C C (its own SAIR), 6 WIN Ativo B but hidden.
// Names: VX1 for rows 0-2, VX2 for 3-6.
void MontaConjunto(DiaVX& d) {
  const char* st[] = {"Ativo", "Book.V", "Pronto", "Erro.V", "Mico.V", "Gain.C", "Ativo"};
  const char* papel[] = {"WIN", "IND", "WIN", "WIN", "IND", "IND", "WIN"};
  const char* grupo[] = {"B", "B", "B", "B", "C", "C", "B"};
  for (int i = 0; i < 7; ++i) {
    d.Robo(i, papel[i], "1", i < 3 ? "VX1N16A0G500" : "VX2N16A0G500", "0", grupo[i]);
    d.e.robos[i].lStatus = st[i];
  }
  d.e.robos[5].lCyborg = "SAIR";
  d.e.robos[5].compra.num = "2005";
  d.e.robos[6].emUso = false;
  d.e.win.cotacao = "125.400";
  d.e.ind.cotacao = "125.600";
  d.e.grupos[1] = GrupoStopVX{true, "B"};
  d.e.grupos[2] = GrupoStopVX{true, "C"};
}

TEST(ComandosVX, SaidasDeGrupoContratoEVariante) {
  struct Caso {
    const char* nome;
    void (*clica)(DiaVX&, SaidasRobosVX&);
    std::string status[7], preco[7];
    const char* log;
  };
  const Caso casos[] = {
      {"grupo B",
       [](DiaVX& d, SaidasRobosVX& s) {
         d.e.grupos[1].l2Cyborg = "SAIR";
         ClicaGrupoVX(d.e, d.c, 1, s);
       },
       {"Envio.C", "Envio.C", "Fora", "Erro.V", "Mico.V", "Gain.C", "Ativo"},
       {"125.400", "125.400", "", "", "", "", ""},  // the IND robot takes lblWIN too
       "Saída de Stop Financeiro B - Varelux . "},
      {"contrato IND",
       [](DiaVX& d, SaidasRobosVX& s) {
         d.e.ind.Cyborg = "SAIR";
         ClicaContratoVX(d.e, d.c, true, s);
       },
       {"Ativo", "Envio.C", "Pronto", "Erro.V", "Envio.C", "Book.C", "Ativo"},
       {"", "125.600", "", "", "125.600", "", ""},
       "Saída de IND - Varelux . "},
      {"variante VX 2",
       [](DiaVX& d, SaidasRobosVX& s) {
         d.e.variantes[2].lvxCyborg = "SAIR";
         ClicaVarianteVX(d.e, d.c, 2, s);
       },
       {"Ativo", "Book.V", "Pronto", "Erro.V", "Envio.C", "Book.C", "Ativo"},
       {"", "", "", "", "125.400", "", ""},
       "Saída de VX 2 - Varelux . "},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    DiaComandos d;
    MontaConjunto(d);
    SaidasRobosVX s;
    k.clica(d, s);
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(d.R(i).lStatus, k.status[i]) << "robô " << i;
      EXPECT_EQ(d.R(i).PrecoSaida, k.preco[i]) << "robô " << i;
    }
    EXPECT_TRUE(TemArquivoDoDia(s.arquivos, k.log));
    const bool contrato = std::string(k.nome).starts_with("contrato");
    EXPECT_EQ(s.arquivos[0].texto.find("Zera via Web: Falso\r\n\r\n") != std::string::npos, contrato);
  }
  // A set whose label shows no exit does nothing, writes nothing.
  DiaComandos d;
  MontaConjunto(d);
  SaidasRobosVX s;
  ClicaGrupoVX(d.e, d.c, 1, s);
  ClicaContratoVX(d.e, d.c, false, s);
  ClicaVarianteVX(d.e, d.c, 1, s);
  EXPECT_TRUE(s.arquivos.empty());
  EXPECT_EQ(d.R(0).lStatus, "Ativo");
  EXPECT_EQ(d.R(2).lStatus, "Pronto");
}

TEST(ComandosVX, OPassoLevaAOfertaAoGrupoContratoEVariante) {
  DiaComandos d;
  d.Robo(1, "WIN", "2", "VX2N16A0G500", "0", "C");
  d.Robo(2, "WIN", "2", "VX3N16A0G500", "0", "C");  // no VX3 signal: waits
  d.Robo(3, "IND", "1", "VX1N16A0G500", "0", "-");   // no VX1 signal either
  d.e.grupos[2] = GrupoStopVX{true, "C"};
  d.Sinal("Z26#" + DiaVX::Item(2, 'V', "125400", "20261215", "0935"));
  d.Tique();
  EXPECT_EQ(d.e.grupos[2].l2Cyborg, "...");  // robot 1 still waits for its fill
  d.Tique();
  ASSERT_EQ(d.R(1).lCyborg, "SAIR");
  EXPECT_EQ(d.e.grupos[2].l2Cyborg, "SAIR");
  EXPECT_EQ(d.e.win.Cyborg, "SAIR");
  EXPECT_EQ(d.e.ind.Cyborg, "...");
  EXPECT_EQ(d.e.variantes[2].lvxCyborg, "SAIR");
  EXPECT_EQ(d.e.variantes[3].lvxCyborg, "...");
  // The group's exit from its label: the position leaves, the waiting robot
  // sits the day out.
  SaidasRobosVX s;
  ClicaGrupoVX(d.e, d.c, 2, s);
  EXPECT_EQ(d.R(1).lStatus, "Envio.C");
  EXPECT_EQ(d.R(2).lStatus, "Fora");
  EXPECT_EQ(d.R(3).lStatus, "Pronto");
  EXPECT_TRUE(d.violacoes.empty()) << d.violacoes.front();
}

TEST(ComandosVX, GainCOfereceSairEmTodoPasso) {
  DiaComandos d;
  PosicionaRobo(d);
  // A pre-sent stop gain resting with the router (its hold mark set).
  d.e.robos[3].lStatus = "Gain.C";
  d.e.robos[3].lCyborg = "...";
  d.config.Grava("RoboGrafico", "TimerBloq", ChaveOrdemVX(3, false, "VX2N16A0G500", d.e.DataHoje), "P");
  d.Tique(3);
  ASSERT_EQ(d.R(3).lStatus, "Gain.C");
  EXPECT_EQ(d.R(3).lCyborg, "SAIR");
  EXPECT_EQ(d.e.win.Cyborg, "SAIR");
}

// A robot that prepared its exit today (DataSaida) while its sell order
// waited for a cancellation the router then filled instead.
struct Cancelamento : DiaComandos {
  Cancelamento() {
    PosicionaRobo(*this, 4, "WIN", "VX2N16A0G500");
    LinhaRoboVX& r = e.robos[4];
    r.lStatus = "Fora";
    r.DataSaida = e.DataHoje;
    r.HoraExecEntrada.clear();
    Status("7");
  }
  void Status(const std::string& st) {
    config.Grava("GetExecStatus", R(4).venda.num, "Status", st);
    config.Grava("GetExec", R(4).venda.num, st, "12540000");
    config.Grava("GetExecQt", R(4).venda.num, st, st == "3" ? "1" : "2");
  }
  size_t Logs() const {
    size_t n = 0;
    for (const ArquivoVX& a : arquivos)
      if (a.caminho.ends_with(".log")) ++n;
    return n;
  }
};

TEST(ComandosVX, EsperaDeCancelamentoLogaUmaVezPorDia) {
  Cancelamento d;
  const size_t antes = d.arquivos.size();
  d.Tique(6);
  ASSERT_EQ(d.Logs(), 1u);
  const ArquivoVX& log = d.arquivos[antes];
  // In the day's robot log folder, with the seconds of the pass.
  EXPECT_EQ(log.caminho, "/nonexistent/robos-teste/Ordens/Robo/20261215/Ordem de Venda 1001 aguardando cancelamento "
                         "34200,7.log");
  EXPECT_EQ(log.texto, "Ordem de Venda 1001 aguardando cancelamento.\r\n\r\n15/12/2026 09:30:00");
  EXPECT_EQ(d.R(4).DataCancV, "15/12/2026");
  EXPECT_EQ(d.R(4).lStatus, "Fora");
}

TEST(ComandosVX, VendaExecutadaEmVezDeCanceladaVoltaAPosicao) {
  // A row left "Fora" or "Erro.C" by its failed exit is reinstated too.
  struct Caso {
    std::string antes, status, esperado;
    bool saidaHoje;
  };
  const Caso casos[] = {{"Fora", "4", "Ativo", true},
                        {"Erro.C", "4", "Ativo", true},
                        {"Fora", "3", "Parc.V", true},
                        {"Fora", "4", "Fora", false}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.antes + " " + k.status + (k.saidaHoje ? " saída hoje" : " sem saída hoje"));
    Cancelamento d;
    d.e.robos[4].lStatus = k.antes;
    d.Tique(2);
    if (!k.saidaHoje) d.e.robos[4].DataSaida = "14/12/2026";
    d.Status(k.status);
    d.Tique();
    EXPECT_EQ(d.R(4).lStatus, k.esperado);
    if (!k.saidaHoje) continue;
    EXPECT_EQ(d.R(4).lCyborg, "SAIR");
    EXPECT_EQ(d.R(4).DataSaida, "");
    EXPECT_EQ(d.R(4).compra.num, "");
    if (k.status == "4") {
      EXPECT_EQ(d.R(4).HoraExecEntrada, "0930");
    }
    EXPECT_EQ(d.e.win.Cyborg, "SAIR");
  }
}

TEST(ComandosVX, NoMaximoUmaReposicaoPorRoboEDia) {
  // The new exit is prepared again (as the exit states do) and the router
  // never numbers it; the sell still reads "4" after the cancellation wait.
  Cancelamento d;
  d.Tique();
  d.Status("4");
  d.Tique();
  ASSERT_EQ(d.R(4).lStatus, "Ativo");
  d.e.robos[4].lStatus = "Erro.C";
  d.e.robos[4].DataSaida = d.e.DataHoje;
  d.Tique(5);
  EXPECT_EQ(d.R(4).lStatus, "Erro.C");
  EXPECT_EQ(d.R(4).DataSaida, d.e.DataHoje);
}

TEST(ComandosVX, VendaExecutadaSemEsperaDeCancelamentoNaoMudaNada) {
  DiaComandos d;
  PosicionaRobo(d, 4);
  d.e.robos[4].lStatus = "Fora";
  d.e.robos[4].DataSaida = d.e.DataHoje;
  d.Tique(2);
  EXPECT_EQ(d.R(4).lStatus, "Fora");
  EXPECT_EQ(d.R(4).DataCancV, "");
}

}  // namespace
}  // namespace qv::teste
