// The paint steps of the parts that folders above the chart register: the
// bar painter runs each at its moment of the road, by its order, and a step
// that fails leaves the others and the paint going.
#include "chart/janela/parte_janela.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/passos_pintura.h"
#include "pintura_teste.h"
#include "platform/canvas_gravador.h"
#include "platform/registro.h"
#include "support/pasta_temporaria.h"
#include "drawing/liga_drawing.h"
#include "simulator/liga_simulator.h"
#include "strategy/lista_mlp.h"
#include "strategy/liga_strategy.h"
#include "feeds/passo_ultimo_preco.h"
#include "studies/auto_figuras_janela.h"
#include "studies/passo_compostos.h"
#include "studies/passos_estudos_auto.h"
#include "trading/liga_trading.h"

#include "platform/dialogos_roteiro.h"

#include "common/servico_acoes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace qv {
namespace {

class PassoAnotado : public PassoPintura {
 public:
  PassoAnotado(std::vector<std::string>& anotados, std::string nome, MomentoPintura momento, int ordem,
               bool falha = false)
      : anotados_(anotados), nome_(std::move(nome)), momento_(momento), ordem_(ordem), falha_(falha) {}
  MomentoPintura Momento() const override { return momento_; }
  int Ordem() const override { return ordem_; }
  void Executa(ContextoPintura&) const override {
    anotados_.push_back(nome_);
    if (falha_) throw std::runtime_error("falhou");
  }

 private:
  std::vector<std::string>& anotados_;
  std::string nome_;
  MomentoPintura momento_;
  int ordem_;
  bool falha_;
};

TEST(PassosPintura, CadaPassoNoSeuMomentoPelaSuaOrdem) {
  teste::JanelaTeste t;
  t.j.grafico.serie = teste::SerieDiaria(30);
  t.Visao(1, 30);
  std::vector<std::string> passos;
  t.servicos.f.EscreveLegendas = [&](ContextoPintura&) { passos.push_back("EscreveLegendas"); };

  // Given out of order, one of them failing: the order decides, and the
  // failure stays inside its step.
  PassoAnotado fecha(passos, "fecha", MomentoPintura::Fechamento, 50);
  PassoAnotado segundo(passos, "segundo", MomentoPintura::AposEstudos, 20);
  PassoAnotado primeiro(passos, "primeiro", MomentoPintura::AposEstudos, 10, true);
  PassoAnotado volume(passos, "após o volume", MomentoPintura::AposVolume, 30);
  t.j.passos = PassosNaOrdem({&fecha, &segundo, &primeiro, &volume});

  CanvasGravador c(600, 400);
  ASSERT_TRUE(DisplayGrap(t.j, c).pintou);
  EXPECT_EQ(passos, (std::vector<std::string>{"após o volume", "primeiro", "segundo", "fecha", "EscreveLegendas"}));
}

TEST(PassosPintura, OsDoProgramaNaOrdemDaEstrada) {
  ServicoAcoes acoes;
  ::qv::Registro r;
  DialogosRoteiro dialogos;
  r.Registra<Dialogos>(dialogos);
  r.Registra<ServicoAcoes>(acoes);
  // In the program's subsystem order, which is not the road's.
  LigaDrawing(r);
  r.Cria<FigurasAnaliseAuto, FigurasDaJanela>(r);
  LigaPassosEstudosAuto(r);
  LigaPassoCompostos(r);
  LigaStrategy(r);
  LigaPassoUltimoPreco(r);
  LigaTrading(r);
  LigaSimulator(r);
  const PassosPintura passos = PassosDasPartes(r);
  const std::pair<const char*, MomentoPintura> estrada[] = {
      {"estrategia", MomentoPintura::Inicio},                // the list search's early end
      {"simulador", MomentoPintura::AntesTitulo},
      {"ordens_grafico", MomentoPintura::AntesTitulo},
      {"estrategia", MomentoPintura::AntesBarras},           // the robot panel
      {kParteEstudosAuto, MomentoPintura::AntesBarras},      // the automatic analysis
      {kParteEstudosAuto, MomentoPintura::AntesBarras},      // the tops and bottoms
      {kParteUltimoPreco, MomentoPintura::UltimoPrecoVivo},
      {kParteEstudosAuto, MomentoPintura::AposVolume},       // the channels
      {kParteEstudosAuto, MomentoPintura::AposVolume},       // the trend lines
      {"estudos_compostos", MomentoPintura::AposEstudos},
      {"execucao_sinais", MomentoPintura::AposEstudos},
      {"desenhos", MomentoPintura::Fechamento},
      {"estrategia", MomentoPintura::Fechamento},
  };
  ASSERT_EQ(passos.size(), std::size(estrada));
  for (size_t k = 0; k < passos.size(); ++k) {
    const auto doPasso = r.Extensao<ParteJanela>(estrada[k].first)->Passos();
    EXPECT_NE(std::find(doPasso.begin(), doPasso.end(), passos[k]), doPasso.end()) << k;
    EXPECT_EQ(passos[k]->Momento(), estrada[k].second) << estrada[k].first;
  }
}

// The simulator's trade list goes at each paint of the window, except in a
// list search, whose steps write it.
TEST(PassosPintura, ListaDoSimuladorApagadaForaDaBusca) {
  teste::PastaTemporaria pasta;
  ::qv::Registro r;
  EstadoListaMLP& lista = r.Cria<EstadoListaMLP, EstadoListaMLP>();
  LigaSimulator(r);
  for (const bool busca : {false, true}) {
    teste::JanelaTeste t;
    t.j.grafico.serie = teste::SerieDiaria(30);
    t.Visao(1, 30);
    t.j.passos = PassosDasPartes(r);
    const std::string arquivo = ArquivoMLP(t.j.grafico.valores.janela);
    teste::GravaArquivo(arquivo, "_E(202403150000)[5]Ma1Mi1\r\n");
    lista.TextoMLP = "_E(202403150000)[5]Ma1Mi1";
    lista.guardadaPelaBusca = busca;
    CanvasGravador c(600, 400);
    DisplayGrap(t.j, c);
    EXPECT_EQ(std::filesystem::exists(arquivo), busca) << busca;
    EXPECT_EQ(lista.TextoMLP.empty(), !busca) << busca;
  }
}

}  // namespace
}  // namespace qv
