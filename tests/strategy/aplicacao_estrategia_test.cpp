// The application's checks and questions before the staged definition
// reaches the chart: a table of the user's answers, what was asked, whether
// the definition was completed, the robot's lock and the advanced screen's
// line.
#include "strategy/window/aplicacao_estrategia.h"

#include <gtest/gtest.h>

#include "common/md5.h"
#include "platform/armazem_config.h"
#include "platform/dialogos_roteiro.h"
#include "support/pasta_temporaria.h"
#include "support/relogio_teste.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::aplicacao_estrategia_teste {
namespace {

// One strategy window with scripted dialogs. The model is declared after the script and the chart
// it is built from, so it is destroyed before them; keep that order when adding members.
struct Janela {
  teste::PastaTemporaria pasta;
  DialogosRoteiro roteiro;
  GraficoDaEstrategia g;
  std::unique_ptr<ModeloEstrategia> m;
  size_t depoisDeAbrir = 0;

  explicit Janela(int numJanela = 3) {
    g.NumJanela = numJanela;
    g.simbolo = "PETR4";
    // The answer has to be queued before Abre, because the box comes up while the model opens.
    g.titulo = "PETR4 - PETROBRAS PN";
    // The opening warns of a chart without studies.
    roteiro.RespondeMensagem(RespostaMsg::Ok);
    m = std::make_unique<ModeloEstrategia>(DefinicaoEstrategia{}, g, roteiro, teste::RelogioDaMaquina());
    m->DataIni = "02/01/23";
    m->DataFinal = "28/12/23";
    m->Abre();
    // A lot the symbol's step accepts: no adjustment box.
    m->txtLote.texto = std::to_string(m->LoteMin);
    // Remembers how many boxes the opening showed, so that Titulos reports just the ones raised by
    // the code under test.
    depoisDeAbrir = roteiro.Mostrados().size();
  }
  // Ticks or clears the first study of each side, which is enough for a side to count as having a
  // study.
  void Estudos(bool compra, bool venda) {
    m->chkCEst[0].marcado = compra;
    m->chkVEst[0].marcado = venda;
  }
  std::vector<std::string> Titulos() const {
    std::vector<std::string> t;
    for (size_t k = depoisDeAbrir; k < roteiro.Mostrados().size(); ++k) t.push_back(roteiro.Mostrados()[k].titulo);
    return t;
  }
};

// The rows below are filled by position, so a field inserted in the middle would shift the values
// of every row after it.
struct Caso {
  const char* nome;
  bool compra = true, venda = true;
  bool robo = false;             // a robot named and "Robô / Operação Automática" ticked
  bool datasInvertidas = false;  // both dates ticked, the end before the start
  // Queued in this order, one for each box listed in titulos.
  std::vector<RespostaMsg> respostas;
  std::vector<std::string> titulos;  // the boxes shown, in order
  bool completa = false;
  bool trava = false;
};

TEST(AplicacaoEstrategia, PerguntasEResultadoPorResposta) {
  // Answering Não to the robot confirmation brings a second box, "Informação", which needs its own
  // Ok; that row therefore has two answers and two titles. Inverted dates ask a single question
  // either way.
  const std::vector<Caso> casos = {
      {"sem estudo de venda", true, false, false, false, {RespostaMsg::Ok}, {"Advertência"}, false, false},
      {"sem estudo de compra", false, true, false, false, {RespostaMsg::Ok}, {"Advertência"}, false, false},
      {"estudos e nada mais", true, true, false, false, {}, {}, true, false},
      {"robô: Não na confirmação",
       true, true, true, false,
       {RespostaMsg::Nao, RespostaMsg::Ok},
       {"Confirmação Importante", "Informação"},
       false, false},
      {"robô: Sim trava o gráfico", true, true, true, false, {RespostaMsg::Sim}, {"Confirmação Importante"}, true,
       true},
      {"datas invertidas: Não", true, true, false, true, {RespostaMsg::Nao}, {"Datas Divergentes"}, false, false},
      {"datas invertidas: Sim", true, true, false, true, {RespostaMsg::Sim}, {"Datas Divergentes"}, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // A new window for each row, so that ticked boxes, queued answers and the count of boxes shown
    // do not carry over from the row before.
    Janela j;
    j.Estudos(c.compra, c.venda);
    ModeloEstrategia& m = *j.m;
    if (c.robo) {
      m.Definicao().RbtNome = "Robo1";
      m.chkOrd.marcado = true;
    }
    if (c.datasInvertidas) {
      m.chkData.marcado = m.chkDataF.marcado = true;
      // The start, 1 June 2023, falls after the end, 1 March 2023, and both are ticked, which is
      // what raises "Datas Divergentes".
      m.dtpData.amd = "20230601";
      m.dtpDataF.amd = "20230301";
    }
    for (RespostaMsg r : c.respostas) j.roteiro.RespondeMensagem(r);
    const ResultadoAplicacao r = PreparaAplicacao(m, j.roteiro, "TOKEN", "15");
    EXPECT_EQ(j.Titulos(), c.titulos);
    EXPECT_EQ(r.completa, c.completa);
    EXPECT_EQ(r.travaCabecalho, c.trava);
    EXPECT_FALSE(j.roteiro.HouveInesperado());
    // Only a completed application marks the definition as shown.
    EXPECT_EQ(m.Definicao().Strat, c.completa);
    // With a side missing, the first box after the opening carries this text and the model ends on
    // tab 0.
    if (!c.compra || !c.venda) {
      EXPECT_EQ(j.roteiro.Mostrados()[j.depoisDeAbrir].texto, "Selecione quais estudos marcarão a Compra e a Venda.");
      EXPECT_EQ(m.SelecionadoTab(), 0);
    }
    // Sim to inverted dates goes on by dropping the end date, not by swapping the two.
    if (c.datasInvertidas && c.completa) {
      EXPECT_FALSE(m.chkDataF.marcado);
    }
    // A confirmed robot runs without a start date and has its definition marked as accepted.
    if (c.robo && c.completa) {
      EXPECT_FALSE(m.chkData.marcado);
      EXPECT_TRUE(m.Definicao().RbtOK);
    }
  }
}

TEST(AplicacaoEstrategia, RoboDaTelaAvancadaGravaSuaLinha) {
  // The two windows lie on either side of 80, where the form of the key changes: window 81 stores
  // its own number, window 3 a digest.
  for (int numJanela : {3, 81}) {
    SCOPED_TRACE(numJanela);
    Janela j(numJanela);
    j.Estudos(true, true);
    ModeloEstrategia& m = *j.m;
    m.Definicao().RbtNome = "Robo1";
    m.Definicao().RbtZQOP = true;
    m.Definicao().CV = 1;
    m.chkOrd.marcado = true;
    // Sim answers the robot's confirmation, the one box this set-up raises.
    j.roteiro.RespondeMensagem(RespostaMsg::Sim);
    // The stored line is read only after a completed application; stopping here avoids a run of
    // misleading mismatches below.
    ASSERT_TRUE(PreparaAplicacao(m, j.roteiro, "TOKEN", "15").completa);
    const std::string secao = std::to_string(numJanela);
    EXPECT_EQ(LeConfig("ZQOP-Robot", secao, "Status"), "1");
    EXPECT_EQ(LeConfig("ZQOP-Robot", secao, "Bloq"), "0");
    EXPECT_EQ(LeConfig("ZQOP-Robot", secao, "Nome"), "Robo1");
    EXPECT_EQ(LeConfig("ZQOP-Robot", secao, "Papel"), "PETR4");
    // CV 1 is the sold side, written as "V".
    EXPECT_EQ(LeConfig("ZQOP-Robot", secao, "Sentido"), "V");
    const std::string chave = LeConfig("ZQOP-Robot", secao, "Chave");
    if (numJanela > 80) {
      EXPECT_EQ(chave, "81");
    } else {
      // A digest of the window and the token: 32 lower-case hex digits,
      // another for another token.
      EXPECT_EQ(chave.size(), 32u);
      EXPECT_EQ(chave.find_first_not_of("0123456789abcdef"), std::string::npos);
      // The same window with another token must give another key, which shows that the token
      // enters the digest.
      EXPECT_NE(chave, ChaveRoboZQOP(numJanela, "OUTRO"));
    }
  }
}

TEST(AplicacaoEstrategia, LinhaAntigaDaTelaAvancadaFicaComSimESaiComNao) {
  // Status "1" makes the stored line live, so a robot with another name has to ask first. Sim
  // keeps the old line, still named "Antigo" and not renamed to "Novo"; Não removes it, and the
  // name then reads back empty.
  for (RespostaMsg resposta : {RespostaMsg::Sim, RespostaMsg::Nao}) {
    Janela j;
    GravaConfig("ZQOP-Robot", "3", "Status", "1");
    GravaConfig("ZQOP-Robot", "3", "Nome", "Antigo");
    j.roteiro.RespondeMensagem(resposta);
    VerificaRoboZQOP(3, "Novo", j.roteiro);
    // Stops the test if no box was shown, since the next line takes the last one.
    ASSERT_EQ(j.Titulos(), std::vector<std::string>{"Pergunta"});
    const std::string& texto = j.roteiro.Mostrados().back().texto;
    EXPECT_NE(texto.find("Nome da Estratégia Ativa: Antigo\r\nNome da Estratégia Atual: Novo"), std::string::npos);
    EXPECT_EQ(LeConfig("ZQOP-Robot", "3", "Nome"), resposta == RespostaMsg::Sim ? "Antigo" : "");
  }
  // Without a live line the section goes without a question.
  Janela j;
  // Status "0" means the line is not live. No answer is queued because no box may appear, and the
  // empty Status afterwards shows that the line was removed.
  GravaConfig("ZQOP-Robot", "3", "Status", "0");
  VerificaRoboZQOP(3, "Novo", j.roteiro);
  EXPECT_TRUE(j.Titulos().empty());
  EXPECT_EQ(LeConfig("ZQOP-Robot", "3", "Status"), "");
}

}  // namespace
}  // namespace qv::aplicacao_estrategia_teste
