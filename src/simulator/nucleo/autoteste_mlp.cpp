/*
 * Searches for the stop values that score best by running the simulation over and over. Testa
 * sweeps one box: Passa writes candidates into it and runs them, Pontua keeps the best, and the
 * next pass looks around that best with a finer step. ExecutaCompleto chains such sweeps, where a
 * box found by one stage is the starting point of the next. A non-empty ConfigAutoTeste marks the
 * full test as on, and Testa then uses built-in ranges and asks nothing. Progress and the abort
 * request travel as keys through the environment object.
 */
#include "simulator/nucleo/autoteste_mlp.h"

#include <algorithm>
#include <cmath>

#include "platform/numeros.h"
#include "simulator/nucleo/autoteste_rastro_mlp.h"
#include "simulator/nucleo/linhas_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

std::string& CaixaTesteMLP(OpcoesMLP& o, int parametro) {
  switch (parametro) {
    case kTestaLoss: return o.txtLoss;
    case kTestaAjuste: return o.txtAjuste;
    case kTestaGainF: return o.txtGainF;
    case kTestaLossF: return o.txtLossF;
    default: return o.txtGain;
  }
}

// Tells which adjusted stops need no run beside the plain stop. With Gain 300 and Ajuste 50, GainF
// 355 is skipped, since 300 < 305, while 345 runs, since 300 is not below 295. For LossF the
// adjustment is added instead of subtracted.
bool PuladoTesteMLP(const OpcoesMLP& o, int parametro) {
  const auto val = [](const std::string& t) { return LeNumero(t).value_or(0); };
  const double A = val(o.txtAjuste);
  if (parametro == kTestaGainF)
    return (o.txtAjuste == "0" && o.txtGain != "0") || (o.txtGain != "0" && val(o.txtGain) < val(o.txtGainF) - A);
  if (parametro == kTestaLossF)
    return (o.txtAjuste == "0" && o.txtLoss != "0") || (o.txtLoss != "0" && val(o.txtLoss) < val(o.txtLossF) + A);
  return false;
}

AutoTesteMLP::AutoTesteMLP(EstadoMLP& estado, OpcoesMLP& opcoes, AmbienteTesteMLP& ambiente, SimulacaoMLP simula)
    : tabela(TabelaDeDesenhoMLP(kTabAjuste)), estado_(estado), opcoes_(opcoes), amb_(ambiente), simula_(std::move(simula)) {}

std::string& AutoTesteMLP::Caixa(int parametro) { return CaixaTesteMLP(opcoes_, parametro); }

bool AutoTesteMLP::Pulado(int parametro) const { return PuladoTesteMLP(opcoes_, parametro); }

void AutoTesteMLP::Roda(bool teste) {
  opcoes_.testeAutomatico = teste;
  // Told before the run, because the simulation takes the boxes by non-const reference and may
  // change them.
  if (aoPasso) aoPasso({opcoes_}, false);
  rodada = simula_(estado_, opcoes_);
  opcoes_.testeAutomatico = false;
}

void AutoTesteMLP::GravaPendentes(bool ja) {
  if (!pendente_) return;
  const uint64_t t = amb_.Tique();
  if (!ja && t - ultimaGravacao_ < 100) return;
  std::vector<std::pair<std::string, std::string>> chaves{{"ijT", ijT_}, {"Valor", valor_}};
  // Empty until a candidate of this sweep gets past the skip test.
  if (!tipo_.empty()) chaves.emplace_back("Tipo", tipo_);
  amb_.GravaVarias(chaves);
  ultimaGravacao_ = t;
  pendente_ = false;
}

bool AutoTesteMLP::Abortou() {
  const uint64_t t = amb_.Tique();
  if (abortou_ || (ultimaLeitura_ != 0 && t - ultimaLeitura_ < 100)) return abortou_;
  // Zero means "not read yet", so a tick of 0 is stored as 1. The key is read at most once per 100
  // ms, and an abort once seen stays set until the next sweep.
  ultimaLeitura_ = t == 0 ? 1 : t;
  abortou_ = amb_.Le("Aborta") == "OK";
  return abortou_;
}

void AutoTesteMLP::Pontua(PassadaTesteMLP& p, double v, const FigurasTesteMLP& f) {
  const double nota = PontuacaoMLP(compara, f);
  // The first candidate with the top score stays best: a later one must
  // do strictly better, whatever the mode.
  if (!p.temMelhor || (v >= 0 && nota > p.melhorNota)) {
    p.temMelhor = true;
    p.melhorNota = nota;
    p.melhorSQN = f.sqn;
    p.melhorTrades = f.tradesPrimeira;
    p.melhorTexto = TextoNumero(v);
  }
  FormataValorMLP(tabela, "Ajuste", TextoNumero(ArredondaMLP(v, 2)), ArredondaMLP(f.sqn, 2), f.total,
                  ArredondaMLP(f.R2, 2), 0, estado_.DecimaisAtivo, false,
                  FigurasLinhaMLP{f.percLucros, f.drawDown, f.mesesNeg});
  // Written once per sweep, since `p` lives through all its passes: the time taken to the first
  // scored candidate.
  if (!p.timerA) {
    p.timerA = true;
    amb_.Grava("TimerA", TextoNumero(amb_.Segundos() - p.inicioTempo));
  }
}

void AutoTesteMLP::Passa(PassadaTesteMLP& p) {
  unsigned n = threads == 0 ? ThreadsDoTesteMLP() : threads;
  if (n > 1) return PassaParalela(p, n);
  std::vector<OpcoesMLP> rodadas;
  // The end plus one step: the last candidate may lie past the end.
  for (double v = p.inicio; v <= p.fim + p.passo; v += p.passo) {
    if (Abortou()) {
      p.abortada = true;
      return;
    }
    // Skipped candidates count too, so the progress number follows the position in the range.
    ++p.contador;
    ijT_ = TextoNumero(p.contador);
    valor_ = TextoNumero(v);
    pendente_ = true;
    Caixa(p.parametro) = TextoNumero(v);
    if (Pulado(p.parametro)) {
      GravaPendentes(false);
      continue;
    }
    tipo_ = TipoTesteMLP(p.parametro);
    GravaPendentes(false);
    opcoes_.testeAutomatico = true;
    if (aoPasso) rodadas.push_back(opcoes_);
    rodada = simula_(estado_, opcoes_);
    opcoes_.testeAutomatico = false;
    // A run without figures gets neither a row nor a score.
    if (const auto f = FigurasDoTesteMLP(rodada, estado_)) Pontua(p, v, *f);
  }
  if (aoPasso) aoPasso(rodadas, true);
}

AutoTesteMLP::Varredura AutoTesteMLP::Testa(int parametro, FaixaTesteMLP faixa) {
  Varredura out;
  const bool automatico = !ConfigAutoTeste.empty();
  if (opcoes_.optLP != 0) {
    opcoes_.optLP = 0;
    Roda(automatico);
  }
  if (parametro < kTestaGain || parametro > kTestaLossF) {
    out.erro = true;
    return out;
  }
  const int d = estado_.DecimaisAtivo;
  const double passoMinimo = PassoMinimoMLP(d);
  if (automatico) {
    const double gainMaisAjuste = LeNumero(opcoes_.txtGain).value_or(0) + LeNumero(opcoes_.txtAjuste).value_or(0);
    faixa = FaixaAutomaticaMLP(d, parametro, gainMaisAjuste);
  } else {
    faixa.passo = PassoInterativoMLP(faixa.passo, d);
  }
  const OpcoesMLP antes = opcoes_;
  amb_.Grava("ijT", "0");
  if (!automatico) {
    // May change the step, so it must come before the step is copied into `p`. With the least step
    // chosen, the loop below makes a single pass.
    amb_.PerguntaOtimizado(faixa.passo, passoMinimo);
    amb_.Grava("Aborta", "0");
    amb_.Grava("ij", "1");
    amb_.Grava("Pontual", "S");
    amb_.GravaID();
    amb_.AbreTarimba();
  }
  PassadaTesteMLP p;
  p.parametro = parametro;
  p.inicioTempo = amb_.Segundos();
  p.passo = faixa.passo;
  p.inicio = faixa.inicio;
  p.fim = faixa.fim;
  tabela = TabelaDeDesenhoMLP(kTabAjuste);
  amb_.GravaVarias({{"EstepeINI", TextoNumero(p.inicio)},
                    {"Estepe", TextoNumero(p.passo)},
                    {"EstepeMin", TextoNumero(passoMinimo)},
                    {"EstepeMax", TextoNumero(p.fim)}});
  ijT_.clear(), valor_.clear(), tipo_.clear();
  pendente_ = false;
  abortou_ = false;
  ultimaLeitura_ = 0;
  for (;;) {
    Passa(p);
    // Comes before the abort check, so the last candidate's keys go out on both ways.
    GravaPendentes(true);
    if (p.abortada) {
      out.abortada = true;
      if (!automatico) {
        opcoes_ = antes;
        Roda(false);
      }
      return out;
    }
    if (p.passo == passoMinimo) break;
    const double melhor = LeNumero(p.melhorTexto).value_or(0);
    // Best 455 at step 100 makes the next pass run from 355 to 555 at step 50. The best score
    // carries over, so a finer candidate must beat it strictly.
    p.inicio = std::max(0.0, melhor - p.passo);
    p.fim = melhor + p.passo;
    p.passo = ProximoPassoMLP(p.passo, passoMinimo);
  }
  for (LinhaTabelaMLP& l : tabela.linhas)
    if (l.texto == p.melhorTexto) {
      l.negrito = true;
      break;
    }
  if (!automatico) amb_.Grava("ij", "99");
  out.melhorSQN = ArredondaMLP(p.temMelhor ? p.melhorSQN : kMarcaMLP, 3);
  const auto valor = LeNumero(p.melhorTexto);
  out.melhor = valor ? TextoNumero(ArredondaMLP(*valor, 2)) : "0";
  out.trades = p.melhorTrades;
  if (!tabela.cabecalhos.empty()) tabela.cabecalhos[0] = TituloTesteMLP(parametro);
  Caixa(parametro) = out.melhor;
  // The last candidate run is seldom the best, so the best value is run once more to leave its
  // result in `rodada` and the state.
  Roda(automatico);
  MelhorSQNTeste = out.melhorSQN;
  return out;
}

void AutoTesteMLP::BotaoAutomatico(int parametro) {
  if (parametro == kTestaGain && !opcoes_.txtGainHabilitado) return;
  if (parametro == kTestaLoss && !opcoes_.txtLossHabilitado) return;
  Testa(parametro);
}

AutoTesteMLP::Completo AutoTesteMLP::ExecutaCompleto() {
  Completo out;
  const OpcoesMLP antes = opcoes_;
  // Must be set before the first sweep, or Testa would run it as an interactive one.
  ConfigAutoTeste = "@";
  bool temMelhor = false;
  double melhorGeral = kMarcaMLP;
  amb_.Grava("Pontual", "N");
  amb_.GravaID();
  amb_.Grava("Aborta", "0");
  amb_.AbreTarimba();
  struct Etapa {
    const char* ij;
    int parametro;
  };
  static const Etapa etapas[] = {{"1", kTestaGain},    {"2", kTestaLoss},    {"9", kTestaAjuste},
                                 {"10", kTestaLoss},   {"17", kTestaAjuste}, {"18", kTestaGainF}};
  for (const Etapa& e : etapas) {
    amb_.Grava("ij", e.ij);
    if (e.parametro == kTestaGain) opcoes_.txtLoss = opcoes_.txtAjuste = opcoes_.txtGainF = "0";
    BotaoAutomatico(e.parametro);
    // A later stage replaces the kept combination only with a strictly higher SQN, whichever
    // comparison scored the candidates inside the sweeps.
    if (!temMelhor || MelhorSQNTeste > melhorGeral) {
      ConfigAutoTeste = opcoes_.txtGainF + "|" + opcoes_.txtLoss + "|" + opcoes_.txtAjuste;
      melhorGeral = MelhorSQNTeste;
      temMelhor = true;
    }
    // Read directly, without the 100 ms wait, so an abort set late in a stage is still seen here.
    if (amb_.Le("Aborta") == "OK") {
      out.cancelado = true;
      ConfigAutoTeste.clear();
      opcoes_ = antes;
      Roda(false);
      return out;
    }
  }
  amb_.Grava("ij", "19");
  // GainF, Loss, then the rest, which stays as the text of a test still on.
  for (std::string* caixa : {&opcoes_.txtGainF, &opcoes_.txtLoss}) {
    // "355|205|20" puts 355 in GainF and 205 in Loss, and leaves "20" for the adjustment.
    const size_t barra = ConfigAutoTeste.find('|');
    *caixa = ConfigAutoTeste.substr(0, barra);
    ConfigAutoTeste = barra == std::string::npos ? "" : ConfigAutoTeste.substr(barra + 1);
  }
  opcoes_.txtAjuste = ConfigAutoTeste;
  // An empty adjustment text must not turn the last sweep interactive.
  if (ConfigAutoTeste.empty()) ConfigAutoTeste = "@";
  // The boxes must be restored by now, because this sweep's range ends at gain plus adjustment.
  BotaoAutomatico(kTestaGainF);
  // Ends automatic mode; left set, it would make the next sweep from the window use the built-in
  // range.
  ConfigAutoTeste.clear();
  Roda(false);
  amb_.Grava("ij", "99");
  out.melhorSQN = melhorGeral;
  return out;
}

}  // namespace qv
