// The connection switch's choices: the questions and their answers, the
// lost session that goes off-line without asking and only once the socket
// event that reported it has returned, and the intervals offered off-line.
#include "menus/chave_conexao.h"

#include "common/sessao.h"
#include "menus/conexao_programa.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace qv {
namespace {

class ProcessoGravado : public ProcessoConexao {
 public:
  std::string Indicador() override { return indicador; }
  bool Pergunta(std::string_view texto, std::string_view titulo) override {
    perguntas.emplace_back(std::string(titulo), std::string(texto));
    return resposta;
  }
  void Adia(std::function<void()> passo) override { fila.push_back(std::move(passo)); }
  void Reconecta() override { ++reconexoes; }
  void Desconecta() override {
    ++desconexoes;
    SessaoAtual().Descon[0] = false;
    indicador = std::string(kLegendaConectar);
    if (aoDesconectar) aoDesconectar();
  }
  // The event loop after the current event.
  void RodaFila() {
    while (!fila.empty()) {
      auto passo = std::move(fila.front());
      fila.pop_front();
      passo();
    }
  }

  std::string indicador{kLegendaDesconectar};
  bool resposta = true;
  std::vector<std::pair<std::string, std::string>> perguntas;
  std::deque<std::function<void()>> fila;
  int reconexoes = 0, desconexoes = 0;
  std::function<void()> aoDesconectar;
};

// A feed socket as the order-book stream will be: its close event sees the
// service's "Desconectado", flags the lost session and calls the switch;
// going off-line unloads the window that owns the socket.
class SocketFalso {
 public:
  explicit SocketFalso(ProcessoConexao& p) : p_(p) {}
  void Close(const std::string& resposta) {
    dentroDoEvento = true;
    if (resposta == "Desconectado") {
      SessaoAtual().Descon[0] = true;
      mnuConectar_Click(p_);
    }
    ++fechamentos;  // the handler still uses its socket after the call
    dentroDoEvento = false;
  }
  bool dentroDoEvento = false;
  int fechamentos = 0;

 private:
  ProcessoConexao& p_;
};

class ChaveConexao : public testing::Test {
 protected:
  void SetUp() override { SessaoAtual() = Sessao{}; }
  void TearDown() override {
    p.RodaFila();
    SessaoAtual() = Sessao{};
  }
  ProcessoGravado p;
};

// The user's clicks: each mode asks its own question; No changes nothing,
// Yes runs the path after the click's event.
TEST_F(ChaveConexao, UserClickAsksAndFollowsTheAnswer) {
  struct Caso {
    std::string_view indicador;
    bool sim;
    CaminhoConexao caminho;
    const char* titulo;
    const char* texto;
  };
  const Caso casos[] = {
      {kLegendaDesconectar, false, CaminhoConexao::Nada, "Desconectar (OFF-LINE)",
       "Esta ação desconectará o Quorvex.\r\n\r\nDeseja continuar?"},
      {kLegendaDesconectar, true, CaminhoConexao::Offline, "Desconectar (OFF-LINE)",
       "Esta ação desconectará o Quorvex.\r\n\r\nDeseja continuar?"},
      {kLegendaConectar, false, CaminhoConexao::Nada, "Conectar (ON-LINE)",
       "Esta ação fechará esta janela do\r\nQuorvex.\r\n\r\nDeseja continuar?"},
      {kLegendaConectar, true, CaminhoConexao::Online, "Conectar (ON-LINE)",
       "Esta ação fechará esta janela do\r\nQuorvex.\r\n\r\nDeseja continuar?"},
  };
  for (const Caso& c : casos) {
    ProcessoGravado q;
    q.indicador = std::string(c.indicador);
    q.resposta = c.sim;
    EXPECT_EQ(mnuConectar_Click(q), c.caminho);
    ASSERT_EQ(q.perguntas.size(), 1u);
    EXPECT_EQ(q.perguntas[0].first, c.titulo);
    EXPECT_EQ(q.perguntas[0].second, c.texto);
    EXPECT_EQ(q.reconexoes + q.desconexoes, 0) << "nothing before the click's event returns";
    q.RodaFila();
    EXPECT_EQ(q.reconexoes, c.caminho == CaminhoConexao::Online ? 1 : 0);
    EXPECT_EQ(q.desconexoes, c.caminho == CaminhoConexao::Offline ? 1 : 0);
  }
}

// A socket's close event reports the lost session: no question, and the
// window that owns the socket is taken apart only after the event has
// returned; a second report before that joins the same run.
TEST_F(ChaveConexao, LostSessionInASocketEventGoesOfflineAfterTheEvent) {
  auto socket = std::make_unique<SocketFalso>(p);
  bool desmontadoNoEvento = false;
  p.aoDesconectar = [&] {
    desmontadoNoEvento = socket && socket->dentroDoEvento;
    socket.reset();  // the communications window and its sockets unloaded
  };
  socket->Close("Desconectado");
  EXPECT_TRUE(p.perguntas.empty());
  EXPECT_EQ(p.desconexoes, 0);
  EXPECT_EQ(socket->fechamentos, 1);
  socket->Close("Desconectado");
  p.RodaFila();
  EXPECT_EQ(p.desconexoes, 1);
  EXPECT_FALSE(desmontadoNoEvento);
  EXPECT_EQ(socket, nullptr);
  EXPECT_FALSE(SessaoAtual().Descon[0]);
  // Off-line now: the next click offers to connect.
  p.resposta = false;
  EXPECT_EQ(mnuConectar_Click(p), CaminhoConexao::Nada);
  EXPECT_EQ(p.perguntas.back().first, "Conectar (ON-LINE)");
}

// The lost session while already off-line, or while the caption says so,
// still goes off-line without a question.
TEST_F(ChaveConexao, LostSessionNeverAsks) {
  p.indicador = std::string(kLegendaConectar);
  SessaoAtual().Descon[0] = true;
  EXPECT_EQ(mnuConectar_Click(p), CaminhoConexao::Offline);
  p.RodaFila();
  EXPECT_TRUE(p.perguntas.empty());
  EXPECT_EQ(p.desconexoes, 1);
  EXPECT_EQ(p.reconexoes, 0);
}

// An off-line step dropped before the event loop ran it (its switch went
// first) leaves nothing pending: the next lost session goes off-line again.
TEST_F(ChaveConexao, DroppedOfflineStepLeavesNothingPending) {
  SessaoAtual().Descon[0] = true;
  EXPECT_EQ(mnuConectar_Click(p), CaminhoConexao::Offline);
  EXPECT_EQ(mnuConectar_Click(p), CaminhoConexao::Nada);
  p.fila.clear();
  EXPECT_EQ(mnuConectar_Click(p), CaminhoConexao::Offline);
  p.RodaFila();
  EXPECT_EQ(p.desconexoes, 1);
}

// The program's switch runs its deferred steps after the current event,
// and never once it is gone.
TEST(ConexaoDoPrograma, DeferredStepsGoWithTheSwitch) {
  Registro registro;
  int rodados = 0;
  {
    ConexaoDoPrograma morta(registro);
    morta.Adia([&] { ++rodados; });
  }
  ConexaoDoPrograma viva(registro);
  viva.Adia([&] { ++rodados; });
  EXPECT_EQ(rodados, 0);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(rodados, 1);
}

TEST(LegendaConexao, CaptionShowsTheSessionMode) {
  EXPECT_EQ(LegendaDoModo("Teste"), kLegendaConectar);
  EXPECT_EQ(LegendaDoModo(""), kLegendaDesconectar);
}

// Only the shown symbol's cached intervals from 1 to 120 minutes, in
// ascending order; the intraday entry stays while the chart shows it.
TEST(PeriodosOffline, OnlyCachedIntervalsOfTheSymbol) {
  const std::vector<std::pair<std::string, std::string>> graficos = {
      {"PETR4-Intraday15", "x"}, {"PETR4-Intraday5", "x"},   {"VALE3-Intraday1", "x"},
      {"PETR4-Intraday121", "x"}, {"petr4-intraday60", "x"}, {"PETR4-COT2", "x"},
      {"PETR4-Intraday", "x"},    {"PETR4-Intraday05", "x"},
  };
  struct Caso {
    bool mostraIntraday;
    std::string atual, simbolo;
    bool intraday;
    std::vector<std::string> intervalos;
    std::optional<std::string> mantido;
  };
  const Caso casos[] = {
      {false, "", "PETR4", true, {"5", "15", "60"}, std::nullopt},
      {true, "15", "PETR4", true, {"5", "15", "60"}, "15"},
      {false, "", "ITUB4", false, {}, std::nullopt},
      {true, "30", "ITUB4", true, {}, "30"},
      {false, "", "", false, {}, std::nullopt},
  };
  for (const Caso& c : casos) {
    const PeriodosOffline r = CalculaPeriodosOffline(c.mostraIntraday, c.atual, c.simbolo, graficos);
    EXPECT_EQ(r.intraday, c.intraday) << c.simbolo;
    EXPECT_EQ(r.intervalos, c.intervalos) << c.simbolo;
    EXPECT_EQ(r.intervaloMantido, c.mantido) << c.simbolo;
  }
}

}  // namespace
}  // namespace qv
