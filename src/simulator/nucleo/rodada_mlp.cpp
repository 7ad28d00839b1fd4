/*
 * Runs the prepared trades once, in table order, and returns tables, per-trade arrays and
 * captions. RodaMLP builds the header, locks the strategy's stops into their boxes and turns the
 * boxes into numbers when it meets the first trade inside the cut. Each trade then updates the
 * streak, is re-simulated on its bars and goes either to the classification or straight to the
 * equity bookkeeping. Everything carried between trades lives in one RodadaMLP, which refers to
 * the caller's state and options, so both come back changed. The closing stages run only when the
 * loop reaches its end.
 */
#include "simulator/nucleo/rodada_mlp.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/conversoes.h"
#include "platform/numeros.h"
#include "simulator/nucleo/rodada_interna_mlp.h"
#include "simulator/nucleo/textos_mlp.h"

namespace qv {

namespace {

// The search resumes after the inserted text, so a replacement may contain the text it replaces.
// Cabecalho relies on that: it swaps "Operando Comprado" for a longer text that begins with the
// same words.
std::string Troca(std::string s, const std::string& de, const std::string& para) {
  if (de.empty()) return s;
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

// The header line: the side and the strategy description from the trade
// log, the symbol, the chart's period and the period of the trades.
void Cabecalho(RodadaMLP& r) {
  EstadoMLP& e = r.estado;
  const size_t op = e.LogOperacoes.find("Op. ");
  std::string c = "Operando " + (op == std::string::npos ? e.LogOperacoes : e.LogOperacoes.substr(op + 4));
  std::string periodo;
  if (!r.op.DataCorte.empty()) {
    const std::string& d = r.op.DataCorte;
    // The first eight characters and the last four: a cut of "201203151030" shows as
    // "20120315.1030".
    periodo = " - CORTA " + d.substr(0, 8) + "." + (d.size() >= 4 ? d.substr(d.size() - 4) : d);
  } else if (!e.TabOperMLP.empty()) {
    std::string data = e.TabOperMLP.back()[0];
    data = data.substr(0, data.find(' '));
    periodo = " - Até " + Troca(data, "/", "-");
  }
  std::string simbolo = e.PrimeiraSerie;
  if (simbolo.empty()) {
    simbolo = r.op.lblTit.substr(0, r.op.lblTit.find(' '));
  } else if (simbolo.find('.') != std::string::npos && simbolo.size() >= 5) {
    const size_t n = simbolo.size();
    // Last three characters, then the fifth from the end, then the first two: "AB.C.XYZ" becomes
    // "XYZCAB". The result is stored in the state, and a stored text without a dot is taken as it
    // stands.
    simbolo = simbolo.substr(n - 3) + simbolo.substr(n - 5, 1) + simbolo.substr(0, 2);
  }
  e.PrimeiraSerie = simbolo;
  std::string tempo;
  const size_t a = r.op.lblTit.find('('), f = r.op.lblTit.find(')');
  if (a != std::string::npos && f != std::string::npos && f > a) tempo = r.op.lblTit.substr(a, f - a + 1);
  for (const char* lado : {"Operando Comprado", "Operando Vendido"})
    c = Troca(c, lado, std::string(lado) + " - " + simbolo + " " + tempo + periodo);
  r.res.lblMLP = c;
}

// A stop the strategy itself sets is locked into its box on every run, so
// a run with the same boxes gives the same result whatever ran before.
void StopDaEstrategia(const std::string& legenda, const std::string& rotulo, std::string& caixa, bool& habilitada) {
  // Without the label the user's box keeps its text and stays open for typing. With it, the rest
  // of that line loses its switch word and brackets: " LIGADO (150)" gives "150" in a locked box.
  // A remainder that is no number gives "0" and an open box.
  const size_t p = legenda.find(rotulo);
  if (p == std::string::npos) {
    habilitada = true;
    return;
  }
  habilitada = false;
  const size_t ini = p + rotulo.size(), fim = legenda.find("\r\n", ini);
  std::string t = legenda.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
  t = Troca(Troca(Troca(t, " LIGADO ", ""), "(", ""), ")", "");
  const size_t i = t.find_first_not_of(' '), j = t.find_last_not_of(' ');
  t = i == std::string::npos ? "" : t.substr(i, j - i + 1);
  caixa = t;
  if (!LeNumero(t)) {
    caixa = "0";
    habilitada = true;
  }
}

// A stop box: no number counts 0 and stays; a negative number becomes "0".
double Stop(std::string& caixa) {
  const auto v = LeNumero(caixa);
  if (!v) return 0;
  if (*v < 0) {
    caixa = "0";
    return 0;
  }
  return *v;
}

// The boxes as the run reads them; false when the loss does not leave room
// for the adjustment (the run ends).
bool LeOpcoes(OpcoesMLP& o, StopsMLP& s) {
  s.G = Stop(o.txtGain);
  s.L = Stop(o.txtLoss);
  s.A = 0;
  // Only the size of the adjustment matters; a typed minus sign is dropped from the box too. Once
  // it reads as a number the loss must read as well. Loss 5 with adjustment 5 ends the run, while
  // loss 0 passes.
  if (const auto a = LeNumero(o.txtAjuste)) {
    if (*a < 0) o.txtAjuste = TextoNumero(-*a);
    const double A = std::fabs(*a);
    const auto L = LeNumero(o.txtLoss);
    if (!L || (*L <= A && A > 0 && *L > 0)) return false;
    s.A = A;
  }
  if (LeNumero(o.txtGainF)) {
    // The second target survives only when it is nearer than the gain measured from the adjusted
    // entry. With gain 10 and adjustment 2 that distance is 12: a second target of 12 is reset to
    // "0", 11 stays. This needs s.G and s.A already read.
    if (o.txtAjuste == "0" && o.txtGain != "0") o.txtGainF = "0";
    else if (o.txtGain != "0" && (!LeNumero(o.txtGain) || s.G <= *LeNumero(o.txtGainF) - s.A)) o.txtGainF = "0";
    s.GF = Stop(o.txtGainF);
  } else {
    s.GF = 0;
  }
  if (LeNumero(o.txtLossF)) {
    // The mirror case: the adjustment uses up part of the loss. With loss 10 and adjustment 2, 8
    // is left, so a second loss of 8 is reset and 7 stays.
    if (o.txtAjuste == "0" && o.txtLoss != "0") o.txtLossF = "0";
    else if (o.txtLoss != "0" && (!LeNumero(o.txtLoss) || s.L <= *LeNumero(o.txtLossF) + s.A)) o.txtLossF = "0";
    s.LF = Stop(o.txtLossF);
  } else {
    s.LF = 0;
  }
  const auto c = LeNumero(o.txtCorret);
  s.C = c ? *c : 0;
  return true;
}

// Results 5, 3, 0, -2, -1 starting from 0 give 1, 2, 1, -1, -2: a tie restarts the streak at 1.
// NaN would fall into the losing branch, so the caller filters it out first.
void PassoSeguidas(int& valor, double d) {
  if (d > 0) valor = valor > 0 ? valor + 1 : 1;
  else if (d == 0) valor = 1;
  else valor = valor < 0 ? valor - 1 : -1;
}

}  // namespace

void AcumuladorMLP::SomaForaDaSala(long long k, double peso, double net) {
  if (k < static_cast<long long>(inicio) || static_cast<size_t>(k) > limite) return;
  const size_t i = static_cast<size_t>(k) - inicio;
  // Doubling keeps regrowth rare, and the cap stops at the table's range: with limit 200 and room
  // for 102, key 150 gives room for 201. Index i always fits afterwards, so the call to Soma below
  // cannot come back here.
  f.resize(std::min(limite + 1 - inicio, std::max(i + 1, 2 * f.size())));
  Soma(k, peso, net);
}

// The answer is remembered by key alone, so one object must serve a single tag text and width
// during a run. Keys outside the range are searched each time. The dots around the digits keep 12
// from matching inside 112.
bool MarcasMLP::Marcada(const std::string& tag, long long k, int largura, size_t limite) {
  const auto busca = [&] { return Posicao(tag, "." + Digitos(k, largura) + ".") > 0; };
  if (k < 0 || static_cast<size_t>(k) > limite) return busca();
  const auto i = static_cast<size_t>(k);
  if (i >= sabido.size()) sabido.resize(std::min(limite + 1, std::max(i + 1, 2 * sabido.size())), -1);
  if (sabido[i] < 0) sabido[i] = busca() ? 1 : 0;
  return sabido[i] == 1;
}

double ResultadoListaMLP(const RodadaMLP& r, int j) {
  if (j < 0 || static_cast<size_t>(j) >= r.prep.ops.size()) return std::nan("");
  const double d = r.prep.ops[static_cast<size_t>(j)].resultadoLista;
  return r.op.CV != 0 ? -d : d;
}

void AvancaNumerosMLP(RodadaMLP& r, int j) {
  const OperacaoPreparadaMLP& o = r.prep.ops[static_cast<size_t>(j)];
  // The comparison is with the last trade that advanced the numbers, not with trade j - 1. Months
  // 201203, 201203, 201204 give 1, 2, 1. A second call for the same trade would count it twice.
  const OperacaoPreparadaMLP* a = r.anterior >= 0 ? &r.prep.ops[static_cast<size_t>(r.anterior)] : nullptr;
  r.NOperSerie = !a || o.simbolo != a->simbolo ? 1 : r.NOperSerie + 1;
  r.NOperMes = !a || o.am != a->am ? 1 : r.NOperMes + 1;
  r.NOperDia = !a || o.amd != a->amd ? 1 : r.NOperDia + 1;
  r.anterior = j;
}

ResultadoRodadaMLP RodaMLP(EstadoMLP& estado, OpcoesMLP& opcoes) {
  ResultadoRodadaMLP res;
  const PreparoMLP& prep = PreparaMLP(estado);
  RodadaMLP r{estado, opcoes, res, prep};
  const size_t n = prep.ops.size();
  res.Acumulado.assign(n, 0);
  res.MarcaFiltro.assign(n, 0);
  res.PrecoSaidaMLP.assign(n, 0);
  res.processada.assign(n, false);
  res.UltimaMaxima.assign(n, std::nan(""));
  res.UltimaMinima.assign(n, std::nan(""));
  for (int t = 0; t < kNumTabelasMLP; ++t) res.tabelas[static_cast<size_t>(t)] = TabelaDeDesenhoMLP(t);
  res.sqn = TabelaSQNDeDesenho();
  static const size_t limites[kNumTabelasMLP] = {0,     0,     0,     12,    6,     31,  24,  2400,
                                                 59,    99999, 99999, 200,   200,   99999, 99999, 99999,
                                                 0,     99999, 99, 99999, 2, 99, 99};
  for (int t = 0; t < kNumTabelasMLP; ++t) r.acum[static_cast<size_t>(t)].limite = limites[t];
  // Set before the first sum: positions are counted from this key, so moving it later would shift
  // the sums already held.
  r.acum[kTabSerXNOperSerie].inicio = 6500;
  Cabecalho(r);
  // Reads the labels out of the text Cabecalho has just built, so it must follow it.
  StopDaEstrategia(res.lblMLP, "Stop Gain:", opcoes.txtGain, opcoes.txtGainHabilitado);
  StopDaEstrategia(res.lblMLP, "Stop Loss:", opcoes.txtLoss, opcoes.txtLossHabilitado);
  ++estado.Rodadas;
  estado.MaxMesesNegSeq = 0;
  StopsMLP s;
  s.vendido = opcoes.CV != 0;
  s.pulaPrimeira = !opcoes.chkContra && estado.ModoDisparo == 0;
  bool opcoesLidas = false;
  r.passoBarras = LeNumero(opcoes.intervalo).value_or(0);
  const std::string& tagPulaAntes = opcoes.tags[kTabPulaAntes];
  for (size_t i = 0; i < n; ++i) {
    const OperacaoPreparadaMLP& o = prep.ops[i];
    // Both texts put the year first, so text order is time order. A trade stamped exactly at the
    // cut still runs.
    if (!opcoes.DataCorte.empty() && o.carimbo > opcoes.DataCorte) {
      // Left out of the run and of the chart; the curve keeps its level.
      res.Acumulado[i] = r.total;
      continue;
    }
    res.processada[i] = true;
    r.ultimaProcessada = static_cast<int>(i);
    double peso = 1;
    if (i > 0) {
      // The streak follows the trade list's results, not the simulated ones, so the stop boxes do
      // not change it.
      const double d = ResultadoListaMLP(r, static_cast<int>(i) - 1);
      // A previous trade whose prices do not read leaves the streak as it was.
      if (!std::isnan(d)) PassoSeguidas(r.PulaAntes, d);
      double rl = ResultadoListaMLP(r, static_cast<int>(i));
      if (std::isnan(rl)) rl = 0;
      if (!tagPulaAntes.empty() && tagPulaAntes.find("." + TextoSeguidasMLP(r.PulaAntes) + ".") != std::string::npos) {
        rl = 0;
        peso = kMarcaMLP;
      }
      // The shift by 100 makes losing streaks valid keys: -3 goes to 97. A streak beyond 100
      // either way falls outside the table and is not summed.
      r.acum[kTabPulaAntes].Soma(r.PulaAntes + 100, peso, rl);
    }
    if (!opcoesLidas) {
      if (!LeOpcoes(opcoes, s)) {
        res.encerradaCedo = true;
        return res;
      }
      opcoesLidas = true;
    }
    const ReSimulacaoMLP sim = ReSimulaOperacaoMLP(o.entrada, o.saida, o.barras.data(), o.barras.size(), s);
    if (sim.lidos > 0) {
      res.UltimaMaxima[i] = o.barras[sim.lidos - 1].maxima;
      res.UltimaMinima[i] = o.barras[sim.lidos - 1].minima;
    }
    if (!sim.tomada) {
      // Never filled: it still counts in the trade numbers.
      AvancaNumerosMLP(r, static_cast<int>(i));
      PatrimonioMLP(r, static_cast<int>(i), 0, kMarcaMLP, true);
      continue;
    }
    double net = sim.resultado;
    if (sim.excluida) peso = kMarcaMLP;
    if (net == kMarcaMLP || opcoes.ModoTesteParametro != 0) {
      PatrimonioMLP(r, static_cast<int>(i), net, peso, false);
      continue;
    }
    // Results carry a few decimals: drop the binary noise so ties are ties.
    net = ArredondaMLP(net, 8);
    // Both exclusions meet here, the ticked streak and the target hit before the adjusted entry.
    // The trade still goes through the classification, with result 0.
    if (peso == kMarcaMLP) net = 0;
    else peso = 1;
    ClassificaMLP(r, static_cast<int>(i), net, peso, s.C);
  }
  FechaTabelasMLP(r);
  // Last, because the forecast looks its keys up among the table rows and measures some against
  // their neighbours.
  PrevisaoMLP(r);
  return res;
}

}  // namespace qv
