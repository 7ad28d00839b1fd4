#include "strategy/liga_strategy.h"
#include "strategy/estado_acoes_janela.h"

#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "strategy/acoes_sinal.h"
#include "strategy/busca_lista_pintura.h"
#include "strategy/definicao_janela.h"
#include "strategy/window/estrategia_das_janelas.h"
#include "strategy/estrategia_combinada.h"
#include "strategy/execucao_nova_barra.h"
#include "strategy/robo/ordens_robo_marcas.h"
#include "strategy/robo/painel_robo.h"
#include "strategy/registro_sinais.h"
#include "strategy/window/frm_estrategia1.h"
#include "chart/janela/lotes_janela.h"
#include "chart/janela/parte_janela.h"
#include "data/pega_url.h"
#include "layout/aluguel_layout.h"
#include "platform/registro.h"
#include "platform/relogio.h"
#include "strategy/lista_mlp.h"
#include "strategy/programa_sinal.h"
#include "strategy/lotes_simbolo.h"

namespace qv {

namespace {

class LotesDoPrograma : public LotesDaJanela {
 public:
  explicit LotesDoPrograma(const Registro& r) : r_(r) {}
  double LoteAtivo(int janela, const std::string& simbolo) const override {
    const ServicosBusca busca{r_.Servico<ProgramaDaBusca>(), r_.Servico<Relogio>()};
    return qv::LoteAtivo(FontesLoteDoPrograma(busca, janela), simbolo);
  }

 private:
  const Registro& r_;
};

// The robot status panel, before the automatic studies and the bar loop.
class PassoPainelRobo : public PassoPintura {
 public:
  explicit PassoPainelRobo(const EstadoAluguel& aluguel) : aluguel_(aluguel) {}
  MomentoPintura Momento() const override { return MomentoPintura::AntesBarras; }
  int Ordem() const override { return 20; }
  void Executa(ContextoPintura& c) const override { DesenhaPainelRobo(c, aluguel_); }

 private:
  const EstadoAluguel& aluguel_;
};

// Every bar, each on its own: a bar whose mark fails leaves the others
// drawn; the bars out of view follow their orders without a drawing. Only
// where the price pane shows and the robot keeps orders. After the drawn
// objects, before the legends.
class PassoOrdensRobo : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::Fechamento; }
  int Ordem() const override { return 300; }
  void Executa(ContextoPintura& c) const override {
    const MarcasRoboDaJanela* marcas = c.j.partes.Procura<MarcasRoboDaJanela>();
    if (!c.j.controles.pVisivel || !marcas || marcas->PrefixoCache.empty()) return;
    for (int i = 1; i <= c.n(); ++i) pintura::Protegido([&] { DesenhaOrdemRobo(c, i); });
  }
};

// The chart's strategy and robot: the registration of the window's
// signals, the list search's early end, the robot's panel and order marks
// on the paint road, and what another symbol does to them.
class ParteEstrategia : public ParteJanela {
 public:
  explicit ParteEstrategia(EstadoAluguel& aluguel) : marcacao_(aluguel), painel_(aluguel) {}
  // The window's signals go to the strategy's registration, which keeps its
  // masks and stop rules with the window; without the strategy folder a
  // window registers none.
  void Construida(JanelaDaParte& j) const override {
    j.estados.De<MarcacaoDaJanela>().marcacao = &marcacao_;
    j.estados.De<RegistroSinais>();
  }
  // The signals a load brings are not new ones: the actions' guards start
  // again from the load's newest bar.
  void CargaIniciada(JanelaDaParte& j) const override { GuardasDe(j.estados)->ZeraNaCarga(); }
  // A robot never trades a symbol it was not switched on for, not even in
  // the paint of the load that brings the new one.
  void AntesDaTroca(JanelaDaParte& j) const override { DesligaRoboNaTroca(j.comandos); }
  void SimboloTrocado(JanelaDaParte& j) const override { LargaEstrategiaNaTroca(j.comandos); }
  std::vector<const PassoPintura*> Passos() const override { return {&busca_, &painel_, &ordens_}; }

 private:
  MarcacaoDaEstrategia marcacao_;
  PassoBuscaEmLista busca_;
  PassoPainelRobo painel_;
  PassoOrdensRobo ordens_;
};

// The newest bar's signal actions, after the composite studies (100) whose
// signals its new-bar alarm rule reads.
class ParteExecucaoSinais : public ParteJanela, public PassoPintura {
 public:
  ParteExecucaoSinais(EstadoAluguel& aluguel, const Registro& r) : aluguel_(aluguel), r_(r) {}
  // The window's actions and sounds, its price alarms' among them, go
  // through the program's signal services.
  void Construida(JanelaDaParte& j) const override {
    DefineProgramaDaJanela(j.estados, r_.Servico<ProgramaDoSinal>());
  }
  MomentoPintura Momento() const override { return MomentoPintura::AposEstudos; }
  int Ordem() const override { return 200; }
  void Executa(ContextoPintura& c) const override { ExecutaSinaisNovaBarra(c, aluguel_); }
  std::vector<const PassoPintura*> Passos() const override { return {this}; }

 private:
  EstadoAluguel& aluguel_;
  const Registro& r_;
};

// An opened layout ends the program's rental link; the layout's code
// takes the place of the one typed.
class AluguelEncerradoPeloLayout : public AluguelDoLayout {
 public:
  explicit AluguelEncerradoPeloLayout(EstadoAluguel& aluguel) : aluguel_(aluguel) {}
  void Encerra(const std::string& AlugaCod) override {
    aluguel_.AluguelAtivo = false;
    aluguel_.AlugaCod = AlugaCod;
  }

 private:
  EstadoAluguel& aluguel_;
};

}  // namespace

void LigaStrategy(Registro& r) {
  // The one signal-rental link of the program's chart windows.
  EstadoAluguel& aluguel = r.Cria<EstadoAluguel, EstadoAluguel>();
  r.Cria<ExecucaoSinais, ExecucaoDaEstrategia>(aluguel);
  r.Cria<AluguelDoLayout, AluguelEncerradoPeloLayout>(aluguel);
  r.Cria<EstrategiaDaJanela, EstrategiaDasJanelas>(aluguel);
  // The simulator's trade list as the list searches fill it.
  r.Cria<EstadoListaMLP, EstadoListaMLP>();
  r.Requer<ProgramaDaBusca>("strategy");
  r.CriaExtensao<LotesDaJanela, LotesDoPrograma>(kLotesJanela, 0, r);
  r.CriaExtensao<ParteJanela, ParteEstrategia>("estrategia", 0, aluguel);
  r.Requer<ProgramaDoSinal>("strategy");
  r.CriaExtensao<ParteJanela, ParteExecucaoSinais>("execucao_sinais", 0, aluguel, r);
  LigaEstrategiaCombinada(r, aluguel);
}

}  // namespace qv
