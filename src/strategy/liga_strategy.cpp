#include "strategy/liga_strategy.h"

#include "chart/pintura/apoio_pintura.h"
#include "chart/pintura/contexto_pintura.h"
#include "strategy/acoes_sinal.h"
#include "strategy/estrategia_combinada.h"
#include "strategy/execucao_nova_barra.h"
#include "strategy/robo/ordens_robo_marcas.h"
#include "strategy/robo/painel_robo.h"
#include "strategy/registro_sinais.h"
#include "strategy/window/frm_estrategia1.h"
#include "chart/janela/lotes_janela.h"
#include "chart/janela/troca_simbolo.h"
#include "data/pega_url.h"
#include "layout/aluguel_layout.h"
#include "platform/registro.h"
#include "platform/relogio.h"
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

class PassoPainelRobo : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::AntesBarras; }
  void Executa(ContextoPintura& c) const override { DesenhaPainelRobo(c); }
};

class PassoExecucaoSinais : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::AposEstudos; }
  void Executa(ContextoPintura& c) const override { ExecutaSinaisNovaBarra(c); }
};

// Every bar, each on its own: a bar whose mark fails leaves the others
// drawn; the bars out of view follow their orders without a drawing. Only
// where the price pane shows and the robot keeps orders.
class PassoOrdensRobo : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::Fechamento; }
  void Executa(ContextoPintura& c) const override {
    if (!c.j.controles.pVisivel || c.busca.PrefixoCache.empty()) return;
    for (int i = 1; i <= c.n(); ++i) pintura::Protegido([&] { DesenhaOrdemRobo(c, i); });
  }
};

class TrocaSimboloEstrategia : public TrocaDeSimbolo {
 public:
  // A robot never trades a symbol it was not switched on for, not even in
  // the paint of the load that brings the new one.
  void AntesDaTroca(frmGraphic1& janela) const override { DesligaRoboNaTroca(janela); }
  void SimboloTrocado(frmGraphic1& janela) const override { LargaEstrategiaNaTroca(janela); }
};

// An opened layout ends the process's rental link; the layout's code
// takes the place of the one typed.
class AluguelEncerradoPeloLayout : public AluguelDoLayout {
 public:
  void Encerra(const std::string& AlugaCod) override {
    EstadoAluguel& a = AluguelDoProcesso();
    a.AluguelAtivo = false;
    a.AlugaCod = AlugaCod;
  }
};

}  // namespace

void LigaStrategy(Registro& r) {
  r.Cria<MarcacaoSinais, MarcacaoDaEstrategia>();
  r.Cria<ExecucaoSinais, ExecucaoDaEstrategia>();
  r.Cria<AluguelDoLayout, AluguelEncerradoPeloLayout>();
  r.Requer<ProgramaDaBusca>("strategy");
  r.CriaExtensao<LotesDaJanela, LotesDoPrograma>(kLotesJanela, 0, r);
  r.CriaExtensao<PassoPintura, PassoPainelRobo>("painel_robo", kOrdemPainelRobo);
  r.CriaExtensao<PassoPintura, PassoExecucaoSinais>("execucao_sinais", kOrdemExecucaoSinais);
  r.CriaExtensao<PassoPintura, PassoOrdensRobo>(std::string(kPassoOrdensRobo), kOrdemOrdensRobo);
  r.CriaExtensao<TrocaDeSimbolo, TrocaSimboloEstrategia>("estrategia", 0);
  LigaEstrategiaCombinada(r);
}

}  // namespace qv
