#pragma once
// Private to the automatic test's files: one sweep's working values, and
// what one run carries to the next through the window's state (the
// "rastro"), which a candidate run on a copy must be given and hand back.
#include <array>
#include <string>

#include "simulator/nucleo/modelo_mlp.h"

namespace qv {

struct PassadaTesteMLP {
  int parametro = 0;
  double passo = 0, inicio = 0, fim = 0;
  int contador = 0;  // candidates begun in the sweep, skipped ones included
  bool temMelhor = false;
  double melhorNota = 0, melhorSQN = kMarcaMLP, melhorTrades = 0;
  std::string melhorTexto;
  double inicioTempo = 0;
  bool timerA = false;
  bool abortada = false;
};

// What a run reads of the state a run before it left, and what it leaves
// besides its result: the yearly baseline (set the first time a year is
// met), the first series (the header's symbol), the equity figures.
struct RastroEstadoMLP {
  std::array<double, 201> BaseQtd{}, BaseSoma{}, BaseQuad{}, BaseSQN{};
  std::string PrimeiraSerie;
  double PctAcertoMLP = 0, MaiorDrawDown = 0, MaxMesesNegSeq = 0, R2Evolucao = 0;
};
RastroEstadoMLP RastroDe(const EstadoMLP& e);
void PoeRastro(EstadoMLP& e, const RastroEstadoMLP& r);
// The parts a run reads: the same baseline and first series.
bool MesmaEntrada(const RastroEstadoMLP& a, const RastroEstadoMLP& b);
// The boxes and locks a run reads and may change.
bool MesmasCaixas(const OpcoesMLP& a, const OpcoesMLP& b);

// The box of a parameter (1 gain to 5 adjusted loss; the gain's otherwise).
std::string& CaixaTesteMLP(OpcoesMLP& o, int parametro);
// An adjusted-gain or adjusted-loss candidate the boxes make pointless:
// no adjustment beside a set stop, or a set stop the adjusted one passes.
bool PuladoTesteMLP(const OpcoesMLP& o, int parametro);

// The threads a pass uses when told none: one per core the caller may use.
unsigned ThreadsDoTesteMLP();

}  // namespace qv
