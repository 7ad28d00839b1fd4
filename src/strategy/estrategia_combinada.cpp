/*
 * Runs the combined pass over the chart's series during a paint and hands its result to the chart:
 * markers, signal list, robot arrow, transitions and day tables. The due signals are acted on
 * last, when the window's state already holds this pass's results. LigaEstrategiaCombinada
 * registers the study that starts it.
 */
#include "strategy/estrategia_combinada.h"
#include "chart/pintura/parametros_estrategia.h"

#include "chart/pintura/estado_sinais_grafico.h"
#include "chart/pintura/estudo_do_painel.h"
#include "platform/registro.h"
#include "strategy/busca_lista_pintura.h"
#include "strategy/execucao/passe_combinado.h"
#include "strategy/acoes_sinal.h"
#include "strategy/execucao_nova_barra.h"
#include "strategy/registro_sinais.h"
#include "studies/passo_compostos.h"

namespace qv {

namespace {

// Holds the rental link by reference, so the link must outlive the registered study.
class EstrategiaCombinada : public EstudoDoPreco {
 public:
  explicit EstrategiaCombinada(EstadoAluguel& aluguel) : aluguel_(aluguel) {}
  void Pinta(ContextoPintura& c, double /*W*/) const override { PintaEstrategiaCombinada(c, aluguel_); }

 private:
  EstadoAluguel& aluguel_;
};

}  // namespace

void PintaEstrategiaCombinada(ContextoPintura& c, EstadoAluguel& aluguel) {
  const PasseAtual p = PasseDaJanela(c.j.partes);
  const RegistroSinais* registro = RegistroDaJanela(c);
  // Without a current pass, a registration or an applied strategy, nothing is drawn and no signal
  // is acted on.
  if (!p.estado || !registro || !EstrategiaAplicada(c)) return;
  const ResultadoPasseCombinado r =
      ProcessaStratX(*p.serie, *p.cfg, {&p.estado->TipoSinal, &p.estado->RegistrosEstrat},
                     BuscaEmCurso(c));
  for (const MarcadorSinal& m : r.marcadores) DesenhaMarcador(c, *registro, m);
  // Added to the end, as are the transitions below, so what is already in the list stays in front.
  ListaSinaisDe(c.j.partes) += r.SinaisEstrategia;
  // The robot's arrow follows every transition, on screen or not.
  if (r.RbtFlechaN > 0) c.j.partes.De<FlechaDoSinal>() = {r.RbtFlecha, static_cast<double>(r.RbtFlechaN)};
  // The back-test and the runs read the strategy's transitions.
  p.estado->sinais.insert(p.estado->sinais.end(), r.sinais.begin(), r.sinais.end());
  p.estado->RegistrosMLP.insert(p.estado->RegistrosMLP.end(), r.RegistrosMLP.begin(), r.RegistrosMLP.end());
  // A pass without transitions leaves the earlier date standing; back() on an empty list would be
  // undefined.
  if (!r.sinais.empty()) SinaisDaPintura(c.j.partes).dataUltimoSinal = std::to_string(c.serie.Dia(r.sinais.back().barra));
  DiasDoPasseNaLegenda(c, r.OperacoesDia, r.ResultadoDia);
  for (const SinalDevido& s : r.execucoes) AgeNoSinalDevido(c, aluguel, s, true);
}

void LigaEstrategiaCombinada(Registro& r, EstadoAluguel& aluguel) {
  r.CriaExtensao<EstudoDoPreco, EstrategiaCombinada>(std::string(kEstrategiaCombinada), 1, aluguel);
}

}  // namespace qv
