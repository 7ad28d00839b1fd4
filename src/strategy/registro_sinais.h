#pragma once
// The registration of strategy signals during a paint, behind the chart's
// MarcacaoSinais: each reading of a signalling study goes to the paint's
// signal pass (strategy/signals/passe_sinais.h), made at the paint's first
// reading from the window's strategy and series; the markers the pass
// lists are drawn on the price pane as it lists them, and what the window
// keeps of the signals for its newest-bar actions and legends (ListaSinais,
// the latest arrow, the per-bar kinds, the day tables of the legend, the
// master robot's record) follows each executed signal.
#include "chart/escala/horario_pregao.h"
#include "chart/pintura/sinais_estrategia.h"
#include "strategy/signals/lista_sinais.h"
#include "strategy/signals/passe_sinais.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qv {

struct EstadoAluguel;

// What the registration keeps of a window's passes (EstadoSinaisPintura).
class EstadoMarcacao {
 public:
  virtual ~EstadoMarcacao() = default;
};

// What the registration leaves of a window's last paint, among the
// window's parts' states: every paint starts by clearing it
// (MarcacaoSinais::NovaPintura), and the paint's readings fill it.
// Where an executed signal's caption line was printed in this paint (price
// pane scale, x0 < x1, y0 < y1): the robot's order labels drawn after the
// bars keep off them.
struct CaixaLegendaExecucao {
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

struct EstadoSinaisPintura {
  std::vector<int8_t> marcas;   // per-bar signal kinds, two bits a pane (index = bar)
  std::string dataUltimoSinal;  // yyyymmdd of the last signal bar
  int barraUltimaEntrada = 0;   // for the exit-after-N-bars stop
  // This paint's pass: made at the paint's first reading.
  std::shared_ptr<EstadoMarcacao> passe;
  // The bars' date tables the last pass made, kept from paint to paint: the
  // next pass takes them while the bars' dates and the session stay as they
  // were (the paint's clearing leaves them).
  std::shared_ptr<EstadoMarcacao> datasDoPasse;
  std::vector<CaixaLegendaExecucao> legendasExecucao;  // this paint's
};

EstadoSinaisPintura& SinaisDaPintura(EstadosDasPartes& partes);
// Empty while no paint of the window was cleared or read.
const EstadoSinaisPintura& SinaisDaPintura(const EstadosDasPartes& partes);

// `aluguel`: the program's signal-rental link, which a signal that falls
// due while it is marked is broadcast on.
class MarcacaoDaEstrategia : public MarcacaoSinais {
 public:
  explicit MarcacaoDaEstrategia(EstadoAluguel& aluguel) : aluguel_(aluguel) {}
  void Marca(ContextoPintura& c, TipoSinalBarra tipo, int barra, int painel, bool& comprado, bool& vendido,
             int& saidaStop, double larguraBarra, double& preco) const override;
  void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                    std::string_view legendaFiltro) const override;
  void RegistraEntrada(ContextoPintura& c, int painel, double preco) const override;
  void NovaPintura(ContextoPintura& c) const override;
  // Only the band behind a reading is drawn on its pane; the markers go to
  // the price pane.
  bool TocaPainel(const ContextoPintura& c, int painel) const override;
  // What the window's guards kept of the sides sent.
  char SentidoEnviado(const ContextoPintura& c, int barra) const override;
  // The pass's day count, and the legend's.
  void ContaOperacaoDia(ContextoPintura& c, int barra) const override;

 private:
  EstadoAluguel& aluguel_;
};

// Kind registered at bar k on a pane in this paint; Compra for a bar never
// registered.
TipoSinalBarra TipoDoSinal(const ContextoPintura& c, int painel, int k);

// The strategy of a chart window as its pass applies it, and the session
// rule of its day-trade close.
ConfiguracaoPasse ConfiguracaoDaJanela(ContextoPintura& c);
SessaoPregao SessaoDaJanela(const ContextoPintura& c);

// The state of the window's pass of its last paint; null before the
// paint's first reading.
const EstadoPasseSinais* EstadoDoPasse(const EstadosDasPartes& partes);
// The paint's pass for what follows it over the same series (the combined
// strategy): its series, strategy and state; all null before the paint's
// first reading.
struct PasseAtual {
  const SeriePasse* serie = nullptr;
  const ConfiguracaoPasse* cfg = nullptr;
  EstadoPasseSinais* estado = nullptr;
};
PasseAtual PasseDaJanela(EstadosDasPartes& partes);
// The legend's day tables from per-day tables indexed as the pass's days.
void DiasDoPasseNaLegenda(ContextoPintura& c, const std::vector<int>& operacoes, const std::vector<double>& resultado);

// The strategy as the last paint's pass applied it (what a run hands every
// job of its symbols); null before the paint's first reading.
const ConfiguracaoPasse* ConfiguracaoDoPasse(const EstadosDasPartes& partes);
// The session rule of a window's symbol, as the paint's pass takes it.
SessaoPregao SessaoDaJanela(const JanelaPintura& j, const Sessao& sessao);

// The pass's date tables of a window's bars: those kept in `guardadas` while
// the series is the same object with the same dates, times and session as
// when they were made; otherwise new ones, which `guardadas` then keeps.
std::shared_ptr<const SeriePasse> TabelasDoPasse(std::shared_ptr<EstadoMarcacao>& guardadas, const SerieBarras& serie,
                                                 const SessaoPregao& sessao);

// The master robot's record of a signal: kind ("C", "V", "Z"); the chart
// (the title up to its first ")", " (" as "."); the pane's study text; the
// new-bar options as Boolean texts joined by "."; "N" on the newest bar,
// else "I"; the price times 100; the bar's stamp yyyymmddhhmm. Joined by ";".
std::string RegistroSinalMaster(std::string_view tipo, std::string_view titulo, std::string_view estudo,
                                bool AlarmeNewBar, bool AlarmeNewBarEntr, bool barraNova, double preco,
                                std::string_view data);

// The newest record ("_A") and the one before it ("_B") after the records
// of one paint, in order, reached a key that held `a` and `b`: what a write
// per record would leave (a record that differs from "_A" pushes it into
// "_B").
struct RegistrosMaster {
  std::string a, b;
};
RegistrosMaster AplicaRegistrosMaster(RegistrosMaster antes, const std::vector<std::string>& novos);

// The back-test consumed the executed signals of the last paint: the next
// full paint lists them again.
void ConsomeSinaisDoPasse(EstadosDasPartes& partes);

}  // namespace qv
